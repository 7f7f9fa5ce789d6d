/*
 * Answers questions and requests that concern the desktop: platform, language, web pages, message
 * boxes and file choosing. Names, locales and addresses are checked by free functions on plain
 * strings, which the SdlSystem methods feed with what SDL reports or the caller passes. Both
 * message paths end in ShowBox, which needs SDL's video running to find a driver. Failures there
 * and in OpenUrl are logged, not returned.
 */
#include "engine/sdl/sdl_system.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/log.h"
#include "engine/system/file_dialog.h"

namespace eng {

OsType OsTypeFromPlatform(const std::string& platform) {
  if (platform == "Linux") return OsType::Linux;
  if (platform == "Windows") return OsType::Windows;
  if (platform == "Mac OS X") return OsType::MacOs;
  if (platform == "Android") return OsType::Android;
  if (platform == "iOS") return OsType::Ios;
  if (platform == "Emscripten") return OsType::Browser;
  return OsType::Unknown;
}

std::string LanguageFromLocale(const std::string& locale) {
  // Exactly two letters must lead, so "pt_BR" gives "pt", while "C" is too short and "POSIX" has a
  // third letter, and both give "en".
  if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
      !std::isalpha(static_cast<unsigned char>(locale[1])) ||
      (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2])))) {
    return "en";
  }
  std::string code = locale.substr(0, 2);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

bool IsWebUrl(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::size_t rest = scheme.size() + 3;
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 && url.size() > rest;
}

OsType SdlSystem::Os() { return OsTypeFromPlatform(SDL_GetPlatform()); }

std::string SdlSystem::OsLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "en";
  // Copied into a string here because the text belongs to the list, which is freed next.
  const std::string language = locales[0].language ? LanguageFromLocale(locales[0].language) : "en";
  SDL_free(locales);
  return language;
}

void SdlSystem::OpenUrl(const std::string& url) {
  if (!IsWebUrl(url)) {
    LogWrite("open url refused (only http and https open): " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) LogWrite("open url failed: " + url + " (" + SDL_GetError() + ")");
}

namespace {

// A box under such a driver could still open on the desktop's display, and wait for a click
// that never comes in a test or a headless run.
bool DriverHasAScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // No driver, as before video is started, counts as no screen.
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

void ShowBox(const std::string& title, const std::string& text) {
  if (!DriverHasAScreen()) {
    LogWrite("message box (no screen to show it on): " + title + ": " + text);
    return;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
    LogWrite("message box could not open (" + std::string(SDL_GetError()) + "): " + title + ": " + text);
  }
}

}  // namespace

void ShowMessageOnItsOwn(const std::string& title, const std::string& text) {
  // SDL counts subsystem starts, so the matching quit below leaves video running if it already
  // was.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogWrite("message box could not open (" + std::string(SDL_GetError()) + "): " + title + ": " + text);
    return;
  }
  ShowBox(title, text);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlSystem::ShowMessage(const std::string& title, const std::string& text) { ShowBox(title, text); }

std::optional<std::string> SdlSystem::OpenFileDialog(const std::string& title, const std::string& pattern,
                                                     const std::string& startFolder) {
  return ChooseFileToOpen(title, pattern, startFolder);
}

}  // namespace eng
