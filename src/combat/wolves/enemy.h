#pragma once
// Holds only what the pig needs so far: a wolf's kind, its knock-back and its dance.
#include <string>

#include "combat/pig/character.h"

// Base of every wolf.
class Enemy : public Character {
 public:
  std::string ID;     // kind id
  bool kb = false;    // knocked back
  bool dance = false;  // the victory dance
};
