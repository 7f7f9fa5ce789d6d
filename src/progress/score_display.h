#pragma once
// The side panel at the right of the view: up to ten leaderboard rows under a tab row and over a
// filter row; on the start scene it also carries the greeting and the update line.
#include <optional>
#include <string>
#include <vector>

#include "engine/game_api.h"
#include "frontend/menus.h"
#include "frontend/widgets.h"
#include "progress/panel_text.h"

// One row: rank, name and score. A row shows from its sixth frame on.
class ScoreItem : public eng::Instance {
 public:
  int rank = 0;
  std::string name;
  std::string kills;  // the shown score: a whole number, or a time on the hundred-wolves board
  std::string value = "-";
  double width = 512, height = 128;
  double scale = 0.45;
  bool me = false;
  int drawIn = 5;

  void OnEndFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;

  // The name as drawn, kept within its column: between its left edge and the score.
  FittedText ShownName() const;
  double NameColumnWidth() const;

 protected:
  bool Shown() const { return drawIn <= 0; }

 private:
  mutable std::string fittedFor_;  // what the fit below was worked out for
  mutable FittedText fitted_;
};

class ScoreDisplay : public eng::Instance {
 public:
  std::string leaderboard;  // the board shown; "" until ShowLeaderboard sets one
  std::vector<eng::Ref<ScoreItem>> items;
  double itemHeight = 42;
  int maxItemCount = 10;
  double containerWidth = 380;
  double paddTop = 110;
  double bgAlpha = 0.4;
  double containerTop = 0, containerLeft = 0, containerRight = 0, containerBottom = 0;
  int itemCount = 10;
  eng::Ref<Menu> topMenu, bottomMenu;
  eng::Ref<LoadingAxe> spinner;
  std::string message;
  std::string greet;
  int step = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
  void OnDestroy() override;

  // Places the frame, the rows and the two menu rows after the view and the row count, and
  // has the toolbar make room where the panel needs the view's top right corner.
  void Layout();
  // The panel draws where the toolbar at the top right stands.
  bool ClaimsTopRight() const;

  // The start scene's greeting at the bottom middle of the view, when one is shown.
  struct Greeting {
    std::string text;
    bool shadow = true;
  };
  std::optional<Greeting> GreetingShown() const;
  // How far above its frame the panel's own drawing reaches: its tab row where it has one.
  virtual double DrawnAbove() const;
  // Destroys the rows and empties the list.
  void ClearRows();
  // Puts the loading spinner over the middle of the rows (replacing the one it has).
  void ShowSpinner();
  void HideSpinner();

 private:
  void DrawStartSceneTexts();
};

// Destroys every open panel, statistics panels included.
void ScorePanelsClose();
// The open panel (there is at most one), statistics panels included, or null.
ScoreDisplay* ScorePanelOpen();
