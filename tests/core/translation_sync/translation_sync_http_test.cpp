/*
 * Runs the sync end to end with a real HTTP client and a small local server. The key sheet is
 * requested first; handling its answer writes the key file and requests each language, whose
 * answers then write their own files. Server and client are polled by one loop, and the test
 * passes each finished event on to the sync. German has no page, which shows that one failed
 * language does not hold up the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/translation_sync/sync_test_support.h"
#include "core/translation_sync/translation_sync.h"
#include "engine/net/http_client.h"
#include "engine/support/poll_loop.h"
#include "engine/support/tiny_http_server.h"

namespace {

namespace fs = std::filesystem;

// Must equal the path and query that the sync builds, since the server answers other addresses
// with 404.
std::string SheetPath(const std::string& sheet) {
  return "/spreadsheets/d/doc/gviz/tq?tqx=out:csv&sheet=" + sheet;
}

// The whole sync through the engine's HTTP GET against canned sheets on 127.0.0.1.
TEST(TranslationSyncHttp, ServedSheetsRegenerateMissingOnesLogged) {
  test_support::TinyHttpServer server;
  ASSERT_TRUE(server.listening());
  // This one page answers two requests, as the key sheet and as the English texts. It mixes in CR
  // LF row ends, a broken reference, an empty line and a key made of code; the doubled quotes turn
  // that key into x"); int boom = (" after parsing.
  server.Route(SheetPath("EN"), 200,
               "\"key\",\"English\"\r\n\"label_back\",\"Back\"\r\n\"#REF!\",\"x\"\r\n\r\n"
               "\"x\"\"); int boom = (\"\"\",\"boom\"\r\n"
               "\"label_combo\",\"% Hit, \"\"Combo\"\"\"\r\n");
  server.Route(SheetPath("PT"), 200,
               "\"key\",\"English\",\"Portuguese\"\n\"label_back\",\"Back\",\"Voltar\"\n"
               "\"label_combo\",\"% Hit Combo\",\"% de Golpes no Combo\"\n");
  // No route for DE: the server answers 404.

  sync_test::TempFolder root;
  sync_test::LogCapture log;
  eng::HttpClient http;
  // Both ends go into the same loop, because a request finishes only if the server gets its turns
  // as well.
  test_support::PollLoop loop({&server, &http});
  TranslationSyncState state;
  state.languages = {{"en", "doc", -1}, {"pt", "doc", -1}, {"de", "doc", -1}};
  state.sheetHost = server.Url("");
  state.outputRoot = root.path();
  // The callback keeps a reference to the client, which is declared earlier and so outlives the
  // state.
  state.request = [&http](const std::string& url) { return http.HttpGet(url); };

  TranslationSyncStart(state, "doc");
  // Counts the events already passed on. It lives outside the lambda, so each event is handled
  // once although the lambda runs many times, and requests sent while handling one event are
  // answered in later rounds.
  std::size_t handled = 0;
  const bool finished = loop.RunUntil([&] {
    for (; handled < loop.events().size(); ++handled) TranslationHandleResult(state, loop.events()[handled]);
    // Waits for all three outcomes, because the answers may come in any order.
    return fs::exists(root.path() / StringTextFilePath("en")) &&
           fs::exists(root.path() / StringTextFilePath("pt")) && log.Has("Translation sheet DE failed");
  });
  ASSERT_TRUE(finished) << log.lines();

  EXPECT_EQ(server.requestsSeen(), 4);  // the key sheet, then EN, PT and DE
  EXPECT_TRUE(log.Has("Translation sheet DE failed: status -1, HTTP 404"));
  EXPECT_FALSE(fs::exists(root.path() / StringTableSourcePath("de")));
  // The rows whose keys no table can hold go to the text file only.
  EXPECT_EQ(sync_test::ReadFile(root.path() / StringTextFilePath("en")),
            "label_back|Back|\n#REF!|x|\nx\"); int boom = (\"|boom|\nlabel_combo|% Hit, \"Combo\"|\n");
  EXPECT_EQ(sync_test::ReadFile(root.path() / StringTableSourcePath("en")).find("boom"), std::string::npos);
  EXPECT_EQ(sync_test::ReadFile(root.path() / StringTextFilePath("pt")),
            "label_back|Voltar|\nlabel_combo|% de Golpes no Combo|\n");
  EXPECT_NE(sync_test::ReadFile(root.path() / StringTableSourcePath("pt"))
                .find("\ttable.emplace(\"label_combo\", \"% de Golpes no Combo\");\n"),
            std::string::npos);
  const std::string keys = sync_test::ReadFile(root.path() / kStringKeysPath);
  // The key file lists the last sheet key first, so "label_combo" stands before "label_back".
  EXPECT_LT(keys.find("string_label_combo("), keys.find("string_label_back("));
  EXPECT_EQ(keys.find("boom"), std::string::npos);
}

}  // namespace
