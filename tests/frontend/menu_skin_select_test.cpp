/*
 * Checks that the outfit picker lists the outfits that have a face, wraps round its ends and marks
 * outfits still to be earned. The built-in faces are loaded before the menu fixture starts, and
 * the picker is then stepped through the ordinary option functions. A second test adds outfits
 * from folders and follows the count of sprites loaded from files to show that the picker owns the
 * face it loads.
 */
#include "frontend/menu_skin_select.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/startup/config.h"
#include "engine/sprite_files.h"
#include "frontend/skin_files.h"
#include "frontend/skins.h"
#include "support/menu_fixture.h"

namespace {

class OutfitPicker : public test::MenuTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp(), so the face sprites can already be found by name when the
    // menu code starts.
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
  // Three steps from the first outfit lead to index 3, the first locked one checked here. Its lock
  // asks for 1000, and a fresh game has no kills.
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
  // This folder is never written, so the outfit exists without a face. The list grows from 15 to
  // 16, not 17.
  SkinCreate("local", "Faceless", "local", (std::filesystem::path(sim.saveFolder()) / "none").string() + "/");
  const int before = eng::SpritesFromFiles();
  test::TestScreen& screen = eng::Create<test::TestScreen>(0, 0);
  MenuSkinSelect& picker = MenuSkinSelectAdd(screen, 0);
  EXPECT_EQ(picker.optionList->size(), 16u) << "the outfit without a face is left out";
  EXPECT_EQ(picker.optionList->back().id, "localMine");
  EXPECT_EQ(eng::SpritesFromFiles(), before + 1);
  // The count returns to its earlier value, so the face lives exactly as long as the picker that
  // loaded it.
  picker.Destroy();
  EXPECT_EQ(eng::SpritesFromFiles(), before);
}

}  // namespace
