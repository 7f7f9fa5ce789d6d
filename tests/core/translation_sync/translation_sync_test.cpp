/*
 * Drives the sync by hand: a fixture records the requested addresses and hands out ids, and the
 * tests feed back results with those ids in whatever order they like. TranslationSyncStart asks
 * for the key sheet, and its result leads to one request per language. Each language result is
 * then parsed and saved as a table source and a text file. The tests also hold the sync to its
 * failure rule: a bad answer is logged and leaves earlier files as they were.
 */
#include "core/translation_sync/translation_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translation_sync/csv.h"
#include "core/translation_sync/sync_test_support.h"

namespace {

namespace fs = std::filesystem;
using sync_test::LogCapture;
using sync_test::ReadFile;
using sync_test::TempFolder;

// Serves as the answer for the English language sheet too, since English reads its text from the
// second column.
const std::string kKeySheet =
    "\"key\",\"English\"\n"
    "\"label_back\",\"Back\"\n"
    "\"label_combo\",\"% Hit, \"\"Combo\"\"\"\n";
// The bar in the last text shows the difference between the outputs: it is escaped in the text
// file and left plain in the table source.
const std::string kPtSheet =
    "\"key\",\"English\",\"Portuguese\"\n"
    "\"label_back\",\"Back\",\"Voltar\"\n"
    "\"label_combo\",\"% Hit Combo\",\"% de Golpes | no Combo\"\n";

// Builds the event that a finished request would deliver. Status 0 with a body is a success. No
// HTTP code is set.
eng::AsyncEvent Result(int id, int status, const std::string& body) {
  eng::AsyncEvent event;
  event.kind = eng::AsyncKind::Http;
  event.Set("id", id).Set("status", status).Set("result", body);
  return event;
}

// A sync over two languages whose requests are recorded instead of sent.
struct SyncFixture {
  // The request callback holds the fixture's address. The fixture cannot be copied or moved,
  // because its TempFolder cannot, so the address stays right.
  SyncFixture() {
    state.languages = {{"en", "doc", -1}, {"pt", "doc", -1}};
    state.sheetHost = "http://sheets.test";
    state.outputRoot = root.path();
    state.request = [this](const std::string& url) {
      // Recorded before the refusal is decided, so urls also lists requests that got -1.
      urls.push_back(url);
      return refuse ? -1 : nextId++;
    };
  }
  fs::path Out(const fs::path& relative) const { return root.path() / relative; }
  std::string Sheet(const std::string& name) const {
    return "http://sheets.test/spreadsheets/d/doc/gviz/tq?tqx=out:csv&sheet=" + name;
  }

  TempFolder root;
  TranslationSyncState state;
  std::vector<std::string> urls;
  // With the two languages above, the key sheet gets id 10, English 11 and Portuguese 12; the
  // tests below rely on these numbers.
  int nextId = 10;
  bool refuse = false;
};

// The sheet name is upper-cased and both parts are percent-encoded, so "a/b&c" becomes a%2Fb%26c
// and cannot add a path step or a query field.
TEST(TranslationSync, SheetAddressEncodesDocumentAndUpperCasesTheSheet) {
  EXPECT_EQ(TranslationSheetUrl("https://docs.google.com", "1aB-x_9", "pt"),
            "https://docs.google.com/spreadsheets/d/1aB-x_9/gviz/tq?tqx=out:csv&sheet=PT");
  EXPECT_EQ(TranslationSheetUrl("http://127.0.0.1:8080", "a/b&c", "en&x=1"),
            "http://127.0.0.1:8080/spreadsheets/d/a%2Fb%26c/gviz/tq?tqx=out:csv&sheet=EN%26X%3D1");
}

TEST(TranslationSync, BuildSettingsPointAtTheSpreadsheetService) {
  EXPECT_EQ(TranslationSyncBuildSettings().sheetHost.rfind("http", 0), 0u);
}

TEST(TranslationSync, StartRequestsTheKeySheetOnlyWithADocument) {
  SyncFixture f;
  {
    LogCapture log;
    TranslationSyncStart(f.state, "");
    EXPECT_TRUE(f.urls.empty());
    EXPECT_EQ(f.state.reqStringKeys, -1);
    EXPECT_TRUE(log.Has("no spreadsheet document"));
  }
  TranslationSyncStart(f.state, "doc");
  // The keys come from the English sheet; there is no separate sheet for them.
  EXPECT_EQ(f.urls, std::vector<std::string>{f.Sheet("EN")});
  EXPECT_EQ(f.state.reqStringKeys, 10);
}

TEST(TranslationSync, WholeSyncWritesKeysThenEachLanguageInAnyOrder) {
  SyncFixture f;
  TranslationSyncStart(f.state, "doc");
  LogCapture log;
  // One call does it all: it writes the key file and sends both language requests before it
  // returns.
  TranslationHandleResult(f.state, Result(10, 0, kKeySheet));

  EXPECT_EQ(ReadFile(f.Out(kStringKeysPath)).find("// String Macros\n"), 0u);
  const std::string keys = ReadFile(f.Out(kStringKeysPath));
  EXPECT_LT(keys.find("string_label_combo("), keys.find("string_label_back("));
  EXPECT_TRUE(log.Has("Lines: 4"));  // the final line feed ends an empty line
  EXPECT_TRUE(log.Has("SYNC! 2"));
  // English is requested twice, first for its keys and then for its texts.
  EXPECT_EQ(f.urls, (std::vector<std::string>{f.Sheet("EN"), f.Sheet("EN"), f.Sheet("PT")}));
  EXPECT_EQ(f.state.languages[0].request, 11);
  EXPECT_EQ(f.state.languages[1].request, 12);

  // Portuguese is answered before English. Results are matched by request id, so the order does
  // not matter, and the English file is still missing afterwards.
  TranslationHandleResult(f.state, Result(12, 0, kPtSheet));
  EXPECT_EQ(ReadFile(f.Out("assets/strings/pt.txt")),
            "label_back|Voltar|\nlabel_combo|% de Golpes \\| no Combo|\n");
  EXPECT_NE(ReadFile(f.Out("src/core/text/strings/strings_pt.cpp"))
                .find("\ttable.emplace(\"label_combo\", \"% de Golpes | no Combo\");\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(f.Out("assets/strings/en.txt")));

  TranslationHandleResult(f.state, Result(11, 0, kKeySheet));
  EXPECT_EQ(ReadFile(f.Out("assets/strings/en.txt")),
            "label_back|Back|\nlabel_combo|% Hit, \"Combo\"|\n");
  EXPECT_NE(ReadFile(f.Out("src/core/text/strings/strings_en.cpp")).find("StringTable StringsEN() {\n"),
            std::string::npos);
  EXPECT_TRUE(log.Has("Saving translation to: " + f.Out("assets/strings/en.txt").string()));
}

// Compares the complete log, so an extra, missing or reordered line fails. Each language line
// shows request -1 because it is logged before the request is sent. The English result is not
// delivered, so no save line for it appears.
TEST(TranslationSync, LogLinesFollowTheSyncWithTheCallingChain) {
  SyncFixture f;
  LogCapture log;
  TranslationSyncStart(f.state, "doc");
  TranslationHandleResult(f.state, Result(10, 0, kKeySheet));
  TranslationHandleResult(f.state, Result(12, 0, kPtSheet));
  EXPECT_EQ(log.lines(),
            "TranslationRequestSheet -> " + f.Sheet("EN") + "\n"
            "TranslationParseKeyData -> Lines: 4\n"
            "TranslationWriteKeys\n"
            "TranslationWriteKeys -> " + f.Out(kStringKeysPath).string() + "\n"
            "SYNC! 2\n"
            "Language en doc doc request -1\n"
            "TranslationRequestSheet -> " + f.Sheet("EN") + "\n"
            "Language pt doc doc request -1\n"
            "TranslationRequestSheet -> " + f.Sheet("PT") + "\n"
            "Saving translation to: " + f.Out("assets/strings/pt.txt").string() + "\n"
            "TranslationWriteScriptFile\n");
}

// The text file depends on its table source, never the other way round.
TEST(TranslationSync, TableSourceIsWrittenBeforeTheTextFile) {
  const SheetPairs pairs = {KeyText{"label_back", "Voltar"}};
  {
    SyncFixture f;
    // A folder that is not empty now stands where the file should go, so the file cannot be put in
    // place.
    fs::create_directories(f.Out("src/core/text/strings/strings_pt.cpp/taken"));  // the table write fails
    EXPECT_FALSE(TranslationSave(f.root.path(), "pt", pairs));
    EXPECT_FALSE(fs::exists(f.Out("assets/strings/pt.txt")));
  }
  // A new fixture starts without the first obstacle. This time the table source stays on disk
  // although the save as a whole reports failure.
  SyncFixture f;
  fs::create_directories(f.Out("assets/strings/pt.txt/taken"));  // the text write fails
  EXPECT_FALSE(TranslationSave(f.root.path(), "pt", pairs));
  EXPECT_NE(ReadFile(f.Out("src/core/text/strings/strings_pt.cpp")).find("\"Voltar\""), std::string::npos);
}

TEST(TranslationSync, FailedResultsAreLoggedAndWriteNothing) {
  SyncFixture f;
  TranslationSyncStart(f.state, "doc");
  // Two ways to fail: a bad status even with a good body, and a good status with an empty body.
  for (const eng::AsyncEvent& failed : {Result(10, -1, kKeySheet), Result(10, 0, "")}) {
    LogCapture log;
    TranslationHandleResult(f.state, failed);
    EXPECT_TRUE(log.Has("Translation sheet EN (keys) failed")) << log.lines();
    EXPECT_TRUE(log.Has("no language requested"));
  }
  EXPECT_EQ(f.urls.size(), 1u);  // no language sheet was asked for
  EXPECT_FALSE(fs::exists(f.Out("src")));

  // The same id is accepted again, so a failed answer does not clear the request. This call sends
  // the language requests and gives Portuguese id 12.
  TranslationHandleResult(f.state, Result(10, 0, kKeySheet));
  LogCapture log;
  // Neither body nor HTTP code is set; the missing code is logged as 0.
  eng::AsyncEvent noBody;
  noBody.Set("id", 12).Set("status", 0);
  TranslationHandleResult(f.state, noBody);
  EXPECT_TRUE(log.Has("Translation sheet PT failed: status 0, HTTP 0, no body"));
  EXPECT_FALSE(fs::exists(f.Out("assets/strings/pt.txt")));
}

TEST(TranslationSync, ResultsOfOtherRequestsAreIgnoredQuietly) {
  SyncFixture f;
  TranslationSyncStart(f.state, "doc");
  LogCapture log;
  TranslationHandleResult(f.state, Result(99, 0, kPtSheet));
  // Both languages still hold -1 here, as nothing was requested for them. A plain comparison of
  // ids would take this result for theirs.
  TranslationHandleResult(f.state, Result(-1, 0, kPtSheet));  // the id of a request never sent
  EXPECT_EQ(log.lines(), "");
  EXPECT_FALSE(fs::exists(f.Out("src")));
  EXPECT_FALSE(fs::exists(f.Out("assets")));
}

// With no usable key the key file is not written, so an earlier one would stay. The languages do
// not depend on it and are requested all the same: one key request and two languages make three.
TEST(TranslationSync, KeySheetWithOnlyBrokenKeysStillRequestsTheLanguages) {
  SyncFixture f;
  TranslationSyncStart(f.state, "doc");
  TranslationHandleResult(f.state, Result(10, 0, "key,English\n#REF!,a\nx#REF!,b\n"));
  EXPECT_FALSE(fs::exists(f.Out(kStringKeysPath)));
  EXPECT_EQ(f.urls.size(), 3u);
}

// A refused request leaves the stored id at -1, the same value as before the start.
TEST(TranslationSync, RefusedRequestsAreLogged) {
  SyncFixture f;
  f.refuse = true;
  LogCapture log;
  TranslationSyncStart(f.state, "doc");
  EXPECT_EQ(f.state.reqStringKeys, -1);
  EXPECT_TRUE(log.Has("the request for sheet EN could not be sent"));
}

// The first body ends inside a quote, so the parser rejects all of it, including the rows before
// the cut. The second parses, but its one row lacks the third column that Portuguese reads, so
// there is no text to save.
TEST(TranslationSync, CutOffOrEmptySheetKeepsTheEarlierFiles) {
  SyncFixture f;
  ASSERT_TRUE(TranslationSave(f.root.path(), "pt", ParseLanguageSheet(*ParseCsv(kPtSheet), "pt")));
  const std::string before = ReadFile(f.Out("src/core/text/strings/strings_pt.cpp"));
  TranslationSyncStart(f.state, "doc");
  // Needed to send the language requests; without it no request would carry id 12 and the results
  // below would be ignored.
  TranslationHandleResult(f.state, Result(10, 0, kKeySheet));
  for (const std::string& body : {std::string("key,en,pt\n\"label_back\",\"x\",\"cut"),
                                 std::string("key,en,pt\nonly,two\n")}) {
    LogCapture log;
    TranslationHandleResult(f.state, Result(12, 0, body));
    EXPECT_TRUE(log.Has("nothing written")) << body;
  }
  EXPECT_EQ(ReadFile(f.Out("src/core/text/strings/strings_pt.cpp")), before);
  EXPECT_EQ(ReadFile(f.Out("assets/strings/pt.txt")), "label_back|Voltar|\nlabel_combo|% de Golpes \\| no Combo|\n");
}

// The id becomes part of a file name and of a function name. Both functions are called directly,
// as each has to refuse a bad id by itself.
TEST(TranslationSync, LanguageIdsThatCouldNameOtherFilesAreRefused) {
  SyncFixture f;
  const SheetPairs pairs = {KeyText{"label_back", "Back"}};
  for (const char* id : {"../../x", "p t", "PT", "", "pt/../../x"}) {
    LogCapture log;
    EXPECT_FALSE(TranslationSave(f.root.path(), id, pairs)) << id;
    EXPECT_FALSE(TranslationWriteScriptFile(f.root.path(), id, pairs)) << id;
    EXPECT_TRUE(log.Has("is not lower-case letters")) << id;
  }
  // Not even a folder was made, so the id is checked before anything touches the disk.
  EXPECT_TRUE(fs::is_empty(f.root.path()));
}

}  // namespace
