#include "frontend/menu_skin_select.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "frontend/game_select.h"
#include "frontend/menu_screens.h"
#include "progress/stats_manager.h"
#include "engine/sprite_files.h"
#include "frontend/skin_files.h"
#include "frontend/skins.h"
#include "support/menu_fixture.h"

namespace {

class OutfitPicker : public test::MenuTest {
 protected:
  void SetUp() override {
    booted::LoadSprites(sim);
    test::MenuTest::SetUp();
  }
  eng::SpriteId Face(const char* name) { return sim.world().sprites().Find(name); }
};

TEST_F(OutfitPicker, OffersEveryOutfitWithAFaceAndShowsItsNeighboursRoundTheEnds) {
  ConfigInstance()->skins[0] = "default";
  test::TestScreen& screen = eng::Create<test::TestScreen>(0, 0);
  MenuSkinSelect& picker = MenuSkinSelectAdd(screen, 0);
  ASSERT_TRUE(picker.optionList);
  ASSERT_EQ(picker.optionList->size(), 15u);
  EXPECT_EQ(picker.Option()->id, "default");
  EXPECT_FALSE(picker.locked);
  EXPECT_EQ(picker.spritePrev, Face("face_shared")) << "the last outfit, the guard, before the first";
  EXPECT_EQ(picker.spriteNext, Face("face_shared")) << "beach";
  MenuMoveOptionsItem(picker, 1);
  MenuMoveOptionsItem(picker, 1);
  MenuMoveOptionsItem(picker, 1);
  EXPECT_EQ(picker.Option()->id, "kestop");
  EXPECT_TRUE(picker.locked) << "no kills yet";
  ASSERT_TRUE(picker.Option()->lock);
  EXPECT_EQ(picker.Option()->lock->value, 1000);
  EXPECT_EQ(picker.spriteNext, Face("face_zombie"));
  EXPECT_EQ(picker.spritePrev, Face("face_shared"));
}

TEST_F(OutfitPicker, AFolderOutfitsFaceIsLoadedForThePickerAndFreedWithIt) {
  const std::filesystem::path folder = std::filesystem::path(sim.saveFolder()) / "mine";
  skin_files::WriteOutfit(folder, {"face.png", "base.png"});
  SkinCreate("local", "Mine", "local", folder.string() + "/");
  SkinCreate("local", "Faceless", "local", (std::filesystem::path(sim.saveFolder()) / "none").string() + "/");
  const int before = eng::SpritesFromFiles();
  test::TestScreen& screen = eng::Create<test::TestScreen>(0, 0);
  MenuSkinSelect& picker = MenuSkinSelectAdd(screen, 0);
  EXPECT_EQ(picker.optionList->size(), 16u) << "the outfit without a face is left out";
  EXPECT_EQ(picker.optionList->back().id, "localMine");
  EXPECT_EQ(eng::SpritesFromFiles(), before + 1);
  picker.Destroy();
  EXPECT_EQ(eng::SpritesFromFiles(), before);
}

// The zuvo start screen: its outfit picker comes last, and each picker has a lock panel that
// reads the option it shows.
TEST(StartScreenPickers, OnZuvoTheOutfitPickerComesLastAndBothPickersShowTheirLocks) {
  sim::GameSim sim;
  booted::LoadSprites(sim);
  booted::Boot(sim, kRoomStart, {}, sim::Edition(kReleaseZuvo));
  sim.Step(6);
  MenuHideAll();
  sim.Step();
  eng::First<StatsManager>()->total["stat_levelForest_kills"] = 37;
  ConfigInstance()->skins[0] = "default";
  Menu& screen = MenuCreate(MenuKind::StartGameMenu, 0, 0);
  ASSERT_FALSE(screen.items.empty());
  MenuItem* outfits = screen.items.back().get();
  ASSERT_NE(outfits, nullptr);
  EXPECT_EQ(outfits->mid, "skinSelect");
  MenuItem* levels = MenuItemFind("levelSelect");
  ASSERT_NE(levels, nullptr);
  const auto panelOf = [&](const MenuItem* picker) {
    LockInfo* found = nullptr;
    eng::ForEach<LockInfo>([&](LockInfo& panel) {
      if (panel.parent.get() == picker) found = &panel;
    });
    return found;
  };
  MenuMoveOptionsItem(*levels, 1);   // the city
  MenuMoveOptionsItem(*outfits, 1);
  MenuMoveOptionsItem(*outfits, 1);  // zered, 500 total kills
  sim.Step(6);
  LockInfo* levelPanel = panelOf(levels);
  LockInfo* outfitPanel = panelOf(outfits);
  ASSERT_NE(levelPanel, nullptr);
  ASSERT_NE(outfitPanel, nullptr);
  EXPECT_TRUE(levelPanel->drawLabel);
  EXPECT_EQ(levelPanel->unlockText, "37/250");
  EXPECT_EQ(outfits->Option()->id, "zered");
  EXPECT_EQ(outfitPanel->unlockText, "0/500");
  EXPECT_EQ(outfitPanel->statText, "TOTAL KILLS");
}

TEST(StartScreenPickers, OtherEditionsHaveNoOutfitPicker) {
  sim::GameSim sim;
  booted::Boot(sim, kRoomStart, {}, sim::Edition(kReleaseDefault));
  sim.Step(7);
  MenuCreate(MenuKind::StartGameMenu, 0, 0);
  EXPECT_EQ(MenuItemFind("skinSelect"), nullptr);
  EXPECT_NE(MenuItemFind("levelSelect"), nullptr);
}

}  // namespace
