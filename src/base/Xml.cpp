/*
 * Checks XML names and attribute values as elements are built, and writes the finished tree as
 * indented text. Bad names and control characters are refused on entry, so the recursive writer
 * has nothing left to refuse and only escapes values.
 */
#include "base/Xml.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"

namespace base {
namespace {

constexpr int kIndent = 2;

// Bytes from 0x80 up pass undecoded, which lets UTF-8 names through. The parameter must be
// unsigned, as a signed char would make those bytes negative.
bool IsNameStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameCharacter(unsigned char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void CheckName(std::string_view name, std::string_view what) {
  if (!IsXmlName(name)) throw FormatError(fmt::format("\"{}\" cannot name an XML {}", name, what));
}

/// XML 1.0 holds no control character but tab, line feed and carriage return.
void CheckValue(std::string_view name, std::string_view value) {
  const bool holdable = std::ranges::none_of(value, [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 && c != '\t' && c != '\n' && c != '\r';
  });
  if (!holdable) throw FormatError(fmt::format("The XML attribute \"{}\" holds a control character", name));
}

void AppendEscaped(std::string& out, std::string_view value) {
  // Each character is replaced once, so a value that already reads "&lt;" is written as "&amp;lt;"
  // and reads back unchanged.
  for (const char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // Kept as references, so that a reader does not fold them into spaces.
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
}

// Recurses once per level of nesting; at depth 2 a tag is indented by 4 spaces.
void Write(std::string& out, const XmlElement& element, int depth) {
  out.append(static_cast<size_t>(depth * kIndent), ' ');
  out += '<';
  out += element.Name();
  for (const auto& [name, value] : element.Attributes()) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
  }
  if (element.Children().empty()) {
    out += " />\n";
    return;
  }
  out += ">\n";
  for (const XmlElement& child : element.Children()) Write(out, child, depth + 1);
  out.append(static_cast<size_t>(depth * kIndent), ' ');
  out += "</" + element.Name() + ">\n";
}

}  // namespace

bool IsXmlName(std::string_view name) {
  return !name.empty() && IsNameStart(static_cast<unsigned char>(name.front())) &&
         std::ranges::all_of(name, [](char c) { return IsNameCharacter(static_cast<unsigned char>(c)); });
}

// The check reads the member, as the parameter has been moved from by then.
XmlElement::XmlElement(std::string elementName) : name(std::move(elementName)) { CheckName(name, "element"); }

void XmlElement::SetAttribute(std::string attributeName, std::string value) {
  // Both checks come before any change, so a throw leaves the element as it was.
  CheckName(attributeName, "attribute");
  CheckValue(attributeName, value);
  for (Attribute& attribute : attributes) {
    if (attribute.first == attributeName) {
      attribute.second = std::move(value);
      return;
    }
  }
  attributes.emplace_back(std::move(attributeName), std::move(value));
}

// The pointer goes stale when a new attribute is added, as the vector may move its contents.
const std::string* XmlElement::FindAttribute(std::string_view attributeName) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.first == attributeName) return &attribute.second;
  }
  return nullptr;
}

// The reference holds until this element gets another child, which may move the earlier ones.
// Finish with one child before appending the next.
XmlElement& XmlElement::AppendChild(XmlElement child) { return children.emplace_back(std::move(child)); }

std::string XmlDocument::ToString() const {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  Write(out, root, 0);
  return out;
}

}  // namespace base
