/*
 * Builds the touch buttons of a screen by the set's name and, except on the game-over screen, the
 * toolbar at the top right. Every button goes through Button, which ties it to its menu, and then
 * gets its anchor from the hook functions; from there the buttons move and draw themselves. The
 * toolbar's spacing comes from one function, so placing the buttons and moving them aside later
 * agree.
 */
#include <iterator>
#include <optional>

#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "core/text/translation.h"
#include "frontend/interface_props.h"
#include "frontend/menus.h"
#include "progress/achievement_widgets.h"

namespace {
constexpr int kCentre = 1, kRight = 2, kTop = 0, kBottom = 2;
constexpr double kBelow = 128, kToolbarDown = 64, kToolbarStep = 92, kFightToolbarShift = 160, kCreatedBelow = 256;
// A toolbar disc settles at this size (its icon row gives it the same).
constexpr double kToolbarScale = 0.7;
constexpr char kToolbarDisc[] = "sprite_pig_damage_bg";
// The toolbar's buttons from the right edge inward; in the fight only the first two.
constexpr const char* kToolbarMids[] = {"musictoggle", "soundtoggle", "familySafe", "language"};
constexpr int kFightTools = 2;

// A toolbar button's distance from the view's right edge, or none for any other button.
std::optional<double> ToolbarDistance(const std::string& mid) {
  // The first two lie 92 and 184 pixels from the edge; in a fight the shift makes that 252 and
  // 344.
  const double shift = SceneIs(kRoomGame) ? kFightToolbarShift : 0;
  for (int i = 0; i < static_cast<int>(std::size(kToolbarMids)); ++i)
    if (mid == kToolbarMids[i]) return kToolbarStep * (i + 1) + shift;
  return std::nullopt;
}

MobileButton& Button(Menu* screen, const char* mid, const std::string& text, double x = 0, double y = 0) {
  MobileButton& button = eng::Create<MobileButton>(x, y);
  button.mid = mid;
  button.text = text;
  button.menu = screen;
  return button;
}

void Toolbar(Menu* screen) {
  const Config* config = ConfigInstance();
  struct Tool {
    std::string text;
    bool on;
  };
  // Same order as kToolbarMids, since both are read with one index.
  const Tool tools[] = {{"music", config && config->musicLevel != 0},
                        {"sound", config && config->soundLevel != 0},
                        {"family safe", config && config->familySafe},
                        {UpperCaseAscii(LanguageGetCurrent()), true}};
  const int count = SceneIs(kRoomGame) ? kFightTools : static_cast<int>(std::size(kToolbarMids));
  for (int i = 0; i < count; ++i) {
    MobileButton& tool = Button(screen, kToolbarMids[i], tools[i].text);
    UiSetupHook(tool, kRight, *ToolbarDistance(tool.mid), kTop, kToolbarDown);
    tool.on = tools[i].on;
    if (tool.mid == "language") tool.showTitle = true;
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
    // Both side buttons start at the same offset and part to 164 pixels on either side, after a
    // delay of ten frames.
    UiSetupEntryAnim(Button(screen, "restart", "restart"), kCentre, -64, -164, kBottom, kBelow, -114, 10);
    UiSetupEntryAnim(Button(screen, "tutorial", "tutorial"), kCentre, -64, 164, kBottom, kBelow, -114, 10);
  } else if (set == "menuGameOver") {
    const eng::View& view = eng::SceneView();
    // The long wait holds back the alignment, yet the icon timer already makes the button visible,
    // so it is created 256 pixels under the view.
    const double x = view.x + view.w / 2, y = view.y + view.h + kCreatedBelow;
    MobileButton& again = Button(screen, "start", "start", x, y);
    UiSetupEntryAnim(again, kCentre, 0, 0, kBottom, kBelow, -120);
    again.selected = true;
    // For 30 frames Enter and Space do nothing here, so a press left over from the fight can't
    // start the next one.
    again.wait = 30;
    again.activateWithEnter = true;
    MobileButton& leave = Button(screen, "back", "leave", x, y);
    UiSetupEntryAnim(leave, kCentre, -64, -164, kBottom, kBelow, -120);
    leave.wait = 60;
    return;
  }
  Toolbar(screen);
}

double ToolbarReach() {
  const eng::SpriteInfo* disc = eng::TheWorld().sprites().Get(SpriteIfAny(kToolbarDisc));
  const double below = disc ? disc->height - disc->yorigin : 0;
  // A disc 128 high with its origin in the middle reaches down to 64 + 64 * 0.7 = 108.8; without
  // the sprite only the 64 counts.
  return kToolbarDown + below * kToolbarScale;
}

// Distances are set anew from the table, not added up, so repeated calls don't drift and a room of
// 0 puts the buttons back.
void ToolbarMakeRoom(double room) {
  eng::ForEach<MobileButton>([room](MobileButton& tool) {
    const std::optional<double> distance = ToolbarDistance(tool.mid);
    if (!distance || !tool.hooked || tool.hide) return;
    // It slides over; a button not shown yet starts where it belongs.
    tool.xoffa = tool.xoffb = tool.txoff = *distance + room;
    if (!tool.visible) tool.xoff = tool.txoff;
  });
}
