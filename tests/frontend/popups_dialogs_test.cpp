// The exit popup and the dialogs: where they stand, how keys move between a dialog's buttons,
// and what each button does once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/keys.h"
#include "frontend/dialogs.h"
#include "frontend/game_over_menu.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"
#include "frontend/popups.h"
#include "support/booted_game.h"

namespace {

// Opens the exit popup and the dialogs and follows them from their first frame until they are
// gone. Buttons are pressed by giving them to MenuToggletItem, while the selection test uses real
// key presses. References taken at creation show when a popup or dialog has ended. The repeated
// presses come without a step in between, so a button has to stop reacting within the call itself
// and not a frame later.
TEST(ExitPopup, SlidesUpJoltsAndDismissingHidesItAndGivesTheItemsBack) {
  sim::GameSim sim;
  booted::Boot(sim, kRoomStart);
  sim.Step(10);
  MenuPopup& popup = MenuShowExitPopup();
  const eng::Ref<MenuPopup> ref = popup;
  const eng::View& view = eng::SceneView();
  EXPECT_DOUBLE_EQ(popup.yOff, view.h / 2 + 340) << "it starts below, by the height it had at creation";
  bool allDisabled = true;
  sim.world().ForEach<MenuItem>([&](MenuItem& item) {
    // The popup's own buttons are skipped by comparing addresses: every other item must be
    // disabled while it is open.
    if (std::find_if(popup.subItems.begin(), popup.subItems.end(),
                     [&](const eng::Ref<MobileButton>& b) { return b.get() == &item; }) == popup.subItems.end())
      allDisabled &= !item.enabled;
  });
  EXPECT_TRUE(allDisabled);
  sim.Step(60);
  EXPECT_TRUE(popup.inPosition);
  // Clears what is left of the jolt and steps once, so that the buttons are measured from a
  // resting popup.
  popup.shake = 0;
  sim.Step();
  ASSERT_EQ(popup.subItems.size(), 2u);
  MobileButton& quit = *popup.subItems[0].get();
  MobileButton& dismiss = *popup.subItems[1].get();
  EXPECT_NEAR(quit.x, popup.x - 79, 1e-6);
  EXPECT_NEAR(dismiss.x, popup.x + 79, 1e-6);
  EXPECT_NEAR(quit.y, popup.bottom + 32, 2) << "32 px below the popup's bottom edge";
  // The popup's buttons are dispatched without a menu, hence the null pointer.
  MenuToggletItem(nullptr, dismiss, 1);
  EXPECT_TRUE(popup.hide);
  sim.Step(60);
  EXPECT_FALSE(ref) << "it slides back down and ends with its buttons";
  bool allEnabled = true;
  // The popup's buttons are gone by now, so this covers all items left, which must have been given
  // back.
  sim.world().ForEach<MenuItem>([&](MenuItem& item) { allEnabled &= item.enabled; });
  EXPECT_TRUE(allEnabled);
}

class Dialogs : public test::FightTest {};

TEST_F(Dialogs, LeftAndRightWrapBetweenTheButtons) {
  WidgetDialog& dialog = DialogCreateTest();
  sim.Step();
  EXPECT_EQ(dialog.Selected(), 0) << "the first button starts selected";
  EXPECT_EQ(dialog.title, "CHANCE TO REVIVE!");
  struct Step {
    int key, selected;
  };
  // With two buttons both directions wrap. Starting at 0, Left goes to 1, Right back to 0, Right
  // to 1 and Right to 0 again, so "yes" is selected for the Enter below.
  for (const Step& s : {Step{eng::key::Left, 1}, Step{eng::key::Right, 0}, Step{eng::key::Right, 1},
                        Step{eng::key::Right, 0}}) {
    sim.Press(s.key);
    sim.Step();
    // The key is released for a frame, so that the next Right counts as a new press and not as one
    // still held.
    sim.Release(s.key);
    sim.Step();
    EXPECT_EQ(dialog.Selected(), s.selected);
  }
  sim.Press(eng::key::Enter);
  sim.Step(3);
  EXPECT_FALSE(dialog.hide) << "\"yes\" of the test dialog only logs";
  EXPECT_TRUE(sim.Logged("DialogButtonClicked: yes"));
}

TEST_F(Dialogs, TheOutfitOfferAsksForTheVideoOnceAndGrantsNothingByItself) {
  WidgetDialog& dialog = DialogCreateSkinUnlock("zombie");
  const eng::Ref<WidgetDialog> ref = dialog;
  sim.Step();
  MobileButton& reward = *dialog.items[0].get();
  EXPECT_EQ(reward.mid, "rewardSkin");
  MenuToggletItem(nullptr, reward, 1);
  MenuToggletItem(nullptr, reward, 1);
  int asked = 0;
  // Adds 1 for each log line that holds the request, so a second request would show up as 2.
  for (const std::string& line : sim.logLines()) asked += line.find("AdsShowRewarded: skin zombie") != std::string::npos;
  EXPECT_EQ(asked, 1) << "a pressed button stops reacting";
  EXPECT_EQ(sim.Count<GameOverMenu>(), 0) << "no grant, no second game-over screen";
  sim.Step(20);
  EXPECT_FALSE(ref) << "it shakes, hides 5 frames later and shrinks away";
}

TEST_F(Dialogs, CancellingTheReviveOfferOpensTheGameOverScreenOnce) {
  WidgetDialog& dialog = DialogCreateRevive();
  sim.Step();
  MobileButton& cancel = *dialog.items[1].get();
  MenuToggletItem(nullptr, cancel, 1);
  // The second press reaches the same button again and must not open another game-over screen.
  MenuToggletItem(nullptr, cancel, 1);
  EXPECT_EQ(sim.Count<GameOverMenu>(), 1);
}

}  // namespace
