#include "frontend/game_select.h"

#include "core/debug/debug_log.h"
#include "core/helpers/helpers_text.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "core/text/translation.h"
#include "flow/game_flow.h"
#include "frontend/text_outline.h"
#include "progress/achievement_widgets.h"

void GameSelect::OnCreate() {
  InterfaceClear();
  ShowAchievements();
  Log("GameSelect: classic only");
}

void GameSelect::OnFrame() {
  ++step;
  const eng::InputState& input = eng::Input();
  const bool key = input.KeyPressed(eng::key::Enter) || input.KeyPressed(eng::key::Space);
  const bool pointer = input.MousePressed(eng::MouseButton::Left) || input.TouchDevice(0).pressed;
  if ((key && step > kKeysAfter) || (pointer && step > kPointerAfter)) GameRoomShow(kModeClassic);
}

void GameSelect::OnDrawScreen() {
  const Config* config = ConfigInstance();
  const eng::View& view = eng::SceneView();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  draw_text_outline_transformed(view.w / 2, view.h / 2, UpperCaseAscii(_s("mode_classic")), 3, eng::kBlack, 1);
}
