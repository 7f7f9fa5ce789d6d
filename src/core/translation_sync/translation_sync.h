#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/translation_sync/translation_sheet.h"
#include "engine/async.h"

namespace eng {
class Instance;
}

// The developer tool that downloads the translation spreadsheet (one sheet per language, the
// "EN" sheet doubling as the key sheet) and rewrites the string tables, the key lookups and the
// per-language text files from it. Nothing the game reads at run time comes from here: the new
// sources take effect in the next build.

// Sends a GET for a URL; returns the request id whose result later comes back as an HTTP async
// event ("id", "status", "result"), or -1 when the request could not be sent.
using SheetRequest = std::function<int(const std::string& url)>;

struct SyncLanguage {
  std::string ID;       // "en", "pt", ...: names the sheet, the builder and the files
  std::string doc;      // spreadsheet document id
  int request = -1;     // pending sheet request
};

struct TranslationSyncState {
  std::vector<SyncLanguage> languages;  // in registration order, which is the request order
  int reqStringKeys = -1;               // the key-sheet request
  std::string sheetHost;                // scheme and host of the spreadsheet service
  std::filesystem::path outputRoot;     // every file goes below this folder, never elsewhere
  SheetRequest request;
  const eng::Instance* owner = nullptr;  // the object named in the key sheet's "Lines: " log line
};

// Where the build points the tool (KELBRANT_SHEET_HOST, KELBRANT_SHEET_DOC, KELBRANT_STRINGS_OUT).
struct TranslationSyncSettings {
  std::string sheetHost;
  std::string sheetDoc;
  std::filesystem::path outputRoot;
};
TranslationSyncSettings TranslationSyncBuildSettings();

// Paths below the output folder.
inline constexpr std::string_view kStringKeysPath = "src/core/text/strings/string_keys.h";
std::filesystem::path StringTableSourcePath(std::string_view languageId);  // strings_pt.cpp
std::filesystem::path StringTextFilePath(std::string_view languageId);     // assets/strings/pt.txt

// host + "/spreadsheets/d/" + doc + "/gviz/tq?tqx=out:csv&sheet=" + the sheet in upper case,
// doc and sheet percent-encoded.
std::string TranslationSheetUrl(std::string_view host, std::string_view doc,
                                std::string_view sheet);

// Logs the address and sends the request; -1 (logged) when it could not be sent.
int TranslationRequestSheet(const TranslationSyncState& state, const std::string& doc,
                            const std::string& sheet);

// Requests the key sheet "EN" of `doc` into reqStringKeys; refuses (logged) without a document.
void TranslationSyncStart(TranslationSyncState& state, const std::string& doc);

// Requests every language's sheet in registration order, keeping each id in its record.
void TranslationsSync(TranslationSyncState& state);

// Parses the key sheet and writes the key lookups when at least one key was kept.
void TranslationParseKeyData(const TranslationSyncState& state, std::string_view csv);
bool TranslationWriteKeys(const std::filesystem::path& root, const std::vector<KeyText>& keys);

// Parses a language's sheet and saves its table source and text file.
void TranslationParse(const TranslationSyncState& state, const SyncLanguage& language,
                      std::string_view csv);
// Table source first, then the text file. A sheet with no taken row writes nothing, so a
// broken download cannot blank a table.
bool TranslationSave(const std::filesystem::path& root, std::string_view languageId,
                     const SheetPairs& pairs);
bool TranslationWriteScriptFile(const std::filesystem::path& root, std::string_view languageId,
                                const SheetPairs& pairs);

// Takes one HTTP result: the key sheet's starts the language requests, a language's sheet writes
// its files; a failed result of ours is logged and writes nothing; others' results are ignored.
void TranslationHandleResult(TranslationSyncState& state, const eng::AsyncEvent& result);
