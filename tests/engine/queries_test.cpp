#include <gtest/gtest.h>

#include <vector>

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
  EXPECT_EQ(animals, (std::vector<eng::Instance*>{&w, &p, &b}));
  EXPECT_EQ(s.Count<Wolf>(), 2);
  EXPECT_EQ(s.Count<BigWolf>(), 1);
  EXPECT_EQ(s.Count<eng::Instance>(), 4);
  EXPECT_EQ(s.First<Wolf>(), &w);
  EXPECT_TRUE(s.world().Exists<Rock>());
  s.world().Deactivate(p);
  EXPECT_FALSE(s.world().Exists<Pig>());
  s.world().ActivateAll();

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
  EXPECT_EQ(s.Count<Wolf>(), 1);
  EXPECT_EQ(s.Count<Animal>(), 2);  // made now, from everything stored
}

TEST(Queries, NearestFarthestAtAndOverlappingSkipDeactivatedAndDestroyed) {
  sim::Sim s;
  const auto box = s.AddBoxSprite("box", -10, -10, 10, 10);
  auto make = [&](double x) -> Wolf& {
    auto& w = s.world().Create<Wolf>(x, 0);
    w.sprite = box;
    return w;
  };
  auto& a = make(0);
  auto& b = make(50);
  auto& c = make(100);
  auto& tie = make(100);
  EXPECT_EQ(s.world().Nearest<Wolf>(60, 0), &b);
  EXPECT_EQ(s.world().Farthest<Wolf>(60, 0), &a);
  EXPECT_EQ(s.world().Nearest<Wolf>(120, 0), &c);  // a tie goes to the older one
  EXPECT_EQ(s.world().At<Wolf>(55, 9), &b);
  EXPECT_EQ(s.world().At<Wolf>(75, 0), nullptr);
  EXPECT_EQ(s.world().Overlapping<Wolf>(c), &tie);
  EXPECT_EQ(s.world().Overlapping<Wolf>(a), nullptr);
  EXPECT_EQ(s.world().Overlapping<Wolf>(a, 40, 0), &b);  // as if a stood at 40

  s.world().Deactivate(b);
  tie.Destroy();
  EXPECT_EQ(s.world().Nearest<Wolf>(60, 0), &c);
  EXPECT_EQ(s.world().At<Wolf>(55, 0), nullptr);
  EXPECT_EQ(s.world().Overlapping<Wolf>(c), nullptr);
  EXPECT_EQ(s.Count<Wolf>(), 2);
  EXPECT_EQ(s.world().Nearest<Pig>(0, 0), nullptr);
}

}  // namespace
