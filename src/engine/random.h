#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace eng {

// The world's one random generator: xoshiro256** seeded through splitmix64, with our own
// mappings to ranges, so a seed gives the same numbers on every platform and compiler.
class RandomGenerator {
 public:
  using State = std::array<std::uint64_t, 4>;

  explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t Next();

  double Random(double n);                    // real in [0, n) (or (n, 0] for negative n)
  std::int64_t IRandom(std::int64_t n);       // whole 0..n inclusive (n..0 for negative n)
  double RandomRange(double a, double b);     // real between a and b
  std::int64_t IRandomRange(std::int64_t a, std::int64_t b);  // whole between a and b inclusive
  template <class T>
  T Choose(std::initializer_list<T> options) {
    if (options.size() == 0) return T{};  // nothing to pick from
    return options.begin()[IRandom(static_cast<std::int64_t>(options.size()) - 1)];
  }

  const State& state() const { return s_; }

 private:
  State s_{};
};

}  // namespace eng
