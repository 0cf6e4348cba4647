/*
 * Writes and reads the value alone, never its code: the caller must store the code itself and pass
 * the same one when reading.
 */
#include "data/codec/serialize_data_tools.h"

namespace SerializeDataTools {

void WriteDataByType(ByteWriter& buffer, SerializeDataType type, const SerializeData& data) {
  switch (type) {
    case SerializeDataType::Long:
      // std::get throws before the writer is called, so a mismatch adds nothing to the buffer.
      return buffer.Write(std::get<std::int64_t>(data));
    case SerializeDataType::Double:
      return buffer.Write(std::get<double>(data));
    case SerializeDataType::String:
      return buffer.Write(std::get<std::string>(data));
    case SerializeDataType::Bytes:
      return buffer.WriteBytes(std::get<ByteArray>(data).bytes);
    default:
      return;
  }
}

SerializeData ReadDataByType(SerializeDataType type, ByteReader& buffer) {
  switch (type) {
    case SerializeDataType::Long:
      return buffer.ReadLong();
    case SerializeDataType::Double:
      return buffer.ReadDouble();
    case SerializeDataType::String:
      return buffer.ReadString();
    case SerializeDataType::Bytes:
      return ByteArray{buffer.ReadBytes()};
    default:
      // The empty value has index 0, so TypeOf gives None for it.
      return {};
  }
}

}  // namespace SerializeDataTools
