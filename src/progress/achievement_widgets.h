#pragma once
// The achievements as icons: a grid in the fight scene and a bar that slides in at the top of the
// menus. Locked icons are dimmed, icons unlocked since they were last shown get a star, and a
// hovered icon shows its title and, while locked, its progress.
#include <string>
#include <vector>

#include "core/records/achievement_record.h"
#include "engine/game_api.h"

// One icon. It keeps copies of what it shows: the table is rebuilt when the language changes.
class AchievementItem : public eng::Instance {
 public:
  std::string id;
  int picture = 0;  // frame of the icon sheet
  bool fresh = false, unlocked = false;
  int index = 0;  // place in the table
  std::string title;
  double count = 0, target = 0;
  bool hide = false;
  double scale = 0;
  bool scaled = false, hovered = false, starred = false;
  double starScale = 1.3;
  int delay = 0, starDelay = 0;

  void OnFrame() override;
  void OnDraw() override {}

  // The title, and the progress while locked with a threshold.
  std::string Tooltip() const;
};

// What the grid and the bar share: their icons, built from the table in order, and the
// spinning angle of the stars.
class AchievementWidget : public eng::Instance {
 public:
  AchievementWidget();
  std::vector<eng::Ref<AchievementItem>> items;
  double starAngle = 0;

  void OnDraw() override {}
  void OnDestroy() override;

  // The icons still alive, in table order.
  std::vector<AchievementItem*> Icons() const;

 protected:
  // One icon per record; each takes `delayStep` x its place + `delayBase` frames to start.
  void BuildIcons(int delayStep, int delayBase);
};

// The grid of the fight scene: three columns 68 px apart from the view's corner.
class WidgetAchievements : public AchievementWidget {
 public:
  int cols = 3, rows = 7;

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawEnd() override;
};

// The bar of the menus: one row centred at the top of the view, sliding in and, once hidden, out.
class WidgetAchievementBar : public AchievementWidget {
 public:
  int cols = 30;
  int count = 0;
  double scale = 0.85;
  double yOff = -64;
  bool hide = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawEnd() override;
  // The icons' drawn size.
  double IconSize() const { return 72 * scale; }
};

// A tooltip's box in the scene.
struct TooltipBox {
  double left, top, right, bottom;
};
// The bar's tooltip under an icon at (x, y): centred on it, kept 10 px inside the view.
TooltipBox BarTooltipBox(double x, double y, double textWidth, double textHeight, const eng::View& view);

// Fills an icon from the record at table position `index`; the record is no longer fresh.
// `freshBefore` counts the icons built fresh before it, so their stars come one after another.
void AchievementItemFill(AchievementItem& item, AchievementRecord& record, int index, int freshBefore);
// Outside the fight scene the bar slides in (one at a time); in the fight scene the grid opens
// or, when open, closes.
void ShowAchievements();
// Every bar slides out and ends itself.
void HideAchievementBars();
