#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace eng {
class Instance;
}

// A running hash of game state (64-bit FNV-1a), so a determinism check sees two runs part.
class StateHasher {
 public:
  void Bytes(const void* data, std::size_t n);
  template <class T>
  void Value(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>, "hash the fields of a record one by one");
    Bytes(&v, sizeof v);
  }
  void Text(std::string_view s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  std::uint64_t result() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// A kind with fields of its own (hit points, act, kills ...) folds them in here; the engine's
// built-in fields are hashed for every instance already.
class HashedState {
 public:
  virtual ~HashedState() = default;
  virtual void HashState(StateHasher& h) const = 0;
};

// The own fields of `inst` when its kind has any; 0 otherwise.
std::uint64_t KindStateHash(const eng::Instance& inst);
// The globals that a fight changes.
std::uint64_t GlobalsStateHash();
