/*
 * Feeds tables of platform names, locales and addresses to the engine's helper functions, then
 * asks an SdlSystem built on the running machine. A refused address or a message box leaves
 * nothing a test can look at directly, so those cases read the text captured by LogCapture.
 */
#include "engine/sdl/sdl_system.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/log_capture.h"

namespace {

TEST(SdlSystem, PlatformNamesToOsTypes) {
  using eng::OsType;
  struct Case { const char* name; OsType os; };
  for (const Case& c : {Case{"Linux", OsType::Linux}, Case{"Windows", OsType::Windows}, Case{"Mac OS X", OsType::MacOs},
                        Case{"Android", OsType::Android}, Case{"iOS", OsType::Ios}, Case{"Emscripten", OsType::Browser},
                        Case{"Haiku", OsType::Unknown}, Case{"", OsType::Unknown}}) {
    EXPECT_EQ(eng::OsTypeFromPlatform(c.name), c.os) << c.name;
  }
  // Asks the running machine, so this line holds just on a Linux host.
  EXPECT_EQ(eng::SdlSystem().Os(), eng::OsType::Linux);
}

TEST(SdlSystem, LocalesToTwoLetterLanguages) {
  struct Case { const char* locale, *code; };
  // Letter case is ignored and a region is cut off, so pt_BR gives pt. Three letters, a single
  // letter or a leading digit fall back to en.
  for (const Case& c : {Case{"de", "de"}, Case{"DE", "de"}, Case{"pt_BR", "pt"}, Case{"ar-EG", "ar"}, Case{"fil", "en"},
                        Case{"e", "en"}, Case{"", "en"}, Case{"1x", "en"}}) {
    EXPECT_EQ(eng::LanguageFromLocale(c.locale), c.code) << c.locale;
  }
  EXPECT_EQ(eng::SdlSystem().OsLanguage().size(), 2u);
}

TEST(SdlSystem, OnlyWebAddressesOpen) {
  struct Case { const char* url; bool web; };
  for (const Case& c : {Case{"https://example.org/x", true}, Case{"HTTP://example.org", true}, Case{"http://", false},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"example.org", false},
                        Case{"https:/x", false}, Case{"", false}}) {
    EXPECT_EQ(eng::IsWebUrl(c.url), c.web) << c.url;
  }
  LogCapture log;
  eng::SdlSystem().OpenUrl("file:///etc/passwd");
  EXPECT_TRUE(log.Contains("open url refused"));
}

// A box under the dummy driver would still find the desktop's display, and wait there for a
// click: it only logs, from the game itself and from a process of its own alike.
TEST(SdlSystem, NoBoxOpensUnderTheDummyDriver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string previous = asked ? asked : "";
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    LogCapture log;
    eng::ShowMessageOnItsOwn("Kelbrant", "OH, WHAT A CRASH!");
    EXPECT_TRUE(log.Contains("(no screen to show it on): Kelbrant: OH, WHAT A CRASH!"));
  }
  // Until here the variable alone told of the dummy driver; now video really runs on it.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    LogCapture log;
    eng::SdlSystem().ShowMessage("Kelbrant", "a message");
    EXPECT_TRUE(log.Contains("(no screen to show it on): Kelbrant: a message"));
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // A variable that was unset is removed, since an empty one would still count as set.
  if (asked) {
    ::setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  } else {
    ::unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
