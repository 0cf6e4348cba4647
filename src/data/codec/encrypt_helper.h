// Digests of bytes, texts and files. They name and compare things; none of them keeps a secret. Any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ByteHelper {

/// Every byte in an integer format: "x2" gives two lower-case hexadecimal digits, "X2" upper-case, "d3" three decimal.
std::string ToHex(std::string_view bytes, std::string_view format = "x2");

}  // namespace ByteHelper

namespace EncryptHelper {

/// 32 lower-case hexadecimal digits, but "" for no bytes.
std::string MD5Bytes(std::string_view bytes);
inline std::string MD5String(std::string_view text) { return MD5Bytes(text); }
/// Throws when the file cannot be read.
std::string FileMD5(const std::filesystem::path& file);
/// Whether the text is 32 hexadecimal digits, and so is safe in a file name or an address.
bool IsMD5(std::string_view text);

/// The ELF hash of the text's UTF-16 code units, modulo `max` unless that is 0.
int ELFHash(std::string_view text, int max);

}  // namespace EncryptHelper

namespace CSCF {

/// A digest of the time and a random number.
std::string UniqueStr();

}  // namespace CSCF
