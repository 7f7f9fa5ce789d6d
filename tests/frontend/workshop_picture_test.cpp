// The developer's Workshop screen through the real renderer, saved as a PNG to look at: the item
// line and the queried item's fields over the bare scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "core/ids.h"
#include "engine/bridges/fake_steam.h"
#include "frontend/workshop.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

TEST(WorkshopPicture, TheItemLineOverTheBareScene) {
  BuildSettings build;
  build.release = kReleaseSteam;
  build.dev = true;
  test::PictureGame game(test::PictureFolder() / "workshop_save", build);
  ASSERT_TRUE(game.Ok());
  game.Step(10);  // the first menu opens, as before a player picks the row
  auto steam = std::make_unique<eng::FakeSteam>();
  steam->SetReady(true, true);
  steam->SetUser(0x0110000100000042ull, "Tester", 480);
  steam->SetWorkshopItems({{1000123, "Sunset over the forest"}});
  game.world().services().SetSteam(std::move(steam));
  eng::GotoScene(kRoomWorkshop);
  game.Step(4);
  const WorkShop* shop = game.world().First<WorkShop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->itemID, 1000123u);
  std::vector<std::filesystem::path> saved;
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "workshop_screen", saved));
  game.Step();
  ASSERT_TRUE(std::filesystem::exists(saved.back()));
  std::cout << "workshop screen: " << saved.back().string() << "\n";
}

}  // namespace
