#include "xcode/plist/PropertyListCodec.h"

#include "base/Files.h"

namespace xcode::PropertyListCodec {

namespace {

constexpr std::string_view kBinaryHeader = "bplist00";

}  // namespace

PropertyListForm DetectForm(base::BytesView bytes) {
  return bytes.substr(0, kBinaryHeader.size()) == kBinaryHeader ? PropertyListForm::Binary
                                                                : PropertyListForm::Xml;
}

PropertyListValue ReadFile(const std::filesystem::path& file) { return ReadBytes(base::ReadFile(file)); }

PropertyListValue ReadText(std::string_view text) { return ReadBytes(text); }

PropertyListValue ReadBytes(base::BytesView bytes, PropertyListForm form) {
  if (form == PropertyListForm::Detect) form = DetectForm(bytes);
  return form == PropertyListForm::Binary ? DecodeBinary(bytes) : FromXmlText(bytes);
}

void WriteXmlFile(const PropertyListValue& value, const std::filesystem::path& file) {
  base::WriteFile(file, ToXmlText(value));
}

void WriteBinaryFile(const PropertyListValue& value, const std::filesystem::path& file) {
  base::WriteFile(file, ToBinaryBytes(value));
}

}  // namespace xcode::PropertyListCodec
