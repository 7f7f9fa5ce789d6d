#pragma once
#include <optional>

#include "core/input/input_actions.h"

// Whoever asks the input layer about keys and pads: which pad slot its pad tests read, whose
// control scheme its arrow tests follow and, when it is driven from the other side of an online
// match, the presses received from there. An instance that is no InputAsker reads pad slot 0
// and every input.
class InputAsker {
 public:
  virtual ~InputAsker() = default;
  virtual int PadIndex() const = 0;
  // The player number (0 or 1) whose scheme applies; none: every input.
  virtual std::optional<int> PlayerNumber() const { return std::nullopt; }
  // The received presses answered in place of keys; null for an asker played here.
  virtual const PerAction<bool>* RemotePresses() const { return nullptr; }
};
