/*
 * Checks how a world answers questions about its instances: by kind, by distance, and by mask
 * against a point, another instance or a shape. Most tests place wolves that share one 20 x 20 box
 * sprite and compare each answer with a result worked out by hand. Row and Columns serve the shape
 * tests by turning the wolves a query visits into indices, so the order is checked along with the
 * hits. The last test moves instances between queries, because an index built earlier must not
 * answer from old positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/collision_shape.h"
#include "support/sim.h"

namespace {

struct Animal : eng::Instance {};
struct Wolf : Animal {};
struct BigWolf : Wolf {};
struct Pig : Animal {};
struct Rock : eng::Instance {};

TEST(Queries, KindsIncludeTheirChildrenInCreationOrder) {
  sim::Sim s;
  auto& w = s.world().Create<Wolf>(0, 0);
  auto& p = s.world().Create<Pig>(0, 0);
  auto& b = s.world().Create<BigWolf>(0, 0);
  s.world().Create<Rock>(0, 0);
  std::vector<eng::Instance*> animals;
  s.world().ForEach<Animal>([&](Animal& a) { animals.push_back(&a); });
  // The rock is missing because its type does not derive from Animal. The order is that of the
  // Create calls, not grouped by type, so the pig stands between the two wolves.
  EXPECT_EQ(animals, (std::vector<eng::Instance*>{&w, &p, &b}));
  EXPECT_EQ(s.Count<Wolf>(), 2);
  EXPECT_EQ(s.Count<BigWolf>(), 1);
  EXPECT_EQ(s.Count<eng::Instance>(), 4);
  EXPECT_EQ(s.First<Wolf>(), &w);
  EXPECT_TRUE(s.world().Exists<Rock>());
  // The only pig goes inactive, so Exists must say no even though the instance is still stored and
  // can be activated again.
  s.world().Deactivate(p);
  EXPECT_FALSE(s.world().Exists<Pig>());
  s.world().ActivateAll();

  // The pointers are plain Instance pointers, so the answers must come from the runtime type: b is
  // a Wolf by descent but not exactly one.
  struct Case {
    eng::Instance* inst;
    bool isWolf, exactlyWolf, isAnimal;
  };
  for (const Case& c : {Case{&w, true, true, true}, Case{&b, true, false, true}, Case{&p, false, false, true}}) {
    EXPECT_EQ(eng::IsA<Wolf>(*c.inst), c.isWolf);
    EXPECT_EQ(eng::IsExactly<Wolf>(*c.inst), c.exactlyWolf);
    EXPECT_EQ(eng::IsA<Animal>(*c.inst), c.isAnimal);
  }
}

TEST(Queries, ListsMadeBeforeOrAfterCreationAgree) {
  sim::Sim s;
  EXPECT_EQ(s.Count<Wolf>(), 0);  // the wolf list exists before any wolf
  s.world().Create<BigWolf>(0, 0);
  s.world().Create<Pig>(0, 0);
  // The list made while empty must have gained the BigWolf through its base type and passed over
  // the pig.
  EXPECT_EQ(s.Count<Wolf>(), 1);
  EXPECT_EQ(s.Count<Animal>(), 2);  // made now, from everything stored
}

TEST(Queries, NearestFarthestAtAndOverlappingSkipDeactivatedAndDestroyed) {
  sim::Sim s;
  const auto box = s.AddBoxSprite("box", -10, -10, 10, 10);
  auto make = [&](double x) -> Wolf& {
    // The box reaches 10 px each way, so a wolf at x covers x - 10 to x + 10.
    auto& w = s.world().Create<Wolf>(x, 0);
    w.sprite = box;
    return w;
  };
  auto& a = make(0);
  auto& b = make(50);
  auto& c = make(100);
  auto& tie = make(100);
  // Seen from x = 60 the wolves are 60, 10, 40 and 40 px away, so b is nearest and a farthest.
  EXPECT_EQ(s.world().Nearest<Wolf>(60, 0), &b);
  EXPECT_EQ(s.world().Farthest<Wolf>(60, 0), &a);
  EXPECT_EQ(s.world().Nearest<Wolf>(120, 0), &c);  // a tie goes to the older one
  // b covers 40 to 60 across and -10 to 10 down, which holds (55, 9). At 75 the point falls
  // between b and the pair that starts at 90.
  EXPECT_EQ(s.world().At<Wolf>(55, 9), &b);
  EXPECT_EQ(s.world().At<Wolf>(75, 0), nullptr);
  EXPECT_EQ(s.world().Overlapping<Wolf>(c), &tie);
  EXPECT_EQ(s.world().Overlapping<Wolf>(a), nullptr);
  EXPECT_EQ(s.world().Overlapping<Wolf>(a, 40, 0), &b);  // as if a stood at 40

  // No frame is run after these two calls, so both must take effect on the very next query.
  s.world().Deactivate(b);
  tie.Destroy();
  EXPECT_EQ(s.world().Nearest<Wolf>(60, 0), &c);
  EXPECT_EQ(s.world().At<Wolf>(55, 0), nullptr);
  EXPECT_EQ(s.world().Overlapping<Wolf>(c), nullptr);
  EXPECT_EQ(s.Count<Wolf>(), 2);
  EXPECT_EQ(s.world().Nearest<Pig>(0, 0), nullptr);
}

}  // namespace

namespace {

// A row of wolves 30 px apart, each a 20 x 20 box, at y 0: x = 0, 30, 60 ... 270.
std::vector<Wolf*> Row(sim::Sim& s) {
  // Neighbours are 10 px apart: wolf 0 ends at 10 and wolf 1 begins at 20, which leaves the area
  // cases room to miss.
  const auto box = s.AddBoxSprite("box", -10, -10, 10, 10);
  std::vector<Wolf*> row;
  for (int i = 0; i < 10; ++i) {
    row.push_back(&s.world().Create<Wolf>(i * 30, 0));
    row.back()->sprite = box;
  }
  return row;
}

// Gives the index in row of each wolf the area overlaps, in visiting order. Nothing is sorted
// here, so a query that visits out of order fails the comparison.
std::vector<int> Columns(sim::Sim& s, const std::vector<Wolf*>& row, const eng::Shape& area) {
  std::vector<int> hit;
  s.world().ForEachOverlapping<Wolf>(area, [&](Wolf& w) {
    hit.push_back(static_cast<int>(std::find(row.begin(), row.end(), &w) - row.begin()));
  });
  return hit;
}

}  // namespace

TEST(Queries, AreasFindEveryMaskTheyOverlapInCreationOrder) {
  sim::Sim s;
  const std::vector<Wolf*> row = Row(s);
  struct Case {
    const char* what;
    eng::Shape area;
    std::vector<int> hits;
  };
  // Wolf i covers 30i - 10 to 30i + 10. The box from 40 to 50 shares edges with wolves 1 and 2,
  // and a shared edge is no overlap. The circle at 150 spans 125 to 175, which clips wolf 4 (up to
  // 130) and wolf 6 (from 170). Raised to y -40 it reaches only -15, short of the masks' top at
  // -10.
  const Case cases[] = {
      {"box over three", eng::BoxShape(25, -5, 95, 5), {1, 2, 3}},
      {"box given right to left", eng::BoxShape(95, 5, 25, -5), {1, 2, 3}},
      {"box in a gap", eng::BoxShape(11, -5, 19, 5), {}},
      {"box touching an edge", eng::BoxShape(40, -5, 50, 5), {}},
      {"blast radius", eng::CircleShape(150, 0, 25), {4, 5, 6}},
      {"blast above the row", eng::CircleShape(150, -40, 25), {}},
      {"sight line along the row", eng::LineShape(-50, 0, 100, 0), {0, 1, 2, 3}},
      {"sight line above the row", eng::LineShape(-50, -11, 400, -11), {}},
      {"steep line down through one", eng::LineShape(121, -50, 119, 50), {4}},
      {"diagonal through the gaps", eng::LineShape(12, 10, 20, -10), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Columns(s, row, c.area), c.hits) << c.what;
  // The single-result form gives the oldest of the hits 4, 5 and 6.
  EXPECT_EQ(s.world().Overlapping<Wolf>(eng::CircleShape(150, 0, 25)), row[4]);
  EXPECT_EQ(s.world().Overlapping<Wolf>(eng::BoxShape(11, -5, 19, 5)), nullptr);
}

TEST(Queries, EveryOverlapOfAnInstanceLeavesItselfAndTheInactiveOut) {
  sim::Sim s;
  const std::vector<Wolf*> row = Row(s);
  auto& wide = s.world().Create<Wolf>(45, 0);  // 20 x 20 at 45 overlaps the wolves at 30 and 60
  wide.sprite = row[0]->sprite;
  wide.xscale = 3;  // now 60 wide: 15..75 reaches 30 and 60, not 0 or 90
  std::vector<Wolf*> hits;
  // wide is a Wolf too and its mask covers itself, so a query that did not skip the asking
  // instance would list it last.
  s.world().ForEachOverlapping<Wolf>(wide, [&](Wolf& w) { hits.push_back(&w); });
  EXPECT_EQ(hits, (std::vector<Wolf*>{row[1], row[2]}));
  s.world().Deactivate(*row[1]);
  hits.clear();
  s.world().ForEachOverlapping<Wolf>(wide, [&](Wolf& w) { hits.push_back(&w); });
  EXPECT_EQ(hits, (std::vector<Wolf*>{row[2]}));
}

TEST(Queries, SeeInstancesWhereTheyAreNowAfterMovesBetweenQueries) {
  // A few moved are tested one by one; many moved make the grid be built again. Both must
  // answer as if every mask were tested.
  for (int moved : {1, 5, 60}) {
    sim::Sim s;
    const auto box = s.AddBoxSprite("box", -10, -10, 10, 10);
    std::vector<Wolf*> wolves;
    // Ten columns and ten rows, 100 px apart: index 55 stands at (500, 500) and index 99 at (900,
    // 900). Even when 60 are moved, wolf 99 stays where it was.
    for (int i = 0; i < 100; ++i) {
      wolves.push_back(&s.world().Create<Wolf>((i % 10) * 100, (i / 10) * 100));
      wolves.back()->sprite = box;
    }
    ASSERT_EQ(s.world().At<Wolf>(500, 500), wolves[55]);  // the grid is built here
    for (int i = 0; i < moved; ++i) wolves[i]->x += 50;   // wolf 0 now stands at (50, 0)
    EXPECT_EQ(s.world().At<Wolf>(0, 0), nullptr) << moved;
    EXPECT_EQ(s.world().At<Wolf>(50, 0), wolves[0]) << moved;
    auto& late = s.world().Create<Wolf>(900, 905);  // made after the grid was built
    late.sprite = box;
    EXPECT_EQ(s.world().Overlapping<Wolf>(*wolves[99]), &late) << moved;
    // Only the sprite changes here, not the position, so watching for moves alone would still find
    // wolf 0.
    wolves[0]->sprite = eng::kNoSprite;  // no mask: found by no area
    EXPECT_EQ(s.world().At<Wolf>(50, 0), nullptr) << moved;
  }
}
