/*
 * Turns one received frame into calls on a `NetMessageSink`. `NetFrameRead` checks the length,
 * then loops: it takes an id and passes it to `ReadMessage`, which pulls the fields through a
 * shared `FieldReader` and calls the sink if the message passes its checks. The reader's position
 * and `cut_` flag carry over from one message to the next, so a case that reads too few or too
 * many bytes would garble what follows. Sink calls happen during the loop and are not undone when
 * a later message fails.
 */
#include "ballgame/net/net_reader.h"

#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "ballgame/ball_settings.h"
#include "core/debug/debug_log.h"
#include "core/ids.h"

namespace {

constexpr int kFirstInputCode = 37, kLastInputCode = 40;  // left, up, right, down

// Fields read in order from one frame; any read past the frame's end marks it cut.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> frame) : frame_(frame) {}

  bool Cut() const { return cut_; }
  std::size_t Position() const { return position_; }
  bool AtEnd() const { return position_ >= frame_.size(); }

  int U8() { return static_cast<int>(Bytes(1)); }
  int S8() { return static_cast<int>(static_cast<std::int8_t>(Bytes(1))); }
  int U16() { return static_cast<int>(Bytes(2)); }
  int S16() { return static_cast<int>(static_cast<std::int16_t>(Bytes(2))); }
  std::uint64_t U64() { return Bytes(8); }
  float F32() { return std::bit_cast<float>(static_cast<std::uint32_t>(Bytes(4))); }
  // A text ends at its 0 within the limit; one that does not is a cut message.
  std::string_view Text() {
    // Looks at no more than 33 bytes, so a 32-byte text with its 0 passes and a longer one does
    // not. The returned view points into the frame's bytes and is valid only as long as they are.
    const std::size_t limit = std::min(frame_.size(), position_ + kNetStringLimit + 1);
    for (std::size_t i = position_; i < limit; ++i)
      if (frame_[i] == 0) {
        const std::string_view text(reinterpret_cast<const char*>(frame_.data()) + position_, i - position_);
        position_ = i + 1;
        return text;
      }
    cut_ = true;
    position_ = frame_.size();
    return {};
  }

 private:
  std::uint64_t Bytes(int n) {
    // The first short read sets `cut_`, and from then on number reads give 0. This lets callers
    // read all the fields of a message and test `Cut` once afterwards.
    if (cut_ || position_ + static_cast<std::size_t>(n) > frame_.size()) {
      cut_ = true;
      position_ = frame_.size();
      return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(frame_[position_++]) << (8 * i);
    return v;
  }

  std::span<const std::uint8_t> frame_;
  std::size_t position_ = 0;
  bool cut_ = false;
};

bool OneOfRow(const char* mid, double value) {
  const BallSettingRow* row = BallSettingRowById(mid);
  if (!row) return false;
  // Compared as floats because size and gravity travel as f32: 0.1 sent that way no longer equals
  // the double 0.1.
  for (double option : row->values)
    if (static_cast<float>(option) == static_cast<float>(value)) return true;
  return false;
}

// Settings the menus can make, on a level the game has.
bool SetupValid(const NetSetup& s, std::string_view level) {
  const bool hits = s.maxHits == -1 || (s.maxHits >= 1 && s.maxHits <= 127);
  const bool known = level == kLevelForest || level == kLevelCity || level == kLevelPirateShip;
  return hits && s.maxSpeed >= 1 && known && OneOfRow("maxscore", s.maxScore) && OneOfRow("balls", s.balls) &&
         OneOfRow("buttons", s.buttons) && OneOfRow("hp", s.playerHp) && OneOfRow("size", s.ballSize) &&
         OneOfRow("gravity", s.ballGrav);
}

bool Carries(NetRoute route, NetMessage id) {
  switch (id) {
    case NetMessage::Greeting:
    case NetMessage::Input:
    case NetMessage::Ball:
    case NetMessage::Setup:
      return route == NetRoute::Lobby;
    case NetMessage::Action:
      return route == NetRoute::Lobby;
    case NetMessage::Poke:
      return true;
    case NetMessage::PlayerList:
      return route == NetRoute::FromServer;
    case NetMessage::Position:
    case NetMessage::Outfit:
      return route != NetRoute::Lobby;
  }
  return false;
}

// Must cover the values of `NetMessage`; an id outside this range ends the reading of the frame.
bool Known(int id) { return (id >= 2 && id <= 10); }

// Reads one message's fields and, when whole, in range and carried by the route, hands it on.
void ReadMessage(NetMessage id, FieldReader& in, NetRoute route, NetMessageSink& sink) {
  // Apart from an action to the server, a message the route does not carry still has its fields
  // read, so that the next id is found where it begins; only the sink call is held back.
  const bool act = Carries(route, id);
  switch (id) {
    case NetMessage::Greeting: {
      const int code = in.U16(), slot = in.U16();
      const std::string_view outfit = in.Text();
      if (act && !in.Cut() && code == kGreetingCode && (slot == 0 || slot == 1)) sink.OnGreeting(slot, outfit);
      return;
    }
    case NetMessage::Action: {
      if (route == NetRoute::ToServer) return;  // a client's action to the server is its id alone
      const int action = in.U16(), code = in.U16(), value = in.U16();
      if (act && !in.Cut()) sink.OnAction(action, code, value);
      return;
    }
    case NetMessage::Poke:
      if (act) sink.OnPoke();
      return;
    case NetMessage::Input: {
      const int code = in.U16();
      if (act && !in.Cut() && code >= kFirstInputCode && code <= kLastInputCode) sink.OnInput(code);
      return;
    }
    case NetMessage::Ball: {
      // Declarators are evaluated in turn, so the reads follow the field order; as arguments of
      // one call their order would be unspecified.
      const int index = in.U8(), x = in.U16(), y = in.U16(), direction = in.S16(), speed = in.S16();
      if (act && !in.Cut()) sink.OnBall(index, x, y, direction, speed);
      return;
    }
    case NetMessage::Setup: {
      NetSetup s;
      s.ballGrav = in.F32();
      s.ballSize = in.F32();
      s.maxHits = in.S8();
      s.maxSpeed = in.U8();
      s.maxScore = in.U8();
      s.balls = in.U8();
      s.playerHp = in.U8();
      s.buttons = in.U8();
      const std::string_view level = in.Text();
      if (act && !in.Cut() && SetupValid(s, level)) sink.OnSetup(s, level);
      return;
    }
    case NetMessage::PlayerList: {
      const std::uint64_t me = in.U64();
      const int count = in.U8();
      // A u8 count cannot exceed 255, so the array holds any list. The kinds are views into the
      // frame, so a sink that keeps them must copy the text.
      std::array<NetPlayerEntry, 255> players;
      for (int i = 0; i < count && !in.Cut(); ++i) {
        players[static_cast<std::size_t>(i)].id = in.U64();
        players[static_cast<std::size_t>(i)].kind = in.Text();
      }
      if (act && !in.Cut()) sink.OnPlayerList(me, std::span(players).first(static_cast<std::size_t>(count)));
      return;
    }
    case NetMessage::Position: {
      // Only server frames put an id in front; on another route, reading eight bytes here would
      // swallow the coordinates.
      const std::uint64_t sender = route == NetRoute::FromServer ? in.U64() : 0;
      const int x = in.U16(), y = in.U16(), dir = in.S8(), h = in.S8(), v = in.S8();
      if (act && !in.Cut()) sink.OnPosition(sender, x, y, dir, h, v);
      return;
    }
    case NetMessage::Outfit: {
      const std::uint64_t sender = route == NetRoute::FromServer ? in.U64() : 0;
      const std::string_view kind = in.Text();
      if (act && !in.Cut()) sink.OnOutfit(sender, kind);
      return;
    }
  }
}

}  // namespace

NetRead NetFrameRead(std::span<const std::uint8_t> bytes, std::size_t bufferSize, NetRoute route, NetMessageSink& sink) {
  const std::size_t length = bytes.size() >= kNetLengthBytes ? (bytes[0] | (bytes[1] << 8)) : 0;
  if (length < kNetSmallestFrame || length != bytes.size() || length > bufferSize) {
    LogText("Refused a network frame: length " + std::to_string(length) + ", " + std::to_string(bytes.size()) +
            " bytes received");
    return NetRead::Refused;
  }
  FieldReader in(bytes);
  in.U16();
  while (!in.AtEnd()) {
    const int id = in.U8();
    // The size of an unknown message cannot be told, so there is no way to find where the next one
    // begins.
    if (!Known(id)) {
      LogText("UNKNOWN MESSAGE: " + std::to_string(id) + " tell:" + std::to_string(in.Position()));
      return NetRead::Stopped;
    }
    ReadMessage(static_cast<NetMessage>(id), in, route, sink);
    // The bytes 5, 0, 6, 8, 37 make a lobby frame of length 5: the poke (6) is carried out, then
    // the input (8) finds one byte where its code needs two, and reading stops.
    if (in.Cut()) {
      LogText("Needs more buffer!");
      return NetRead::Stopped;
    }
  }
  return NetRead::Whole;
}
