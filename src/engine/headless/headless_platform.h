#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend.h"

namespace eng {

// A window that only remembers what it was told.
class HeadlessWindow : public Window {
 public:
  void SetSize(int w, int h) override { width_ = w, height_ = h; }
  int Width() override { return width_; }
  int Height() override { return height_; }
  void Center() override { ++centred_; }
  // Only the flag changes: Width and Height keep the last SetSize values even in fullscreen,
  // instead of taking on the display size.
  void SetFullscreen(bool on) override { fullscreen_ = on; }
  bool Fullscreen() override { return fullscreen_; }
  int DisplayWidth() override { return displayWidth_; }
  int DisplayHeight() override { return displayHeight_; }
  void DisplayReset(int antialias, bool vsync) override { antialias_ = antialias, vsync_ = vsync; }
  void SetSystemCursor(bool visible) override { cursorVisible_ = visible; }
  void SetTitle(const std::string& title) override { title_ = title; }

  // Affects what DisplayWidth and DisplayHeight report, and leaves the window's own size alone.
  void SetDisplaySize(int w, int h) { displayWidth_ = w, displayHeight_ = h; }
  // Centring is counted because no position is kept that a check could look at.
  int TimesCentred() const { return centred_; }
  int Antialias() const { return antialias_; }
  bool Vsync() const { return vsync_; }
  bool CursorVisible() const { return cursorVisible_; }
  const std::string& Title() const { return title_; }

 private:
  int width_ = 1280, height_ = 720;
  int displayWidth_ = 1920, displayHeight_ = 1080;
  bool fullscreen_ = false;
  int centred_ = 0;
  int antialias_ = 0;
  bool vsync_ = false;
  bool cursorVisible_ = true;
  std::string title_;
};

// An operating system with a settable type and language that records what it was asked.
class HeadlessSystem : public System {
 public:
  OsType Os() override { return os_; }
  std::string OsLanguage() override { return language_; }
  void OpenUrl(const std::string& url) override { urls_.push_back(url); }
  void ShowMessage(const std::string& title, const std::string& text) override { messages_.emplace_back(title, text); }
  // What a file dialog was opened with.
  struct DialogAsked {
    std::string title, pattern, startFolder;
  };
  std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& pattern,
                                            const std::string& startFolder) override {
    // The request is recorded first, so it shows up in Dialogs() even when the answer is empty.
    dialogs_.push_back({title, pattern, startFolder});
    // The answer is not used up: each later dialog gets the same one until SetDialogAnswer
    // replaces it.
    return dialogAnswer_;
  }

  void SetOs(OsType os) { os_ = os; }
  void SetLanguage(std::string code) { language_ = std::move(code); }
  void SetDialogAnswer(std::optional<std::string> answer) { dialogAnswer_ = std::move(answer); }
  // The reference follows the live list, so later OpenUrl calls appear in it; copy it to keep a
  // snapshot.
  const std::vector<std::string>& Urls() const { return urls_; }
  const std::vector<std::pair<std::string, std::string>>& Messages() const { return messages_; }
  const std::vector<DialogAsked>& Dialogs() const { return dialogs_; }

 private:
  OsType os_ = OsType::Linux;
  std::string language_ = "en";
  // Empty until set, so by default a file dialog returns no path.
  std::optional<std::string> dialogAnswer_;
  std::vector<std::string> urls_;
  std::vector<std::pair<std::string, std::string>> messages_;
  std::vector<DialogAsked> dialogs_;
};

}  // namespace eng
