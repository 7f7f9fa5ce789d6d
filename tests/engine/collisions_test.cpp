#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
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

namespace {

// A crowd whose handlers move, destroy and create instances, so the grid must follow changes made
// in the middle of the phase. The same crowd is then run with the pairs tested by hand, every
// hitter against every member in creation order, as a pass without a grid would.
struct Crowd {
  struct Event {
    int self, other;
    friend bool operator==(const Event&, const Event&) = default;
  };
  static inline std::vector<Event> log;
  static inline eng::SpriteId box = eng::kNoSprite;
};

struct Body : eng::Instance {};
struct Prop : Body {};
struct BigProp : Prop {};
struct Post : Body {};

// What a hit does depends only on the two ids, so both runs do the same.
void React(eng::Instance& self, eng::Instance& other) {
  Crowd::log.push_back({self.Id(), other.Id()});
  const int key = self.Id() * 31 + other.Id();
  if (key % 3 == 0) other.x += 37;       // pushed away, maybe into another hitter
  if (key % 5 == 0) self.y -= 23;        // steps aside
  if (key % 7 == 0) other.Destroy();
  if (key % 11 == 0) {
    auto& made = self.world().Create<BigProp>(self.x + 4, self.y);
    made.sprite = Crowd::box;
  }
  if (key % 13 == 0) other.sprite = eng::kNoSprite;  // loses its mask
}

struct Walker : Body {
  static void DeclareCollisions(eng::CollisionTable& collide) {
    collide.With<&Walker::HitProp>();
    collide.With<&Walker::HitBody>();
  }
  void HitProp(Prop& p) { React(*this, p); }
  void HitBody(Body& b) { React(*this, b); }  // walkers too
};
struct PlainWalker : Body {};  // the same walker without a table, for the hand-made pass

template <class W>
void Populate(sim::Sim& s) {
  Crowd::box = s.AddBoxSprite("box", -12, -8, 12, 8);
  for (int i = 0; i < 160; ++i) {
    eng::World& w = s.world();
    const double x = w.random().Random(600), y = w.random().Random(300);
    eng::Instance* inst = nullptr;
    switch (w.random().IRandom(3)) {
      case 0: inst = &w.Create<W>(x, y); break;
      case 1: inst = &w.Create<Prop>(x, y); break;
      case 2: inst = &w.Create<BigProp>(x, y); break;
      default: inst = &w.Create<Post>(x, y); break;
    }
    inst->sprite = Crowd::box;
    inst->speed = w.random().RandomRange(1, 4);
    inst->direction = w.random().Random(360);
    inst->angle = w.random().IRandom(1) ? 0 : w.random().Random(90);
  }
}

template <class Other>
void HandPass(eng::World& w, eng::Instance& self) {
  std::vector<Other*> members;  // the members there are when this handler's pass starts
  w.ForEachStored([&](const eng::Instance& i) {
    if (auto* o = dynamic_cast<const Other*>(&i)) members.push_back(const_cast<Other*>(o));
  });
  for (Other* other : members) {
    if (!self.Live()) return;
    if (other == &self || !other->Live()) continue;
    if (eng::Overlap(w.ShapeOf(self), w.ShapeOf(*other))) React(self, *other);
  }
}

std::vector<Crowd::Event> RunCrowd(bool byHand) {
  Crowd::log.clear();
  sim::Sim s(7);
  std::vector<Crowd::Event> frames;
  if (byHand) {
    Populate<PlainWalker>(s);
  } else {
    Populate<Walker>(s);
  }
  for (int frame = 0; frame < 30; ++frame) {
    s.Step();  // moves everyone; in the first run, the collision phase runs here
    if (byHand) {
      std::vector<PlainWalker*> walkers;
      s.world().ForEach<PlainWalker>([&](PlainWalker& w) { walkers.push_back(&w); });
      for (PlainWalker* w : walkers) {
        if (!w->Live()) continue;
        HandPass<Prop>(s.world(), *w);
        HandPass<Body>(s.world(), *w);
      }
    }
    Crowd::log.push_back({-1, frame});
  }
  return Crowd::log;
}

}  // namespace

TEST(Collisions, GridFindsWhatAllPairsFindWhileHandlersMoveDestroyCreate) {
  const std::vector<Crowd::Event> withGrid = RunCrowd(false);
  const std::vector<Crowd::Event> byHand = RunCrowd(true);
  ASSERT_GT(withGrid.size(), 200u);  // enough hits to have moved, destroyed and created plenty
  EXPECT_EQ(withGrid, byHand);
}

namespace {

// Tables: a child inherits its parent's, may extend it, and a handler for an other kind already
// there replaces that one where it stood.
std::vector<std::string> g_calls;
struct Rock : eng::Instance {};
struct Bush : eng::Instance {};
struct Roller : eng::Instance {
  static void DeclareCollisions(eng::CollisionTable& collide) {
    collide.With<&Roller::HitRock>();
    collide.With<&Roller::HitBush>();
  }
  void HitRock(Rock&) { g_calls.push_back("roller rock"); }
  void HitBush(Bush&) { g_calls.push_back("roller bush"); }
};
struct SmallRoller : Roller {};  // no table of its own
void CrusherHitsRock(Roller&, Rock&) { g_calls.push_back("crusher rock"); }
struct Crusher : Roller {
  static void DeclareCollisions(eng::CollisionTable& collide) {
    Roller::DeclareCollisions(collide);
    collide.With<&CrusherHitsRock>();
    collide.With<&Crusher::HitRoller>();
  }
  void HitRoller(Roller&) { g_calls.push_back("crusher roller"); }
};
struct Stray : eng::Instance {
  // Runs as a kind it is not: left out with a log line, never called.
  static void DeclareCollisions(eng::CollisionTable& collide) { collide.With<&Roller::HitRock>(); }
};

}  // namespace

TEST(Collisions, ChildKindsInheritExtendAndReplaceTheirParentsHandlers) {
  using Make = eng::Instance& (*)(eng::World&);
  struct Case {
    const char* kind;
    Make make;
    std::vector<std::string> calls;
  };
  // The kind under test comes first; a plain roller that touches all of them follows.
  const Case cases[] = {
      {"roller", [](eng::World& w) -> eng::Instance& { return w.Create<Roller>(0, 0); },
       {"roller rock", "roller bush", "roller rock", "roller bush"}},
      {"small roller", [](eng::World& w) -> eng::Instance& { return w.Create<SmallRoller>(0, 0); },
       {"roller rock", "roller bush", "roller rock", "roller bush"}},
      {"crusher", [](eng::World& w) -> eng::Instance& { return w.Create<Crusher>(0, 0); },
       {"crusher rock", "roller bush", "crusher roller", "roller rock", "roller bush"}},
      {"stray", [](eng::World& w) -> eng::Instance& { return w.Create<Stray>(0, 0); }, {"roller rock", "roller bush"}},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    sim::Sim s;
    const auto box = s.AddBoxSprite("box", -10, -10, 10, 10);
    eng::World& w = s.world();
    c.make(w).sprite = box;
    w.Create<Bush>(5, 0).sprite = box;
    w.Create<Rock>(-5, 0).sprite = box;
    w.Create<Roller>(0, 15).sprite = box;
    s.Step();
    EXPECT_EQ(g_calls, c.calls) << c.kind;
    EXPECT_EQ(s.Logged("declares a collision handler of another kind"), std::string(c.kind) == "stray") << c.kind;
  }
}

TEST(CollisionShapes, APositionThatIsNotANumberOverlapsNothing) {
  eng::SpriteInfo box = BoxInfo(-5, -5, 5, 5);
  const double nan = std::nan("");
  const eng::Shape good = eng::PlaceMask(box, 0, 0, 1, 1, 0);
  for (const eng::Shape& bad : {eng::PlaceMask(box, nan, 0, 1, 1, 0), eng::PlaceMask(box, 0, 0, nan, 1, 0),
                                eng::PlaceMask(box, 0, 0, 1, 1, nan), eng::CircleShape(0, nan, 5)}) {
    EXPECT_FALSE(eng::Overlap(good, bad));
    EXPECT_FALSE(eng::Overlap(bad, good));
  }
}

TEST(Collisions, PositionsFarOutsideTheSceneOrNotANumberStillCollideRightly) {
  g_hits.clear();
  sim::Sim s;
  const auto box = s.AddBoxSprite("box", -5, -5, 5, 5);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    double x, y;
    bool hits;  // a hitter and a target 6 px apart there
  };
  // At 1e300 a 10 px box has no width left, so nothing touches it.
  const Case cases[] = {{100, 100, true}, {1e13, -1e13, true}, {-1e300, 5, false},
                        {inf, 0, false},  {nan, 0, false},      {0, nan, false}};
  std::vector<std::pair<int, int>> expected;
  Target* far = nullptr;
  for (const Case& c : cases) {
    auto& h = s.world().Create<Hitter>(c.x, c.y);
    auto& t = s.world().Create<Target>(c.x + 6, c.y);
    h.sprite = t.sprite = box;
    if (c.hits) expected.emplace_back(h.Id(), t.Id());
    if (c.x == 1e13) far = &t;
  }
  s.Step();
  EXPECT_EQ(g_hits, expected);
  EXPECT_EQ(s.world().At<Target>(1e13 + 8, -1e13), far);
  EXPECT_EQ(s.world().Overlapping<Target>(eng::BoxShape(1e13 + 9, -1e13, 1e13 + 12, -1e13 + 1)), far);
}
