// Items: the label and box of the three text forms, the pointer, and the option lists.
#include <gtest/gtest.h>

#include "engine/headless/headless_renderer.h"
#include "frontend/menu_image_select.h"
#include "support/menu_fixture.h"

namespace {

using Glyph = eng::HeadlessRenderer;

// At most one of the two lists is filled. With both empty the item is plain text and shows its
// label alone.
struct LabelCase {
  const char* name;
  std::vector<std::string> texts;  // a list of texts, or empty
  std::vector<std::string> titles;  // an option list, or empty
  // May lie outside the list on purpose: the item must then fall back to its bare label instead of
  // reading past the end.
  int actopt;
  const char* shown;
};

class MenuLabels : public test::MenuTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MenuLabels, ShowTheLabelWithItsChoiceAndMeasureIt) {
  const LabelCase& c = GetParam();
  MenuItem* item = nullptr;
  Screen([&](Menu& s) {
    item = &MenuItemAdd(s, "row", "Row", 0.5);
    item->iconSize = 12;
    if (!c.texts.empty()) item->options = c.texts;
    for (const std::string& t : c.titles) MenuItemAddOption(*item, MenuCreateSimpleOption(t, t, t));
    // Set while the screen is being built, after the options exist, so the first label and its
    // measured width already include the choice.
    item->actopt = c.actopt;
  });
  EXPECT_EQ(item->fullText, c.shown);
  // Each code point is one glyph wide in the headless font; the guillemets count once each.
  std::size_t glyphs = 0;
  for (unsigned char ch : std::string(c.shown)) glyphs += (ch & 0xC0) != 0x80;
  // Only the text is scaled by the item's 0.5; the padding of 10 and the icon's 12 are added
  // unscaled. "ROW" therefore measures one and a half glyph widths plus 22.
  EXPECT_FLOAT_EQ(item->ww, glyphs * Glyph::kGlyphWidth * 0.5 + 10 + 12);
  // The same split holds for the height: the line height less 5 is scaled, then 3 is added. The
  // item's full height, used for stacking, is 4 more.
  EXPECT_FLOAT_EQ(item->hh, (Glyph::kLineHeight - 5) * 0.5 + 3);
  EXPECT_FLOAT_EQ(item->height, item->hh + 4);
  EXPECT_TRUE(item->visible);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MenuLabels,
    ::testing::Values(LabelCase{"plain", {}, {}, 0, "ROW"}, LabelCase{"texts", {"on", "off"}, {}, 1, "ROW: OFF"},
                      LabelCase{"records", {}, {"forest", "city"}, 1, "ROW: \u2039 CITY \u203a"},
                      LabelCase{"textsOutOfRange", {"on"}, {}, 3, "ROW"},
                      LabelCase{"recordsOutOfRange", {}, {"forest"}, -1, "ROW"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on a fixture that also serves a table: it has no parameter, so GetParam() must
// not be called here.
TEST_F(MenuLabels, AColumnStacksItemsByTheirHeightAndARowByWidth) {
  MenuItem *a = nullptr, *b = nullptr;
  Menu& screen = Screen([&](Menu& s) {
    a = &MenuItemAdd(s, "a", "a", 0.5);
    b = &MenuItemAdd(s, "b", "b", 0.5);
    a->marginbot = 7;
  });
  const eng::View& view = eng::SceneView();
  // Positions are compared relative to the view's corner, so the test does not depend on where the
  // view lies.
  EXPECT_DOUBLE_EQ(a->x, view.x + 48);
  EXPECT_DOUBLE_EQ(a->y, view.y + 128);
  EXPECT_DOUBLE_EQ(b->y, a->y + a->height + 7);
  // Zero turns the column into a row, but positions are worked out in the frame step, so one must
  // pass before they are read. In a row the gap is a fixed 15 and marginbot has no effect.
  screen.itemAlignment = 0;
  sim.Step();
  EXPECT_DOUBLE_EQ(b->x, a->x + a->width + 15);
  EXPECT_DOUBLE_EQ(b->y, a->y);
}

TEST_F(MenuLabels, TheTextIsMeasuredOncePerTextAndFont) {
  MenuItem* item = nullptr;
  Screen([&](Menu& s) { item = &MenuItemAdd(s, "row", "Row", 0.5); });
  const double before = item->ww;
  item->scale = 1;
  sim.Step();
  // Doubling the scale from 0.5 to 1 doubles only the text's share. The padding of 10 is taken off
  // first and put back afterwards.
  EXPECT_FLOAT_EQ(item->ww, (before - 10) * 2 + 10) << "a new scale needs no new measure";
  // A new text does need a new measure. At scale 1 its four letters take four whole glyph widths,
  // plus the padding.
  item->text = "Rows";
  sim.Step();
  EXPECT_FLOAT_EQ(item->ww, 4 * Glyph::kGlyphWidth + 10);
}

class MenuPointer : public test::MenuTest {};

TEST_F(MenuPointer, HoverMakesTheItemCurrentUnlessAnotherHoldsItsLock) {
  MenuItem *a = nullptr, *b = nullptr;
  Screen([&](Menu& s) {
    a = &MenuItemAdd(s, "a", "a", 0.5);
    b = &MenuItemAdd(s, "b", "b", 0.5);
    a->active = true;
  });
  MarkFrame();
  // Two units inside the box's corner, so the hit does not hang on how the edge itself is treated.
  PointAt(b->x + 2, b->y + 2);
  sim.Step();
  EXPECT_TRUE(b->active && b->hovered && b->selected);
  EXPECT_FALSE(a->active);
  EXPECT_TRUE(PlayedSince(sfx::kMenuClick));
  // The pointer leaves the second item before it returns, so the return is a fresh hover. Without
  // that, the lock would not be put to the test.
  a->active = a->activeLock = true;
  PointAt(0, 0);
  sim.Step();
  EXPECT_FALSE(b->hovered);
  PointAt(b->x + 2, b->y + 2);
  sim.Step();
  EXPECT_TRUE(a->active) << "a locked current item stays current";
}

// The box reaches 10 beyond the text on the left and right, with the edge included: 10 hits and 11
// misses. Below the text there is no margin, so one unit past hh misses.
TEST_F(MenuPointer, TheHighlightBoxIsTheArea) {
  MenuItem* item = nullptr;
  Screen([&](Menu& s) { item = &MenuItemAdd(s, "a", "a", 0.5); });
  EXPECT_TRUE(item->PointerOver(item->x - 10, item->y));
  EXPECT_TRUE(item->PointerOver(item->x + item->ww + 10, item->y + item->hh));
  EXPECT_FALSE(item->PointerOver(item->x - 11, item->y));
  EXPECT_FALSE(item->PointerOver(item->x, item->y + item->hh + 1));
}

TEST_F(MenuPointer, ASplitItemStepsBackOnItsLeftHalf) {
  MenuImageSelect* selector = nullptr;
  Screen([&](Menu& s) {
    selector = &MenuImageSelectAdd(s, "picked", eng::kNoSprite);
    // A size set by hand, as there is no sprite to take one from. The selector is centred on x, so
    // 200 wide puts both test points, 50 to either side, well inside their halves.
    selector->width = 200;
    selector->height = 100;
    for (const char* id : {"one", "two", "three"}) MenuItemAddOption(*selector, MenuCreateSimpleOption(id, id, id));
  });
  PointAt(selector->x - 50, selector->y);
  sim.Step();
  sim.PressMouse(eng::MouseButton::Left);
  sim.Step();
  // The button is released before the second click so that the next press counts as a new one. The
  // choices go from 0 back to 2, then forward from 2 to 0.
  sim.ReleaseMouse(eng::MouseButton::Left);
  EXPECT_EQ(selector->actopt, 2) << "left half: back, wrapping";
  PointAt(selector->x + 50, selector->y);
  sim.Step();
  sim.PressMouse(eng::MouseButton::Left);
  sim.Step();
  sim.ReleaseMouse(eng::MouseButton::Left);
  EXPECT_EQ(selector->actopt, 0);
}

TEST_F(MenuPointer, ARightClickActsOnAnInvisibleItemALeftClickDoesNot) {
  MenuItem* item = nullptr;
  Screen([&](Menu& s) {
    item = &MenuItemAdd(s, "row", "row", 0.5);
    item->options = std::vector<std::string>{"a", "b", "c"};
  });
  PointAt(item->x + 2, item->y + 2);
  sim.Step();
  // Both flags are changed after the last step and the press handlers are called directly, so no
  // frame runs in between that could work them out again. The right click steps back from 0 and
  // wraps to 2.
  item->calculated = false;
  item->visible = false;
  item->PointerPressLeft(item->x + 2);
  EXPECT_EQ(item->actopt, 0);
  item->PointerPressRight();
  EXPECT_EQ(item->actopt, 2);
}

class MenuOptions : public test::MenuTest {};

TEST_F(MenuOptions, StepsWrapAndSelectionsMissWithoutChange) {
  MenuItem* item = nullptr;
  Screen([&](Menu& s) {
    item = &MenuItemAdd(s, "level", "level", 0.5);
    for (const char* id : {"forest", "city", "ship"}) MenuItemAddOption(*item, MenuCreateSimpleOption(id, id, id));
  });
  MenuMoveOptionsItem(*item, -1);
  EXPECT_EQ(item->actopt, 2);
  ASSERT_NE(item->Option(), nullptr);
  EXPECT_EQ(item->Option()->id, "ship");
  MenuMoveOptionsItem(*item, 1);
  EXPECT_EQ(item->actopt, 0);
  // An index past the end is stored as given, not clamped. Option() then returns null, so callers
  // must check it before use, and the next step forward lands on 0.
  MenuItemSelectOptionByIndex(*item, 5);
  EXPECT_EQ(item->Option(), nullptr) << "no record outside the list";
  MenuMoveOptionsItem(*item, 1);
  EXPECT_EQ(item->actopt, 0) << "a step from past the end wraps to the first";
  EXPECT_TRUE(MenuItemSelect(*item, "city"));
  EXPECT_EQ(item->actopt, 1);
  // An unknown id returns false and keeps the earlier choice, so a stale id cannot clear a
  // selection.
  EXPECT_FALSE(MenuItemSelect(*item, "moon"));
  EXPECT_EQ(item->actopt, 1);
  // Finds the item by its id. The result is optional and is empty when no item has that id.
  EXPECT_EQ(MenuGetSelectedValue("level")->id, "city");
  EXPECT_FALSE(MenuGetSelectedValue("nothing").has_value());
}

// Plain texts have no option records, so even with a choice made the caller gets its own fallback.
TEST_F(MenuOptions, ATextListGivesNoSelectedRecord) {
  Screen([&](Menu& s) { MenuItemAdd(s, "music", "music", 0.5).options = std::vector<std::string>{"0", "1"}; });
  const OptionRecord fallback = MenuCreateSimpleOption("x", "x", "x");
  EXPECT_EQ(MenuGetSelectedValue("music", fallback)->id, "x");
}

}  // namespace
