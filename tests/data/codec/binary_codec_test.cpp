/*
 * Pins the byte layout of the binary codec and the results of the hash helpers. Values go through
 * a writer and are compared as hex, or are read back by a reader over the same bytes. Malformed
 * lengths are then fed straight to a reader, which has to throw ByteFormatError or stop at the end
 * of its input.
 */
#include <gtest/gtest.h>

#include "data/codec/encrypt_helper.h"
#include "data/codec/serialize_data_tools.h"
#include "data/files/file_helper.h"
#include "platform/device/temporary_folder.h"

namespace {

using namespace std::string_view_literals;

std::string HexOf(const auto& value) {
  ByteWriter writer;
  writer.Write(value);
  return ByteHelper::ToHex(writer.ToBytes());
}

TEST(BinaryCodec, WritesTheExactBytes) {
  EXPECT_EQ(HexOf(-1), "ffffffff");
  EXPECT_EQ(HexOf(std::int16_t{0x0102}), "0201");
  EXPECT_EQ(HexOf(1.f), "0000803f");
  // Four 32-bit parts, each with its low byte first, so the last one, 0x80020000, ends the text as
  // 00000280.
  EXPECT_EQ(HexOf(PackedDecimal{1, 2, 3, 0x80020000}), "01000000020000000300000000000280");
  EXPECT_EQ(HexOf(""), "00");
  EXPECT_EQ(HexOf("é"), "02c3a9");
  EXPECT_TRUE(HexOf(std::string(127, 'a')).starts_with("7f61"));
  EXPECT_TRUE(HexOf(std::string(128, 'a')).starts_with("800161"));
  // String lengths take seven bits a byte, low bits first, with the top bit set while more follow:
  // 300 is 2 * 128 + 44, giving ac 02.
  EXPECT_TRUE(HexOf(std::string(300, 'a')).starts_with("ac0261"));
}

TEST(BinaryCodec, ReadsBackEveryKindOfValue) {
  const SerializeData values[] = {{}, std::int64_t{-5'000'000'000}, 0.25, std::string(20'000, 'x'), ByteArray{"\xff"}};
  ByteWriter writer;
  for (const auto& value : values)
    SerializeDataTools::WriteDataByType(writer, SerializeDataTools::TypeOf(value), value);
  const std::string bytes = writer.ToBytes();
  ByteReader reader(bytes);
  // The bytes carry no type, so the reader must be told it in the order of writing.
  for (const auto& value : values) {
    EXPECT_EQ(SerializeDataTools::ReadDataByType(SerializeDataTools::TypeOf(value), reader), value);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_ANY_THROW(SerializeDataTools::WriteDataByType(writer, SerializeDataType::Long, 0.5));
}

TEST(BinaryCodec, TrustsNoLength) {
  // A length beyond the input, an unfinished one, one past 31 bits, and a zero spread over six
  // bytes are refused alike.
  for (const auto text : {""sv, "\x05xyz"sv, "\x80"sv, "\xff\xff\xff\xff\x7f"sv, "\x80\x80\x80\x80\x80\x00"sv}) {
    EXPECT_THROW(ByteReader(text).ReadString(), ByteFormatError);
  }
  EXPECT_THROW(ByteReader("xyz"sv).ReadInt(), ByteFormatError);
  EXPECT_THROW(ByteReader("\xff\xff\xff\xff"sv).ReadBytes(), ByteFormatError);
  // Unlike ReadString, ReadBytes cuts a too large positive length down to what is left.
  EXPECT_EQ(ByteReader("\xff\xff\xff\x7fxyz"sv).ReadBytes(), "xyz");
}

TEST(EncryptHelper, GivesTheKnownDigests) {
  EXPECT_EQ(EncryptHelper::MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(EncryptHelper::MD5String(""), "");

  const TemporaryFolder folder;
  const std::string large(100'000, 'q');
  FileHelper::WriteAllBytes(folder.Path() / "large", large);
  EXPECT_EQ(EncryptHelper::FileMD5(folder.Path() / "large"), EncryptHelper::MD5Bytes(large));
  EXPECT_ANY_THROW(EncryptHelper::FileMD5(folder.Path() / "missing"));

  EXPECT_EQ(EncryptHelper::ELFHash("printf", 0), 0x077905a6);
  EXPECT_EQ(EncryptHelper::ELFHash("printf", 10), 0x077905a6 % 10);
  // The hash runs over UTF-16 units, so the emoji counts as the pair d83d, de00.
  EXPECT_EQ(EncryptHelper::ELFHash("é\U0001F600", 0), (0xe9 << 8) + (0xd83d << 4) + 0xde00);
}

}  // namespace
