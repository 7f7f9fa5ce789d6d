/*
 * Exercises a byte buffer with one cursor shared by reads and writes, so written data is read back
 * after a Seek to the start. A failed access returns zero, false or an empty string, leaves cursor
 * and contents alone and sets an error flag that lasts until ClearError. The tests cover the byte
 * layout, access at the edges, growing against fixed size, and seeking.
 */
#include "engine/services/buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

TEST(Buffer, EveryTypeRoundTripsLittleEndian) {
  // Starts with no room at all, so the writes below succeed just because a buffer of the default
  // kind grows.
  eng::Buffer buffer(0);
  buffer.WriteU8(0xAB);
  buffer.WriteS8(-5);
  buffer.WriteU16(0x1234);
  buffer.WriteS16(-30000);
  buffer.WriteU32(0xDEADBEEF);
  buffer.WriteS32(std::numeric_limits<std::int32_t>::min());
  buffer.WriteU64(0x0102030405060708ull);
  buffer.WriteF32(1.5f);
  buffer.WriteF64(-0.1);
  buffer.WriteString("héllo");
  buffer.WriteString("");
  ASSERT_FALSE(buffer.Failed());
  // The first text takes 7 bytes: five letters, of which é needs two bytes in UTF-8, and the
  // closing zero. The empty text is its zero alone. The sum is 42.
  EXPECT_EQ(buffer.Size(), 1 + 1 + 2 + 2 + 4 + 4 + 8 + 4 + 8 + 7 + 1u);

  auto bytes = buffer.Bytes();
  EXPECT_EQ(bytes[2], 0x34);  // low byte first
  EXPECT_EQ(bytes[3], 0x12);
  // The U32 starts at 1 + 1 + 2 + 2 = 6 and the U64 at 6 + 4 + 4 = 14; each has its lowest byte
  // there.
  EXPECT_EQ(bytes[6], 0xEF);
  EXPECT_EQ(bytes[14], 0x08);

  ASSERT_TRUE(buffer.Seek(eng::SeekFrom::Start, 0));
  EXPECT_EQ(buffer.ReadU8(), 0xAB);
  EXPECT_EQ(buffer.ReadS8(), -5);
  EXPECT_EQ(buffer.ReadU16(), 0x1234);
  EXPECT_EQ(buffer.ReadS16(), -30000);
  EXPECT_EQ(buffer.ReadU32(), 0xDEADBEEFu);
  EXPECT_EQ(buffer.ReadS32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(buffer.ReadU64(), 0x0102030405060708ull);
  // Exact comparison is right for the floats, since their bits are stored and not rounded.
  EXPECT_EQ(buffer.ReadF32(), 1.5f);
  EXPECT_EQ(buffer.ReadF64(), -0.1);
  EXPECT_EQ(buffer.ReadString(), "héllo");
  EXPECT_EQ(buffer.ReadString(), "");
  EXPECT_FALSE(buffer.Failed());
  EXPECT_EQ(buffer.Tell(), buffer.Size());
}

struct BoundsCase {
  const char* what;
  std::size_t size;
  std::size_t position;
  std::function<bool(eng::Buffer&)> access;  // true when the access reported success
};

TEST(Buffer, AccessPastTheEndFailsCleanlyAndKeepsThePosition) {
  // Reads report success by a value that is not zero. That works for F64 too: eight bytes of 0xFF
  // form a NaN, which compares unequal to zero.
  const BoundsCase cases[] = {
      {"u8 at end", 4, 4, [](eng::Buffer& b) { return b.ReadU8() != 0; }},
      {"u16 one byte short", 4, 3, [](eng::Buffer& b) { return b.ReadU16() != 0; }},
      {"u32 one byte short", 4, 1, [](eng::Buffer& b) { return b.ReadU32() != 0; }},
      {"u64 in small buffer", 7, 0, [](eng::Buffer& b) { return b.ReadU64() != 0; }},
      {"f64 one byte short", 8, 1, [](eng::Buffer& b) { return b.ReadF64() != 0; }},
      {"string without zero", 4, 0, [](eng::Buffer& b) { return !b.ReadString().empty(); }},
      {"string in empty buffer", 0, 0, [](eng::Buffer& b) { return !b.ReadString().empty(); }},
      {"write u8 at end", 4, 4, [](eng::Buffer& b) { return b.WriteU8(1); }},
      {"write u32 two bytes short", 4, 2, [](eng::Buffer& b) { return b.WriteU32(1); }},
      {"write string without room for zero", 4, 0, [](eng::Buffer& b) { return b.WriteString("abcd"); }},
      {"write bytes too many", 2, 0, [](eng::Buffer& b) { return b.WriteBytes(std::vector<std::uint8_t>(3, 1)); }},
      {"seek before start", 4, 2, [](eng::Buffer& b) { return b.Seek(eng::SeekFrom::Current, -3); }},
      {"seek past end", 4, 0, [](eng::Buffer& b) { return b.Seek(eng::SeekFrom::End, 1); }},
      {"seek huge", 4, 0,
       [](eng::Buffer& b) { return b.Seek(eng::SeekFrom::Current, std::numeric_limits<std::int64_t>::max()); }},
      {"seek huge negative", 4, 4,
       [](eng::Buffer& b) { return b.Seek(eng::SeekFrom::End, std::numeric_limits<std::int64_t>::min()); }},
  };
  for (const auto& c : cases) {
    // Bytes of 0xFF so a read that wrongly succeeded would give a non-zero value.
    std::vector<std::uint8_t> bytes(c.size, 0xFF);
    // A buffer made from bytes keeps its size. The write cases depend on that, as a growing one
    // would accept them.
    eng::Buffer buffer = eng::Buffer::FromBytes(bytes);
    // A position equal to the size is valid; several cases start there.
    ASSERT_TRUE(buffer.Seek(eng::SeekFrom::Start, static_cast<std::int64_t>(c.position))) << c.what;
    EXPECT_FALSE(c.access(buffer)) << c.what;
    EXPECT_TRUE(buffer.Failed()) << c.what;
    EXPECT_EQ(buffer.Tell(), c.position) << c.what;
    EXPECT_EQ(buffer.Size(), c.size) << c.what;
    // No partial write either: "abcd" fits in four bytes but its zero does not, so none of it may
    // be stored.
    EXPECT_TRUE(std::all_of(buffer.Bytes().begin(), buffer.Bytes().end(), [](auto b) { return b == 0xFF; })) << c.what;
  }
}

TEST(Buffer, TheErrorFlagStaysUntilCleared) {
  eng::Buffer buffer(2, eng::BufferKind::Fixed);
  EXPECT_EQ(buffer.ReadU32(), 0u);
  // The failed read left the cursor at 0, so two bytes still fit.
  EXPECT_TRUE(buffer.WriteU16(7));
  EXPECT_TRUE(buffer.Failed()) << "a later success does not hide an earlier failure";
  buffer.ClearError();
  EXPECT_FALSE(buffer.Failed());
}

TEST(Buffer, AGrowingBufferGrowsAndAFixedOneDoesNot) {
  eng::Buffer growing(2, eng::BufferKind::Growing);
  EXPECT_TRUE(growing.WriteU64(1));
  EXPECT_EQ(growing.Size(), 8u);
  EXPECT_TRUE(growing.Seek(eng::SeekFrom::Start, 4));
  EXPECT_TRUE(growing.WriteU16(2));
  EXPECT_EQ(growing.Size(), 8u) << "writing inside does not grow";
  // Written reaches up to the cursor, 4 + 2 = 6, and not to the size of 8.
  EXPECT_EQ(growing.Written().size(), 6u);

  eng::Buffer fixed(2, eng::BufferKind::Fixed);
  EXPECT_TRUE(fixed.WriteU16(1));
  EXPECT_FALSE(fixed.WriteU8(1));
  EXPECT_EQ(fixed.Size(), 2u);
}

TEST(Buffer, ATextHoldingAZeroByteIsRefused) {
  eng::Buffer buffer(0);
  // The length is given because a plain literal would end at the inner zero. Stored text is closed
  // by a zero, so "a\0b" would read back as "a".
  EXPECT_FALSE(buffer.WriteString(std::string_view("a\0b", 3)));
  EXPECT_TRUE(buffer.Failed());
  EXPECT_EQ(buffer.Size(), 0u);
}

TEST(Buffer, SeekFromEachOrigin) {
  eng::Buffer buffer(10, eng::BufferKind::Fixed);
  EXPECT_TRUE(buffer.Seek(eng::SeekFrom::Start, 3));
  EXPECT_TRUE(buffer.Seek(eng::SeekFrom::Current, 2));
  EXPECT_EQ(buffer.Tell(), 5u);
  EXPECT_TRUE(buffer.Seek(eng::SeekFrom::End, -1));
  EXPECT_EQ(buffer.Tell(), 9u);
  // Offset 0 from the end is the position just behind the last byte, where a seek may go without
  // failing.
  EXPECT_TRUE(buffer.Seek(eng::SeekFrom::End, 0));
  EXPECT_EQ(buffer.Tell(), 10u);
  EXPECT_FALSE(buffer.Failed());
}

}  // namespace
