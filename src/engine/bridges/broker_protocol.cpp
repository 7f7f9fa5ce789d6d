/*
 * Turns messages into length-prefixed bytes and back for the two ends of a connection. The Say
 * functions build a message and Encode lays it out; at the other end Stream gathers what arrives,
 * cuts it at the lengths and gives each piece to Decode. Encode and Decode must agree on each
 * operation's fields and their order, so a layout change has to be made in both.
 */
#include "engine/bridges/broker_protocol.h"

#include <algorithm>

#include "engine/services/buffer.h"

namespace eng::broker {
namespace {

constexpr std::size_t kLengthBytes = 4;

}  // namespace

Message Say(Op op, SteamId id) {
  Message m;
  m.op = op;
  m.id = id;
  return m;
}

Message SayResult(Op op, SteamId lobby, bool success) {
  Message m = Say(op, lobby);
  m.success = success;
  return m;
}

Message SayText(Op op, SteamId id, std::string text) {
  Message m = Say(op, id);
  m.text = std::move(text);
  return m;
}

Message SayBytes(Op op, SteamId id, std::vector<std::uint8_t> bytes) {
  Message m = Say(op, id);
  m.bytes = std::move(bytes);
  return m;
}

std::vector<std::uint8_t> Encode(const Message& m) {
  Buffer out(64);
  // Holds the place of the length, which is filled in once the size is known.
  out.WriteU32(0);
  out.WriteU8(static_cast<std::uint8_t>(m.op));
  switch (m.op) {
    case Op::Hello:
      out.WriteU64(m.id);
      out.WriteU64(m.other);
      if (m.text.size() > kMaxPersonaBytes || !out.WriteString(m.text)) return {};
      break;
    // Clamping keeps the count within its one byte and above the 0 that Decode rejects.
    case Op::Create: out.WriteU8(static_cast<std::uint8_t>(std::clamp(m.count, 1, kMaxMembers))); break;
    case Op::Join:
    case Op::JoinRequested: out.WriteU64(m.id); break;
    case Op::Leave: break;
    case Op::Send:
    case Op::Packet:
      out.WriteU64(m.id);
      out.WriteBytes(m.bytes);
      break;
    case Op::Created:
    case Op::Joined:
      out.WriteU8(m.success ? 1 : 0);
      out.WriteU64(m.id);
      break;
    case Op::Members:
      if (m.members.size() > static_cast<std::size_t>(kMaxMembers)) return {};
      out.WriteU64(m.id);
      out.WriteU64(m.other);
      out.WriteU8(static_cast<std::uint8_t>(m.members.size()));
      for (SteamId member : m.members) out.WriteU64(member);
      break;
    case Op::Persona:
      out.WriteU64(m.id);
      if (m.text.size() > kMaxPersonaBytes || !out.WriteString(m.text)) return {};
      break;
  }
  // Taken before seeking back, since Tell follows the position.
  const std::size_t size = out.Tell();
  if (out.Failed() || size - kLengthBytes > kMaxMessageBytes) return {};
  out.Seek(SeekFrom::Start, 0);
  out.WriteU32(static_cast<std::uint32_t>(size - kLengthBytes));
  const auto bytes = out.Bytes().first(size);
  return {bytes.begin(), bytes.end()};
}

std::optional<Message> Decode(std::span<const std::uint8_t> payload) {
  if (payload.empty()) return std::nullopt;
  Buffer in = Buffer::FromBytes(payload);
  Message m;
  m.op = static_cast<Op>(in.ReadU8());
  switch (m.op) {
    case Op::Hello:
      m.id = in.ReadU64();
      m.other = in.ReadU64();
      m.text = in.ReadString();
      if (m.text.size() > kMaxPersonaBytes) return std::nullopt;
      break;
    case Op::Create:
      m.count = in.ReadU8();
      if (m.count < 1) return std::nullopt;
      break;
    case Op::Join:
    case Op::JoinRequested: m.id = in.ReadU64(); break;
    case Op::Leave: break;
    case Op::Send:
    case Op::Packet:
      m.id = in.ReadU64();
      // The packet runs to the end of the payload and returns early, past the final check, so a
      // cut id has to be caught here.
      if (in.Failed()) return std::nullopt;
      m.bytes.assign(payload.begin() + static_cast<std::ptrdiff_t>(in.Tell()), payload.end());
      return m;
    case Op::Created:
    case Op::Joined:
      m.success = in.ReadU8() != 0;
      m.id = in.ReadU64();
      break;
    case Op::Members: {
      m.id = in.ReadU64();
      m.other = in.ReadU64();
      const int count = in.ReadU8();
      // A cut list stops at the first failed read instead of running to the claimed count.
      for (int i = 0; i < count && !in.Failed(); ++i) m.members.push_back(in.ReadU64());
      break;
    }
    case Op::Persona:
      m.id = in.ReadU64();
      m.text = in.ReadString();
      if (m.text.size() > kMaxPersonaBytes) return std::nullopt;
      break;
    default: return std::nullopt;
  }
  if (in.Failed() || in.Tell() != payload.size()) return std::nullopt;
  return m;
}

bool Stream::Feed(std::span<const std::uint8_t> bytes, const std::function<void(const Message&)>& onMessage) {
  if (broken_) return false;
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  std::size_t at = 0;
  while (pending_.size() - at >= kLengthBytes) {
    // Lowest byte first: 9, 1, 0, 0 is 9 + 256 = 265.
    const std::size_t length = static_cast<std::size_t>(pending_[at]) | (static_cast<std::size_t>(pending_[at + 1]) << 8) |
                               (static_cast<std::size_t>(pending_[at + 2]) << 16) |
                               (static_cast<std::size_t>(pending_[at + 3]) << 24);
    // Even the shortest message has its operation byte, so 0 is invalid. The upper limit stops a
    // bad length from making pending_ grow while waiting for it.
    if (length == 0 || length > kMaxMessageBytes) {
      broken_ = true;
      break;
    }
    // The rest has not arrived yet; the part stays in pending_ for the next call.
    if (pending_.size() - at - kLengthBytes < length) break;
    const auto message = Decode(std::span(pending_).subspan(at + kLengthBytes, length));
    if (!message) {
      broken_ = true;
      break;
    }
    at += kLengthBytes + length;
    // The handler must not feed this same stream: handled bytes stay in pending_ until the loop
    // ends and would be delivered again.
    onMessage(*message);
  }
  // Erasing once after the loop moves the unfinished tail a single time, however many messages
  // came.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
  if (broken_) pending_.clear();
  return !broken_;
}

}  // namespace eng::broker
