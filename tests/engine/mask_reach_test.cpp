// The manifest's masks give the reach the fight is built on, so a change to a mask (or art that
// comes with new masks) that breaks a bite, a jab, a thrown axe or the rocket's pass fails here.
#include <gtest/gtest.h>

#include <string>

#include "engine/collision_shape.h"
#include "engine/sprites.h"
#include "support/source_paths.h"

namespace {

// A hitter placed against the pig standing with its origin at (0, 0), facing right; a wolf
// stands 6 px higher than the pig, so its bite and its body sit at y - 6.
struct Reach {
  const char* what;
  const char* hitter;
  double hx, hy;
  const char* target;
  double tx, ty;
  bool hits;
};

const Reach kReaches[] = {
    // A wolf facing left at distance d bites 54 px ahead of itself, up to 24 px below its origin.
    {"bite from a wolf at 20 px", "bite_mask", 20 - 54, -6, "pig_default_base", 0, 0, true},
    {"bite from a wolf at 96 px", "bite_mask", 96 - 54, -6, "pig_default_base", 0, 0, true},
    {"low bite from a wolf at 96 px", "bite_mask", 96 - 54, -6 + 24, "pig_default_base", 0, 0, true},
    {"low bite at a ducking pig", "bite_mask", 96 - 54, -6 + 24, "pig_default_duck", 0, 0, true},
    {"bite from a wolf at 140 px falls short", "bite_mask", 140 - 54, -6, "pig_default_base", 0, 0, false},
    // The jab is placed 74 px ahead and 10 up; a biting wolf is at most 96 px away.
    {"jab at a biting wolf", "strike_swoosh", 74, -10, "sprite_w_basic", 96, -6, true},
    {"jab at a wolf close in", "strike_swoosh", 74, -10, "sprite_w_basic", 40, -6, true},
    {"jab at a wolf far off", "strike_swoosh", 74, -10, "sprite_w_basic", 200, -6, false},
    // A sprite wolf's axe leaves 48 px above its origin, so 54 px above the pig's.
    {"thrown axe at a standing pig", "sprite_axe_new", 0, -54, "pig_default_base", 0, 0, true},
    {"thrown axe over a ducking pig's mask", "sprite_axe_new", 0, -54, "pig_default_duck", 0, 0, false},
    // The rocket's attack pass runs 48 px below the pig's origin.
    {"rocket's attack pass", "firework", 0, 48, "pig_default_base", 0, 0, true},
};

TEST(MaskReach, BitesJabsAxesAndTheRocketReachWhatTheyMust) {
  eng::SpriteRegistry sprites;
  ASSERT_GT(sprites.LoadManifest(test::SourceDir() + "/assets/sprites.txt"), 0);
  for (const Reach& r : kReaches) {
    const eng::SpriteInfo* hitter = sprites.Get(sprites.Find(r.hitter));
    const eng::SpriteInfo* target = sprites.Get(sprites.Find(r.target));
    ASSERT_NE(hitter, nullptr) << r.hitter;
    ASSERT_NE(target, nullptr) << r.target;
    const eng::Shape a = eng::PlaceMask(*hitter, r.hx, r.hy, 1, 1, 0);
    const eng::Shape b = eng::PlaceMask(*target, r.tx, r.ty, r.tx > 0 ? -1 : 1, 1, 0);
    EXPECT_EQ(eng::Overlap(a, b), r.hits) << r.what;
  }
}

}  // namespace
