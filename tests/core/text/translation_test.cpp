/*
 * Boots the whole game in a headless simulator and checks how a language is picked, how its texts
 * and font are loaded, and how the translation sync is started from the game. The language
 * records, the current font and the string table live in one shared Config, which the tests read
 * after Boot has filled it. Settings that start-up itself reads, such as the sync address and the
 * build flags, have to be in place before Boot. Network results arrive through Step, so the sync
 * test runs frames until its files and log lines appear.
 */
#include "core/text/translation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/startup/config.h"
#include "core/startup/services.h"
#include "core/translation_sync/sync_test_support.h"
#include "engine/support/tiny_http_server.h"
#include "frontend/skin_select.h"
#include "support/game_sim.h"

namespace {

// Asks for the instance on every call, so no reference to one simulator's config is carried into
// the next test.
Config& Cfg() { return *ConfigInstance(); }

// The order of the records is the order in which the languages are cycled, so the ids are compared
// index by index.
TEST(Languages, SevenRecordsInCycleOrderWithTheArabicFont) {
  sim::GameSim game;
  game.Boot();
  const char* ids[] = {"en", "pt", "es", "de", "fr", "it", "ar"};
  const std::vector<Language>& languages = Cfg().languages;
  ASSERT_EQ(languages.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const Language& language = languages[i];
    EXPECT_EQ(language.ID, ids[i]);
    EXPECT_EQ(language.code, ids[i]);
    EXPECT_TRUE(language.full);
    // -1 stands for no sheet requested yet; the sync test below expects it to change for every
    // language.
    EXPECT_EQ(language.request, -1);
    EXPECT_EQ(language.font, language.ID == "ar" ? kArabicFont : 0) << language.ID;
  }
  EXPECT_EQ(languages[3].name, "German");
  // Comparing addresses shows that the lookup hands out the record inside the config itself, not a
  // copy.
  EXPECT_EQ(LanguageById("de"), &languages[3]);
  // Lookup by id is case-sensitive; folding the case of an OS code is left to
  // LanguageGetDefault().
  EXPECT_EQ(LanguageById("DE"), nullptr);
  EXPECT_EQ(LanguageById("lt"), nullptr);
}

TEST(Languages, NextWalksTheCycleAndFallsBackToEnglish) {
  sim::GameSim game;
  game.Boot();
  std::string code = "en", seen;
  // Eight steps over seven languages: the seventh comes back to "en" and the eighth gives "pt"
  // again, which proves the wrap.
  for (int i = 0; i < 8; ++i) {
    code = LanguageGetNext(code)->ID;
    seen += code + " ";
  }
  EXPECT_EQ(seen, "pt es de fr it ar en pt ");
  EXPECT_EQ(LanguageGetNext("lt")->ID, "en");
  EXPECT_EQ(LanguageGetNext("")->ID, "en");
}

struct DefaultCase {
  const char* os;
  const char* language;
};

class DefaultLanguage : public ::testing::TestWithParam<DefaultCase> {};

// The language is set after Boot and still counts, so the default is worked out from the system at
// the time of the call.
TEST_P(DefaultLanguage, ComesFromTheOsCodeInAnyCase) {
  sim::GameSim game;
  game.Boot();
  game.backend().headlessSystem().SetLanguage(GetParam().os);
  EXPECT_EQ(LanguageGetDefault(), GetParam().language);
}

// "deu" falls back to English, so the whole code has to match and not just its first two letters.
INSTANTIATE_TEST_SUITE_P(Codes, DefaultLanguage,
                         ::testing::Values(DefaultCase{"DE", "de"}, DefaultCase{"de", "de"}, DefaultCase{"Pt", "pt"},
                                           DefaultCase{"ar", "ar"}, DefaultCase{"it", "it"}, DefaultCase{"lt", "en"},
                                           DefaultCase{"ja", "en"}, DefaultCase{"", "en"}, DefaultCase{"deu", "en"}));

TEST(TranslationLoad, FillsTheTableAndSwitchesTheFontOnlyWhenItExists) {
  sim::GameSim game;
  game.backend().display().SetFontAvailable(0, true);
  game.backend().display().SetFontAvailable(kArabicFont, true);
  game.Boot();
  game.Step();
  EXPECT_EQ(_s("label_combo", 12), "12 Hit Combo");
  ASSERT_TRUE(TranslationLoad("ar"));
  EXPECT_EQ(Cfg().mainFont, kArabicFont);
  EXPECT_EQ(LanguageGetCurrent(), "ar");
  EXPECT_EQ(_s("label_back"), StringsAR().at("label_back"));
  EXPECT_TRUE(game.Logged("TranslationLoad(): ar"));
  ASSERT_TRUE(TranslationLoad("en"));
  EXPECT_EQ(Cfg().mainFont, 0);

  // Font 0 is in use from the English load just above. Without the Arabic font the load still
  // succeeds and swaps the texts, but mainFont stays 0.
  game.backend().display().SetFontAvailable(kArabicFont, false);
  ASSERT_TRUE(TranslationLoad("ar"));
  EXPECT_EQ(Cfg().mainFont, 0) << "a missing font leaves the one in use";
  EXPECT_EQ(_s("label_back"), StringsAR().at("label_back"));
}

// A failed load still changes state: the unknown id becomes the current one and the old texts are
// gone. Lookups then show the key with " (!)" after it, and the next language from "lt" is "en",
// so cycling leads back to a real one.
TEST(TranslationLoad, AnUnregisteredIdEmptiesTheTableAndKeepsTheId) {
  sim::GameSim game;
  game.Boot();
  game.Step();
  EXPECT_FALSE(TranslationLoad("lt"));
  EXPECT_EQ(LanguageGetCurrent(), "lt");
  EXPECT_TRUE(Cfg().strings.empty());
  EXPECT_EQ(_s("label_start"), "label_start (!)");
  EXPECT_EQ(LanguageGetNext(LanguageGetCurrent())->ID, "en");
}

TEST(TranslationLoad, AsksTheLockPanelsForTheirCaptionsNextFrame) {
  sim::GameSim game;
  game.Boot();
  // The panel has to exist before the load, which reaches live panels by setting timer 0 to 1. No
  // Step follows, so the value is read before it can count down.
  PlayerLockInfo& panel = eng::Create<PlayerLockInfo>(0, 0);
  ASSERT_TRUE(TranslationLoad("fr"));
  EXPECT_EQ(panel.timer[0], 1);
}

// --- The translation sync in developer builds ---------------------------------------------------

std::string SheetPath(const std::string& sheet) { return "/spreadsheets/d/doc/gviz/tq?tqx=out:csv&sheet=" + sheet; }

TEST(TranslationSyncWiring, DeveloperBuildSyncsThroughTheWorld) {
  test_support::TinyHttpServer server;
  ASSERT_TRUE(server.listening());
  server.Route(SheetPath("EN"), 200, "\"key\",\"English\"\n\"label_back\",\"Back\"\n");
  server.Route(SheetPath("PT"), 200, "\"key\",\"English\",\"Portuguese\"\n\"label_back\",\"Back\",\"Voltar\"\n");
  sync_test::TempFolder root;

  sim::GameSim game;
  // The server is driven by the world's own polling, so each Step can move both ends of a request.
  // It is taken out again at the end of the test, while both objects are alive.
  game.world().AddAsyncSource(&server);
  Services().translationSync = {server.Url(""), "doc", root.path()};
  BuildSettings build;
  build.dev = true;
  game.Boot(build);
  EXPECT_NE(Cfg().reqStringKeys, -1) << "the key sheet is asked for at start-up";
  EXPECT_EQ(Cfg().languages[1].doc, "doc");

  // The Portuguese file alone would not do as a sign of the end: Arabic is last in the language
  // order, and its failure is needed too before the requests are counted.
  const auto written = [&] {
    return std::filesystem::exists(root.path() / StringTextFilePath("pt")) && game.Logged("Translation sheet AR failed");
  };
  for (int frame = 0; frame < 3000 && !written(); ++frame) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(written());
  EXPECT_EQ(sync_test::ReadFile(root.path() / StringTextFilePath("pt")), "label_back|Voltar|\n");
  // The sheet has a header and one key, and the end after the last line feed counts as a third,
  // empty line.
  EXPECT_TRUE(game.Logged("Config: TranslationParseKeyData -> Lines: 3")) << "the chain and the object name";
  EXPECT_EQ(server.requestsSeen(), 8);  // the key sheet, then each of the seven languages
  for (const Language& language : Cfg().languages) EXPECT_NE(language.request, -1) << language.ID;
  game.world().RemoveAsyncSource(&server);
}

// The first round is neither a developer nor a web build, the second is both, so the web flag
// outweighs the developer flag. Address and document are set in both rounds, which leaves the
// build flags as the reason that nothing is requested.
TEST(TranslationSyncWiring, NoSyncOutsideDeveloperBuildsOrInABrowser) {
  for (const bool web : {false, true}) {
    sim::GameSim game;
    Services().translationSync = {"http://127.0.0.1:9", "doc", "/nonexistent"};
    BuildSettings build;
    build.dev = web;
    build.web = web;
    game.Boot(build);
    EXPECT_EQ(Cfg().reqStringKeys, -1);
    EXPECT_FALSE(game.Logged("TranslationRequestSheet")) << web;
  }
}

}  // namespace
