/*
 * Keeps the registered languages and the current text table on the configuration record and
 * switches between languages. TranslationSetup has to fill the list first; TranslationLoad then
 * picks an entry, refills the table and announces the change. Functions that are not handed the
 * record fetch it through ConfigInstance and have a fallback for null. When the translation sync
 * runs, it works on its own copy of the list, and TranslationSyncTake carries its request ids
 * back.
 */
#include "core/text/translation.h"

#include <cctype>

#include "core/debug/debug_log.h"
#include "core/startup/config.h"
#include "core/startup/later.h"
#include "core/startup/services.h"

namespace {

bool IsBrowserBuild(const Config& config) { return config.web || config.browser; }

void StartTranslationSync(Config& config) {
  const TranslationSyncSettings& settings = Services().translationSync;
  TranslationSyncState& sync = config.translationSync;
  sync.languages.clear();
  for (const Language& language : config.languages) sync.languages.push_back({language.ID, language.doc, -1});
  sync.sheetHost = settings.sheetHost;
  sync.outputRoot = settings.outputRoot;
  // The sync keeps this plain pointer, so the record must stay at its address while the sync is in
  // use.
  sync.owner = &config;
  // Has to be set before TranslationSyncStart, which already sends the first request through it.
  sync.request = [](const std::string& url) { return eng::TheWorld().services().http().HttpGet(url); };
  TranslationSyncStart(sync, settings.sheetDoc);
  config.reqStringKeys = sync.reqStringKeys;
}

}  // namespace

void TranslationSetup(Config& config) {
  config.strings.clear();
  config.languages.clear();
  const std::string& doc = Services().translationSync.sheetDoc;
  const std::pair<const char*, const char*> table[] = {{"en", "English"}, {"pt", "Portuguese"}, {"es", "Spanish"},
                                                       {"de", "German"},  {"fr", "French"},     {"it", "Italian"},
                                                       {"ar", "Arabic"}};
  for (const auto& [id, name] : table) {
    // Each entry remembers the main font as it is now. TranslationLoad overwrites config.mainFont,
    // so this copy is what brings the normal font back after Arabic.
    const eng::FontId font = std::string_view(id) == "ar" ? kArabicFont : config.mainFont;
    LanguageAdd(config, {id, name, doc, -1, font, id, true});
  }
  // Comes last because the sync copies the languages registered above.
  if (config.dev && !IsBrowserBuild(config)) StartTranslationSync(config);
}

void LanguageAdd(Config& config, Language language) { config.languages.push_back(std::move(language)); }

Language* LanguageById(const std::string& id) {
  Config* config = ConfigInstance();
  if (!config) return nullptr;
  // The result points into the vector, so adding or clearing languages can invalidate it.
  for (Language& language : config->languages)
    if (language.ID == id) return &language;
  return nullptr;
}

std::string LanguageGetCurrent() {
  const Config* config = ConfigInstance();
  return config ? config->language : "en";
}

const Language* LanguageGetNext(const std::string& code) {
  const Config* config = ConfigInstance();
  if (!config || config->languages.empty()) return nullptr;
  const std::vector<Language>& languages = config->languages;
  // The loop stops before the last entry, which therefore falls through to the front: "en" gives
  // "pt", and "ar" gives "en".
  for (std::size_t i = 0; i + 1 < languages.size(); ++i)
    if (languages[i].code == code) return &languages[i + 1];
  return &languages.front();
}

std::string LanguageGetDefault() {
  std::string code = eng::TheWorld().backend().system().OsLanguage();
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (const Config* config = ConfigInstance()) {
    for (const Language& language : config->languages)
      if (language.code == code) return language.ID;
  }
  return "en";
}

bool TranslationLoad(const std::string& id) {
  Config* config = ConfigInstance();
  if (!config) return false;
  // Cleared before the id is checked, so an unknown id cannot go on showing the previous
  // language's texts.
  config->strings.clear();
  config->language = id;
  const Language* language = LanguageById(id);
  if (!language) return false;
  Log("TranslationLoad(): " + id);
  if (eng::TheWorld().backend().renderer().FontAvailable(language->font)) config->mainFont = language->font;
  TranslationFillStrings(config->strings, id);
  // Called once the table and font are in place, so whatever it refreshes can read the new
  // language.
  later::LanguageChanged();
  return true;
}

void TranslationSyncTake(Config& config, const eng::AsyncEvent& result) {
  TranslationSyncState& sync = config.translationSync;
  TranslationHandleResult(sync, result);
  // Handling the key sheet sends new requests, so the ids are copied back after each result.
  config.reqStringKeys = sync.reqStringKeys;
  for (Language& language : config.languages) {
    for (const SyncLanguage& synced : sync.languages)
      if (synced.ID == language.ID) language.request = synced.request;
  }
}

const CurrentStrings& CurrentStringTable() {
  // Static, because the function returns a reference that must outlive the call.
  static const CurrentStrings kEmpty;
  const Config* config = ConfigInstance();
  return config ? config->strings : kEmpty;
}
