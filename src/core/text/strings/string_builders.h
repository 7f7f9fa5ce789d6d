#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/text/strings/string_table.h"

using StringBuilder = StringTable (*)();

// The builder's name for a language code: "Strings" and the code in upper case ("pt" -> "StringsPT").
std::string StringBuilderName(std::string_view code);

// The builder registered under exactly this name, or null.
StringBuilder FindStringBuilder(std::string_view name);

// Runs the builder of a language code and returns its new table; no value when the language has
// no builder.
std::optional<StringTable> TranslationReadStrings(std::string_view code);
