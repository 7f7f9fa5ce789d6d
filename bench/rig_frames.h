#pragma once
// Real rig wolves' drawing for the drawing benchmarks: a headless fight with rig wolves of mixed
// kinds walking up and swinging, whose pieces (parts, clothes, weapons) are recorded frame by
// frame as the game drew them.
#include <set>
#include <string>
#include <vector>

#include "booted_fight.h"
#include "combat/pig/player.h"
#include "combat/rig/rig_weapon.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/headless/headless_renderer.h"

namespace bench {

// `frames` frames of `bodies` rig wolves, each frame the sprite draws of their pieces only.
inline std::vector<std::vector<eng::SpriteDraw>> RecordRigFrames(const std::string& manifest, int bodies, int frames) {
  BootedFight game(manifest);
  eng::World& world = game.world();
  Player* pig = world.First<Player>();
  static constexpr const char* kKinds[] = {"policeWolf", "grannyWolf", "ladyWolf", "woodCutter", "tophatWolf",
                                           "pirateCaptain", "chainsawWolf", "enemyFisherman", "pirateSword",
                                           "someNewWolf"};
  for (int i = 0; i < bodies; ++i) {
    const double x = 100 + 120 * i;
    BodyCore& body = eng::Create<BodyCore>(x < 640 ? x - 40 : x + 40, global.groundPos);
    body.ID = kKinds[i % std::size(kKinds)];
    EnemySetup(body);
  }
  std::set<eng::SpriteId> pieces;
  for (const char* name : {"rig_core", "rig_head", "rig_legs", "rig_hands", "sprite_tail", "sprite_torso_front",
                           "sprite_shirts", "sprite_pants", "sprite_hats", "sprite_face_features"}) {
    pieces.insert(SpriteIfAny(name));
  }
  world.ForEach<RigWeapon>([&](RigWeapon& w) { pieces.insert(w.sprite); });
  pieces.insert(SpriteIfAny("sprite_chainsaw_swingable"));  // the chainsaw turns into a club
  auto* renderer = dynamic_cast<eng::HeadlessRenderer*>(&world.backend().renderer());
  std::vector<std::vector<eng::SpriteDraw>> recorded;
  for (int f = 0; f < frames && renderer; ++f) {
    if (pig) pig->hp = pig->maxHp;  // it stands the whole recording
    world.Step();
    std::vector<eng::SpriteDraw>& frame = recorded.emplace_back();
    for (const eng::DrawCall& call : renderer->LastFrame()) {
      if (call.type == eng::DrawCall::Type::Sprite && pieces.count(call.sprite.sprite)) frame.push_back(call.sprite);
    }
  }
  return recorded;
}

}  // namespace bench
