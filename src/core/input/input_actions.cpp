/*
 * Answers whether one of five actions is pressed, held or released, for the instance that asks.
 * SchemeTest does the work: it turns the action code into a slot, tries the keys of that slot in
 * the scheme's row and asks the pad last, if the row lets it. Press tests get the scheme from the
 * caller and give way to received presses when the asker has them. Held and released tests get it
 * from the asker's player number through PlayerControls.
 */
#include "core/input/input_actions.h"

#include <optional>
#include <vector>

#include "core/input/input_asker.h"
#include "core/input/input_pad.h"
#include "core/input/player_controls.h"

namespace {
using eng::key::Letter;
using eng::key::Numpad;

// Keys of each action (left, up, right, down, confirm) per scheme, and whether the pad counts.
struct SchemeKeys {
  std::array<std::vector<int>, 5> keys;
  bool pad;
};

// The row number is the scheme number, so rows must not be reordered. Rows 4 and 5 hold no keys
// and leave the answer to the pad; only row 0 has keys for Confirm.
const std::array<SchemeKeys, 6>& Schemes() {
  static const std::array<SchemeKeys, 6> schemes{{
      {{{{action::Left, Letter('A'), Numpad(4), Letter('Q')},
         {action::Up, Letter('W'), Numpad(8), Letter('Z')},
         {action::Right, Letter('D'), Numpad(6)},
         {action::Down, Letter('S'), Numpad(5), Numpad(2)},
         {eng::key::Enter, eng::key::Space}}},
       true},
      {{{{action::Left}, {action::Up}, {action::Right}, {action::Down}, {}}}, false},
      {{{{Letter('A'), Letter('Q')}, {Letter('W'), Letter('Z')}, {Letter('D')}, {Letter('S')}, {}}}, false},
      {{{{Numpad(4)}, {Numpad(8)}, {Numpad(6)}, {Numpad(5), Numpad(2)}, {}}}, false},
      {{}, true},
      {{}, true},
  }};
  return schemes;
}

bool KeyTest(int key, InputEdge edge) {
  const eng::InputState& input = eng::Input();
  switch (edge) {
    case InputEdge::Pressed: return input.KeyPressed(key);
    case InputEdge::Held: return input.KeyHeld(key);
    case InputEdge::Released: return input.KeyReleased(key);
  }
  return false;
}

bool SchemeTest(const eng::Instance& self, int code, int scheme, InputEdge edge) {
  const int slot = ActionSlot(code);
  // A code that is no action or a scheme outside 0 to 5 counts as no input, which also keeps both
  // lookups below within their arrays.
  if (slot < 0 || scheme < 0 || scheme >= static_cast<int>(Schemes().size())) return false;
  const SchemeKeys& row = Schemes()[static_cast<std::size_t>(scheme)];
  for (int key : row.keys[static_cast<std::size_t>(slot)])
    if (KeyTest(key, edge)) return true;
  return row.pad && GamePadTranslated(self, code, edge);
}

const InputAsker* AskerOf(const eng::Instance& self) { return dynamic_cast<const InputAsker*>(&self); }

bool ArrowTest(const eng::Instance& self, int code, InputEdge edge) {
  // Confirm has keys in scheme 0, but it can only be asked about as a press: its held and released
  // tests are false.
  if (code == action::Confirm) return false;
  const InputAsker* asker = AskerOf(self);
  const std::optional<int> player = asker ? asker->PlayerNumber() : std::nullopt;
  return SchemeTest(self, code, player ? PlayerControls(*player) : 0, edge);
}
}  // namespace

// The slots index both PerAction's values and the key lists of SchemeKeys, so all three must keep
// the same order.
int ActionSlot(int code) {
  switch (code) {
    case action::Left: return 0;
    case action::Up: return 1;
    case action::Right: return 2;
    case action::Down: return 3;
    case action::Confirm: return 4;
    default: return -1;
  }
}

bool KeyPressTranslated(const eng::Instance& self, int code, int scheme) {
  const InputAsker* asker = AskerOf(self);
  // Received presses replace keys and pad entirely, and the scheme is ignored. A code that is no
  // action reads as false here too.
  if (const PerAction<bool>* remote = asker ? asker->RemotePresses() : nullptr) return (*remote)[code];
  return SchemeTest(self, code, scheme, InputEdge::Pressed);
}

bool KeyCheckTranslated(const eng::Instance& self, int code) { return ArrowTest(self, code, InputEdge::Held); }

bool KeyReleaseTranslate(const eng::Instance& self, int code) { return ArrowTest(self, code, InputEdge::Released); }
