#include "xcode/plist/PropertyListCodec.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "base/Errors.h"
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

PropertyListValue ReadStream(std::istream& stream, PropertyListForm form) {
  const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) throw base::IoError("the property list could not be read");
  return ReadBytes(bytes, form);
}

PropertyListForm DetectForm(std::istream& stream) {
  char header[8] = {};
  stream.read(header, sizeof header);
  return DetectForm(base::BytesView(header, static_cast<std::size_t>(stream.gcount())));
}

void WriteXmlStream(const PropertyListValue& value, std::ostream& stream) {
  const std::string text = ToXmlText(value);
  if (!stream.write(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw base::IoError("the property list could not be written");
  }
}

void WriteBinaryStream(const PropertyListValue& value, std::ostream& stream) {
  const base::Bytes bytes = ToBinaryBytes(value);
  if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw base::IoError("the property list could not be written");
  }
}

void WriteXmlFile(const PropertyListValue& value, const std::filesystem::path& file) {
  base::WriteFile(file, ToXmlText(value));
}

void WriteBinaryFile(const PropertyListValue& value, const std::filesystem::path& file) {
  base::WriteFile(file, ToBinaryBytes(value));
}

}  // namespace xcode::PropertyListCodec
