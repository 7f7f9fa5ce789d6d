/*
 * Turns manifest text into sprite entries and keeps them findable by id, name and alias number.
 * The text is cut into lines and each line into fields, and small parsers that return nullopt on
 * bad input check every field before the entry reaches Register. Sprites added at run time go
 * through Register too, so names and aliases stay unique for both sources. An id is an index into
 * sprites_ and removed_, which grow together and never shrink; removal only sets a flag and frees
 * the name and aliases.
 */
#include "engine/sprites.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/log.h"

namespace eng {
namespace {

// The result is a view into the caller's text, as are those of Split and Words, so that text must
// outlive them.
std::string_view Trim(std::string_view s) {
  const char* blank = " \t\r\n";
  size_t first = s.find_first_not_of(blank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

// Empty parts are kept, so "a||b" gives three parts and an empty text gives one. ParseLine's field
// count relies on this.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    parts.push_back(Trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Whitespace-separated words; empty words are dropped.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (std::string_view w : Split(s, ' '))
    if (!w.empty()) words.push_back(w);
  return words;
}

// The whole text must be one number: "12px" fails because from_chars stops before its end, and a
// value too large for T fails through the error code. A leading '+' or blank is refused as well.
template <typename T>
std::optional<T> Number(std::string_view s) {
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Several numbers in one field, all or nothing.
template <typename T>
std::optional<std::vector<T>> Numbers(std::string_view s, size_t count) {
  auto words = Words(s);
  if (words.size() != count) return std::nullopt;
  std::vector<T> values;
  for (auto w : words) {
    auto v = Number<T>(w);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

// "-" gives an empty list, which is a success and differs from nullopt. "#250,#3" gives 250 and 3;
// an empty field fails because Split still returns one part, shorter than two characters.
std::optional<std::vector<int>> ParseAliases(std::string_view s) {
  std::vector<int> aliases;
  if (s == "-") return aliases;
  for (std::string_view part : Split(s, ',')) {
    if (part.size() < 2 || part[0] != '#') return std::nullopt;
    auto n = Number<int>(part.substr(1));
    if (!n || *n < 0) return std::nullopt;
    aliases.push_back(*n);
  }
  return aliases;
}

std::optional<Mask> ParseMask(std::string_view s) {
  auto words = Words(s);
  if (words.empty()) return std::nullopt;
  Mask m;
  std::string_view kind = words[0];
  // Cutting by the length of the first word works only because s has no leading blanks, which
  // Split has already trimmed from the field.
  std::string_view rest = words.size() > 1 ? Trim(s.substr(kind.size())) : std::string_view{};
  if (kind == "none" && words.size() == 1) return m;
  if (kind == "full" && words.size() == 1) {
    m.kind = Mask::Kind::Full;
    return m;
  }
  if (kind == "box") {
    auto v = Numbers<float>(rest, 4);
    // The edges must be in order, so a box has a positive width and height: "box -8 -16 8 0"
    // passes, while "box 8 0 -8 4" is refused.
    if (!v || (*v)[0] >= (*v)[2] || (*v)[1] >= (*v)[3]) return std::nullopt;
    m.kind = Mask::Kind::Box;
    m.left = (*v)[0], m.top = (*v)[1], m.right = (*v)[2], m.bottom = (*v)[3];
    return m;
  }
  if (kind == "circle") {
    auto v = Numbers<float>(rest, 1);
    if (!v || (*v)[0] <= 0) return std::nullopt;
    m.kind = Mask::Kind::Circle;
    m.radius = (*v)[0];
    return m;
  }
  return std::nullopt;
}

void Log(std::string_view where, std::string_view what) {
  std::string line = "sprites: ";
  line.append(where).append(": ").append(what);
  LogWrite(line);
}

// One manifest line as a sprite, or the reason it cannot be one.
struct ParsedLine {
  std::optional<SpriteInfo> info;
  std::string error;
};

// Checks the fields from left to right and stops at the first bad one, so a line yields a single
// error. The origin only has to be two integers here; Register compares it with the frame size.
ParsedLine ParseLine(std::string_view line) {
  auto fields = Split(line, '|');
  if (fields.size() != 8) return {std::nullopt, "expected 8 fields separated by '|', found " + std::to_string(fields.size())};
  SpriteInfo info;
  info.name = std::string(fields[0]);
  // Captures info by reference, so each message carries the name read just above.
  auto bad = [&](std::string_view what) {
    return ParsedLine{std::nullopt, "bad " + std::string(what) + " in '" + info.name + "'"};
  };
  if (info.name.empty() || info.name.find(' ') != std::string::npos) return bad("name");
  auto aliases = ParseAliases(fields[1]);
  if (!aliases) return bad("aliases (use \"#N,#M\" or \"-\")");
  info.aliases = *aliases;
  auto frames = Number<int>(fields[2]);
  if (!frames || *frames < 1) return bad("frame count");
  info.frames = *frames;
  auto size = Numbers<int>(fields[3], 2);
  if (!size || (*size)[0] < 1 || (*size)[1] < 1) return bad("frame size");
  info.width = (*size)[0], info.height = (*size)[1];
  auto origin = Numbers<int>(fields[4], 2);
  if (!origin) return bad("origin");
  info.xorigin = (*origin)[0], info.yorigin = (*origin)[1];
  auto mask = ParseMask(fields[5]);
  if (!mask) return bad("mask (use \"box l t r b\", \"circle r\", \"full\" or \"none\")");
  info.mask = *mask;
  auto speed = Number<float>(fields[6]);
  if (!speed || *speed < 0) return bad("speed");
  info.speed = *speed;
  if (fields[7] != "-") info.art = std::string(fields[7]);
  return {std::move(info), {}};
}

}  // namespace

int SpriteRegistry::LoadManifest(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log(path, "cannot open the sprite manifest");
    return 0;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadManifestText(text.str(), path);
}

// Adds to the sprites already held rather than replacing them, so several manifests can be loaded
// in turn; a name that is already taken is refused by Register.
int SpriteRegistry::LoadManifestText(std::string_view text, std::string_view origin) {
  int read = 0;
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counted before blank and comment lines are skipped, so the logged number matches the line in
    // the text.
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::string where = std::string(origin) + ":" + std::to_string(lineNumber);
    ParsedLine parsed = ParseLine(line);
    if (!parsed.info) {
      Log(where, parsed.error + ", line skipped");
      continue;
    }
    if (Register(std::move(*parsed.info), where)) ++read;
  }
  return read;
}

// A taken name refuses the entry before anything has been changed. An origin outside the frame or
// an alias already taken by another sprite is only logged, and the sprite is still added.
bool SpriteRegistry::Register(SpriteInfo info, std::string_view where) {
  if (Lookup(info.name) != kNoSprite) {
    Log(where, "duplicate sprite name '" + info.name + "', later entry skipped");
    return false;
  }
  if (info.xorigin < 0 || info.yorigin < 0 || info.xorigin > info.width || info.yorigin > info.height)
    Log(where, "origin of '" + info.name + "' lies outside its " + std::to_string(info.width) + "x" +
                   std::to_string(info.height) + " frame");
  // The new sprite will sit at the end of sprites_, so the current size is its id. The maps are
  // filled with it before the push below makes it valid.
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  std::vector<int> kept;
  for (int alias : info.aliases) {
    auto [it, inserted] = byAlias_.try_emplace(alias, id);
    if (inserted) {
      kept.push_back(alias);
    } else {
      Log(where, "alias #" + std::to_string(alias) + " of '" + info.name + "' already names '" +
                     sprites_[it->second].name + "', alias dropped");
    }
  }
  // Keeps only the aliases this sprite really owns. Remove erases every alias in the list, so one
  // left here that belongs to another sprite would break that sprite's lookup.
  info.aliases = std::move(kept);
  byName_.emplace(info.name, id);
  sprites_.push_back(std::move(info));
  removed_.push_back(false);
  return true;
}

// Stays silent on a miss, so Register and Has can test a name without logging it as unknown.
SpriteId SpriteRegistry::Lookup(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? kNoSprite : it->second;
}

SpriteId SpriteRegistry::Find(std::string_view name) const {
  SpriteId id = Lookup(name);
  // insert reports true only the first time a name goes in, so a lookup repeated every frame logs
  // a single line.
  if (id == kNoSprite && reported_.insert(std::string(name)).second)
    Log("lookup", "unknown sprite '" + std::string(name) + "'");
  return id;
}

SpriteId SpriteRegistry::FindAlias(int number) const {
  auto it = byAlias_.find(number);
  if (it != byAlias_.end()) return it->second;
  // Built in steps: g++ 12 at -O3 warns falsely (-Wrestrict) on "#" + std::to_string(n).
  std::string key = "#";
  // The key has the form "#7", which lets alias numbers share the set of reported names.
  key += std::to_string(number);
  if (reported_.insert(key).second) Log("lookup", "no sprite has the alias " + key);
  return kNoSprite;
}

bool SpriteRegistry::Has(std::string_view name) const { return Lookup(name) != kNoSprite; }

const SpriteInfo* SpriteRegistry::Get(SpriteId id) const {
  // The range check must come first, since removed_ is indexed with id.
  if (id < 0 || id >= Count() || removed_[id]) return nullptr;
  // The pointer leads into sprites_, so adding a sprite can invalidate it when the vector grows;
  // fetch it again afterwards.
  return &sprites_[id];
}

bool SpriteRegistry::RequireFrames(std::string_view name, int minimum) const {
  // Find logs an unknown name and returns kNoSprite, which Get turns into null.
  const SpriteInfo* info = Get(Find(name));
  if (!info) return false;
  if (info->frames >= minimum) return true;
  Log("check", "'" + info->name + "' has " + std::to_string(info->frames) + " frames, the game needs at least " +
                   std::to_string(minimum));
  return false;
}

bool SpriteRegistry::RequireMask(std::string_view name) const {
  const SpriteInfo* info = Get(Find(name));
  if (!info) return false;
  if (info->mask.kind != Mask::Kind::None) return true;
  Log("check", "'" + info->name + "' takes part in collisions but has no mask");
  return false;
}

SpriteId SpriteRegistry::Add(SpriteInfo info) {
  // Set here whatever the caller passed; SpriteDelete frees only sprites with this mark.
  info.fromFile = true;
  if (info.frames < 1 || info.width < 1 || info.height < 1) {
    Log("add", "'" + info.name + "' needs at least one frame of at least 1x1, not added");
    return kNoSprite;
  }
  std::string where = "add";
  // Register appends at the end, so on success the last index is the new id.
  return Register(std::move(info), where) ? Count() - 1 : kNoSprite;
}

void SpriteRegistry::Remove(SpriteId id) {
  if (!Get(id)) return;
  // The slot stays in place, because erasing it would shift the ids of all later sprites. The
  // freed name and aliases can be taken by a new sprite, which gets a new id.
  removed_[id] = true;
  byName_.erase(sprites_[id].name);
  for (int alias : sprites_[id].aliases) byAlias_.erase(alias);
}

bool SpriteRegistry::SetFrameLayout(SpriteId id, int frames, int width, int height) {
  // Sizes below 1 are refused as in Add, and a refused call leaves the old layout unchanged.
  if (!Get(id) || frames < 1 || width < 1 || height < 1) return false;
  SpriteInfo& info = sprites_[id];
  info.frames = frames;
  info.width = width;
  info.height = height;
  return true;
}

}  // namespace eng
