#pragma once

// The words a jointed body's `act` holds: what it is doing now. The core runs "stun" itself and
// hands every other act to the kind's move routine.
namespace act {
inline constexpr char kMove[] = "move", kThink[] = "think", kStun[] = "stun", kIdle[] = "idle", kDance[] = "dance";
inline constexpr char kReady[] = "ready", kReady2[] = "ready2", kAttack[] = "attack", kCharge[] = "charge";
inline constexpr char kRetreat[] = "retreat", kVehicle[] = "vehicle";
}  // namespace act

// The names of the hands' targeted moves, reported when a move ends.
namespace handmove {
inline constexpr char kNone[] = "", kWindup[] = "windup", kAttack[] = "attack", kIdle[] = "idle", kHold[] = "none";
}  // namespace handmove
