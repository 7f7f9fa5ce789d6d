#include "engine/ref.h"

#include <gtest/gtest.h>

#include "support/sim.h"

namespace {

struct Animal : eng::Instance {};
struct Wolf : Animal {};

TEST(Ref, ResolvesUntilDestroyedAndNeverAgainWhenTheSlotIsReused) {
  sim::Sim s;
  auto& first = s.world().Create<Wolf>(0, 0);
  eng::Ref<Wolf> old(first);
  eng::Ref<Animal> asAnimal = old;
  EXPECT_EQ(old.get(), &first);
  EXPECT_EQ(asAnimal.get(), &first);
  first.Destroy();
  EXPECT_EQ(old.get(), nullptr);  // at once, before the memory goes
  s.Step();
  auto& second = s.world().Create<Wolf>(0, 0);
  EXPECT_EQ(second.Handle().slot, old.handle().slot);  // the slot came back
  EXPECT_FALSE(old);
  EXPECT_FALSE(asAnimal);
  eng::Ref<Wolf> fresh(&second);
  EXPECT_EQ(fresh->Id(), second.Id());
  EXPECT_FALSE(fresh == old);
  EXPECT_FALSE(eng::Ref<Wolf>());
  EXPECT_FALSE(eng::Ref<Wolf>(nullptr));
}

TEST(Ref, HidesADeactivatedInstanceUntilItIsActivated) {
  sim::Sim s;
  auto& w = s.world().Create<Wolf>(0, 0);
  eng::Ref<Wolf> r(w);
  s.world().DeactivateAllExcept<>();
  EXPECT_FALSE(r);
  s.world().Activate<Animal>();
  EXPECT_EQ(r.get(), &w);
}

}  // namespace
