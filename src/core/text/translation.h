#pragma once
#include <string>
#include <string_view>

#include "core/text/text_lookup.h"
#include "core/translation_sync/translation_sync.h"
#include "engine/async.h"
#include "engine/backend.h"

// One translation language.
struct Language {
  std::string ID, name, doc;
  int request = -1;  // pending sheet request of the sync tool
  eng::FontId font = 0;
  std::string code;  // the OS language code that picks it
  bool full = false;
};

// The font that Arabic texts are drawn in; every other language keeps the main font.
inline constexpr eng::FontId kArabicFont = 1;

class Config;

// Registers the seven languages on the configuration record with an empty current table; a
// developer build outside a browser also starts the translation sync.
void TranslationSetup(Config& config);
void LanguageAdd(Config& config, Language language);

// Makes the id the current language: fills the table (English fills the gaps), switches the
// font, retitles the achievements and refreshes the outfit lock captions. An id that no language
// has is kept as the current one with an empty table, and the result is false.
bool TranslationLoad(const std::string& id);

// The registered language with exactly this id, or null.
Language* LanguageById(const std::string& id);
std::string LanguageGetCurrent();
// The language after the one whose OS code is `code`; the first one after the last or for a
// code that none has. Null only when no language is registered.
const Language* LanguageGetNext(const std::string& code);
// The id of the language of the operating system's language code, else "en".
std::string LanguageGetDefault();

// Hands an HTTP result to the translation sync and keeps its pending request ids on the record.
void TranslationSyncTake(Config& config, const eng::AsyncEvent& result);

// The current table; empty before the first load and without a configuration record.
const CurrentStrings& CurrentStringTable();

// The current language's text of a key, with its "%" marks filled from the arguments.
template <class... Args>
std::string _s(std::string_view key, const Args&... args) {
  return _f(StringByKey(CurrentStringTable(), key), args...);
}
