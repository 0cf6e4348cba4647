/*
 * Turns a marker into hexadecimal text and back, and describes its properties, all from one list
 * of fields. VisitFields() hands each field to a visitor, which decides whether it is described,
 * written or read. Because writing and reading walk the same list, they cannot disagree on the
 * order.
 */
#include "ui/structure/type_sign.h"

#include <algorithm>

#include "core/helpers/string_helper.h"
#include "data/codec/byte_reader.h"
#include "data/codec/byte_writer.h"
#include "platform/scene/properties.h"

namespace MyUITools {
namespace {

/// In the order of the record. Whatever is not a text is one byte there.
void VisitFields(auto& sign, auto&& visit) {
  // Moving or inserting a line here changes the record, so texts written before would be read into
  // the wrong fields.
  visit("Type", sign.Type);
  visit("IsAddFunction", sign.IsAddFunction);
  visit("BaseClass", sign.BaseClass);
  visit("NameSpace", sign.NameSpace);
  visit("ClassName", sign.ClassName);
  visit("IsPublic", sign.IsPublic);
  visit("IsOverride", sign.IsOverride);
  visit("SavePath", sign.SavePath);
  visit("CustomType", sign.CustomType);
}

void Write(ByteWriter& writer, const std::string& text) { writer.Write(text); }
// Takes the enum and the flags. A std::string goes to the overload above, since a plain function
// wins over an equally good template. UIType::Button, the fourth value, becomes the byte 3.
void Write(ByteWriter& writer, auto value) { writer.Write(static_cast<std::uint8_t>(value)); }

void Read(ByteReader& reader, std::string& text) { text = reader.ReadString(); }
template <class Value>
void Read(ByteReader& reader, Value& value) {
  value = static_cast<Value>(reader.ReadByte());
}

}  // namespace

void UITypeSign::Describe(Properties& properties) { VisitFields(*this, properties); }

std::string UITypeSign::Serialize() const {
  ByteWriter writer;
  VisitFields(*this, [&](std::string_view, const auto& field) { Write(writer, field); });
  return StringHelper::BytesToHex(StringHelper::ToBytes(writer.ToBytes()));
}

void UITypeSign::Deserialize(std::string_view data) {
  const std::vector<std::uint8_t> bytes = StringHelper::HexToBytes(data);
  const std::string record(bytes.begin(), bytes.end());
  ByteReader reader(record);
  VisitFields(*this, [&](std::string_view, auto& field) { Read(reader, field); });
}

bool MUTC::CheckObjIsSignRootObj(std::span<const Handle<UITypeSign>> signs) {
  return std::ranges::any_of(signs,
                             [](const Handle<UITypeSign>& sign) { return sign && sign->Type == UIType::UIRoot; });
}

}  // namespace MyUITools
