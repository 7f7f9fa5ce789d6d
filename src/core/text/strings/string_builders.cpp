/*
 * Finds a language's text builder by a name made from its code and runs it. The table below links
 * names to functions, so a new language needs a row there.
 */
#include "core/text/strings/string_builders.h"

#include <array>

#include "core/helpers/helpers_text.h"
#include "engine/log.h"

namespace {
struct NamedBuilder {
  std::string_view name;
  StringBuilder build;
};

constexpr std::array kBuilders{
    NamedBuilder{"StringsEN", &StringsEN}, NamedBuilder{"StringsPT", &StringsPT},
    NamedBuilder{"StringsES", &StringsES}, NamedBuilder{"StringsDE", &StringsDE},
    NamedBuilder{"StringsFR", &StringsFR}, NamedBuilder{"StringsIT", &StringsIT},
    NamedBuilder{"StringsAR", &StringsAR}, NamedBuilder{"StringsLT", &StringsLT},
};
}  // namespace

std::string StringBuilderName(std::string_view code) {
  return "Strings" + UpperCaseAscii(code);
}

StringBuilder FindStringBuilder(std::string_view name) {
  for (const NamedBuilder& entry : kBuilders) {
    // The match is exact and case-sensitive: "pt" becomes "StringsPT" and is found, while "pt-br"
    // becomes "StringsPT-BR" and is not.
    if (entry.name == name) return entry.build;
  }
  return nullptr;
}

std::optional<StringTable> TranslationReadStrings(std::string_view code) {
  const std::string name = StringBuilderName(code);
  eng::LogWrite("SCRIPT: " + name);
  StringBuilder build = FindStringBuilder(name);
  // No value means no builder; "lt" has one and returns a table that is present but empty.
  if (!build) return std::nullopt;
  eng::LogWrite("TranslationReadStrings from script: " + name);
  return build();
}
