#pragma once
#include <string>
#include <vector>

#include "core/text_lookup.h"
#include "engine/backend.h"

// One translation language.
struct Language {
  std::string ID, name, doc;
  int request = -1;  // pending sheet request of the sync tool
  eng::FontId font = 0;
  std::string code;  // the OS language code that picks it
  bool full = false;
};

class Config;

// Registers the seven languages on the configuration record.
void TranslationSetup(Config& config);
// Makes the id the current language and rebuilds the achievement titles; false when the id
// is not registered (the language and table are then left as they were).
bool TranslationLoad(const std::string& id);
Language* LanguageById(const std::string& id);

// Where the sync tool takes web results: the key sheet, then the run over every language;
// and one language's sheet.
void TranslationParseKeyData(const std::string& csv);
void TranslationsSync();
void TranslationParse(Language& language, const std::string& csv);

// The current language's text of a key.
std::string _s(std::string_view key);
