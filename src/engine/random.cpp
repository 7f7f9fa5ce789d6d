/*
 * Turns a four-word state into 64-bit numbers and maps them to real or whole ranges; the range
 * methods all draw through Next, so the order and number of calls decide what a seed yields.
 */
#include "engine/random.h"

#include <cstdlib>

namespace eng {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  // Successive outputs differ from one another, so even seed 0 avoids the all-zero state, which
  // Next could not leave.
  for (auto& word : s_) word = SplitMix(seed);
}

std::uint64_t RandomGenerator::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double RandomGenerator::Random(double n) {
  // The top 53 bits fill a double's precision exactly, so unit stays below 1.
  const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
  return unit * n;
}

std::int64_t RandomGenerator::IRandom(std::int64_t n) {
  if (n < 0) return -IRandom(-n);
  // n = 0 gives a span of 1 and a result of 0, yet still uses up a number.
  const std::uint64_t span = static_cast<std::uint64_t>(n) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r = Next();
  while (r >= limit) r = Next();
  return static_cast<std::int64_t>(r % span);
}

double RandomGenerator::RandomRange(double a, double b) { return a + Random(b - a); }

std::int64_t RandomGenerator::IRandomRange(std::int64_t a, std::int64_t b) {
  return a < b ? a + IRandom(b - a) : b + IRandom(a - b);
}

}  // namespace eng
