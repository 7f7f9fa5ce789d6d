/*
 * Checks when an eng::Ref still gives its instance. A ref carries a handle with a slot and a
 * generation, and it reads as null once the instance is destroyed, while it is deactivated, or
 * when its world has ended. The hard cases are those where a newer instance sits in the same slot.
 */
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
  // A frame is run so that the slot is free for the next Create to take.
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
  // With no type listed nothing is excepted, so the wolf is deactivated too.
  s.world().DeactivateAllExcept<>();
  EXPECT_FALSE(r);
  s.world().Activate<Animal>();
  EXPECT_EQ(r.get(), &w);
}

}  // namespace

namespace {
struct Rock : eng::Instance {};
}  // namespace

TEST(Ref, AHandleFromAnEndedWorldNeverResolvesInTheNextOne) {
  // The next world's first instance takes the same slot and generation, of either kind.
  for (bool sameKind : {true, false}) {
    // Declared outside the block so that it outlives the world its handle came from.
    eng::Ref<Wolf> old;
    {
      sim::Sim first;
      old = first.world().Create<Wolf>(0, 0);
      ASSERT_TRUE(old);
    }
    sim::Sim second;
    eng::Instance& taker = sameKind ? static_cast<eng::Instance&>(second.world().Create<Wolf>(0, 0))
                                    : second.world().Create<Rock>(0, 0);
    EXPECT_EQ(taker.Handle().slot, old.handle().slot);
    EXPECT_EQ(taker.Handle().generation, old.handle().generation);
    // Slot and generation are equal here, and in the same-kind round so is the type, so none of
    // these can tell the old handle from the new one.
    EXPECT_EQ(old.get(), nullptr) << sameKind;
    EXPECT_EQ(second.world().Resolve(old.handle()), nullptr) << sameKind;
    EXPECT_EQ(eng::Ref<eng::Instance>(&taker).get(), &taker);
  }
}
