/*
 * Checks that an XmlDocument is written escaped and indented, and that names and values XML cannot
 * hold raise FormatError.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Xml.h"

namespace base {
namespace {

TEST(Xml, ValuesAreEscapedAndElementsNestedAndIndented) {
  XmlDocument document(XmlElement("root"));
  // The tab and the line feed must come out as numeric references, because an XML reader turns raw
  // ones in an attribute into spaces.
  document.Root().SetAttribute("a", "1 < 2 & \"3\" > 0\tend\n");
  document.Root().SetAttribute("b", "first");
  document.Root().SetAttribute("b", "second");
  // The returned reference is the child inside the document, so the leaf added through it appears
  // in the output.
  XmlElement& child = document.Root().AppendChild(XmlElement("child"));
  child.AppendChild(XmlElement("leaf"));
  EXPECT_EQ(document.ToString(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<root a=\"1 &lt; 2 &amp; &quot;3&quot; &gt; 0&#9;end&#10;\" b=\"second\">\n"
            "  <child>\n"
            "    <leaf />\n"
            "  </child>\n"
            "</root>\n");
}

TEST(Xml, NamesAndValuesThatXmlCannotHoldAreRefused) {
  for (const char* name : {"", "1st", "two words", "a<b", "-x", "a\"b"}) {
    EXPECT_FALSE(IsXmlName(name)) << name;
    EXPECT_THROW(XmlElement{name}, FormatError) << name;
  }
  for (const char* name : {"a", "_a", "ns:a", "a-b.c1", "été"}) EXPECT_TRUE(IsXmlName(name)) << name;
  XmlElement element("e");
  EXPECT_THROW(element.SetAttribute("ok", std::string("bell\x07")), FormatError);
  EXPECT_THROW(element.SetAttribute("bad name", "x"), FormatError);
  // A refused attribute leaves the element as it was.
  EXPECT_TRUE(element.Attributes().empty());
}

}  // namespace
}  // namespace base
