/*
 * Feeds a jointed body's looks, speeds, act and last move into a state hasher, with its four parts
 * reduced to their handle slots.
 */
#include "combat/rig/rig_body.h"

#include "core/state_hash.h"

void RigBody::HashRig(StateHasher& h) const {
  for (double v : {size, width, height, lean, walkSpeed, runSpeed, moveSpeed, kbMod, hangle}) h.Value(v);
  for (int v : {shirt, pants, headDepth, wait, attackCount}) h.Value(v);
  h.Value(hasWeapon);
  h.Value(weaponID);
  h.Text(act);
  h.Text(lastMove);
  for (int slot : {rig.head.handle().slot, rig.legs.handle().slot, rig.hands.handle().slot, rig.tail.handle().slot}) {
    h.Value(slot);
  }
}
