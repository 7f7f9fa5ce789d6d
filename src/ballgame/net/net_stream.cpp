/*
 * Rebuilds whole frames from a byte stream that may split or join them: `have_` bytes of the
 * current frame wait in `frame_` between calls, and once a bad length sets `broken_`, further
 * input is ignored.
 */
#include "ballgame/net/net_stream.h"

#include <algorithm>

#include "ballgame/net/net_frame.h"

bool NetStream::Feed(std::span<const std::uint8_t> bytes,
                     const std::function<void(std::span<const std::uint8_t>)>& onFrame) {
  while (!broken_ && !bytes.empty()) {
    const std::size_t wanted = have_ < kNetLengthBytes ? kNetLengthBytes : (frame_[0] | (frame_[1] << 8));
    const std::size_t take = std::min(wanted - have_, bytes.size());
    std::copy_n(bytes.begin(), take, frame_.begin() + static_cast<std::ptrdiff_t>(have_));
    have_ += take;
    bytes = bytes.subspan(take);
    if (have_ == kNetLengthBytes) {
      const std::size_t length = frame_[0] | (frame_[1] << 8);
      // A length of 2 let through would leave nothing to take and loop forever.
      broken_ = length < kNetSmallestFrame || length > kLimit;
    } else if (have_ == wanted) {
      onFrame(std::span(frame_).first(wanted));
      have_ = 0;
    }
  }
  return !broken_;
}
