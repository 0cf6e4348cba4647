// Values whose kind is given by a one-byte code, as the save file holds them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "data/codec/byte_reader.h"
#include "data/codec/byte_writer.h"

enum class SerializeDataType : std::uint8_t { None = 0, Long = 1, Double = 2, String = 3, Bytes = 4 };

/// Tells bytes from a text, which has another encoding.
struct ByteArray {
  std::string bytes;

  bool operator==(const ByteArray&) const = default;
};

/// The alternatives stand in the order of their codes.
using SerializeData = std::variant<std::monostate, std::int64_t, double, std::string, ByteArray>;

namespace SerializeDataTools {

inline SerializeDataType TypeOf(const SerializeData& data) { return static_cast<SerializeDataType>(data.index()); }

/// Writes nothing for None or an unknown code. Throws when `data` is not of the kind that `type` names.
void WriteDataByType(ByteWriter& buffer, SerializeDataType type, const SerializeData& data);
/// Reads nothing for None or an unknown code.
SerializeData ReadDataByType(SerializeDataType type, ByteReader& buffer);

}  // namespace SerializeDataTools
