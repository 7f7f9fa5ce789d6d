/*
 * Shows the player's achievements as a grid in the game room and as a bar sliding in from the top
 * in other scenes. BuildIcons turns the global records into AchievementItem instances. Each icon
 * runs its own delay, growth and star, while the widget that made it places it, tests it for
 * hovering, draws it and destroys it. Building an icon clears its record's fresh flag, so the star
 * for a new achievement belongs to the first widget built after the unlock.
 */
#include "progress/achievement_widgets.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "progress/panel_text.h"

namespace {
constexpr double kGrow = 0.15, kStarShrink = 0.08, kStarSmallest = 0.4;
constexpr int kStarGap = 10, kStarFirst = 5;
constexpr double kGridCorner = 64, kGridPitch = 68, kIconHalf = 32;
constexpr double kBarShown = 30, kBarHidden = -64, kBarGone = -60;
constexpr double kTipScale = 0.3, kTipMargin = 10, kTipBelow = 30, kDotRadius = 5;
constexpr eng::Color kTipText{255, 160, 64};
constexpr eng::Color kLockedGrey{128, 128, 128};
// Over the touch buttons, under popups and dialogs.
constexpr double kOverButtons = -10001;

bool Over(double px, double py, double x, double y, double half) {
  return std::abs(px - x) <= half && std::abs(py - y) <= half;
}

void DrawTooltipText(const std::string& text, double centreX, double top) {
  PanelText(centreX, top, text, {kTipScale, eng::HAlign::Center, eng::VAlign::Top, kTipText, false});
}

void DrawWhiteBox(const TooltipBox& box) {
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawRect(box.left, box.top, box.right, box.bottom);
}

void DrawStar(const char* sprite, const AchievementItem& icon, double angle) {
  const eng::SpriteId star = SpriteIfAny(sprite);
  if (star != eng::kNoSprite)
    eng::DrawSpriteExt(star, 0, icon.x + 20, icon.y - 20, icon.starScale, icon.starScale, angle, eng::kWhite, 1);
}
}  // namespace

void AchievementItem::OnFrame() {
  if (delay > 0) {
    --delay;
    return;
  }
  if (hide) return;
  scale = std::min(1.0, scale + kGrow);
  // The exact comparison works because std::min returns 1.0 itself once the sum reaches or passes
  // it.
  scaled = scale == 1;
  if (starDelay > 0) --starDelay;
  // The star waits until the icon is fully grown and starDelay has run out, and starDelay itself
  // starts counting only after delay.
  if (fresh && scaled && !starred && starDelay == 0) starred = true;
  // Tests the size after the step, so the star does not fall below 0.4: at 0.44 it stays, as the
  // next step would give 0.36.
  if (starred && starScale - kStarShrink >= kStarSmallest) starScale -= kStarShrink;
}

std::string AchievementItem::Tooltip() const {
  // A target of 0 means that there is no progress to count. Otherwise a locked item adds a line
  // such as "3/10", with fractions cut off.
  if (unlocked || target == 0) return title;
  return title + "\n" + std::to_string(static_cast<long long>(count)) + "/" + std::to_string(static_cast<long long>(target));
}

void AchievementItemFill(AchievementItem& item, AchievementRecord& record, int index, int freshBefore) {
  item.id = record.id;
  item.picture = record.index;
  item.unlocked = record.unlocked;
  item.fresh = record.fresh;
  item.count = record.count;
  item.target = record.value;
  item.title = UpperCaseAscii(record.title);
  item.index = index;
  // Must come after the flag is copied into the icon, or no icon would be fresh.
  record.fresh = false;
  // Fresh icons get their stars 10 frames apart: the first has 10 * 1 + 5 = 15 and the second 25.
  // Other icons get a value too, but it has no effect on them.
  item.starDelay = kStarGap * (freshBefore + (item.fresh ? 1 : 0)) + kStarFirst;
}

AchievementWidget::AchievementWidget() { depth = kOverButtons; }

void AchievementWidget::BuildIcons(int delayStep, int delayBase) {
  int freshBuilt = 0;
  int index = 0;
  for (const std::string& id : global.achievementList) {
    const auto record = global.achievements.find(id);
    // A listed id without a record is skipped before index goes up, so it leaves no gap in the
    // layout.
    if (record == global.achievements.end()) continue;
    AchievementItem& icon = eng::Create<AchievementItem>(x, y);
    // freshBuilt is passed before this icon is counted; AchievementItemFill adds the icon's own
    // share.
    AchievementItemFill(icon, record->second, index, freshBuilt);
    if (icon.fresh) ++freshBuilt;
    icon.delay = delayStep * index + delayBase;
    items.emplace_back(icon);
    ++index;
  }
}

std::vector<AchievementItem*> AchievementWidget::Icons() const {
  std::vector<AchievementItem*> icons;
  for (const eng::Ref<AchievementItem>& ref : items)
    if (AchievementItem* icon = ref.get()) icons.push_back(icon);
  return icons;
}

void AchievementWidget::OnDestroy() {
  // The icons are instances of their own and would outlive the widget if it did not destroy them.
  for (AchievementItem* icon : Icons()) icon->Destroy();
  items.clear();
}

void WidgetAchievements::OnCreate() {
  // Icons appear one after another: the first after 30 frames, the third after 2 * 2 + 30 = 34.
  BuildIcons(2, 30);
  // Rounds up, so a part-filled last row counts: 10 icons in 4 columns give 13 / 4 = 3 rows.
  rows = (static_cast<int>(items.size()) + cols - 1) / cols;
}

void WidgetAchievements::OnFrame() {
  const eng::View& view = eng::SceneView();
  x = view.x + kGridCorner;
  y = view.y + kGridCorner;
  starAngle += 1;
  const eng::InputState& input = eng::Input();
  for (AchievementItem* icon : Icons()) {
    // The remainder gives the column and the quotient below gives the row: with 4 columns, index 5
    // is column 1, row 1. The pitch of 68 is wider than the 64 px hover square, so two icons
    // cannot be hovered at once.
    icon->x = x + kGridPitch * (icon->index % cols);
    icon->y = y + kGridPitch * (icon->index / cols);
    icon->hovered = Over(input.MouseX(), input.MouseY(), icon->x, icon->y, kIconHalf);
  }
}

void WidgetAchievements::OnDrawEnd() {
  const eng::SpriteId sheet = SpriteIfAny("achievement_icons");
  const std::vector<AchievementItem*> icons = Icons();
  for (const AchievementItem* icon : icons) {
    if (sheet == eng::kNoSprite) break;
    // Locked icons are drawn as faint black shapes that grow a little clearer under the pointer.
    const double alpha = icon->unlocked ? 1 : (icon->hovered ? 0.5 : 0.3);
    eng::DrawSpriteExt(sheet, icon->picture, icon->x, icon->y, icon->scale, icon->scale, 0,
                       icon->unlocked ? eng::kWhite : eng::kBlack, alpha);
  }
  const eng::SpriteId trophy = SpriteIfAny("trophy");
  for (const AchievementItem* icon : icons) {
    if (!icon->unlocked && icon->scaled && trophy != eng::kNoSprite)
      eng::DrawSpriteExt(trophy, 0, icon->x, icon->y + 10, 0.4, 0.4, -1, eng::kWhite, 0.2);
    if (icon->starred) DrawStar("sprite_new_star", *icon, starAngle);
  }
  const eng::View& view = eng::SceneView();
  // Tooltips have a pass of their own after all icons and stars, so that no later icon covers
  // them.
  for (const AchievementItem* icon : icons) {
    if (!icon->hovered) continue;
    const std::string text = icon->Tooltip();
    const eng::TextSize size = PanelTextSize(text, kTipScale);
    // The tooltip sits 50 px above its icon but is kept off the view's left and top edges. For the
    // first icon, at 64, 64 in the view, its centre moves from 64, 14 to 80, 40.
    const double cx = std::max<double>(view.x + 80, icon->x), cy = std::max<double>(view.y + 40, icon->y - 50);
    const double w = size.width + 10, h = size.height + 6;
    DrawWhiteBox({cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2});
    DrawTooltipText(text, cx, cy - size.height / 2);
  }
}

void WidgetAchievementBar::OnCreate() {
  scale = Mobile() ? 0.75 : 0.85;
  BuildIcons(1, 0);
  count = static_cast<int>(items.size());
}

void WidgetAchievementBar::OnFrame() {
  // Goes a tenth of the remaining way each frame. It gets near -64 without reaching it, so a
  // hiding bar ends once past -60, about 30 frames after it leaves its resting place.
  yOff += ((hide ? kBarHidden : kBarShown) - yOff) / 10;
  if (hide && yOff < kBarGone) {
    Destroy();
    return;
  }
  const eng::View& view = eng::SceneView();
  x = view.x + view.w / 2;
  y = view.y + yOff;
  starAngle += 1;
  const double size = IconSize();
  const eng::InputState& input = eng::Input();
  for (AchievementItem* icon : Icons()) {
    // Centres the row on x: five icons of size 60 run from x - 120 to x + 120.
    icon->x = x - count * size / 2 + size / 2 + (icon->index % cols) * size;
    icon->y = y + (icon->index / cols) * size;
    icon->hovered = Over(input.MouseX(), input.MouseY(), icon->x, icon->y, size / 2);
  }
}

TooltipBox BarTooltipBox(double x, double y, double textWidth, double textHeight, const eng::View& view) {
  const double w = textWidth + 20, h = textHeight + 6;
  double left = x - w / 2;
  // The right edge is applied first and the left one last, so a box too wide for the view keeps
  // its left margin. In a view from 0 to 800, a text 180 wide at x 780 gives a box of 200, moved
  // from 680 to 590 so that it ends at 790.
  left = std::min(left, view.x + view.w - kTipMargin - w);
  left = std::max(left, view.x + kTipMargin);
  return {left, y + kTipBelow, left + w, y + kTipBelow + h};
}

void WidgetAchievementBar::OnDrawEnd() {
  const eng::SpriteId sheet = SpriteIfAny("achievement_icons");
  const std::vector<AchievementItem*> icons = Icons();
  for (const AchievementItem* icon : icons) {
    if (sheet == eng::kNoSprite) break;
    const double drawn = scale * (icon->hovered ? 1.1 : 1);
    eng::DrawSpriteExt(sheet, icon->picture, icon->x, icon->y, drawn, drawn, 0,
                       icon->unlocked ? eng::kWhite : kLockedGrey, 1);
  }
  for (const AchievementItem* icon : icons)
    if (icon->starred) DrawStar("winner_star", *icon, starAngle);
  const eng::View& view = eng::SceneView();
  for (const AchievementItem* icon : icons) {
    if (!icon->hovered) continue;
    const std::string text = icon->Tooltip();
    const eng::TextSize size = PanelTextSize(text, kTipScale);
    const TooltipBox box = BarTooltipBox(icon->x, icon->y, size.width, size.height, view);
    DrawWhiteBox(box);
    // The dot sits on the box's top edge under the icon, so it still marks the right icon when the
    // box was pushed sideways. It relies on the white that DrawWhiteBox has just set.
    eng::DrawCircle(icon->x, icon->y + kTipBelow, kDotRadius);
    // Centred on the box and not on the icon, since the two differ near the view's edges.
    DrawTooltipText(text, (box.left + box.right) / 2, box.top + 3);
  }
}

void ShowAchievements() {
  if (!SceneIs(kRoomGame)) {
    // Repeated calls keep the one bar, and a bar still sliding out also counts as existing. In the
    // game room, by contrast, each call switches the grid on or off.
    if (!eng::Exists<WidgetAchievementBar>()) eng::Create<WidgetAchievementBar>(0, 0);
    return;
  }
  if (WidgetAchievements* grid = eng::First<WidgetAchievements>()) {
    grid->Destroy();
  } else {
    eng::Create<WidgetAchievements>(0, 0);
  }
}

void HideAchievementBars() {
  // Just sets the flag; each bar then slides out and destroys itself in its OnFrame.
  eng::ForEach<WidgetAchievementBar>([](WidgetAchievementBar& bar) { bar.hide = true; });
}
