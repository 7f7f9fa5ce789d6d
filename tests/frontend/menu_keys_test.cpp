// The screen's key step: which item acts, how its choice moves, the sound and the new current item.
#include <gtest/gtest.h>

#include <vector>

#include "core/startup/config.h"
#include "frontend/interface_props.h"
#include "support/menu_fixture.h"

namespace {

namespace key = eng::key;
// Never a valid index, so it serves both as input, for no current item, and as the result when the
// search below finds none.
constexpr int kNone = -1;

struct KeyCase {
  const char* name;
  std::vector<int> keys;
  int activeBefore;     // kNone: no item is current
  // An ad blocks confirming but not moving: confirmDuringAd dispatches nothing, while moveDuringAd
  // still changes the current item and clicks.
  bool adPlaying;
  // An unfocused screen ignores both moves and confirms.
  bool focused;
  const char* toggled;  // item ids dispatched, in order
  int choiceAfter;      // the option item's chosen index (it starts at 0 of 3)
  bool clicked;         // the move sound
  int activeAfter;
};

// Items: 0 "first" (text), 1 "choice" (three texts), 2 "last" (text).
class MenuKeys : public test::MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeys, StepsTheRightItem) {
  const KeyCase& c = GetParam();
  std::vector<MenuItem*> made;
  Menu& screen = Screen([&](Menu& s) {
    made.push_back(&MenuItemAdd(s, "first", "first", 0.5));
    MenuItem& choice = MenuItemAdd(s, "choice", "choice", 0.5);
    choice.options = std::vector<std::string>{"a", "b", "c"};
    made.push_back(&choice);
    made.push_back(&MenuItemAdd(s, "last", "last", 0.5));
    // The guard is needed because kNone would index before the start of the vector.
    if (c.activeBefore != kNone) made[c.activeBefore]->active = true;
  });
  // Set once the screen stands and before the keys go down, so both conditions apply to the very
  // frame that reads the keys.
  screen.focused = c.focused;
  ConfigInstance()->adPlaying = c.adPlaying;
  PressKeys(c.keys);
  EXPECT_EQ(ToggledSince(), c.toggled);
  EXPECT_EQ(made[1]->actopt, c.choiceAfter);
  EXPECT_EQ(PlayedSince(sfx::kMenuClick), c.clicked);
  int active = kNone;
  for (int i = 0; i < 3; ++i)
    if (made[i]->active) active = i;
  EXPECT_EQ(active, c.activeAfter);
}

// Moves click and dispatch nothing; choices and confirms dispatch without the click. With no
// current item the screen counts from the first, so Down lands on 1 and Up wraps to 2. Left wins
// over Right, taking the choice from 0 round to 2. An arrow together with Enter gives one step and
// one dispatch, not two. In confirmThenDown the confirm acts on the old item before the move
// changes it.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuKeys,
    ::testing::Values(KeyCase{"down", {key::Down}, 0, false, true, "", 0, true, 1},
                      KeyCase{"downWraps", {key::Down}, 2, false, true, "", 0, true, 0},
                      KeyCase{"upWraps", {key::Up}, 0, false, true, "", 0, true, 2},
                      KeyCase{"wasdDown", {key::Letter('S')}, 1, false, true, "", 0, true, 2},
                      KeyCase{"numpadUp", {key::Numpad(8)}, 1, false, true, "", 0, true, 0},
                      KeyCase{"downWithNoneCurrent", {key::Down}, kNone, false, true, "", 0, true, 1},
                      KeyCase{"upWithNoneCurrent", {key::Up}, kNone, false, true, "", 0, true, 2},
                      KeyCase{"right", {key::Right}, 1, false, true, "choice", 1, false, 1},
                      KeyCase{"leftWraps", {key::Left}, 1, false, true, "choice", 2, false, 1},
                      KeyCase{"bothActAsLeft", {key::Left, key::Right}, 1, false, true, "choice", 2, false, 1},
                      KeyCase{"arrowWithConfirm", {key::Right, key::Enter}, 1, false, true, "choice", 1, false, 1},
                      KeyCase{"arrowOnTextItem", {key::Right}, 0, false, true, "", 0, false, 0},
                      KeyCase{"confirm", {key::Enter}, 2, false, true, "last", 0, false, 2},
                      KeyCase{"space", {key::Space}, 0, false, true, "first", 0, false, 0},
                      KeyCase{"confirmDuringAd", {key::Enter}, 0, true, true, "", 0, false, 0},
                      KeyCase{"moveDuringAd", {key::Down}, 0, true, true, "", 0, true, 1},
                      KeyCase{"confirmThenDown", {key::Enter, key::Down}, 0, false, true, "first", 0, true, 1},
                      KeyCase{"unfocused", {key::Down, key::Enter}, 0, false, false, "", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuKeys, KeysWaitForTheScreensDelay) {
  MenuItem* first = nullptr;
  // Built by hand instead of through Screen(), because the test has to control how many frames
  // pass after the screen appears.
  test::TestScreen& screen = eng::Create<test::TestScreen>(0, 0);
  first = &MenuItemAdd(screen, "first", "first", 0.5);
  MenuItemAdd(screen, "second", "second", 0.5);
  first->active = true;
  screen.ItemsDone();
  // Stops one frame short of the delay, so the first keys come too early and are dropped. They are
  // not kept for later: the item must be confirmed by a new press, which falls after the delay.
  sim.Step(Menu::kKeyDelay - 1);
  PressKeys({key::Enter, key::Down});
  EXPECT_EQ(ToggledSince(), "");
  EXPECT_TRUE(first->active);
  PressKeys({key::Enter});
  EXPECT_EQ(ToggledSince(), "first");
}

TEST_F(MenuKeys, AScreenWithoutItemsIgnoresMovesAndConfirmFallsBackToTheStartButton) {
  Screen([](Menu&) {});
  PressKeys({key::Down});
  EXPECT_FALSE(PlayedSince(sfx::kMenuClick));
  // Created only after the Down press, so that press meets a screen with nothing to act on. Enter
  // then has no item to confirm and takes the start button instead.
  MobileButton& start = eng::Create<MobileButton>(0, 0);
  start.mid = "gameSelect";
  PressKeys({key::Enter});
  EXPECT_EQ(ToggledSince(), "gameSelect");
  // The dispatch asks for the new scene, which is in place only after a further step.
  sim.Step();
  EXPECT_EQ(sim.Scene(), kRoomGame) << "a first-time player's start button goes straight to a fight";
}

TEST_F(MenuKeys, ThePadMovesAndConfirms) {
  std::vector<MenuItem*> made;
  Screen([&](Menu& s) {
    made.push_back(&MenuItemAdd(s, "first", "first", 0.5));
    made.push_back(&MenuItemAdd(s, "second", "second", 0.5));
    made[0]->active = true;
  });
  sim.PressPad(0, eng::PadButton::PadDown);
  sim.Step();
  // The button is released and a frame passes before Face1 goes down, so the move and the confirm
  // are read as separate presses.
  sim.ReleasePad(0, eng::PadButton::PadDown);
  sim.Step();
  EXPECT_TRUE(made[1]->active);
  sim.PressPad(0, eng::PadButton::Face1);
  // Marked before the step, because the pad is read during it and the dispatch would otherwise
  // fall before the mark.
  MarkFrame();
  sim.Step();
  EXPECT_EQ(ToggledSince(), "second");
}

}  // namespace
