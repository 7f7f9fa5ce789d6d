#include <gtest/gtest.h>

#include <vector>

#include "engine/collision_shape.h"
#include "support/sim.h"

namespace {

eng::SpriteInfo BoxInfo(float l, float t, float r, float b) {
  eng::SpriteInfo info;
  info.mask.kind = eng::Mask::Kind::Box;
  info.mask.left = l, info.mask.top = t, info.mask.right = r, info.mask.bottom = b;
  return info;
}

TEST(CollisionShapes, OrientedBoxesAndCirclesFollowScaleMirrorAndAngle) {
  // A long thin box reaching from the origin to the right: 0..40 by -2..2.
  const eng::SpriteInfo bar = BoxInfo(0, -2, 40, 2);
  eng::SpriteInfo circle;
  circle.mask.kind = eng::Mask::Kind::Circle;
  circle.mask.radius = 5;
  const eng::SpriteInfo small = BoxInfo(-2, -2, 2, 2);
  struct Case {
    const char* what;
    double xscale, yscale, angle;  // of the bar at (0, 0)
    const eng::SpriteInfo* other;
    double ox, oy;
    bool overlap;
  };
  const Case cases[] = {
      {"plain, at the tip", 1, 1, 0, &small, 39, 0, true},
      {"plain, past the tip", 1, 1, 0, &small, 43, 0, false},
      {"edges touching", 1, 1, 0, &small, 42, 0, false},
      {"plain, left side is empty", 1, 1, 0, &small, -10, 0, false},
      {"mirrored reaches left", -1, 1, 0, &small, -30, 0, true},
      {"mirrored leaves the right", -1, 1, 0, &small, 30, 0, false},
      {"turned 90 points up", 1, 1, 90, &small, 0, -30, true},
      {"turned 90 leaves the right", 1, 1, 90, &small, 30, 0, false},
      {"turned 45 along the diagonal", 1, 1, 45, &small, 20, -20, true},
      {"turned 45 misses the axis", 1, 1, 45, &small, 30, 0, false},
      {"mirrored and turned 90 points down", -1, 1, 90, &small, 0, 30, true},
      {"scaled twice as long", 2, 1, 0, &small, 75, 0, true},
      {"flipped vertically is still thin", 1, -1, 0, &small, 20, 5, false},
      {"circle near the tip", 1, 1, 0, &circle, 44, 0, true},
      {"circle off the corner", 1, 1, 0, &circle, 44, 6, false},
  };
  for (const Case& c : cases) {
    const eng::Shape a = eng::PlaceMask(bar, 0, 0, c.xscale, c.yscale, c.angle);
    const eng::Shape b = eng::PlaceMask(*c.other, c.ox, c.oy, 1, 1, 0);
    EXPECT_EQ(eng::Overlap(a, b), c.overlap) << c.what;
    EXPECT_EQ(eng::Overlap(b, a), c.overlap) << c.what << " (swapped)";
  }
}

TEST(CollisionShapes, PointsInMasks) {
  const eng::Shape bar = eng::PlaceMask(BoxInfo(0, -2, 40, 2), 100, 100, 1, 1, 90);
  EXPECT_TRUE(eng::Contains(bar, 100, 70));
  EXPECT_FALSE(eng::Contains(bar, 130, 100));
  eng::SpriteInfo full;
  full.mask.kind = eng::Mask::Kind::Full;
  full.width = 10, full.height = 20, full.xorigin = 5, full.yorigin = 20;
  const eng::Shape f = eng::PlaceMask(full, 0, 0, 1, 1, 0);
  EXPECT_TRUE(eng::Contains(f, -4, -19));
  EXPECT_FALSE(eng::Contains(f, 0, 1));
  EXPECT_FALSE(eng::Contains(eng::PlaceMask(eng::SpriteInfo{}, 0, 0, 1, 1, 0), 0, 0));  // no mask
}

std::vector<std::pair<int, int>> g_hits;

struct Target : eng::Instance {};
struct OtherTarget : eng::Instance {};
struct Hitter : eng::Instance {
  bool destroyOnHit = false;
  static void DeclareCollisions(eng::CollisionTable& collide) { collide.With<&Hitter::Hit>(); }
  void Hit(Target& t) {
    g_hits.emplace_back(Id(), t.Id());
    if (destroyOnHit) t.Destroy();
  }
};

TEST(Collisions, DeclaredPairsRunInCreationOrderAndSkipTheDestroyed) {
  g_hits.clear();
  sim::Sim s;
  const auto box = s.AddBoxSprite("box", -5, -5, 5, 5);
  auto put = [&](auto& inst) { inst.sprite = box; };
  auto& h1 = s.world().Create<Hitter>(0, 0);
  auto& t1 = s.world().Create<Target>(6, 0);
  auto& h2 = s.world().Create<Hitter>(14, 0);
  auto& t2 = s.world().Create<Target>(20, 0);
  put(h1), put(t1), put(h2), put(t2);
  put(s.world().Create<OtherTarget>(1, 0));  // no handler for this kind
  s.Step();
  using Hits = std::vector<std::pair<int, int>>;
  EXPECT_EQ(g_hits, (Hits{{h1.Id(), t1.Id()}, {h2.Id(), t1.Id()}, {h2.Id(), t2.Id()}}));

  g_hits.clear();
  h1.destroyOnHit = true;  // t1 is gone before h2 is tested
  const Hits expected{{h1.Id(), t1.Id()}, {h2.Id(), t2.Id()}};
  s.Step();
  EXPECT_EQ(g_hits, expected);
}

}  // namespace
