// The drawn sprite strips: each matches its manifest line, every frame has a picture on it, and
// the fighters stand where the game puts the ground. Contact sheets of each group are saved to
// the temporary folder for a person to look at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/sdl/sprite_art.h"
#include "render_fixture.h"

namespace {

// A jointed wolf's clothes (frames; -1 none) and whether its head is in front of the shirt.
struct Outfit {
  int shirt, pants, hat, hair, hands, legs;
  bool headInFront;
};

// Sprites whose art we drew, by group; each group also makes one contact sheet, with its ground
// line (below the origin) marked and, for the jointed wolf, a few kinds dressed and standing.
struct Group {
  const char* name;
  std::vector<const char*> sprites;
  int ground;
  std::vector<Outfit> dressed;
  int columns = 8;  // fewer for the fighters, so a person sees them near full size
};
const Group kFixedGroups[] = {
    {"pig",
     {"pig_default_base", "pig_default_idle", "pig_default_taunt", "pig_default_duck", "pig_default_dead",
      "strike_swoosh", "sprite_strike_vertical"},
     64,
     {},
     6},
    {"wolves",
     {"sprite_w_basic", "sprite_wolf_dead", "sprite_wolf_jumpy", "wolf_hugging", "wolf_pogo", "wolf_wrecking_rider",
      "enemy_bat"},
     70,
     {},
     6},
    {"rig",
     {"rig_core", "rig_head", "rig_legs", "rig_hands", "sprite_tail", "sprite_torso_front", "sprite_shirts",
      "sprite_pants", "sprite_hats", "sprite_face_features"},
     32,
     // plain, granny, police, top hat, lady, woodcutter, pirate, captain, chainsaw, wrecking
     {{-1, -1, -1, -1, 0, 0, false}, {2, 1, 3, -1, 3, 2, false}, {5, 3, 7, -1, 4, 4, false},
      {6, 4, 8, -1, 5, 3, false}, {7, 5, 9, 1, 6, 5, false}, {4, 0, -1, 0, 0, 1, false},
      {10, 7, 14, -1, 0, 0, true}, {-1, 8, 13, 2, 0, 6, true}, {0, 0, 0, -1, 1, 1, false},
      {8, 6, 12, -1, 0, 0, false}}},
    {"items",
     {"sprite_axe_new", "sprite_axe_rig", "sprite_rig_axe", "sprite_pogo", "sprite_chainsaw",
      "sprite_chainsaw_swingable", "sprite_weapon_pirate_sword", "sprite_weapon_baton", "sprite_weapon_hammer",
      "sprite_weapon_stick", "sprite_weapon_fish", "sprite_weapon_purse", "sprite_weapon_telescope",
      "sprite_rig_basket", "sprite_rig_ball", "sprite_rig_pokeball", "sprite_skater_hat", "sprite_rig_rpg",
      "sprite_rig_sword_test", "sprite_rig_big_sword", "hero_sword", "sprite_axe_head", "sprite_axe_handle",
      "pogo_head", "pogo_handle", "sprite_chainsaw_blade", "sprite_chainsaw_handle", "sprite_scimitar_blade",
      "sprite_scimitar_handle", "baton_head", "baton_handle", "hammer_head", "hammer_handle", "stick_head",
      "stick_handle", "sprite_broken_skate1", "sprite_broken_skate2", "stuck_axe", "stuck_pogo", "stuck_chainsaw",
      "stuck_sword", "sprite_hat_drops", "sprite_bomb", "sprite_bomb_sparkle", "sprite_axe_indicators",
      "pogo_stick_trail", "item_icons"},
     0,
     {}},
};

// The pig's outfits, worn over the default pig's poses, so every check of the pig holds for them.
const char* const kOutfits[] = {"beach", "zered", "kestop", "zombie", "pirate", "among", "saiyan",
                                "cupid", "shrek", "soccer", "moon", "lepre", "santa", "bodyguard"};
std::string OutfitSheet(const char* outfit, const char* role) {
  return std::string("outfit_") + outfit + "_" + role;
}

// The fixed groups, then one per outfit (its four sheets) and one of the pickers' faces.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = [] {
    static std::vector<std::string> names;  // the groups point into it
    names.reserve(std::size(kOutfits) * 5 + 10);
    std::vector<Group> all(std::begin(kFixedGroups), std::end(kFixedGroups));
    for (const char* outfit : kOutfits) {
      Group g{outfit, {}, 64, {}, 8};
      for (const char* role : {"base", "idle", "duck", "dead"}) {
        names.push_back(OutfitSheet(outfit, role));
        g.sprites.push_back(names.back().c_str());
      }
      all.push_back(g);
    }
    all.push_back({"select",
                   {"card_classic", "card_sudden_death", "card_hundred_wolves", "card_ball_game",
                    "sprite_level_border", "sprite_button_arrow",
                    "sprite_lock_icon_bg", "sprite_exclamation", "sprite_skin_item_bg", "sprite_skin_item_fg"},
                   0,
                   {},
                   4});
    all.push_back({"faces",
                   {"face_default", "face_shared", "face_kestop", "face_zombie", "face_pirate", "face_saiyan",
                    "face_cupid", "face_moon", "face_lepre", "face_santa"},
                   0,
                   {},
                   5});
    return all;
  }();
  return groups;
}

// Where a frame holds opaque pixels: first and last rows and columns (frame-relative), or -1
// for an empty frame, and how many there are.
struct Extent {
  int top = -1, bottom = -1, left = -1, right = -1, opaque = 0;
};
Extent FrameExtent(SDL_Surface* strip, int frame, int w) {
  Extent e;
  const auto* pixels = static_cast<const Uint32*>(strip->pixels);
  for (int y = 0; y < strip->h; ++y)
    for (int x = frame * w; x < (frame + 1) * w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixels[y * (strip->pitch / 4) + x], strip->format, &r, &g, &b, &a);
      if (a < 128) continue;
      ++e.opaque;
      if (e.top < 0) e.top = y;
      e.bottom = y;
      const int column = x - frame * w;
      if (e.left < 0 || column < e.left) e.left = column;
      e.right = std::max(e.right, column);
    }
  return e;
}

class DrawnArtTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ASSERT_GT(sprites.LoadManifest(test::SourceDir() + "/assets/sprites.txt"), 0);
  }
  const eng::SpriteInfo& Info(const std::string& name) {
    const eng::SpriteInfo* info = sprites.Get(sprites.Find(name));
    EXPECT_NE(info, nullptr) << name;
    static const eng::SpriteInfo none;
    return info ? *info : none;
  }
  // The strip at the size the engine draws it.
  eng::SurfacePtr Strip(const eng::SpriteInfo& info) {
    return eng::LoadPicture(test::AssetDir() + "/" + info.art, info.width * info.frames, info.height);
  }
};

TEST_F(DrawnArtTest, EveryStripIsDrawnAtItsManifestSizeWithEveryFrameFilled) {
  for (const Group& group : Groups())
    for (const char* name : group.sprites) {
      const eng::SpriteInfo& info = Info(name);
      ASSERT_FALSE(info.art.empty()) << name << " has no art";
      eng::SurfacePtr strip = Strip(info);
      ASSERT_NE(strip, nullptr) << name;
      for (int frame = 0; frame < info.frames; ++frame)
        EXPECT_GT(FrameExtent(strip.get(), frame, info.width).opaque, info.width * info.height / 400)
            << name << " frame " << frame << " is empty";
    }
  for (eng::SpriteId id = 0; id < sprites.Count(); ++id) {
    const eng::SpriteInfo& info = *sprites.Get(id);
    if (info.art.empty()) continue;
    SCOPED_TRACE(info.name);
    // Its own size, not stretched: origins and masks are measured in the manifest's frames.
    eng::SurfacePtr own = eng::LoadPicture(test::AssetDir() + "/" + info.art);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->w, info.width * info.frames);
    EXPECT_EQ(own->h, info.height);
  }
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(DrawnArtTest, FightersRestOnTheGroundLineOrClearOfIt) {
  // Where each sheet's ground line lies in its frame: the pig's feet 64 px below its origin; the
  // dead pig lies 32 px lower in the scene; a sprite wolf's origin is 6 px above the pig's and the
  // hugging wolf's 48 px below it. Standing frames end on the line (plus half the outline); frames
  // in the air end well above it. The rocket rider is drawn a quarter turn left, so its right
  // edge is the bottom it gets back once the rocket turns it.
  constexpr int kPig = 160, kDeadPig = 128, kWolf = 166, kHugger = 112;
  struct Case {
    std::string sprite;
    std::vector<int> frames;
    int ground;
    bool standing;
    bool quarterTurned = false;
  };
  std::vector<Case> cases = {
      {"pig_default_base", {0, 1, 2, 3, 4, 5, 10, 11, 12, 14, 16, 17, 19, 22, 23, 24, 25, 26, 29, 33}, kPig, true},
      {"pig_default_base", {6, 7, 8, 9, 13, 18, 28, 34}, kPig, false},
      {"pig_default_idle", {0, 1, 2, 3}, kPig, true},
      {"pig_default_taunt", {0, 2}, kPig, true},
      {"pig_default_duck", {0, 1, 2, 3}, kPig, true},
      {"pig_default_dead", {0, 1}, kDeadPig, true},
      {"sprite_w_basic", {0, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}, kWolf, true},
      {"sprite_w_basic", {11}, kWolf, false},
      {"sprite_w_basic", {15}, kWolf, false, true},
      {"sprite_wolf_dead", {0, 1}, kWolf, true},
      {"sprite_wolf_jumpy", {0, 2}, kWolf, true},
      {"sprite_wolf_jumpy", {1, 3}, kWolf, false},
      {"wolf_hugging", {0, 9}, kHugger, true},
      {"wolf_hugging", {1, 2, 6}, kHugger, false},
  };
  // Each outfit stands and lies as the default pig does (the taunt is the default pig's alone).
  const std::vector<Case> pig(cases.begin(), cases.begin() + 6);
  for (const char* outfit : kOutfits)
    for (const Case& c : pig) {
      if (c.sprite == "pig_default_taunt") continue;
      Case worn = c;
      worn.sprite = OutfitSheet(outfit, c.sprite.substr(std::string("pig_default_").size()).c_str());
      cases.push_back(worn);
    }
  for (const Case& c : cases) {
    const eng::SpriteInfo& info = Info(c.sprite);
    eng::SurfacePtr strip = Strip(info);
    ASSERT_NE(strip, nullptr) << c.sprite;
    for (int frame : c.frames) {
      const Extent extent = FrameExtent(strip.get(), frame, info.width);
      const int bottom = c.quarterTurned ? extent.right : extent.bottom;
      SCOPED_TRACE(c.sprite + " frame " + std::to_string(frame));
      if (c.standing) EXPECT_NEAR(bottom, c.ground + 1, 2);
      else EXPECT_LT(bottom, c.ground - 4);
    }
  }
}

TEST_F(DrawnArtTest, JointedLimbsReachTheGroundAndTheGrip) {
  // Limbs point along +x from their root. A leg turned straight down from its root 12 px below
  // the core must reach the ground 32 px below it; a hand holds its weapon 20 px out.
  for (const char* name : {"rig_legs", "rig_hands"}) {
    const eng::SpriteInfo& info = Info(name);
    eng::SurfacePtr strip = Strip(info);
    ASSERT_NE(strip, nullptr);
    const bool legs = name == std::string("rig_legs");
    for (int frame = 0; frame < info.frames; ++frame) {
      const Extent e = FrameExtent(strip.get(), frame, info.width);
      SCOPED_TRACE(std::string(name) + " frame " + std::to_string(frame));
      if (legs) EXPECT_NEAR(e.right, info.xorigin + 32 - 12 + 1, 2);
      else EXPECT_NEAR(e.right, info.xorigin + 20 + 9, 3);  // the glove round the grip
      EXPECT_LE(std::abs(e.left - info.xorigin), 11) << "starts at its root (with the round end of the limb)";
    }
  }
}

TEST_F(DrawnArtTest, DuckingPigKeepsUnderItsLowMask) {
  // A ducking pig is hit only below its mask's top; the picture must not stick far above it.
  std::vector<std::string> sheets{"pig_default_duck", "pig_default_base"};
  for (const char* outfit : kOutfits)
    for (const char* role : {"duck", "base"}) sheets.push_back(OutfitSheet(outfit, role));
  for (const std::string& name : sheets) {
    const eng::SpriteInfo& info = Info(name);
    eng::SurfacePtr strip = Strip(info);
    ASSERT_NE(strip, nullptr);
    const eng::SpriteInfo& duckMask = Info("pig_default_duck");
    const int maskTop = duckMask.yorigin + static_cast<int>(duckMask.mask.top);
    const bool duckSheet = name.ends_with("_duck");
    const std::vector<int> frames = duckSheet ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{12, 14, 15, 29};
    for (int frame : frames) EXPECT_GE(FrameExtent(strip.get(), frame, info.width).top, maskTop - 12) << name << frame;
  }
}

TEST_F(DrawnArtTest, SpriteWolfHeadSitsOnItsOrigin) {
  // The basket hat is drawn 5 px above a sprite wolf's origin and a thrown item sticks 32 px from
  // it, so every frame with a head has the back of its skull there (the muzzle starts at the origin).
  // The rocket rider's frame is turned a quarter left about the origin, its head with it.
  const eng::SpriteInfo& info = Info("sprite_w_basic");
  eng::SurfacePtr strip = Strip(info);
  ASSERT_NE(strip, nullptr);
  constexpr int kRocketRider = 15;
  for (int frame = 0; frame < info.frames; ++frame) {
    if (frame == 14) continue;  // beheaded
    const int dx = frame == kRocketRider ? -3 : -5, dy = frame == kRocketRider ? 5 : -3;
    const SDL_Color c = Pixel(strip.get(), frame * info.width + info.xorigin + dx, info.yorigin + dy);
    EXPECT_TRUE(test::Near(c, 0x8A, 0x8F, 0x98, 8) || test::Near(c, 0x5F, 0x64, 0x6D, 8))
        << "frame " << frame << " " << c;
  }
}

// A jointed wolf standing at rest, drawn piece by piece back to front as the game does.
void DrawRig(eng::SdlRenderer& r, eng::SpriteRegistry& sprites, const Outfit& o, float x, float y, float scale) {
  const float facing = scale < 0 ? -1.0f : 1.0f;
  scale = std::abs(scale);
  auto piece = [&](const char* name, int frame, float dy, float angle) {
    if (frame < 0) return;
    eng::SpriteDraw d;
    d.sprite = sprites.Find(name);
    d.frame = frame;
    d.x = x;
    d.y = y + dy * scale;
    d.xscale = facing * scale;
    d.yscale = scale;
    d.angle = facing * angle;  // a mirrored limb turns the other way
    r.DrawSprite(d);
  };
  piece("rig_legs", o.legs, 12, 255);
  piece("rig_hands", o.hands, -20, 315);
  piece("sprite_tail", 0, 15, 15);
  piece("rig_core", 0, 0, 0);
  if (!o.headInFront) piece("rig_head", 0, -24, 0);
  piece("sprite_torso_front", 0, 0, 0);
  piece("sprite_pants", o.pants, 0, 0);
  piece("sprite_shirts", o.shirt, 0, 0);
  if (o.headInFront) piece("rig_head", 0, -24, 0);
  piece("sprite_face_features", o.hair, -24, 0);
  piece("sprite_hats", o.hat, -24, 0);
  piece("rig_legs", o.legs, 12, 290);
  piece("rig_hands", o.hands, -20, 225);
}

// Every frame of a group on one picture, through the software renderer, for a person to look at.
TEST_F(DrawnArtTest, ContactSheetsOfEachGroupAreSaved) {
  const std::filesystem::path out = std::filesystem::path(test::OutputDir()) / "contact_sheets";
  std::filesystem::create_directories(out);
  for (const Group& group : Groups()) {
    constexpr int kCell = 200;
    const int columns = group.columns;
    int cells = static_cast<int>(group.dressed.size());
    for (const char* name : group.sprites) cells += Info(name).frames;
    const int rows = (cells + columns - 1) / columns;
    eng::WindowOptions w;
    w.width = columns * kCell;
    w.height = rows * kCell;
    w.vsync = false;
    eng::SdlWindow sheetWindow(w);
    eng::SdlRenderer sheet(sheetWindow, sprites, DefaultOptions());
    ASSERT_TRUE(sheet.Ok());
    sheet.BeginFrame({0, 0, static_cast<float>(w.width), static_cast<float>(w.height)}, {236, 232, 224});
    int cell = 0;
    // Where a cell's picture goes: its origin, the ground line under it, and its backing.
    auto place = [&](const eng::SpriteInfo& info, float scale) {
      const float left = static_cast<float>(cell % columns * kCell), top = static_cast<float>(cell / columns * kCell);
      sheet.FillRect(left + 2, top + 2, left + kCell - 2, top + kCell - 2, {250, 248, 244}, 1);
      const float x = left + kCell / 2.0f - (info.width / 2.0f - info.xorigin) * scale;
      const float y = top + kCell / 2.0f - (info.height / 2.0f - info.yorigin) * scale;
      const float ground = y + group.ground * scale;
      sheet.FillRect(left + 4, ground, left + kCell - 4, ground + 1, {200, 120, 120}, 1);
      ++cell;
      return std::pair{x, y};
    };
    for (const char* name : group.sprites) {
      const eng::SpriteInfo& info = Info(name);
      const float scale = std::min(1.0f, (kCell - 8.0f) / std::max(info.width, info.height));
      for (int frame = 0; frame < info.frames; ++frame) {
        eng::SpriteDraw d;
        d.sprite = sprites.Find(name);
        d.frame = frame;
        d.xscale = d.yscale = scale;
        std::tie(d.x, d.y) = place(info, scale);
        sheet.DrawSprite(d);
        sheet.FillCircle(d.x, d.y, 2, {40, 160, 220}, 1);
      }
    }
    for (const Outfit& outfit : group.dressed) {
      const auto [x, y] = place(Info("rig_core"), 1.5f);
      DrawRig(sheet, sprites, outfit, x, y + 24, 1.5f);
    }
    const std::filesystem::path png = out / (std::string(group.name) + ".png");
    ASSERT_TRUE(sheet.SaveScreenshot(png.string()));
    sheet.EndFrame();
    EXPECT_GT(std::filesystem::file_size(png), 10'000u) << png;
  }
}

// The fighters on the forest floor at their scene places (the pig's origin 64 px above the
// ground at y 464), to see sizes and feet against the backdrop as a player would.
TEST_F(DrawnArtTest, FightLineUpOnTheForestFloorIsSaved) {
  const std::filesystem::path png = std::filesystem::path(test::OutputDir()) / "contact_sheets" / "line_up.png";
  std::filesystem::create_directories(png.parent_path());
  eng::WindowOptions w;
  w.vsync = false;
  eng::SdlWindow lineUpWindow(w);
  eng::SdlRenderer scene(lineUpWindow, sprites, DefaultOptions());
  ASSERT_TRUE(scene.Ok());
  scene.BeginFrame({}, {0, 0, 0});
  auto draw = [&](const char* name, int frame, float x, float y, float xscale = 1, float angle = 0) {
    eng::SpriteDraw d;
    d.sprite = sprites.Find(name);
    d.frame = frame;
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.angle = angle;
    scene.DrawSprite(d);
  };
  constexpr float kGroundPos = 400;
  draw("bg_forest", 0, -20, -192);
  draw("pig_default_dead", 0, 150, kGroundPos + 32);
  draw("sprite_wolf_dead", 1, 260, kGroundPos - 6, -1);
  DrawRig(scene, sprites, {2, 1, 3, -1, 3, 2, false}, 380, kGroundPos + 32, 1);
  draw("wolf_hugging", 0, 480, kGroundPos + 48);
  draw("pig_default_base", 3, 600, kGroundPos);
  draw("sprite_w_basic", 12, 690, kGroundPos - 6, -1);
  draw("sprite_axe_new", 0, 760, kGroundPos - 54, 1, 60);
  draw("wolf_pogo", 1, 860, kGroundPos - 24, -1);
  DrawRig(scene, sprites, {5, 3, 7, -1, 4, 4, false}, 980, kGroundPos + 32, -1);
  draw("sprite_w_basic", 0, 1100, kGroundPos - 6, -1);
  draw("bg_forest_front", 0, 0, 720 - 300 + 84);
  ASSERT_TRUE(scene.SaveScreenshot(png.string()));
  scene.EndFrame();
  EXPECT_GT(std::filesystem::file_size(png), 10'000u) << png;
}

}  // namespace
