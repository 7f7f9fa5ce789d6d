#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class BufferKind { Fixed, Growing };
enum class SeekFrom { Start, Current, End };

// A little-endian byte buffer with a read/write position. Nothing here can touch memory
// outside the buffer: a read past the end gives 0 (or ""), a write past a fixed size writes
// nothing, a seek outside fails; each such failure leaves the position where it was and
// sets the error flag, which stays set until ClearError so a whole message can be checked once.
class Buffer {
 public:
  // A growing buffer starts at `size` bytes and grows as writes run past its end.
  explicit Buffer(std::size_t size, BufferKind kind = BufferKind::Growing);
  // A fixed buffer holding these bytes, positioned at the start (for received data).
  static Buffer FromBytes(std::span<const std::uint8_t> bytes);

  bool WriteU8(std::uint8_t value) { return WriteLittle(value, 1); }
  bool WriteS8(std::int8_t value) { return WriteLittle(static_cast<std::uint8_t>(value), 1); }
  bool WriteU16(std::uint16_t value) { return WriteLittle(value, 2); }
  bool WriteS16(std::int16_t value) { return WriteLittle(static_cast<std::uint16_t>(value), 2); }
  bool WriteU32(std::uint32_t value) { return WriteLittle(value, 4); }
  bool WriteS32(std::int32_t value) { return WriteLittle(static_cast<std::uint32_t>(value), 4); }
  bool WriteU64(std::uint64_t value) { return WriteLittle(value, 8); }
  bool WriteF32(float value);
  bool WriteF64(double value);
  // The bytes and a terminating zero. A text holding a zero byte is refused (it could not
  // be read back whole).
  bool WriteString(std::string_view text);
  bool WriteBytes(std::span<const std::uint8_t> bytes);

  std::uint8_t ReadU8() { return static_cast<std::uint8_t>(ReadLittle(1)); }
  std::int8_t ReadS8() { return static_cast<std::int8_t>(ReadLittle(1)); }
  std::uint16_t ReadU16() { return static_cast<std::uint16_t>(ReadLittle(2)); }
  std::int16_t ReadS16() { return static_cast<std::int16_t>(ReadLittle(2)); }
  std::uint32_t ReadU32() { return static_cast<std::uint32_t>(ReadLittle(4)); }
  std::int32_t ReadS32() { return static_cast<std::int32_t>(ReadLittle(4)); }
  std::uint64_t ReadU64() { return ReadLittle(8); }
  float ReadF32();
  double ReadF64();
  // Up to the next zero byte, which is consumed; "" and the error flag when there is none.
  std::string ReadString();

  bool Seek(SeekFrom from, std::int64_t offset);
  std::size_t Tell() const { return position_; }
  std::size_t Size() const { return bytes_.size(); }
  BufferKind Kind() const { return kind_; }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  // The bytes before the position: what has been written so far.
  std::span<const std::uint8_t> Written() const { return std::span(bytes_).first(position_); }

  bool Failed() const { return failed_; }
  void ClearError() { failed_ = false; }

 private:
  bool WriteLittle(std::uint64_t value, std::size_t width);
  std::uint64_t ReadLittle(std::size_t width);
  // True when `width` more bytes fit at the position (growing the buffer if it may).
  bool Reserve(std::size_t width);
  bool Fail();

  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
  BufferKind kind_;
  bool failed_ = false;
};

}  // namespace eng
