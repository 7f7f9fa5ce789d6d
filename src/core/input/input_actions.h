#pragma once
#include <array>

#include "engine/game_api.h"

// The game's five actions go by the key codes of the arrows and Enter.
namespace action {
inline constexpr int Confirm = 13, Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr std::array<int, 4> kArrows{Left, Up, Right, Down};
}  // namespace action

// Where an action's value sits in a PerAction; -1 for a code that is no action.
int ActionSlot(int code);

// One value per action code; codes that are no action read as the default and ignore writes.
template <class T>
class PerAction {
 public:
  T operator[](int code) const {
    const int slot = ActionSlot(code);
    return slot < 0 ? T{} : values_[static_cast<std::size_t>(slot)];
  }
  void Set(int code, T value) {
    const int slot = ActionSlot(code);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)] = value;
  }

 private:
  std::array<T, 5> values_{};
};

// The three ways an input is asked about in a frame.
enum class InputEdge { Pressed, Held, Released };

// Input of an action under a control scheme (0 all, 1 arrows, 2 WASD, 3 numpad, 4 and 5
// the asker's pad). An asker driven from the network answers from its received presses.
bool KeyPressTranslated(const eng::Instance& self, int code, int scheme = 0);
// Held and released tests of the arrow actions, under the asker's own scheme: a pig reads its
// player's scheme, everything else all inputs.
bool KeyCheckTranslated(const eng::Instance& self, int code);
bool KeyReleaseTranslate(const eng::Instance& self, int code);
