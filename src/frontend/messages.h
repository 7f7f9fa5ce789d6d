#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"

// A floating message: it grows, rises and fades at the view's centre. The achievement form
// (`isach`) shows two lines, the first smaller.
class PopMessage : public eng::Instance, public HashedState {
 public:
  static constexpr int kDuration = 60, kAchievementDuration = 120;
  PopMessage();

  std::string text, text2;
  bool isach = false;
  double scale = 0.1;
  int duration = kDuration;
  double vSpeed = -2;

  // Grows, draws, rises and fades: all in its drawing step, as the message is only a picture.
  void OnDraw() override;
  void HashState(StateHasher& h) const override;
};

// Shows the text upper-cased at the view's centre.
void ShowMessage(const std::string& text);

// "#" in a shown text breaks the line.
std::string LineBreaks(std::string text);
