/*
 * Plays the outfit carousel through keys, wheel, drags and clicks, and reads back ring positions,
 * the selected pig and the worn outfit in the settings. Open prepares kills, locks and the worn id
 * before it creates the carousel, since these decide how it starts. Positions are places on a ring
 * of 15 with the centre at 4, while a pig's x is its place on screen and only eases towards its
 * slot. Input takes effect on the frame stepped after it, so the order of pointing, pressing and
 * stepping matters.
 */
#include "frontend/skin_select.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "flow/levels.h"
#include "frontend/popups.h"
#include "frontend/skins.h"
#include "progress/stats_manager.h"
#include "frontend/desktop_menu_test.h"

namespace {

// The carousel on a cleared start scene, with lifetime kills that open "beach" but not "zered".
class Carousel : public test::DesktopMenuTest {
 protected:
  // The order counts: 300 kills lie between the 250 that open "beach" and the 500 for "zered",
  // GameCheckUnlocks turns that total into locks, and the worn id must be stored before the
  // carousel is created.
  SkinSelect& Open(const std::string& worn = "default") {
    InterfaceClear();
    eng::First<StatsManager>()->total["stat_total_kills"] = 300;
    GameCheckUnlocks();
    ConfigInstance()->skins[0] = worn;
    return eng::Create<SkinSelect>(0, 0);
  }
  Player& Pig(SkinSelect& ring, int index) { return *ring.items[static_cast<std::size_t>(index)].get(); }
  // Returns null when no pig is selected, so a test that uses the result beyond a comparison
  // checks it first.
  Player* Centred(SkinSelect& ring) {
    for (const eng::Ref<Player>& ref : ring.items)
      if (ref && ref->selected) return ref.get();
    return nullptr;
  }
  std::vector<double> Positions(SkinSelect& ring) {
    std::vector<double> out;
    for (const eng::Ref<Player>& ref : ring.items) out.push_back(ref->position);
    return out;
  }
  // The pointer rests at the start for a frame before the press, so the jump to fromX is not part
  // of the drag. Each step is a move relative to the last and lasts one frame. The button is still
  // held on return; the caller releases it.
  void Drag(double fromX, const std::vector<double>& steps) {
    PointAt(fromX, 400);
    sim.Step();
    sim.PressMouse(eng::MouseButton::Left);
    sim.Step();
    double at = fromX;
    for (double step : steps) {
      at += step;
      PointAt(at, 400);
      sim.Step();
    }
  }
};

TEST_F(Carousel, StartsWithTheWornOutfitCentredAndWrapsTheRing) {
  SkinSelect& ring = Open();
  ASSERT_EQ(ring.items.size(), 15u);
  // Pig 0 starts at 4, the centre, and pig 14 at 18, past the end of the ring until a frame wraps
  // it.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Pig(ring, i).position, 4 + i) << "before the first frame";
  sim.Step();
  const std::vector<double> after = Positions(ring);
  // Places above 15 lose 15: pig 12 goes from 16 to 1 and pig 14 from 18 to 3, while pig 11 at
  // exactly 15 stays.
  EXPECT_EQ(after[12], 1);
  EXPECT_EQ(after[13], 2);
  EXPECT_EQ(after[14], 3);
  EXPECT_EQ(after[11], 15) << "a pig at n is the same place of the ring as 0";
  EXPECT_EQ(Centred(ring), &Pig(ring, 0));
  EXPECT_EQ(Pig(ring, 0).scale, 1.2);
  EXPECT_EQ(Pig(ring, 1).scale, 1);
  EXPECT_EQ(eng::Count<PlayerLockInfo>(), 15) << "no outfit of the catalogue is video-only";
}

TEST_F(Carousel, RightCentresTheNextOutfitWornWhenOpenAndFifteenComeBackRound) {
  SkinSelect& ring = Open();
  sim.Step(2);
  PressKeys({eng::key::Right});
  Player& beach = Pig(ring, 1);
  EXPECT_EQ(Centred(ring), &beach);
  EXPECT_EQ(beach.position, SkinSelect::kCentreSlot);
  // One press moves the whole ring a slot to the left: pig 1 goes from 5 to 4 and pig 0 from 4 to
  // 3.
  EXPECT_EQ(Pig(ring, 0).position, 3);
  EXPECT_EQ(beach.Pose(), 16) << "the centred pig strikes upward";
  EXPECT_EQ(ConfigInstance()->skins[0], "beach");
  PressKeys({eng::key::Right});
  EXPECT_EQ(Centred(ring), &Pig(ring, 2));
  // "zered" needs 500 kills and the total is 300, so it is centred as a preview only.
  EXPECT_TRUE(Pig(ring, 2).skinPreview);
  EXPECT_EQ(ConfigInstance()->skins[0], "beach") << "a preview never becomes the outfit";
  // With the two presses above this makes 15, one full turn.
  for (int i = 0; i < 13; ++i) PressKeys({eng::key::Right});
  EXPECT_EQ(Centred(ring), &Pig(ring, 0));
  EXPECT_EQ(ConfigInstance()->skins[0], "default");
}

TEST_F(Carousel, TheWheelTurnsAThirdOfASlotAndPullsTheNewCentreIn) {
  SkinSelect& ring = Open();
  sim.Step(2);
  sim.backend().script().Wheel(-1);
  sim.Step();
  EXPECT_NEAR(Pig(ring, 1).position, 5 - 0.3, 1e-9) << "a notch down turns the ring 0.3 slot left";
  // Pig 0 is now at 3.7, which still rounds to 4, while pig 1 at 4.7 rounds to 5.
  EXPECT_EQ(Centred(ring), &Pig(ring, 0));
  sim.backend().script().Wheel(-1);
  sim.Step();
  EXPECT_EQ(Centred(ring), &Pig(ring, 1)) << "at 4.4 beach rounds to the centre slot";
  EXPECT_EQ(Pig(ring, 1).position, SkinSelect::kCentreSlot);
}

TEST_F(Carousel, SmallMovesNeverDragAndAReleaseAfterADragIsNoClick) {
  // Moves of at most 5 px a frame (4 here: the pointer passes through window pixels).
  SkinSelect& ring = Open();
  // Gets past the opening frames in which clicks are ignored, so an unwanted click would show, and
  // lets the pigs settle.
  sim.Step(40);
  const std::vector<double> before = Positions(ring);
  Drag(600, {4, 4, -4, 4});
  EXPECT_FALSE(ring.dragging);
  EXPECT_EQ(Positions(ring), before);
  sim.ReleaseMouse(eng::MouseButton::Left);
  sim.Step();
  EXPECT_EQ(Centred(ring), &Pig(ring, 0));
  // A long drag turns the ring by its length and its release selects without clicking.
  Drag(600, {-40, -60, -60, -60});
  EXPECT_TRUE(ring.dragging);
  EXPECT_NE(Positions(ring), before);
  sim.ReleaseMouse(eng::MouseButton::Left);
  sim.Step();
  EXPECT_TRUE(ring.swiped);
  Player* centred = Centred(ring);
  ASSERT_NE(centred, nullptr);
  EXPECT_EQ(centred->position, SkinSelect::kCentreSlot) << "the release snaps the centred pig in";
}

TEST_F(Carousel, ClicksOnPigsWaitThirtyFramesAndBringTheClickedPigToTheCentre) {
  SkinSelect& ring = Open();
  sim.Step(10);
  Player& beach = Pig(ring, 1);
  // Takes three frames: point, press, release. The pointer goes to where the pig stands at the
  // call, so a pig still easing could slip away from it.
  auto click = [&](Player& pig) {
    PointAt(pig.x, pig.y);
    sim.Step();
    sim.PressMouse(eng::MouseButton::Left);
    sim.Step();
    sim.ReleaseMouse(eng::MouseButton::Left);
    sim.Step();
  };
  // Ends at frame 13, well inside the wait; the second click comes after frame 43.
  click(beach);
  EXPECT_EQ(Centred(ring), &Pig(ring, 0)) << "within the first 30 frames";
  sim.Step(30);
  click(beach);
  EXPECT_EQ(Centred(ring), &beach);
  EXPECT_EQ(beach.position, SkinSelect::kCentreSlot);
}

TEST_F(Carousel, WhileAPopupShowsNothingTurnsButThePigsStillEase) {
  SkinSelect& ring = Open();
  sim.Step(40);
  MenuPopup& popup = eng::Create<MenuPopup>(0, 0);
  const std::vector<double> before = Positions(ring);
  const double x = Pig(ring, 1).x;
  // Only the place on screen is pushed, not the ring position, so easing can be told apart from
  // turning.
  Pig(ring, 1).x -= 50;
  PressKeys({eng::key::Right});
  EXPECT_EQ(Positions(ring), before);
  EXPECT_GT(Pig(ring, 1).x, x - 50) << "it eases back towards its slot";
  popup.Hide();
  PressKeys({eng::key::Right});
  EXPECT_EQ(Centred(ring), &Pig(ring, 1));
}

TEST_F(Carousel, AnOutfitOutsideTheCatalogueStartsTheDefaultPigCentredAndWornOnTheFirstFrame) {
  // "temp" is the id the skin file dialog stores, and it has no pig in the ring.
  SkinSelect& ring = Open("temp");
  EXPECT_EQ(ring.selectedIndex, 0);
  sim.Step();
  EXPECT_EQ(Centred(ring), &Pig(ring, 0));
  EXPECT_EQ(ConfigInstance()->skins[0], "default");
}

TEST_F(Carousel, ACentredLockedOutfitShowsItsProgressPanel) {
  SkinSelect& ring = Open("zered");
  sim.Step(12);
  PlayerLockInfo* panel = nullptr;
  eng::ForEach<PlayerLockInfo>([&](PlayerLockInfo& p) {
    // Each pig has its own panel, so the one wanted is found by its parent; pig 2 is "zered".
    if (p.parent.get() == &Pig(ring, 2)) panel = &p;
  });
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->drawLabel);
  EXPECT_EQ(panel->unlockText, "300/500");
  EXPECT_EQ(panel->statText, "TOTAL KILLS");
  EXPECT_EQ(panel->iconIndex, 3);
  EXPECT_FALSE(panel->hide);
  // The panel fades in, and the 12 frames stepped above are enough to bring it almost to full.
  EXPECT_GT(panel->alpha, 0.9);
  EXPECT_EQ(ConfigInstance()->skins[0], "zered") << "set before the carousel opened, left alone";
}

}  // namespace
