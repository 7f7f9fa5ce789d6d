#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/state_hash.h"
#include "engine/game_api.h"

class MobileButton;
class MenuItem;

// A modal dialog: a box with a title, a text, a picture on its top edge and a row of touch
// buttons that the keys move between; it opens with a decaying jitter and shrinks away.
class WidgetDialog : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerHide = 0;
  WidgetDialog();

  std::string ID, title, text;
  eng::SpriteId iconSprite = eng::kNoSprite;
  int iconIndex = 0;
  std::vector<eng::Ref<MobileButton>> items;
  eng::SpriteId topDecor = eng::kNoSprite;
  int topDecorIdx = 0;
  double topDecorX = 0, topDecorY = 0;
  int topDecorDir = 1;
  double baseWidth = 512, baseHeight = 250, scale = 1;
  int shake = 20;
  bool hide = false;
  double fadeAlpha = 0;
  double width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;

  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
  void OnDestroy() override;
  void HashState(StateHasher& h) const override;

  // The index of the selected button, or -1.
  int Selected() const;
  void Select(int index);
  // Shakes, then hides `frames` frames later.
  void ShakeAndHide(int amount, int frames);

 private:
  void PlaceButtons();
  void ReadKeys();
};

using DialogCallback = std::function<void(MenuItem&)>;

WidgetDialog& DialogCreate(const std::string& id, const std::string& title, const std::string& text,
                           eng::SpriteId icon = eng::kNoSprite);
// A button of the dialog; its press runs `callback`, DialogButtonClicked unless given.
MobileButton& DialogAddButton(WidgetDialog& dialog, const std::string& mid, eng::SpriteId sheet, int frame,
                              const std::string& text, DialogCallback callback = nullptr);
// What a dialog button does, by its action id.
void DialogButtonClicked(MobileButton& button, WidgetDialog& dialog);

WidgetDialog& DialogCreateRevive();
WidgetDialog& DialogCreateSkinUnlock(const std::string& outfit);
WidgetDialog& DialogCreateGPS();
WidgetDialog& DialogCreateTest();
// No outfit is offered.
const std::string* SkinToPromote();
