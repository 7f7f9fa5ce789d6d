#include "frontend/messages.h"

#include <algorithm>
#include <cctype>

#include "core/startup/config.h"

void PopMessage::OnFrame() {
  if (--life <= 0) Destroy();
}

void PopMessage::OnDrawScreen() {
  const Config* config = ConfigInstance();
  const eng::View& view = eng::SceneView();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawText(view.w / 2, view.h / 2, text);
}

void ShowMessage(const std::string& text) {
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  eng::Create<PopMessage>(0, 0).text = upper;
}
