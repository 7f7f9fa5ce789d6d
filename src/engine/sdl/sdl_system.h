#pragma once
#include <string>

#include "engine/backend.h"

namespace eng {

// The OS type for SDL_GetPlatform's name.
OsType OsTypeFromPlatform(const std::string& platform);
// A two-letter lower-case language code from a locale such as "pt_BR" or "DE"; "en" otherwise.
std::string LanguageFromLocale(const std::string& locale);
// True for http:// and https:// addresses, the only ones handed to the browser.
bool IsWebUrl(const std::string& url);

// Shows a message box in a process with no window of its own (the crash watcher), starting
// SDL's video just for it. The box, like ShowMessage's, never opens under a video driver with
// no screen (dummy, offscreen): the text then goes only to the debug output.
void ShowMessageOnItsOwn(const std::string& title, const std::string& text);

class SdlSystem final : public System {
 public:
  OsType Os() override;
  std::string OsLanguage() override;
  void OpenUrl(const std::string& url) override;
  void ShowMessage(const std::string& title, const std::string& text) override;
  std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& pattern,
                                            const std::string& startFolder) override;
};

}  // namespace eng
