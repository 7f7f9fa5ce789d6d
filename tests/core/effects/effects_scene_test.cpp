// Renders one arena frame with every effect kind and every particle type through the SDL
// renderer (dummy video driver) and keeps the picture as effects_scene.png in the pictures folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "combat/pig/player.h"
#include "core/effects/effects.h"
#include "core/effects/emitters.h"
#include "core/effects/particles.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_input.h"
#include "engine/headless/headless_platform.h"
#include "engine/headless/virtual_clock.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"
#include "support/picture_backend.h"
#include "support/source_paths.h"

namespace {

// The ground the fighters stand on, and the names of the particle fountains.
class Arena : public eng::Instance {
 public:
  Arena() { depth = 1000; }
  std::vector<std::pair<double, std::string>> labels;
  void OnDraw() override {
    eng::DrawSetAlpha(1);
    eng::DrawSetColor({107, 79, 58});
    eng::DrawRect(0, global.ground, 1280, 720);
    eng::DrawSetColor({79, 138, 75});
    // A strip 12 pixels high across the ground line, from 458 to 470 with the ground at 464; drawn
    // after the brown, which it overlaps.
    eng::DrawRect(0, global.ground - 6, 1280, global.ground + 6);
    // Back to white, or the labels would take the green of the strip.
    eng::DrawSetColor(eng::kWhite);
    eng::DrawSetHAlign(eng::HAlign::Center);
    eng::DrawSetVAlign(eng::VAlign::Top);
    for (const auto& [x, text] : labels) eng::DrawTextTransformed(x, 196, text, 0.25, 0.25, 0);
  }
};

// Type and system are ids into the world's particle store: what to emit and which system holds it.
struct Fountain {
  std::string name;
  int type;
  int system;
};

TEST(EffectsSceneTest, EveryEffectAndParticleTypeShows) {
  test::PictureBackend picture;
  eng::SdlBackend& backend = *picture.backend;
  ASSERT_TRUE(backend.Ok());
  const std::filesystem::path saves = std::filesystem::path(test::OutputDir()) / "effects_scene";
  eng::WorldOptions options;
  options.assets = &picture.assets;
  options.saveFolder = saves.string();
  eng::World world(backend, options);
  // eng::Create takes no world and works on the current one, so this comes before anything is
  // created.
  eng::SetCurrentWorld(&world);
  ResetGlobals();
  world.AddScene({"arena", nullptr, 1280, 720, {0, 0, 1280, 720}, {189, 228, 244}});
  ASSERT_TRUE(world.StartScene("arena"));
  global.groundPos = 400;
  global.ground = 464;
  // Comes before the camera and the table below, which copy their particle ids out of `global`.
  ParticlesInit();

  Arena& arena = eng::Create<Arena>(0, 0);
  Camera& camera = eng::Create<Camera>(0, 0);
  camera.foregroundDrop = global.leaves;
  camera.foregroundDropPos = 720;
  const std::vector<Fountain> fountains = {
      {"blood", global.blood, global.ps},          {"bloodStars", global.bloodStars, global.ps},
      {"smoke", global.smoke, global.psBack},      {"confeti", global.confeti, global.ps},
      {"puf", global.puf, global.psBack},          {"sparks", global.sparks, global.ps},
      {"woodParts", global.woodParts, global.ps},  {"feathers", global.feathers, global.psSuperFront},
      {"waterDrops", global.waterDrops, global.ps}, {"leaves", global.leaves, global.ps},
      {"starSparks", global.starSparks, global.ps}, {"stars", global.stars, global.ps},
      {"hearts", global.hearts, global.ps},        {"dust", global.dust, global.psPlayerFront},
  };
  // Fourteen fountains 91 pixels apart run from 50 to 50 + 13 x 91 = 1233, so all fit into the
  // 1280 pixel width. A longer table needs a smaller step.
  auto fountainX = [](std::size_t i) { return 50 + 91.0 * static_cast<double>(i); };
  for (std::size_t i = 0; i < fountains.size(); ++i) arena.labels.push_back({fountainX(i), fountains[i].name});
  // Adds one particle per fountain and frame. The direction and size limits are changed on the
  // type itself, so they hold for whatever else in this scene emits that type. Repeating the
  // change each frame does no harm, as the limits are only raised to 0.8 and 1.2.
  auto spray = [&] {
    for (std::size_t i = 0; i < fountains.size(); ++i) {
      eng::ParticleType& type = *world.particles().Type(fountains[i].type);
      type.direction = {60, 120};
      type.size.min = std::max(type.size.min, 0.8);
      type.size.max = std::max(type.size.max, 1.2);
      world.particles().Emit(fountains[i].system, fountains[i].type, fountainX(i), 190, 1);
    }
  };

  Decals& decals = eng::Create<Decals>(0, 0);
  // These six come before the second Decals object exists, because AddBloodDecal is not told which
  // one to use.
  for (int f = 0; f < 6; ++f) AddBloodDecal(90 + f * 110, global.ground + 10, f);
  Decals& safe = eng::Create<Decals>(0, 0);
  safe.SetSprite(picture.assets.sprites.Find("safe_splat"));
  // Written straight into the slots, at full size and with a hold of 999, far longer than the 40
  // frames of the scene.
  for (int f = 0; f < 6; ++f) safe.slots.push_back({760 + f * 90.0, global.ground + 30, f, 1, 999, 1});
  decals.slots.push_back({0, 0, 0, 1, 0, 0});  // one faded slot: drawn by nobody

  Shadows& shadows = eng::Create<Shadows>(0, 0);
  Player& standing = eng::Create<Player>(160, 400);
  standing.gY = 400;
  // Drawn 70 pixels above its own ground of 400, so the picture shows a shadow under a pig in the
  // air as well as under a standing one.
  Player& jumping = eng::Create<Player>(300, 330);
  jumping.gY = 400;

  // Each effect starts at a frame that leaves it alive after the last step: short-lived ones come
  // late, and the landing dust and leaves only in frame 39.
  for (int frame = 0; frame < 40; ++frame) {
    spray();
    if (frame == 0) MakeBoom(1150, 300, 1, 3);  // smoke by the time of the picture
    if (frame == 28) MakeBoom(980, 300, 2, 3);
    if (frame == 39) {
      LandingDust(640, global.groundPos);
      DropLeaves(640);
    }
    if (frame == 36) {
      for (int f = 0; f < 4; ++f) {
        WolfParts& part = eng::Create<WolfParts>(420 + f * 70, 300);
        part.frame = f;
        // Without speed or gravity the four parts stay in their row and only turn.
        part.hSpeed = part.vSpeed = part.grav = 0;
        part.rotSpd = 3;
      }
      for (int f = 0; f < 5; ++f) eng::Create<Pow>(80 + f * 120, 560);
      eng::Create<PowAlert>(700, 600);
      eng::Create<PowRipple>(820, 600).frame = 1;
    }
    if (frame == 38) {
      int mark = 0;
      // Numbers the marks 0, 1, 2 and so on, so that the picture shows different ones side by
      // side.
      eng::ForEach<Pow>([&mark](Pow& pow) { pow.frame = mark++; });
    }
    world.Step();
  }

  // Every kind and type is alive in the frame that is saved.
  EXPECT_TRUE(eng::Exists<Pow>());
  EXPECT_TRUE(eng::Exists<PowRipple>());
  EXPECT_TRUE(eng::Exists<PowAlert>());
  EXPECT_TRUE(eng::Exists<Boom>());
  EXPECT_TRUE(eng::Exists<DustLine>());
  EXPECT_TRUE(eng::Exists<WolfParts>());
  // Particles are recognised by sprite, so two types that shared a sprite would both pass when
  // only one of them is alive.
  std::set<eng::SpriteId> live;
  world.particles().ForEachSystem([&live](double, eng::ParticleSystem& s) {
    for (const eng::Particle& p : s.particles()) live.insert(p.sprite);
  });
  for (const Fountain& f : fountains) EXPECT_TRUE(live.count(world.particles().Type(f.type)->sprite)) << f.name;
  EXPECT_NE(shadows.sprite, eng::kNoSprite);

  const std::string path = (test::PictureFolder() / "effects_scene.png").string();
  // The file is measured only after one more step, and file_size throws if no picture was written.
  ASSERT_TRUE(backend.renderer().SaveScreenshot(path));
  world.Step();
  EXPECT_GT(std::filesystem::file_size(path), 10'000u);
  std::cout << "effects scene: " << path << "\n";
  // The world is a local object, so the global pointer has to be cleared before it goes out of
  // scope.
  eng::SetCurrentWorld(nullptr);
  std::filesystem::remove_all(saves);
}

}  // namespace
