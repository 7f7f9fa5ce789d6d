#pragma once
#include <string>

// The edition and developer switches fixed when the game is built. Config takes them as given
// from its first step, so a test can start any edition by filling one of these.
struct BuildSettings {
  std::string release = "plom";
  bool dev = false;
  bool record = false;
  bool debug = false;
  bool beta = false;
  bool mpDev = false;
  bool multiplayer = false;
  bool web = false;  // runs in a web page; no web target is built yet, so always false here
};

// The settings this program was compiled with (the KELBRANT_* definitions).
BuildSettings CompiledBuildSettings();
