#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "base/Text.h"
#include "xcode/plist/PropertyListValue.h"

/// Property lists in their XML and binary forms. Every failure is an exception that says where the input
/// went wrong: `FormatError` for input of the wrong form, `RangeError` for numbers that do not fit, `IoError`
/// for files. Readers and writers stop at a nesting depth of 512.
struct _xmlDoc;

namespace xcode {

enum class PropertyListForm { Detect = 0, Binary = 1, Xml = 2 };

namespace PropertyListCodec {

constexpr int kMaxDepth = 512;

/// Binary when the bytes start with the binary header, else XML.
PropertyListForm DetectForm(base::BytesView bytes);

PropertyListValue ReadFile(const std::filesystem::path& file);
PropertyListValue ReadText(std::string_view text);
PropertyListValue ReadBytes(base::BytesView bytes, PropertyListForm form = PropertyListForm::Detect);
/// Reads the stream to its end from where it stands.
PropertyListValue ReadStream(std::istream& stream, PropertyListForm form = PropertyListForm::Detect);
/// Reads eight bytes and answers by them; the stream stays where it got to.
PropertyListForm DetectForm(std::istream& stream);
/// The value of a document that libxml2 loaded: the first node of its root element.
PropertyListValue ReadXmlDocument(const _xmlDoc& document);

/// The complete XML document, with tabs and line feeds and no document-type declaration.
std::string ToXmlText(const PropertyListValue& value);
/// The value of a document's XML text.
PropertyListValue FromXmlText(base::BytesView text);
/// The complete binary form. Nothing is shared between equal values.
base::Bytes ToBinaryBytes(const PropertyListValue& value);
/// The value of the trailer's top object.
PropertyListValue DecodeBinary(base::BytesView bytes);

/// Each encodes the whole value first, then replaces the file in one step.
void WriteXmlFile(const PropertyListValue& value, const std::filesystem::path& file);
void WriteBinaryFile(const PropertyListValue& value, const std::filesystem::path& file);
/// Each encodes the whole value before it writes to the stream.
void WriteXmlStream(const PropertyListValue& value, std::ostream& stream);
void WriteBinaryStream(const PropertyListValue& value, std::ostream& stream);

}  // namespace PropertyListCodec

/// The value as one line of JSON that a checker in another language can print too: dictionaries in entry
/// order, {"real": "%.17g"}, {"data": Base64}, {"date": "YYYY-MM-DDTHH:MM:SS.mmmZ"}, and null for absent.
std::string CanonicalJson(const PropertyListValue& value);

}  // namespace xcode
