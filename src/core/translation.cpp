/*
 * Registers the languages on the configuration record, loads one of them as the current language
 * and looks up its texts. TranslationSetup must run before TranslationLoad, which finds its
 * language in the list through LanguageById. Loading refills config.strings, the table that _s
 * reads on each call.
 */
#include "core/translation.h"

#include "core/config.h"
#include "core/debug_log.h"
#include "progress/achievements.h"

namespace {
// The sheet document of the sync tool; a developer setting.
constexpr char kSheetDocument[] = "kelbrant-strings";
constexpr eng::FontId kArabicFont = 1;
}  // namespace

void TranslationSetup(Config& config) {
  config.strings.clear();
  config.languages.clear();
  const std::pair<const char*, const char*> table[] = {{"en", "English"}, {"pt", "Portuguese"}, {"es", "Spanish"},
                                                       {"de", "German"},  {"fr", "French"},     {"it", "Italian"},
                                                       {"ar", "Arabic"}};
  for (const auto& [id, name] : table) {
    // Taken at registration, so a later load of another language can restore the main font after
    // Arabic has replaced it.
    const eng::FontId font = std::string_view(id) == "ar" ? kArabicFont : config.mainFont;
    config.languages.push_back({id, name, kSheetDocument, -1, font, id, true});
  }
}

Language* LanguageById(const std::string& id) {
  Config* config = ConfigInstance();
  if (!config) return nullptr;
  for (Language& language : config->languages)
    if (language.ID == id) return &language;
  return nullptr;
}

bool TranslationLoad(const std::string& id) {
  Config* config = ConfigInstance();
  Language* language = LanguageById(id);
  // Checked before anything is changed, so a failed load leaves the record untouched.
  if (!config || !language) return false;
  Log("TranslationLoad(): " + id);
  config->language = id;
  config->mainFont = language->font;
  TranslationFillStrings(config->strings, id);
  // Follows the table fill because the titles are rebuilt from the current language's texts.
  AchievementsSetup();
  return true;
}

void TranslationParseKeyData(const std::string& csv) {
  Log("TranslationParseKeyData: " + std::to_string(csv.size()) + " bytes");
}

void TranslationsSync() { Log("TranslationsSync"); }

void TranslationParse(Language& language, const std::string& csv) {
  Log("TranslationParse " + language.ID + ": " + std::to_string(csv.size()) + " bytes");
  language.request = -1;
}

std::string _s(std::string_view key) {
  // Stands in when there is no record; each key then comes back with " (!)" after it.
  static const CurrentStrings kEmpty;
  Config* config = ConfigInstance();
  return StringByKey(config ? config->strings : kEmpty, key);
}
