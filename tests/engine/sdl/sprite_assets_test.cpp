/*
 * Loads the game's real sprite manifest into the shared fixture and checks it against what the
 * game relies on: frame counts, collision masks, sizes, origins and numeric aliases. One test
 * loads each sprite through the renderer in turn, and another draws a card and compares pixels.
 * Along the way the captured log must stay empty, so a complaint from the manifest or from loading
 * fails the test even if the values come out right.
 */
#include <set>

#include "render_fixture.h"

namespace {

class SpriteAssetsTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    // The fixture is set up first, then its sprite table is filled. Each test gets a fresh fixture
    // object, so the manifest is read anew each time.
    RenderFixture::SetUp();
    loaded = sprites.LoadManifest(test::SourceDir() + "/assets/sprites.txt");
  }
  int loaded = 0;
};

TEST_F(SpriteAssetsTest, ManifestReadsCleanAndEverySpriteLoadsOrPaints) {
  EXPECT_GT(loaded, 260);
  // Equal counts mean that no sprite came from elsewhere and none was lost, so the loop over ids
  // below covers exactly the manifest's entries.
  EXPECT_EQ(loaded, sprites.Count());
  EXPECT_TRUE(logLines.empty()) << logLines.front();
  // A set, so that a number listed by two sprites counts once in the total checked at the end.
  std::set<int> aliases;
  for (eng::SpriteId id = 0; id < sprites.Count(); ++id) {
    const eng::SpriteInfo* info = sprites.Get(id);
    SCOPED_TRACE(info->name);
    aliases.insert(info->aliases.begin(), info->aliases.end());
    EXPECT_TRUE(renderer->EnsureLoaded(id));
    EXPECT_EQ(renderer->IsPlaceholder(id), info->art.empty());
    renderer->FreeSprite(id);  // keeps the run small; the next draw would load it again
  }
  EXPECT_EQ(aliases.size(), 98u) << "every numbered asset the game names";
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(SpriteAssetsTest, SheetsHaveTheFramesTheGameUses) {
  const std::pair<const char*, int> needs[] = {
      {"pig_default_base", 35}, {"pig_default_idle", 4}, {"pig_default_taunt", 3}, {"pig_default_duck", 4},
      {"pig_default_dead", 2}, {"outfit_santa_base", 35}, {"sprite_w_basic", 17}, {"sprite_wolf_dead", 2},
      {"wolf_hugging", 10}, {"rig_core", 9}, {"rig_head", 5}, {"rig_legs", 7}, {"rig_hands", 7},
      {"sprite_shirts", 11}, {"sprite_pants", 9}, {"sprite_hats", 15}, {"sprite_face_features", 3},
      {"sprite_hat_drops", 15}, {"stuck_axe", 2}, {"sprite_axe_indicators", 2}, {"item_icons", 4},
      {"sprite_shield_cracks", 3}, {"sprite_shield_parts", 4}, {"pow", 5}, {"pow_ripple", 2},
      {"blood_splat", 6}, {"safe_splat", 6}, {"wolf_parts", 4}, {"sprite_pig_damage", 6},
      {"sprite_pig_damage_bg", 2}, {"sprite_system_buttons", 2}, {"sprite_balloon", 4},
      {"sprite_mobile_buttons", 18}, {"icon_no", 2}, {"level_pictures", 3}, {"sprite_bacon_bits", 9},
      {"stat_icons", 8}, {"achievement_icons", 39}, {"sprite_ui_buttons", 5}, {"ball_button", 2}, {"score_card", 2},
  };
  for (auto [name, frames] : needs) EXPECT_TRUE(sprites.RequireFrames(name, frames)) << name;
  const char* collidable[] = {"pig_default_base", "pig_default_duck", "sprite_pig_mask_standing",
                              "sprite_pig_mask_duck", "strike_swoosh", "sprite_strike_vertical", "sprite_w_basic",
                              "bite_mask", "pogo_box", "rig_core", "rig_head", "weapon_hitbox", "pogo_stick_trail",
                              "sprite_axe_new", "sprite_vehicle_skateboard", "lamp_post", "branch", "platform",
                              "menu_item_mask", "ball"};
  for (const char* name : collidable) EXPECT_TRUE(sprites.RequireMask(name)) << name;
  EXPECT_TRUE(logLines.empty()) << logLines.front();

  struct Fixed {
    const char* name;
    int w, h, ox, oy;
  };
  const Fixed fixed[] = {{"face_default", 192, 96, 96, 48}, {"outfit_beach_dead", 192, 192, 96, 96},
                         {"platform", 2, 2, 0, 0}, {"bg_pirates_fill_bottom", 64, 64, 0, 0},
                         {"card_classic", 192, 300, 96, 150}, {"level_pictures", 192, 96, 96, 48},
                         {"stat_icons", 64, 64, 32, 32}};
  for (const Fixed& f : fixed) {
    // Null is ruled out before the fields are read, and the message then names the sprite.
    const eng::SpriteInfo* info = sprites.Get(sprites.Find(f.name));
    ASSERT_NE(info, nullptr) << f.name;
    // Packed into arrays so that one comparison covers size and origin, and a failure prints all
    // four values.
    const std::array<int, 4> got{info->width, info->height, info->xorigin, info->yorigin};
    const std::array<int, 4> want{f.w, f.h, f.ox, f.oy};
    EXPECT_EQ(got, want) << f.name;
  }
  // A numeric alias and a name must lead to the same id.
  EXPECT_EQ(sprites.FindAlias(250), sprites.Find("bg_forest"));
  EXPECT_EQ(sprites.FindAlias(0), sprites.Find("pig_default_base"));
  EXPECT_EQ(sprites.FindAlias(134), sprites.Find("rig_head"));
}

TEST_F(SpriteAssetsTest, OwnArtDrawsFromItsSvg) {
  eng::SpriteId card = sprites.Find("test_card");
  // White differs from both colours checked below, so a card that was not drawn cannot pass.
  renderer->BeginFrame({0, 0, kWidth, kHeight}, {255, 255, 255});
  eng::SpriteDraw d;
  d.sprite = card;
  // This is where the sprite's origin lands. The checks below take (32, 56) as the card's top left
  // corner, which puts the origin at (128, 64) within it.
  d.x = 160;
  d.y = 120;
  renderer->DrawSprite(d);
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(renderer->IsPlaceholder(card));
  // The card's first swatch is pig pink, and its frame is outlined.
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 32 + 26, 56 + 28), 0xF4, 0xA6, 0xB5, 6)) << Pixel(shot.get(), 58, 84);
  // Two pixels below the top edge, where smoothing may blend the outline with its neighbours, so
  // the tolerance is wider than for the flat swatch.
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 32 + 128, 56 + 2), 0x2B, 0x21, 0x18, 20)) << Pixel(shot.get(), 160, 58);
}

}  // namespace
