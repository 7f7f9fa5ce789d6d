#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_api.h"
#include "frontend/menu_options.h"

class Menu;

// Base of every menu entry; its plain instances are the text items. An item shows from its
// second frame on, once it has measured itself (`visible`, the engine's own flag, starts off).
class MenuItem : public eng::Instance {
 public:
  MenuItem();

  std::string mid;       // chooses the item's action in MenuToggletItem
  std::string text;      // the label, shown upper-cased
  std::string fullText;  // the label as drawn, rebuilt every frame
  double value = -1;     // the outfit pickers keep their player slot here
  std::string cid;       // content id handed to an ad unlock; empty for none
  bool enabled = true;
  std::function<void(MenuItem&)> clickCallback;  // replaces the action table when set
  bool previewLocked = true;
  bool locked = false;
  eng::SpriteId icon = eng::kNoSprite;
  double iconSize = 0;
  double scale = 1;
  double ww = 0, hh = 0;          // the measured text box
  double width = 0, height = 80;  // the box the screen's layout uses
  double xpadd = 6, ypadd = 2;
  double midx = 0;
  bool splitSides = false;
  bool on = true;
  bool calculated = false;
  bool hide = false;
  bool keepAlive = false;
  bool active = false;
  bool activeLock = false;
  bool hovered = false;
  bool selected = false;
  bool activateOnHover = true;
  bool deactivateOnLeave = false;
  std::optional<std::vector<std::string>> options;   // a fixed list of texts or numbers
  std::optional<std::vector<OptionRecord>> optionList;
  int option = -1;  // index of the chosen record in `optionList`; -1 none
  int actopt = 0;
  eng::Ref<Menu> menu;  // weak: a touch button can outlive its screen
  int shake = 0;
  double basex = 0, basey = 0;
  double xfix = 0, yfix = 0;
  double marginleft = 0, marginbot = 0;
  int delay = 0;
  eng::Ref<MenuItem> parent;

  void OnCreate() override;
  void OnBeginFrame() override;
  void OnEndFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;

  // The chosen record, or null.
  const OptionRecord* Option() const;
  bool HasChoices() const { return options.has_value() || optionList.has_value(); }
  // Whether the pointer at a scene point is over the item: a plain item's highlight box.
  virtual bool PointerOver(double px, double py) const;
  // Runs when a choice is selected by position (the outfit picker takes its neighbours' pictures).
  virtual void OnChoiceSelected() {}
  // Placing of an item: kinds that anchor themselves (touch buttons) skip it.
  virtual bool PlacedByLayout() const { return true; }

  // The pointer's events, run from the item's begin-frame step.
  void PointerPressLeft(double px);
  void PointerPressRight();
  void PointerEnter();
  void PointerLeave();

 protected:
  // A plain item's label and measure; kinds with their own measure replace it.
  virtual void Measure();
  // The label with its choice: "TEXT", "TEXT: CHOICE" or "TEXT: ‹ TITLE ›".
  std::string LabelWithChoice();
  // Rests at (basex, basey), jittered right and down while shaking.
  void Place();
  void DrawPlain();

 private:
  // The last measure, kept until the text or the font changes.
  struct MeasureCache {
    std::string text;
    eng::FontId font = -1;
    eng::TextSize size;  // at scale 1
  };
  MeasureCache measured_;
  bool pointerInside_ = false;

 protected:
  eng::TextSize MeasureOnce(const std::string& text, eng::FontId font);
};

// The label as drawn: upper case, "#" as a line break.
std::string MenuShownText(const std::string& text);
