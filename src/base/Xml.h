#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small XML document that is built in memory and written out: elements with attributes and child elements,
// no text content. Names are checked as they are given, so that what is written always reads back.
namespace base {

/// One element: its name, its attributes in the order they were first set, and its children in order.
class XmlElement {
 public:
  using Attribute = std::pair<std::string, std::string>;

  /// Throws `FormatError` for a name that XML does not allow.
  explicit XmlElement(std::string name);

  const std::string& Name() const { return name; }

  /// Sets or replaces the attribute in its place. Throws `FormatError` for a name that XML does not allow or
  /// a value with a character that XML cannot hold.
  void SetAttribute(std::string attributeName, std::string value);
  /// Null when the element has no such attribute.
  const std::string* FindAttribute(std::string_view attributeName) const;
  const std::vector<Attribute>& Attributes() const { return attributes; }

  /// Appends the child and returns it where it now lives.
  XmlElement& AppendChild(XmlElement child);
  const std::vector<XmlElement>& Children() const { return children; }
  std::vector<XmlElement>& Children() { return children; }

 private:
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
};

/// A document of one root element.
class XmlDocument {
 public:
  explicit XmlDocument(XmlElement root) : root(std::move(root)) {}

  XmlElement& Root() { return root; }
  const XmlElement& Root() const { return root; }

  /// UTF-8, with the XML declaration, each element on a line of its own and indented by two spaces.
  std::string ToString() const;

 private:
  XmlElement root;
};

/// Whether XML allows the text as an element or attribute name. Non-ASCII letters are taken as they come.
bool IsXmlName(std::string_view name);

}  // namespace base
