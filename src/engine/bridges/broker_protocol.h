#pragma once
// What the local Steam stand-in and its broker say to each other over loopback TCP: each
// message is a u32 length (of what follows) and then a u8 operation and its fields, all
// little-endian. Both ends read only what they check.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bridges/steam_types.h"

namespace eng::broker {

enum class Op : std::uint8_t {
  // stand-in to broker
  Hello = 1,   // u64 user, u64 inviter (0 none), persona text
  Create = 2,  // u8 most members
  Join = 3,    // u64 lobby
  Leave = 4,
  Send = 5,  // u64 recipient, the packet's bytes
  // broker to stand-in
  Created = 10,        // u8 success, u64 lobby
  Joined = 11,         // u8 success, u64 lobby
  Members = 12,        // u64 lobby, u64 owner, u8 count, count x u64 (join order)
  Packet = 13,         // u64 sender, the packet's bytes
  Persona = 14,        // u64 user, persona text
  JoinRequested = 15,  // u64 lobby
};

inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
inline constexpr std::size_t kMaxPersonaBytes = 64;
inline constexpr int kMaxMembers = 250;

// One message, decoded. Fields that the operation does not carry stay 0 or empty.
struct Message {
  Op op = Op::Leave;
  SteamId id = 0;      // user, lobby, recipient or sender
  SteamId other = 0;   // inviter or owner
  bool success = false;
  int count = 0;       // most members
  std::string text;    // persona
  std::vector<SteamId> members;
  std::vector<std::uint8_t> bytes;  // a packet
};

// Messages as the two ends build them.
Message Say(Op op, SteamId id = 0);
Message SayResult(Op op, SteamId lobby, bool success);
Message SayText(Op op, SteamId id, std::string text);
Message SayBytes(Op op, SteamId id, std::vector<std::uint8_t> bytes);

// The bytes of a message with its length in front; empty when it cannot be sent (too long).
std::vector<std::uint8_t> Encode(const Message& message);
// A message's bytes without the length; nullopt for an unknown operation, a cut or overlong
// field, or bytes left over.
std::optional<Message> Decode(std::span<const std::uint8_t> payload);

// Messages cut back out of a TCP stream.
class Stream {
 public:
  // Hands on each whole message; false once a length is over the limit or a message does not
  // decode: the connection can no longer be followed and closes.
  bool Feed(std::span<const std::uint8_t> bytes, const std::function<void(const Message&)>& onMessage);

 private:
  std::vector<std::uint8_t> pending_;
  bool broken_ = false;
};

}  // namespace eng::broker
