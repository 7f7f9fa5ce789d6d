/*
 * Checks outfits from catalogue to pig: the records and their sprites, the locks, dressing and
 * undressing, strips loaded from folders and the flags kept in the settings file. Start loads the
 * sprites and boots the start scene, and has to come before a test touches the catalogue, a pig or
 * the save folder. SkinCreate adds a folder outfit to the catalogue and SkinSet puts it on a pig,
 * which then owns the loaded strips. The tests follow that ownership by comparing
 * eng::SpritesFromFiles() with a count taken earlier.
 */
#include "frontend/skins.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <algorithm>
#include <fstream>
#include <vector>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "engine/sprite_files.h"
#include "frontend/interface_props.h"
#include "frontend/skin_files.h"
#include "progress/stats_manager.h"
#include "support/booted_game.h"

namespace {

// The game booted into the start scene with its own sprites, and a pig to dress.
class Outfits : public ::testing::Test {
 protected:
  // The sprites are loaded before the boot, because the catalogue's sprites are looked up among
  // them.
  void Start(const BuildSettings& build = {}) {
    booted::LoadSprites(sim);
    booted::Boot(sim, kRoomStart, {}, build);
  }
  Player& NewPig() { return eng::Create<Player>(300, 300); }
  eng::SpriteId Sprite(const char* name) { return sim.world().sprites().Find(name); }
  std::filesystem::path SaveFolder() const { return sim.saveFolder(); }

  sim::GameSim sim;
};

TEST_F(Outfits, CatalogueHoldsFifteenOutfitsWithTheirLocksAndSheets) {
  Start();
  ASSERT_EQ(global.skins.size(), 15u);
  const SkinRecord& pig = global.skins[0];
  EXPECT_EQ(pig.id, "default");
  EXPECT_EQ(pig.access, "free");
  EXPECT_FALSE(pig.lock);
  EXPECT_EQ(pig.face.sprite, sim.world().sprites().FindAlias(267));
  struct Row {
    int pos;
    const char* id;
    const char* stat;
    double value;
    int icon, face, base, idle, duck, dead;
  };
  // A few rows by their sheet numbers, the face shared by six outfits among them.
  const Row rows[] = {{1, "beach", "stat_total_kills", 250, 3, 269, 289, 280, 297, 278},
                      {6, "among", "stat_total_kills", 5000, 3, 269, 296, 284, 35, 276},
                      {7, "saiyan", "stat_top_combo", 30, 5, 287, 304, 299, 268, 270},
                      {11, "moon", "stat_total_kills", 10000, 3, 305, 24, 25, 27, 28},
                      {14, "bodyguard", "stat_things_grabbed", 300, 4, 269, 285, 295, 26, 107}};
  const eng::SpriteRegistry& sprites = sim.world().sprites();
  for (const Row& r : rows) {
    const SkinRecord& skin = global.skins[static_cast<std::size_t>(r.pos)];
    SCOPED_TRACE(skin.id);
    EXPECT_EQ(skin.id, r.id);
    EXPECT_EQ(skin.type, "builtin");
    // An ASSERT, since the next lines dereference the lock; the default outfit has none.
    ASSERT_TRUE(skin.lock);
    EXPECT_EQ(skin.lock->stat, r.stat);
    EXPECT_EQ(skin.lock->value, r.value);
    EXPECT_EQ(skin.lock->icon, r.icon);
    EXPECT_EQ(skin.face.sprite, sprites.FindAlias(r.face));
    EXPECT_EQ(skin.base.sprite, sprites.FindAlias(r.base));
    EXPECT_EQ(skin.idle.sprite, sprites.FindAlias(r.idle));
    EXPECT_EQ(skin.duck.sprite, sprites.FindAlias(r.duck));
    EXPECT_EQ(skin.dead.sprite, sprites.FindAlias(r.dead));
    // A number unknown to the registry could give the same missing sprite on both sides of the
    // comparisons above, so one strip is also checked to exist.
    EXPECT_NE(skin.base.sprite, eng::kNoSprite);
  }
}

// One start of the game with its lifetime totals, stored flag and build switches, and the outfits
// expected open. The four ids watched cover two kill thresholds, a combo threshold and one opened
// here by its stored flag.
struct UnlockCase {
  const char* name;
  std::map<std::string, double> totals;
  const char* storedFlag;  // "skin-" + this is 1 in the settings file; null for none
  bool record, dev;
  std::vector<std::string> unlocked;  // of beach, moon, saiyan, soccer
};

class Unlocks : public Outfits, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocks, LifetimeTotalsAndStoredFlagsOpenOutfitsAtTheNextStartScene) {
  const UnlockCase& c = GetParam();
  BuildSettings build;
  build.record = c.record;
  build.dev = c.dev;
  Start(build);
  // Flag and totals are both set after the first start scene has begun, so the test has to enter
  // that scene again for them to count.
  if (c.storedFlag) SkinSetUnlocked(c.storedFlag, true);
  StatsManager& stats = *eng::First<StatsManager>();
  for (const auto& [key, value] : c.totals) stats.total[key] = value;
  eng::GotoScene(kRoomStart);
  sim.Step();
  EXPECT_FALSE(SkinIsLocked("default"));
  EXPECT_FALSE(SkinIsLocked("temp")) << "an id outside the catalogue is never locked";
  for (const char* id : {"beach", "moon", "saiyan", "soccer"}) {
    const bool open = std::find(c.unlocked.begin(), c.unlocked.end(), id) != c.unlocked.end();
    // Checks both directions: ids listed by the case must be open and the rest of the four must
    // stay locked. With 9999 kills "beach" is open at 250, but "moon" at 10000 is not.
    EXPECT_EQ(SkinIsLocked(id), !open) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Totals, Unlocks,
    ::testing::Values(
        UnlockCase{"AllZero", {}, nullptr, false, false, {}},
        UnlockCase{"Kills250", {{"stat_total_kills", 250}}, nullptr, false, false, {"beach"}},
        UnlockCase{"Kills9999", {{"stat_total_kills", 9999}}, nullptr, false, false, {"beach"}},
        UnlockCase{"Kills10000", {{"stat_total_kills", 10000}}, nullptr, false, false, {"beach", "moon"}},
        UnlockCase{"Combo30", {{"stat_top_combo", 30}}, nullptr, false, false, {"saiyan"}},
        UnlockCase{"StoredSoccer", {}, "soccer", false, false, {"soccer"}},
        UnlockCase{"Recording", {}, nullptr, true, false, {"beach", "moon", "saiyan", "soccer"}},
        UnlockCase{"DeveloperStillLocked", {}, nullptr, false, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Outfits, WearingBuiltInDefaultLockedAndDeveloperOutfits) {
  Start();
  Player& pig = NewPig();
  SkinSet(pig, "beach");
  EXPECT_EQ(pig.skin, "beach");
  EXPECT_EQ(pig.skinMain, Sprite("outfit_beach_base"));
  EXPECT_EQ(pig.skinIdleDuck, Sprite("outfit_beach_duck"));
  EXPECT_EQ(pig.skinTaunt, eng::kNoSprite) << "built-in outfits have no taunt";
  EXPECT_TRUE(pig.skinLoaded);
  EXPECT_TRUE(pig.skinPreview) << "locked with no kills: worn as a preview";
  // Applied already: a second SkinSet leaves the pig as it is.
  pig.skinMain = Sprite("pig_default_idle");
  SkinSet(pig, "beach");
  EXPECT_EQ(pig.skinMain, Sprite("pig_default_idle"));
  SkinSet(pig, "default");
  EXPECT_EQ(pig.skinTaunt, Sprite("pig_default_taunt")) << "the default pig has its taunt back";
  EXPECT_FALSE(pig.skinPreview);
  // An unknown id is ignored, and the pig keeps the outfit it has.
  SkinSet(pig, "no-such-outfit");
  EXPECT_EQ(pig.skin, "default");
  // Not applied yet: the same id as the field still dresses the pig.
  Player& fresh = NewPig();
  // Setting the field alone loads nothing, so SkinSet must look at whether the outfit was applied
  // and not just compare ids.
  fresh.skin = "zered";
  SkinSet(fresh, "zered");
  EXPECT_EQ(fresh.skinMain, Sprite("outfit_zered_base"));
  ConfigInstance()->dev = true;
  Player& dev = NewPig();
  SkinSet(dev, "moon");
  EXPECT_FALSE(dev.skinPreview) << "developers wear locked outfits plainly";
  // The developer switch changes how the outfit is worn, not its lock.
  EXPECT_TRUE(SkinIsLocked("moon"));
}

TEST_F(Outfits, FolderOutfitStripsBelongToThePigAndAreFreedWheneverItLetsGo) {
  Start();
  const std::filesystem::path folder = SaveFolder() / "mine";
  skin_files::WriteOutfit(folder, {"base.png", "idle.png", "duck.png", "dead.png"});
  // The catalogue id is the first argument joined to the name, "local" + "Mine", and the folder is
  // passed with its closing slash.
  SkinCreate("local", "Mine", "local", folder.string() + "/");
  ASSERT_NE(SkinById("localMine"), nullptr);
  const int before = eng::SpritesFromFiles();
  // One way for a pig to lose its outfit. Some of them destroy the pig, so after act the loop
  // reads the sprite count and not the pig.
  struct LetGo {
    const char* name;
    void (*act)(sim::GameSim&, Player&);
  };
  const LetGo ways[] = {
      {"another outfit", [](sim::GameSim&, Player& pig) { SkinSet(pig, "beach"); }},
      {"unload", [](sim::GameSim&, Player& pig) { SkinUnload(pig); }},
      {"interface clear", [](sim::GameSim&, Player&) { InterfaceClear(); }},
      {"scene end", [](sim::GameSim& s, Player&) {
         // The count is read only after a frame has passed, since the step carries out the scene
         // change that removes the pig.
         eng::GotoScene(kRoomStart);
         s.Step();
       }},
  };
  for (const LetGo& way : ways) {
    SCOPED_TRACE(way.name);
    Player& pig = NewPig();
    SkinSet(pig, "localMine");
    EXPECT_EQ(pig.skin, "localMine");
    EXPECT_FALSE(pig.skinBuiltIn);
    // Four files were written, so four strips are loaded: base, idle, duck and dead.
    EXPECT_EQ(eng::SpritesFromFiles(), before + 4);
    const eng::SpriteInfo* base = sim.world().sprites().Get(pig.skinMain);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->frames, 35);
    EXPECT_EQ(base->width, 192);
    // Half the frame width of 192, so the pig stands on the middle of its frame.
    EXPECT_EQ(base->xorigin, 96);
    way.act(sim, pig);
    EXPECT_EQ(eng::SpritesFromFiles(), before);
    // Clears pigs that outlived their outfit, so the next way starts with a single pig.
    eng::ForEach<Player>([](Player& p) { p.Destroy(); });
  }
  // A second pig in the same outfit loads its own copy, so one letting go leaves the other dressed.
  Player& a = NewPig();
  Player& b = NewPig();
  SkinSet(a, "localMine");
  SkinSet(b, "localMine");
  SkinUnload(a);
  EXPECT_NE(sim.world().sprites().Get(b.skinMain), nullptr);
  // Two pigs hold 2 * 4 = 8 strips; a gives back its four and those of b remain.
  EXPECT_EQ(eng::SpritesFromFiles(), before + 4);
}

TEST_F(Outfits, BadOrMissingFilesLeaveNoSpriteAndAnOutfitWithoutBaseKeepsTheDefaultPig) {
  Start();
  const std::filesystem::path folder = SaveFolder() / "broken";
  // 34 / 35 is 0 in whole pixels, so no frame could be cut from it.
  skin_files::WritePng(folder / "narrow.png", 34, 192);  // less than a pixel for each of 35 frames
  std::ofstream(folder / "text.png") << "no picture";
  const int before = eng::SpritesFromFiles();
  EXPECT_EQ(SkinSpriteOrNone((folder / "narrow.png").string(), 35), eng::kNoSprite);
  EXPECT_EQ(SkinSpriteOrNone((folder / "text.png").string(), 1), eng::kNoSprite);
  EXPECT_EQ(SkinSpriteOrNone((folder / "missing.png").string(), 1), eng::kNoSprite);
  EXPECT_EQ(SkinSpriteOrNone("", 1), eng::kNoSprite);
  // The four refused paths must not leave a sprite behind either, though two of the files exist.
  EXPECT_EQ(eng::SpritesFromFiles(), before);
  skin_files::WriteOutfit(folder, {"idle.png", "face.png"});
  SkinCreate("local", "Broken", "local", folder.string() + "/");
  Player& pig = NewPig();
  SkinSet(pig, "localBroken");
  EXPECT_EQ(pig.skinMain, Sprite("pig_default_base"));
  // The folder does have an idle.png, but without a base the whole outfit is passed over, so the
  // idle strip is the default pig's too and nothing is loaded from files.
  EXPECT_EQ(pig.skinIdleStand, Sprite("pig_default_idle"));
  EXPECT_EQ(eng::SpritesFromFiles(), before);
  // The face of a folder outfit is loaded for a picker, with its origin in its middle.
  const eng::SpriteId face = SkinFaceOrNone(SkinById("localBroken")->face);
  ASSERT_NE(sim.world().sprites().Get(face), nullptr);
  // WriteOutfit makes face.png 96 px high, so its middle is at 48.
  EXPECT_EQ(sim.world().sprites().Get(face)->yorigin, 48);
  EXPECT_EQ(SkinFaceOrNone(SkinById("default")->face), Sprite("face_default"));
  // A picture with neither a sprite nor a file gives no sprite, and a picker can test for that.
  EXPECT_EQ(SkinFaceOrNone(SkinPicture{}), eng::kNoSprite);
}

TEST_F(Outfits, UnlockFlagsAndSlotsLiveInTheSettingsFile) {
  Start();
  SkinSetUnlocked("cupid", true);
  EXPECT_TRUE(SkinIsUnlocked("cupid"));
  EXPECT_FALSE(SkinIsUnlocked("santa"));
  // Opens the file anew and reads the raw key, to show that the flag was written out and is not
  // just held in memory. It is closed again before the lock is asked for.
  eng::IniFile ini;
  ASSERT_TRUE(SettingsFileOpen(ini));
  EXPECT_EQ(ini.ReadNumber("settings", "skin-cupid", 0), 1);
  ini.Close();
  // The stored flag is enough by itself: no kills were added and no scene was entered since it was
  // set.
  EXPECT_FALSE(SkinIsLocked("cupid"));
  EXPECT_EQ(SkinDir("beach"), GameSaveFolder().WorkingFolder() + "media/skins/beach/");
  // "temp" has a folder of its own outside media/skins: the tmp folder that receives the copies
  // made by the skin file dialog.
  EXPECT_EQ(SkinDir("temp"), GameSaveFolder().WorkingFolder() + "tmp/");
}

}  // namespace
