/*
 * Packs match messages into a fixed byte buffer as one length-prefixed frame. Each `Buffer...`
 * function makes a `MessageWriter`, which remembers the frame's state, opens the frame through
 * `NetFrameStart` if needed, appends the id and fields, and in `Done` either keeps the message or
 * rolls the frame back. `NetFrameSend` then fills in the length and closes the frame, so the next
 * message starts a new one at byte 2. Messages carry no field tags, so order and widths here must
 * match `ReadMessage`.
 */
#include "ballgame/net/net_frame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// One message written at the end of the open frame, or, when it does not fit, not at all.
class MessageWriter {
 public:
  MessageWriter(NetFrame& frame, NetMessage id)
      : frame_(frame), from_(frame.position), wasOpen_(frame.bufferOpen), count_(frame.msgCount) {
    // Refused before `NetFrameStart`, so a buffer without room for the length and one id never
    // gets an open frame.
    if (frame_.buffer.size() < kNetSmallestFrame) {
      ok_ = false;
      return;
    }
    NetFrameStart(frame_);
    U8(static_cast<double>(id));
  }

  void U8(double v) { Whole(v, 0, 255, 1); }
  void S8(double v) { Whole(v, -128, 127, 1); }
  void U16(double v) { Whole(v, 0, 65535, 2); }
  void S16(double v) { Whole(v, -32768, 32767, 2); }
  void U64(std::uint64_t v) { Bytes(v, 8); }
  void F32(float v) { Bytes(std::bit_cast<std::uint32_t>(v), 4); }
  void Text(std::string_view text) {
    // An embedded 0 would end the text early for the reader, which would then take the remaining
    // bytes for further fields or messages.
    if (text.size() > kNetStringLimit || text.find('\0') != std::string_view::npos) ok_ = false;
    if (!Room(text.size() + 1)) return;
    std::copy(text.begin(), text.end(), frame_.buffer.begin() + static_cast<std::ptrdiff_t>(frame_.position));
    frame_.position += text.size();
    frame_.buffer[frame_.position++] = 0;
  }

  // Whether the message went in; if not, the frame is as it was before it.
  bool Done() {
    if (!ok_) {
      frame_.position = from_;
      frame_.bufferOpen = wasOpen_;
      frame_.msgCount = count_;
    }
    return ok_;
  }

 private:
  bool Room(std::size_t n) {
    // Once a field fails, `ok_` stays false and later fields are skipped, even ones that would
    // fit. In a 128-byte buffer twelve 10-byte ball messages end at 122; a thirteenth would need
    // 132 and is dropped whole.
    ok_ = ok_ && frame_.position + n <= frame_.buffer.size();
    return ok_;
  }
  // Rounded and held to the field; what is no number at all goes as 0.
  void Whole(double v, double low, double high, int bytes) {
    // Halves round away from zero, and 70000 in a u16 field becomes 65535. The cast through a
    // signed integer keeps negatives in two's complement: -1 in an s8 field is sent as 255 and
    // read back as -1.
    const double held = std::isfinite(v) ? std::clamp(std::round(v), low, high) : 0.0;
    Bytes(static_cast<std::uint64_t>(static_cast<std::int64_t>(held)), bytes);
  }
  void Bytes(std::uint64_t v, int n) {
    if (!Room(static_cast<std::size_t>(n))) return;
    for (int i = 0; i < n; ++i) frame_.buffer[frame_.position++] = static_cast<std::uint8_t>(v >> (8 * i));
  }

  NetFrame& frame_;
  std::size_t from_;
  bool wasOpen_;
  int count_;
  bool ok_ = true;
};

}  // namespace

void NetFrameStart(NetFrame& frame) {
  if (!frame.bufferOpen) {
    frame.position = kNetLengthBytes;
    frame.bufferOpen = true;
    frame.msgCount = 1;
    return;
  }
  ++frame.msgCount;
}

std::span<const std::uint8_t> NetFrameSend(NetFrame& frame) {
  frame.bufferLen = frame.position;
  if (frame.buffer.size() >= kNetLengthBytes) {
    frame.buffer[0] = static_cast<std::uint8_t>(frame.bufferLen);
    frame.buffer[1] = static_cast<std::uint8_t>(frame.bufferLen >> 8);
  }
  frame.msgCount = 0;
  frame.bufferOpen = false;
  return frame.buffer.first(frame.bufferLen);
}

bool BufferGreeting(NetFrame& frame, int code, int slot, std::string_view outfit) {
  MessageWriter w(frame, NetMessage::Greeting);
  w.U16(code);
  w.U16(slot);
  w.Text(outfit);
  return w.Done();
}

bool BufferAction(NetFrame& frame, int action, int code, int value) {
  MessageWriter w(frame, NetMessage::Action);
  w.U16(action);
  w.U16(code);
  w.U16(value);
  return w.Done();
}

bool BufferPoke(NetFrame& frame) { return MessageWriter(frame, NetMessage::Poke).Done(); }

bool BufferInput(NetFrame& frame, int actionCode) {
  MessageWriter w(frame, NetMessage::Input);
  w.U16(actionCode);
  return w.Done();
}

bool BufferBallPosition(NetFrame& frame, int index, double x, double y, double direction, double speed) {
  MessageWriter w(frame, NetMessage::Ball);
  w.U8(index);
  w.U16(x);
  w.U16(y);
  w.S16(direction);
  w.S16(speed);
  return w.Done();
}

bool BufferBallModeSetup(NetFrame& frame, const NetSetup& setup, std::string_view level) {
  MessageWriter w(frame, NetMessage::Setup);
  w.F32(setup.ballGrav);
  w.F32(setup.ballSize);
  // Signed, because the reader accepts -1 here.
  w.S8(setup.maxHits);
  for (int v : {setup.maxSpeed, setup.maxScore, setup.balls, setup.playerHp, setup.buttons}) w.U8(v);
  w.Text(level);
  return w.Done();
}

bool BufferPosition(NetFrame& frame, double x, double y, double dir, double hSpeed, double vSpeed,
                    std::optional<std::uint64_t> clientId) {
  MessageWriter w(frame, NetMessage::Position);
  // Nothing in the message says whether an id is present; the reader goes by the route, so an id
  // belongs only in frames from the server to a client.
  if (clientId) w.U64(*clientId);
  w.U16(x);
  w.U16(y);
  w.S8(dir);
  w.S8(hSpeed);
  w.S8(vSpeed);
  return w.Done();
}

bool BufferOutfit(NetFrame& frame, std::string_view kind, std::optional<std::uint64_t> clientId) {
  MessageWriter w(frame, NetMessage::Outfit);
  if (clientId) w.U64(*clientId);
  w.Text(kind);
  return w.Done();
}

bool BufferPlayerList(NetFrame& frame, std::uint64_t receiverId, std::span<const NetPlayerEntry> players) {
  // Tested before the writer exists: the u8 count would be held at 255 while more entries
  // followed, and the reader would take the surplus for messages.
  if (players.size() > std::numeric_limits<std::uint8_t>::max()) return false;
  MessageWriter w(frame, NetMessage::PlayerList);
  w.U64(receiverId);
  w.U8(static_cast<double>(players.size()));
  for (const NetPlayerEntry& p : players) {
    w.U64(p.id);
    w.Text(p.kind);
  }
  return w.Done();
}
