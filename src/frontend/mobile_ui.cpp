#include "core/helpers/helpers_text.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "core/text/translation.h"
#include "frontend/interface_props.h"
#include "frontend/menus.h"
#include "progress/achievement_widgets.h"

namespace {
constexpr int kCentre = 1, kRight = 2, kTop = 0, kBottom = 2;
constexpr double kBelow = 128, kToolbarDown = 64, kToolbarStep = 92, kFightToolbarShift = 160, kCreatedBelow = 256;

MobileButton& Button(Menu* screen, const char* mid, const std::string& text, double x = 0, double y = 0) {
  MobileButton& button = eng::Create<MobileButton>(x, y);
  button.mid = mid;
  button.text = text;
  button.menu = screen;
  return button;
}

void Toolbar(Menu* screen) {
  const Config* config = ConfigInstance();
  const bool fight = SceneIs(kRoomGame);
  const double shift = fight ? kFightToolbarShift : 0;
  struct Tool {
    const char* mid;
    std::string text;
    bool on;
  };
  const Tool tools[] = {{"musictoggle", "music", config && config->musicLevel != 0},
                        {"soundtoggle", "sound", config && config->soundLevel != 0},
                        {"familySafe", "family safe", config && config->familySafe},
                        {"language", UpperCaseAscii(LanguageGetCurrent()), true}};
  const int count = fight ? 2 : 4;
  for (int i = 0; i < count; ++i) {
    MobileButton& tool = Button(screen, tools[i].mid, tools[i].text);
    UiSetupHook(tool, kRight, kToolbarStep * (i + 1) + shift, kTop, kToolbarDown);
    tool.on = tools[i].on;
    if (std::string(tools[i].mid) == "language") tool.showTitle = true;
  }
}
}  // namespace

void CreateMobileUI(const std::string& set, Menu* screen) {
  if (set == "menuMain") {
    eng::ForEach<WidgetAchievements>([](WidgetAchievements& grid) { grid.Destroy(); });
    MobileButton& start = Button(screen, "gameSelect", "Start game");
    UiSetupEntryAnim(start, kCentre, 0, 0, kBottom, kBelow, -kBelow);
    start.selected = true;
  } else if (set == "menuPause") {
    MobileButton& resume = Button(screen, "start", "resume");
    UiSetupEntryAnim(resume, kCentre, 0, 0, kBottom, kBelow, -kBelow);
    resume.selected = true;
    UiSetupEntryAnim(Button(screen, "restart", "restart"), kCentre, -64, -164, kBottom, kBelow, -114, 10);
    UiSetupEntryAnim(Button(screen, "tutorial", "tutorial"), kCentre, -64, 164, kBottom, kBelow, -114, 10);
  } else if (set == "menuGameOver") {
    const eng::View& view = eng::SceneView();
    const double x = view.x + view.w / 2, y = view.y + view.h + kCreatedBelow;
    MobileButton& again = Button(screen, "start", "start", x, y);
    UiSetupEntryAnim(again, kCentre, 0, 0, kBottom, kBelow, -120);
    again.selected = true;
    again.wait = 30;
    again.activateWithEnter = true;
    MobileButton& leave = Button(screen, "back", "leave", x, y);
    UiSetupEntryAnim(leave, kCentre, -64, -164, kBottom, kBelow, -120);
    leave.wait = 60;
    return;
  }
  Toolbar(screen);
}
