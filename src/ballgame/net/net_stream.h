#pragma once
// Frames cut back out of a TCP stream, whose deliveries split and join them as they please.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

class NetStream {
 public:
  static constexpr std::size_t kLimit = 512;  // the largest frame either side sends

  // Takes received bytes and hands on each frame they complete. False once a frame's length is
  // under 3 or over the limit: the stream can no longer be followed, and the connection closes.
  bool Feed(std::span<const std::uint8_t> bytes, const std::function<void(std::span<const std::uint8_t>)>& onFrame);

 private:
  std::array<std::uint8_t, kLimit> frame_{};
  std::size_t have_ = 0;
  bool broken_ = false;
};
