/*
 * Stores and reads numbers, strings and raw bytes at one shared position. Number calls go through
 * WriteLittle and ReadLittle, writes ask Reserve for room first, and failures pass through Fail,
 * which sets the lasting error flag. The position never passes the end of the bytes, and the
 * bounds checks here depend on that.
 */
#include "engine/services/buffer.h"

#include <bit>
#include <cstring>

namespace eng {

Buffer::Buffer(std::size_t size, BufferKind kind) : bytes_(size), kind_(kind) {}

Buffer Buffer::FromBytes(std::span<const std::uint8_t> bytes) {
  Buffer buffer(bytes.size(), BufferKind::Fixed);
  if (!bytes.empty()) std::memcpy(buffer.bytes_.data(), bytes.data(), bytes.size());
  return buffer;
}

bool Buffer::Fail() {
  failed_ = true;
  return false;
}

bool Buffer::Reserve(std::size_t width) {
  // Subtracting cannot wrap because the position is at most the size, whereas adding a huge width
  // to the position could.
  if (width <= bytes_.size() - position_) return true;
  if (kind_ == BufferKind::Fixed) return false;
  // Grows to exactly the end of this write. The storage may move, so spans taken earlier from
  // Bytes() or Written() must not be used afterwards.
  bytes_.resize(position_ + width);
  return true;
}

bool Buffer::WriteLittle(std::uint64_t value, std::size_t width) {
  if (!Reserve(width)) return Fail();
  // Lowest byte first, whatever the machine's own order: 0x1234 in two bytes is stored as 0x34,
  // 0x12.
  for (std::size_t i = 0; i < width; ++i) bytes_[position_ + i] = static_cast<std::uint8_t>(value >> (8 * i));
  position_ += width;
  return true;
}

std::uint64_t Buffer::ReadLittle(std::size_t width) {
  if (width > bytes_.size() - position_) {
    Fail();
    return 0;
  }
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
  position_ += width;
  return value;
}

// Floats travel as their bit patterns, so they share the integer byte order and come back bit for
// bit: 1.0f is 0x3F800000, stored as 00 00 80 3F.
bool Buffer::WriteF32(float value) { return WriteLittle(std::bit_cast<std::uint32_t>(value), 4); }
bool Buffer::WriteF64(double value) { return WriteLittle(std::bit_cast<std::uint64_t>(value), 8); }
float Buffer::ReadF32() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittle(4))); }
double Buffer::ReadF64() { return std::bit_cast<double>(ReadLittle(8)); }

bool Buffer::WriteBytes(std::span<const std::uint8_t> bytes) {
  if (!Reserve(bytes.size())) return Fail();
  if (!bytes.empty()) std::memcpy(bytes_.data() + position_, bytes.data(), bytes.size());
  position_ += bytes.size();
  return true;
}

bool Buffer::WriteString(std::string_view text) {
  // The zero-byte test comes before Reserve, so a refused text does not grow the buffer. The extra
  // byte is for the terminator.
  if (text.find('\0') != std::string_view::npos || !Reserve(text.size() + 1)) return Fail();
  if (!text.empty()) std::memcpy(bytes_.data() + position_, text.data(), text.size());
  bytes_[position_ + text.size()] = 0;
  position_ += text.size() + 1;
  return true;
}

std::string Buffer::ReadString() {
  const std::uint8_t* start = bytes_.data() + position_;
  const void* zero = position_ < bytes_.size() ? std::memchr(start, 0, bytes_.size() - position_) : nullptr;
  if (!zero) {
    Fail();
    return {};
  }
  std::size_t length = static_cast<const std::uint8_t*>(zero) - start;
  std::string text(reinterpret_cast<const char*>(start), length);
  position_ += length + 1;
  return text;
}

bool Buffer::Seek(SeekFrom from, std::int64_t offset) {
  std::int64_t base = from == SeekFrom::Start ? 0
                      : from == SeekFrom::Current ? static_cast<std::int64_t>(position_)
                                                  : static_cast<std::int64_t>(bytes_.size());
  // Compare before adding so a huge offset cannot overflow.
  if (offset < -base || offset > static_cast<std::int64_t>(bytes_.size()) - base) return Fail();
  // The end itself is a valid position, where a growing buffer can append. In a 10-byte buffer, -3
  // from End gives 7, and 0 from End gives 10.
  position_ = static_cast<std::size_t>(base + offset);
  return true;
}

}  // namespace eng
