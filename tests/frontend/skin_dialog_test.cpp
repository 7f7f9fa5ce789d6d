/*
 * Drives the skin file dialog with scripted answers from the headless system and checks what it
 * does to the pigs, the settings, the messages and the count of sprites loaded from files. A test
 * sets the answer first, then calls SkinShowDialog, then reads the recorded request and the
 * results. The sprite count is compared with a value taken beforehand, which shows whether strips
 * are freed as well as loaded.
 */
#include "frontend/skin_dialog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "engine/sprite_files.h"
#include "frontend/messages.h"
#include "frontend/skin_files.h"
#include "frontend/skins.h"
#include "support/booted_game.h"

namespace {

// The picked folder lies outside the game's own save folder, so TearDown has to remove it itself;
// remove_all does nothing when a test never made it.
class OutfitDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    booted::Boot(sim, kRoomStart);
    // Pigs placed by the start scene would be dressed too and add messages of their own, so they
    // go first, and a frame passes before a test creates its pigs.
    eng::ForEach<Player>([](Player& pig) { pig.Destroy(); });
    sim.Step();
  }
  void TearDown() override { std::filesystem::remove_all(picked); }
  eng::HeadlessSystem& system() { return sim.backend().headlessSystem(); }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    eng::ForEach<PopMessage>([&](PopMessage& m) { texts.push_back(m.text); });
    return texts;
  }

  sim::GameSim sim;
  // A folder outside the save folder, one per process: ctest runs tests side by side.
  std::filesystem::path picked = std::filesystem::temp_directory_path() / ("kel_picked_" + std::to_string(getpid()));
};

TEST_F(OutfitDialog, CancelledChangesNothing) {
  Config& config = *ConfigInstance();
  config.lastSkinDir = "/somewhere/skins/";
  Player& pig = eng::Create<Player>(100, 100);
  const eng::SpriteId before = pig.skinMain;
  // An empty optional stands for a cancelled dialog. The request is still recorded, so its title,
  // pattern and start folder can be checked.
  system().SetDialogAnswer(std::nullopt);
  SkinShowDialog();
  ASSERT_EQ(system().Dialogs().size(), 1u);
  EXPECT_EQ(system().Dialogs()[0].title, "Choose any skin file");
  EXPECT_EQ(system().Dialogs()[0].pattern, "Sprites|*.*");
  EXPECT_EQ(system().Dialogs()[0].startFolder, "/somewhere/skins/");
  EXPECT_EQ(pig.skinMain, before);
  EXPECT_EQ(config.skins[0], "default");
  EXPECT_EQ(config.lastSkinDir, "/somewhere/skins/");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(OutfitDialog, AnyFileOfAFolderWithOnlyABaseDressesEveryPigInCopies) {
  skin_files::WriteOutfit(picked, {"base.png"});
  std::ofstream(picked / "notes.txt") << "any file of the folder will do";
  Player& first = eng::Create<Player>(100, 100);
  Player& second = eng::Create<Player>(200, 100);
  const int before = eng::SpritesFromFiles();
  system().SetDialogAnswer((picked / "notes.txt").string());
  SkinShowDialog();
  for (Player* pig : {&first, &second}) {
    const eng::SpriteInfo* base = sim.world().sprites().Get(pig->skinMain);
    ASSERT_NE(base, nullptr);
    // WriteOutfit makes base.png 35 * 192 = 6720 px wide, which is cut back into 35 frames.
    EXPECT_EQ(base->frames, 35);
    EXPECT_EQ(pig->skinIdleStand, eng::kNoSprite);
    EXPECT_EQ(pig->skinDead, eng::kNoSprite);
    EXPECT_TRUE(pig->skinBuiltIn) << "the dialog leaves the outfit fields alone";
    EXPECT_EQ(pig->skin, "default");
  }
  EXPECT_NE(first.skinMain, second.skinMain) << "each pig owns its own strip";
  // Two pigs give two identical messages, one for each pig dressed.
  EXPECT_EQ(Messages(), (std::vector<std::string>(2, "LOADED SKIN FILES:#BASE: TRUE#IDLE: FALSE#DUCK: FALSE#DEAD: FALSE")));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(sim.saveFolder()) / "tmp" / "base.png"))
      << "the copies' folder is made first";
  Config& config = *ConfigInstance();
  EXPECT_EQ(config.skins[0], "temp");
  EXPECT_EQ(config.lastSkinDir, picked.string() + "/");
  EXPECT_EQ(eng::SpritesFromFiles(), before + 2);
  // A second dialog frees what the first loaded; the pigs' destruction frees the rest.
  SkinShowDialog();
  EXPECT_EQ(system().Dialogs().back().startFolder, picked.string() + "/");
  EXPECT_EQ(eng::SpritesFromFiles(), before + 2);
  InterfaceClear();
  EXPECT_EQ(eng::SpritesFromFiles(), before);
}

}  // namespace
