// The table of the ball game's settings and player-setup screens.
#include "ballgame/ball_match.h"
#include "ballgame/ball_menus.h"
#include "ballgame/steam_network.h"
#include "core/input/player_controls.h"
#include "frontend/ads.h"
#include "frontend/menu_rows.h"

namespace {

// Goes from the chosen option to a scheme by its label, not its index, because the offered list
// differs between editions: index 0 is GAMEPAD 1 (scheme 4) on a console but ARROWS (scheme 1)
// elsewhere.
void Controls(const MenuAction& action, int slot) {
  const MenuItem& row = action.item;
  const bool chosen = row.options && row.actopt >= 0 && row.actopt < static_cast<int>(row.options->size());
  const int scheme = chosen ? ControlSchemeOfLabel((*row.options)[static_cast<std::size_t>(row.actopt)]) : 0;
  // Scheme 0 means that no option was chosen or its label is unknown, and the slot then keeps the
  // controls it has.
  if (scheme > 0) SetPlayerControls(slot, scheme);
}

}  // namespace

const MenuRows& BallMenuRows() {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const MenuRows table{
      {
          {"start",
           [](const MenuAction&) {
             ZuvoEvent("wolfieBallStart");
             StartWolfieBall();
           }},
          {"createserver", [](const MenuAction&) { SteamCreateLobby(); }},
          {"playerSetup", [](const MenuAction& a) { MenuSwitchTo(a.screen, MenuKind::PlayerSetupMenu); }},
          {"p1controls", [](const MenuAction& a) { Controls(a, 0); }},
          {"p2controls", [](const MenuAction& a) { Controls(a, 1); }},
          {"skinSelect", [](const MenuAction& a) { MenuWearOutfit(a.item); }},
          {"quit", [](const MenuAction&) { MenuGoBack(); }},
      },
      [](const MenuAction& a) { BallConfigChange(a.item.mid, a.item.actopt); }};
  return table;
}
