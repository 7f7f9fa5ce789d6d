// The table of the ball game's settings and player-setup screens.
#include "ballgame/ball_match.h"
#include "core/input/player_controls.h"
#include "frontend/ads.h"
#include "frontend/menu_rows.h"

namespace {

// The scheme a control row's chosen option names; 0 for a text no scheme has.
int SchemeOf(const MenuItem& item) {
  if (!item.options || item.actopt < 0 || item.actopt >= static_cast<int>(item.options->size())) return 0;
  const std::string& chosen = (*item.options)[item.actopt];
  static const std::pair<const char*, int> kSchemes[] = {
      {"ARROWS", 1}, {"WASD", 2}, {"NUMPAD", 3}, {"GAMEPAD 1", 4}, {"GAMEPAD 2", 5}};
  for (const auto& [name, scheme] : kSchemes)
    if (chosen == name) return scheme;
  return 0;
}

void Controls(const MenuAction& action, int slot) {
  const int scheme = SchemeOf(action.item);
  if (scheme > 0) SetPlayerControls(slot, scheme);
}

}  // namespace

const MenuRows& BallMenuRows() {
  static const MenuRows table{
      {
          {"start",
           [](const MenuAction&) {
             ZuvoEvent("wolfieBallStart");
             StartWolfieBall();
           }},
          {"playerSetup", [](const MenuAction& a) { MenuSwitchTo(a.screen, MenuKind::PlayerSetupMenu); }},
          {"p1controls", [](const MenuAction& a) { Controls(a, 0); }},
          {"p2controls", [](const MenuAction& a) { Controls(a, 1); }},
          {"skinSelect", [](const MenuAction& a) { MenuWearOutfit(a.item); }},
          {"quit", [](const MenuAction&) { MenuGoBack(); }},
      },
      [](const MenuAction& a) { BallConfigChange(a.item.mid, a.item.actopt); }};
  return table;
}
