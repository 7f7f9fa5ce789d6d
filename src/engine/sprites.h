#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend.h"

namespace eng {

// Collision masks are data, relative to the sprite origin, never derived from pixels.
struct Mask {
  enum class Kind { None, Box, Circle, Full };
  Kind kind = Kind::None;
  float left = 0, top = 0, right = 0, bottom = 0;  // Box
  float radius = 0;                                // Circle
};

struct SpriteInfo {
  std::string name;
  std::vector<int> aliases;  // the "sprite asset N" numbers that name this sprite
  int frames = 1;
  int width = 1, height = 1;    // frame size
  int xorigin = 0, yorigin = 0;
  Mask mask;
  float speed = 0;  // sheet frames per game frame
  std::string art;  // art file relative to the asset folder; empty paints a placeholder
  bool fromFile = false;  // added at run time from a picture file
};

// The sprite manifest, assets/sprites.txt, one sprite a line ('#' starts a comment):
//   name | aliases | frames | w h | ox oy | mask | speed | art
// aliases: "#250,#3" or "-"; mask: "box l t r b", "circle r", "full" or "none"; art: a file or "-".
class SpriteRegistry {
 public:
  // Reads a manifest; every bad line is logged and skipped. Returns the number of sprites read.
  int LoadManifest(const std::string& path);
  int LoadManifestText(std::string_view text, std::string_view origin = "manifest");

  SpriteId Find(std::string_view name) const;  // kNoSprite (and a log line) when unknown
  SpriteId FindAlias(int number) const;        // kNoSprite (and a log line) when unknown
  bool Has(std::string_view name) const;       // no log line
  const SpriteInfo* Get(SpriteId id) const;    // null when unknown
  // Logs when a sprite has fewer frames than the game needs; returns whether it has enough.
  bool RequireFrames(std::string_view name, int minimum) const;
  // Logs when a sprite that takes part in collisions has no mask; returns whether it has one.
  bool RequireMask(std::string_view name) const;

  SpriteId Add(SpriteInfo info);  // a sprite made at run time
  void Remove(SpriteId id);       // its id is never reused
  // A picture loaded at run time sets the strip's real layout; false when the id is unknown.
  bool SetFrameLayout(SpriteId id, int frames, int width, int height);
  int Count() const { return static_cast<int>(sprites_.size()); }

 private:
  // Checks one parsed entry and files it under its name and aliases; false when refused.
  bool Register(SpriteInfo info, std::string_view where);
  SpriteId Lookup(std::string_view name) const;

  std::vector<SpriteInfo> sprites_;
  std::vector<bool> removed_;
  std::map<std::string, SpriteId, std::less<>> byName_;
  std::map<int, SpriteId> byAlias_;
  mutable std::set<std::string, std::less<>> reported_;  // unknown names already logged once
};

}  // namespace eng
