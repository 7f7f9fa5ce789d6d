#pragma once
// Holds only what start-up needs so far.
#include <string>

#include "engine/game_api.h"

// A floating message at the centre of the view.
class PopMessage : public eng::Instance {
 public:
  std::string text;
  int life = 120;
  void OnFrame() override;
  void OnDrawScreen() override;
  void OnDraw() override {}
};

// Shows the text upper-cased.
void ShowMessage(const std::string& text);
