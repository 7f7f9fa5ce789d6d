#pragma once
#include "combat/rig/body_parts.h"
#include "combat/rig/poses.h"
#include "combat/rig/rig_body.h"
#include "combat/rig/rig_draw.h"

// A fighter instance with a jointed body: what the rig wolf and the rig pig do alike. `Base` is
// the fighter it builds on (a Character); `Self` is the body itself, which holds `kb`, `kbDir`
// and `beheaded` and dresses itself by its kind in `Dress()`, a frame after it is made.
template <class Self, class Base>
class RigFighter : public Base, public RigBody {
 public:
  static constexpr int kTimerDress = 0;  // the kind's set-up and the walk pose, a frame after creation

  Character& Fighter() override { return *this; }
  const Character& Fighter() const override { return *this; }
  bool KnockedBack() const override { return self().kb; }
  int BlowSide() const override { return self().kbDir; }
  bool Beheaded() const override { return self().beheaded; }

  void OnTimer(int index) override {
    if (index != kTimerDress) {
      Base::OnTimer(index);
      return;
    }
    if (!this->setup) static_cast<Self&>(*this).Dress();
    RigWalk(*this);
  }
  void OnDraw() override { RigDrawBody(*this); }
  void OnDestroy() override { RigRemove(*this); }

 protected:
  // Ends the body's OnCreate: the parts at the body, the drawing scales, and the dressing timer.
  void BuildRig() {
    RigBuild(*this, *this);
    width = this->dir * size;
    height = size;
    this->timer[kTimerDress] = 1;
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};
