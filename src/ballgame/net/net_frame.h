#pragma once
// Network frames of the online ball game: a u16 length (itself included), then messages, each a
// u8 id and its fields, all little-endian. Writing never passes the buffer and never allocates.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class NetMessage : std::uint8_t {
  Greeting = 2,
  PlayerList = 3,
  Position = 4,
  Action = 5,
  Poke = 6,
  Outfit = 7,
  Input = 8,
  Ball = 9,
  Setup = 10,
};

inline constexpr std::size_t kNetLengthBytes = 2;
inline constexpr std::size_t kNetSmallestFrame = 3;  // the length and one message id
inline constexpr std::size_t kNetStringLimit = 32;   // bytes of a text, its closing 0 not counted
inline constexpr int kGreetingCode = 2;

// The ball settings a setup message carries, in its order.
struct NetSetup {
  float ballGrav = 0, ballSize = 0;
  int maxHits = 0, maxSpeed = 0, maxScore = 0, balls = 0, playerHp = 0, buttons = 0;
};

// A network object's send buffer and the state of its open frame.
struct NetFrame {
  std::span<std::uint8_t> buffer;
  std::size_t position = 0;  // where the next byte goes
  bool bufferOpen = false;
  int msgCount = 0;
  std::size_t bufferLen = 0;  // length of the last frame sent
};

// A send buffer that lives as long as its network object.
template <std::size_t Size>
struct NetFrameBuffer {
  std::array<std::uint8_t, Size> bytes{};
  NetFrame frame{bytes};
};

// Opens a frame when none is open (the length to be filled in at sending), and counts a message.
void NetFrameStart(NetFrame& frame);
// Writes the frame's length and closes it; the bytes to send. The write position stays at the
// end, so sending again gives the same bytes to the next recipient.
std::span<const std::uint8_t> NetFrameSend(NetFrame& frame);

// The writers: each queues one message into the open frame, opening it first. A message that
// does not fit what is left of the buffer, or whose text is too long, is not written (false).
// Numbers are rounded and held to their field's range.
bool BufferGreeting(NetFrame& frame, int code, int slot, std::string_view outfit);
bool BufferAction(NetFrame& frame, int action, int code, int value = 0);
bool BufferPoke(NetFrame& frame);
bool BufferInput(NetFrame& frame, int actionCode);
bool BufferBallPosition(NetFrame& frame, int index, double x, double y, double direction, double speed);
bool BufferBallModeSetup(NetFrame& frame, const NetSetup& setup, std::string_view level);
// The raw-socket messages: from a client to the server without a client id, from the server to
// clients with the sender's in front.
bool BufferPosition(NetFrame& frame, double x, double y, double dir, double hSpeed, double vSpeed,
                    std::optional<std::uint64_t> clientId = std::nullopt);
bool BufferOutfit(NetFrame& frame, std::string_view kind, std::optional<std::uint64_t> clientId = std::nullopt);
// The player list opens its own frame: the receiver's id, then each client's id and kind.
struct NetPlayerEntry {
  std::uint64_t id;
  std::string_view kind;
};
bool BufferPlayerList(NetFrame& frame, std::uint64_t receiverId, std::span<const NetPlayerEntry> players);
