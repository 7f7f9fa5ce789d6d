// A player with 300 lifetime kills (37 in the forest) picks an outfit on the carousel, opens the
// mode select, looks at the locked city and starts a classic fight with the pad in that outfit.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/levels.h"
#include "frontend/game_select.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"
#include "frontend/menu_screens.h"
#include "frontend/skin_select.h"
#include "progress/stats_manager.h"
#include "frontend/desktop_menu_test.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

// The totals of the scenario, then the start scene again, so the locks and the main menu follow.
void VeteranAtTheStart(sim::GameSim* sim, eng::World& world) {
  // Kills are kept both in the stat totals and in global.totalKills, so the two get the same 300.
  // A difference between them would describe a player who can't exist.
  StatsManager& stats = *eng::First<StatsManager>();
  stats.total["stat_total_kills"] = 300;
  stats.total["stat_levelForest_kills"] = 37;
  global.totalKills = 300;
  // The scene is entered only after the totals are written, because its locks and menu are built
  // from them.
  world.GotoScene(kRoomStart);
  // A null sim means the caller has only a world, as in the picture test, and then the world is
  // stepped directly.
  for (int i = 0; i < 45; ++i) sim ? sim->Step() : world.Step();
}

// Finds the lock panel whose parent is this very pig, by address, since several outfits may show a
// panel at once. Returns null when the pig has none.
PlayerLockInfo* PanelOf(const Player& pig) {
  PlayerLockInfo* found = nullptr;
  eng::ForEach<PlayerLockInfo>([&](PlayerLockInfo& panel) {
    if (panel.parent.get() == &pig) found = &panel;
  });
  return found;
}

// The main screen's start button: with kills behind it, it opens the mode select.
void PressPlay() {
  MobileButton* start = nullptr;
  eng::ForEach<MobileButton>([&](MobileButton& button) {
    if (button.mid == "gameSelect") start = &button;
  });
  ASSERT_NE(start, nullptr);
  // Hands the button to the menu dispatcher directly, with the menu the button itself belongs to,
  // so no key or touch has to reach it.
  MenuToggletItem(start->menu.get(), *start);
}

class Scenario : public test::DesktopMenuTest {
 protected:
  // The base set-up must come first: the veteran's totals go into the StatsManager, which is
  // dereferenced without a check.
  void SetUp() override {
    DesktopMenuTest::SetUp();
    VeteranAtTheStart(&sim, sim.world());
  }
};

// Moves over two outfits with different results. Beach is worn as soon as it is selected, while
// zered, at 300 of 500 kills, is only previewed. The saved skin therefore stays beach, and the
// fight at the end must use that one, not the outfit last looked at.
TEST_F(Scenario, BeachWornZeredPreviewedThenAClassicFightFromThePad) {
  SkinSelect* ring = eng::First<SkinSelect>();
  ASSERT_NE(ring, nullptr) << "the main screen shows the carousel";
  PressKeys({eng::key::Right});
  Player& beach = *ring->items[1].get();
  EXPECT_TRUE(beach.selected);
  EXPECT_FALSE(beach.skinPreview);
  EXPECT_EQ(ConfigInstance()->skins[0], "beach");
  PressKeys({eng::key::Right});
  Player& zered = *ring->items[2].get();
  EXPECT_TRUE(zered.selected);
  EXPECT_TRUE(zered.skinPreview);
  sim.Step(10);
  PlayerLockInfo* panel = PanelOf(zered);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->unlockText, "300/500");
  EXPECT_EQ(panel->statText, "TOTAL KILLS");
  EXPECT_EQ(ConfigInstance()->skins[0], "beach");

  // Confirms while a locked outfit is previewed: the mode select still opens, and the carousel's
  // pigs are gone with the main screen.
  PressKeys({eng::key::Enter});
  sim.Step();
  GameSelect* select = eng::First<GameSelect>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(eng::Count<Player>(), 0);
  sim.Step(12);
  PressKeys({eng::key::Down});
  LevelItem* city = select->levelItems[1].get();
  EXPECT_TRUE(city->selected);
  EXPECT_TRUE(city->locked);
  EXPECT_EQ(ConfigInstance()->level, kLevelForest) << "a locked level never becomes current";
  LockInfo* cityPanel = nullptr;
  eng::ForEach<LockInfo>([&](LockInfo& p) {
    if (p.parent.get() == city) cityPanel = &p;
  });
  ASSERT_NE(cityPanel, nullptr);
  // The panel counts the 37 forest kills, not the 300 in total. Against 250 the total would
  // already have opened the city.
  EXPECT_EQ(cityPanel->unlockText, "37/250");

  // The locked city was the last item selected, yet Face1 still starts a fight. The button is held
  // for one whole frame so that the press is seen before the release.
  sim.PressPad(0, eng::PadButton::Face1);
  sim.Step();
  sim.ReleasePad(0, eng::PadButton::Face1);
  sim.Step(3);
  ASSERT_EQ(sim.Scene(), kRoomGame);
  EXPECT_EQ(ConfigInstance()->mode, kModeClassic);
  Player* pig = eng::First<Player>();
  ASSERT_NE(pig, nullptr);
  EXPECT_EQ(pig->skin, "beach");
  // Comparing the sprite as well proves that the outfit reached the drawing, not only the skin's
  // name.
  EXPECT_EQ(pig->skinMain, sim.world().sprites().Find("outfit_beach_base"));
}

TEST(FirstMenu, AFightEnteredBeforeTheStartScenesMenuGetsNeitherMenuNorCarousel) {
  sim::GameSim sim;
  booted::Boot(sim, kRoomStart, {}, sim::Edition("default"));
  // Leaves the start scene before the test has stepped a single frame, so a menu or carousel still
  // due there must not turn up in the fight. Carousel pigs would also push the player count above
  // 1.
  eng::GotoScene(kRoomGame);
  sim.Step(10);
  EXPECT_FALSE(eng::Exists<Menu>());
  EXPECT_FALSE(eng::Exists<SkinSelect>());
  EXPECT_EQ(eng::Count<Player>(), 1) << "the fight's own pig alone";
}

// The same two screens through the real renderer, saved for a person to look at.
TEST(OutfitPictures, TheCarouselWithAPreviewAndTheModeSelectOnTheLockedCity) {
  test::PictureGame game(test::PictureFolder() / "outfit_save");
  ASSERT_TRUE(game.Ok());
  VeteranAtTheStart(nullptr, game.world());
  SkinSelect* ring = eng::First<SkinSelect>();
  ASSERT_NE(ring, nullptr);
  // Selects the third outfit directly instead of pressing Right twice.
  SkinItemSelect(*ring->items[2].get());
  game.Step(40);
  std::vector<std::filesystem::path> saved;
  // The picture is taken from the next frame drawn, so each call needs the Step that follows it.
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "outfit_carousel", saved));
  game.Step();
  PressPlay();
  game.Step(20);
  GameSelect* select = eng::First<GameSelect>();
  ASSERT_NE(select, nullptr);
  // Moves one place along the given order, from the forest to the city.
  MoveBetweenItems({select->levelItems[0].get(), select->levelItems[1].get(), select->levelItems[2].get()}, 1);
  game.Step(10);
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "mode_select", saved));
  game.Step();
  // A size limit is only a rough check that something was drawn, as an almost empty picture
  // compresses to far less.
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
