/*
 * Fetches translation sheets over HTTP and turns them into source and text files.
 * TranslationSyncStart requests the key sheet; when its answer reaches TranslationHandleResult,
 * the key header is written and TranslationsSync requests a sheet for each language. Those answers
 * come back through the same function and go by way of TranslationParse to TranslationSave.
 * Answers are matched to requests by the ids kept in TranslationSyncState, where a negative id
 * means nothing was sent. Failures are logged and leave the existing files alone.
 */
#include "core/translation_sync/translation_sync.h"

#include <algorithm>
#include <optional>

#include "core/debug/debug_log.h"
#include "core/helpers/helpers_text.h"
#include "core/translation_sync/csv.h"
#include "core/translation_sync/string_source_writer.h"
#include "core/translation_sync/translation_files.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {
// Language ids name a builder and two files, so only lower-case letters pass.
bool IsValidLanguageId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// True means refused, so callers return at once. The id becomes part of file paths and of a
// function name, and has to be checked before either is built.
bool RefuseLanguageId(std::string_view id) {
  if (IsValidLanguageId(id)) return false;
  eng::LogWrite("Translation: language id \"" + std::string(id) +
                "\" is not lower-case letters; nothing written");
  return true;
}

// The sheet name serves the log line alone; a cut-off sheet gives no rows, not the part that was
// readable.
std::optional<CsvRows> ParseSheet(std::string_view csv, std::string_view sheet) {
  std::optional<CsvRows> rows = ParseCsv(csv);
  if (!rows) eng::LogWrite("Translation sheet " + std::string(sheet) + " is cut off; nothing written");
  return rows;
}

// The list has a position for each data row even if none was taken, so testing it for emptiness
// would not do.
bool HasTakenRow(const SheetPairs& pairs) {
  return std::any_of(pairs.begin(), pairs.end(), [](const auto& pair) { return pair.has_value(); });
}
}  // namespace

// The path is relative to the output root: "pt" gives src/core/text/strings/strings_pt.cpp.
fs::path StringTableSourcePath(std::string_view languageId) {
  return fs::path("src/core/text/strings") / ("strings_" + std::string(languageId) + ".cpp");
}

fs::path StringTextFilePath(std::string_view languageId) {
  return fs::path("assets/strings") / (std::string(languageId) + ".txt");
}

// The document and sheet names are encoded, but the host is used as given and must not end in a
// slash. Sheet names are sent in upper case, so language "pt" asks for sheet PT.
std::string TranslationSheetUrl(std::string_view host, std::string_view doc,
                                std::string_view sheet) {
  return std::string(host) + "/spreadsheets/d/" + UrlEncode(doc) +
         "/gviz/tq?tqx=out:csv&sheet=" + UrlEncode(UpperCaseAscii(sheet));
}

// Returns the id under which the answer will arrive. Without a request function the result is -1,
// and callers store it like any other id.
int TranslationRequestSheet(const TranslationSyncState& state, const std::string& doc,
                            const std::string& sheet) {
  const LogScope scope("TranslationRequestSheet");
  const std::string url = TranslationSheetUrl(state.sheetHost, doc, sheet);
  Log(url, true);
  const int id = state.request ? state.request(url) : -1;
  if (id < 0) eng::LogWrite("Translation: the request for sheet " + UpperCaseAscii(sheet) + " could not be sent");
  return id;
}

void TranslationSyncStart(TranslationSyncState& state, const std::string& doc) {
  const LogScope scope("TranslationSyncStart");
  if (doc.empty()) {
    eng::LogWrite("Translation sync: no spreadsheet document is set; nothing requested");
    return;
  }
  // Only the key sheet is requested here; the language sheets wait until its answer has been
  // handled.
  state.reqStringKeys = TranslationRequestSheet(state, doc, "EN");
}

void TranslationsSync(TranslationSyncState& state) {
  const LogScope scope("TranslationsSync");
  eng::LogWrite("SYNC! " + std::to_string(state.languages.size()));
  for (SyncLanguage& language : state.languages) {
    eng::LogWrite("Language " + language.ID + " doc " + language.doc + " request " +
                  std::to_string(language.request));
    // Replaces the id of any earlier request, so a late answer to that one no longer matches this
    // language.
    language.request = TranslationRequestSheet(state, language.doc, language.ID);
  }
}

void TranslationParseKeyData(const TranslationSyncState& state, std::string_view csv) {
  const LogScope scope("TranslationParseKeyData");
  // Counted as the body's line-feed pieces, so a quoted line break counts too.
  const auto lines = std::count(csv.begin(), csv.end(), '\n') + 1;
  Log("Lines: " + std::to_string(lines), true, state.owner);
  const std::optional<CsvRows> rows = ParseSheet(csv, "EN");
  if (!rows) return;
  const std::vector<KeyText> keys = ParseKeySheet(*rows);
  // A sheet without a single usable key leaves the existing header in place instead of replacing
  // it with an empty one.
  if (!keys.empty()) TranslationWriteKeys(state.outputRoot, keys);
}

bool TranslationWriteKeys(const fs::path& root, const std::vector<KeyText>& keys) {
  const LogScope scope("TranslationWriteKeys");
  eng::LogWrite("TranslationWriteKeys");
  Log((root / kStringKeysPath).string(), true);
  return WriteOutputFile(root, kStringKeysPath, KeyDefinitionsSource(keys));
}

// Leaves checking the language id and the rows to TranslationSave.
void TranslationParse(const TranslationSyncState& state, const SyncLanguage& language,
                      std::string_view csv) {
  const std::optional<CsvRows> rows = ParseSheet(csv, UpperCaseAscii(language.ID));
  if (rows) TranslationSave(state.outputRoot, language.ID, ParseLanguageSheet(*rows, language.ID));
}

// Writes the table source first and the text file only if that succeeded. The result is true when
// both were written.
bool TranslationSave(const fs::path& root, std::string_view languageId, const SheetPairs& pairs) {
  if (RefuseLanguageId(languageId)) return false;
  // Without this check, a sheet with nothing but a header or unusable rows would overwrite good
  // files with empty ones.
  if (!HasTakenRow(pairs)) {
    eng::LogWrite("Translation sheet " + UpperCaseAscii(languageId) + " has no usable row; nothing written");
    return false;
  }
  const fs::path textPath = StringTextFilePath(languageId);
  eng::LogWrite("Saving translation to: " + (root / textPath).string());
  const std::string textFile = StringTextFile(pairs);
  if (!TranslationWriteScriptFile(root, languageId, pairs)) return false;
  return WriteOutputFile(root, textPath, textFile);
}

bool TranslationWriteScriptFile(const fs::path& root, std::string_view languageId,
                                const SheetPairs& pairs) {
  eng::LogWrite("TranslationWriteScriptFile");
  // Checked here as well because this function can be called without going through
  // TranslationSave.
  if (RefuseLanguageId(languageId)) return false;
  return WriteOutputFile(root, StringTableSourcePath(languageId),
                         StringTableSource(languageId, pairs));
}

// Entry point for each HTTP result, including those that belong to other parts of the program;
// these are recognised by their id and ignored.
void TranslationHandleResult(TranslationSyncState& state, const eng::AsyncEvent& result) {
  const LogScope scope("TranslationHandleResult");
  const int id = static_cast<int>(result.Number("id", -1));
  // Languages that have no request hold -1, so a result without an id would otherwise match one of
  // them.
  if (id < 0) return;
  const bool isKeySheet = id == state.reqStringKeys;
  const auto language = std::find_if(state.languages.begin(), state.languages.end(),
                                     [id](const SyncLanguage& l) { return l.request == id; });
  if (!isKeySheet && language == state.languages.end()) return;  // someone else's request

  // The iterator may be dereferenced here: if this is not the key sheet, the return above has
  // ruled out the end position.
  const std::string sheet = isKeySheet ? "EN (keys)" : UpperCaseAscii(language->ID);
  const std::string body = result.Text("result");
  const int status = static_cast<int>(result.Number("status", -1));
  // Success needs both status 0 and a body; a missing status reads as -1 and counts as failure.
  if (status != 0 || body.empty()) {
    eng::LogWrite("Translation sheet " + sheet + " failed: status " + std::to_string(status) +
                  ", HTTP " + std::to_string(static_cast<int>(result.Number("http_status", 0))) +
                  (body.empty() ? ", no body" : "") + "; nothing written" +
                  (isKeySheet ? " and no language requested" : ""));
    return;
  }
  if (isKeySheet) {
    TranslationParseKeyData(state, body);
    // Runs even if the key sheet gave no usable keys, since the language sheets do not depend on
    // the key header.
    TranslationsSync(state);
    return;
  }
  // Goes over the whole list, so if several languages carry this id, each of them takes the body.
  for (const SyncLanguage& each : state.languages) {
    if (each.request == id) TranslationParse(state, each, body);
  }
}
