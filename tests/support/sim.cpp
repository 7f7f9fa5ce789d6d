/*
 * Builds a headless world for a test, steps it, and boils its state down to one number that two
 * runs can be compared by. Construction redirects the log into a list and makes the new world
 * current; destruction undoes the redirection. Sprites, key scripting and stepping all act on that
 * one world and its backend.
 */
#include "support/sim.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace sim {
namespace {

// 64-bit FNV-1a: each byte is xored in before the multiply, so order counts. Value reads raw
// bytes, so 0.0 and -0.0 hash differently, and padding in a type would count too.
class Hasher {
 public:
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
  }
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Text(std::string_view s) { Bytes(s.data(), s.size()); }
  std::uint64_t result() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelbrant-sim-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern then holds the real path. On failure the empty
  // result keeps the destructor from removing anything.
  if (!mkdtemp(pattern.data())) {
    eng::LogWrite("sim: could not make a temporary save folder");
    return {};
  }
  return pattern;
}

}  // namespace

// The delegated constructor clears ownsFolder_, so it is set again afterwards.
Sim::Sim(std::uint64_t seed) : Sim(seed, MakeTempFolder()) { ownsFolder_ = true; }

Sim::Sim(std::uint64_t seed, std::string saveFolder) : saveFolder_(std::move(saveFolder)), ownsFolder_(false) {
  // Set before the world exists, so lines logged while it is being built are caught.
  previousSink_ = eng::SetLogSink([this](std::string_view line) { logLines_.emplace_back(line); });
  eng::WorldOptions options;
  options.seed = seed;
  options.saveFolder = saveFolder_;
  world_ = std::make_unique<eng::World>(backend_, options);
  eng::SetCurrentWorld(world_.get());
}

Sim::~Sim() {
  // The world goes first, while the log sink and its folder are still in place.
  world_.reset();
  eng::SetLogSink(std::move(previousSink_));
  std::error_code ignored;
  if (ownsFolder_ && !saveFolder_.empty()) std::filesystem::remove_all(saveFolder_, ignored);
}

void Sim::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step();
}

eng::SpriteId Sim::AddBoxSprite(const std::string& name, float left, float top, float right, float bottom,
                               int frames) {
  eng::SpriteInfo info;
  info.name = name;
  info.frames = frames;
  // The casts drop fractions: left -8 and right 8.5 give width 16 and xorigin 8, while the mask
  // keeps 8.5.
  info.width = static_cast<int>(right - left);
  info.height = static_cast<int>(bottom - top);
  info.xorigin = static_cast<int>(-left);
  info.yorigin = static_cast<int>(-top);
  info.mask.kind = eng::Mask::Kind::Box;
  info.mask.left = left, info.mask.top = top, info.mask.right = right, info.mask.bottom = bottom;
  return world_->sprites().Add(info);
}

eng::SpriteId Sim::AddCircleSprite(const std::string& name, float radius) {
  eng::SpriteInfo info;
  info.name = name;
  info.width = info.height = static_cast<int>(2 * radius);
  info.xorigin = info.yorigin = static_cast<int>(radius);
  info.mask.kind = eng::Mask::Kind::Circle;
  info.mask.radius = radius;
  return world_->sprites().Add(info);
}

void Sim::Hold(int key, int frames) {
  Press(key);
  backend_.script().After(frames + 1, [key](eng::HeadlessInput& in) { in.ReleaseKey(key); });
}

bool Sim::Logged(const std::string& part) const {
  for (const auto& line : logLines_)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

std::uint64_t Sim::StateHash() const {
  Hasher h;
  // Type names vary by compiler, so compare hashes from the same build only.
  world_->ForEachStored([this, &h](const eng::Instance& i) {
    h.Text(typeid(i).name());
    h.Value(i.Id());
    for (double v : {i.x, i.y, i.xprevious, i.yprevious, i.xstart, i.ystart, i.speed, i.direction, i.frame,
                     i.frameSpeed, i.xscale, i.yscale, i.angle, i.alpha, i.depth}) {
      h.Value(v);
    }
    h.Value(i.sprite);
    h.Value(i.mask);
    h.Value(i.blend.r), h.Value(i.blend.g), h.Value(i.blend.b);
    h.Value(i.visible), h.Value(i.persistent), h.Value(i.Active());
    h.Value(i.timer);
    if (ownFieldsHash_) h.Value(ownFieldsHash_(i));
  });
  // Catches runs that look alike but have drawn different amounts of randomness.
  for (std::uint64_t word : world_->random().state()) h.Value(word);
  if (globalsHash_) h.Value(globalsHash_());
  return h.result();
}

}  // namespace sim
