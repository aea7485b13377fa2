/*
 * Checks the property list codec in its binary and XML forms, along with the canonical JSON print.
 * Binary inputs are put together from hex digits, with a trailer that takes whatever numbers it is
 * given, so the same helpers make valid lists and broken ones. Write tests compare exact bytes or
 * text, others go through a write and a read and compare values. The refusal tests look for a
 * fragment of the message, so changing an error's wording can break them. The last tests cover
 * form detection, files and streams.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <sstream>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/TempFolder.h"
#include "xcode/plist/PropertyListCodec.h"

namespace xcode {
namespace {

using testing::HasSubstr;
namespace Codec = PropertyListCodec;
using Value = PropertyListValue;

// Spaces may separate the objects in a test's digits; they are dropped before decoding.
base::Bytes Hex(std::string_view digits) {
  std::string packed;
  for (char c : digits) {
    if (c != ' ') packed += c;
  }
  return base::FromHex(packed);
}

/// The header, the object area and the offset table as hex, then a trailer for them.
base::Bytes Binary(std::string_view objects, std::string_view offsets, int offsetWidth, int referenceWidth,
                   std::uint64_t count, std::uint64_t top, std::uint64_t tableStart) {
  // Offsets count from the start of the file, so after the 8-byte header the first object is at
  // 08. A lone D0 fills byte 8, and its offset table starts at 9.
  base::Bytes bytes = "bplist00" + Hex(objects) + Hex(offsets);
  // The trailer has a fixed 32 bytes: these 6, the two widths, and three 8-byte numbers. None of
  // the arguments is checked against the objects, which lets a test pass wrong ones.
  bytes.append(6, '\0');
  bytes += static_cast<char>(offsetWidth);
  bytes += static_cast<char>(referenceWidth);
  for (std::uint64_t field : {count, top, tableStart}) {
    // Numbers are written with the highest byte first; 9 becomes seven zero bytes and then 09. The
    // shift is done before the mask.
    for (int i = 7; i >= 0; --i) bytes += static_cast<char>(field >> (8 * i) & 0xFF);
  }
  return bytes;
}

Value Dictionary(std::vector<std::pair<std::string, Value>> entries) {
  Value dictionary = Value::Dictionary();
  for (auto& [key, value] : entries) dictionary.Set(key, std::move(value));
  return dictionary;
}

// Gives the encoding of one value as upper-case hex. The value must have no children, since their
// objects would be included as well.
std::string ObjectHex(const Value& value) {
  // The single object of a list of one, without the list's marker and reference.
  const base::Bytes bytes = Codec::ToBinaryBytes(Value::List({value}));
  // The start of the offset table is the last of the trailer's three numbers: 6 + 2 + 8 + 8 = 24
  // bytes into the final 32.
  const std::size_t tableStart = bytes.size() - 32 + 24;
  std::uint64_t start = 0;
  for (int i = 0; i < 8; ++i) start = start << 8 | static_cast<unsigned char>(bytes[tableStart + i]);
  // The object begins at byte 10, after the 8-byte header, the list's marker and its one-byte
  // reference. It ends where the offset table starts, so the difference is its length.
  return base::ToHex(bytes.substr(10, start - 10), base::LetterCase::Upper);
}

TEST(BinaryPropertyList, WritesThePublishedVectors) {
  EXPECT_EQ(Codec::ToBinaryBytes(Value::Dictionary()), Binary("D0", "08", 1, 1, 1, 0, 9));
  // 8 bytes of header, 1 of object, 1 of offset table and 32 of trailer make 42.
  EXPECT_EQ(Codec::ToBinaryBytes(Value::Dictionary()).size(), 42u);
  // The dictionary at 08 refers to object 1 for its key and object 2 for its value. It takes 3
  // bytes, so the key is at 0B; the key takes 2, so the integer is at 0D, and the table follows at
  // 15.
  EXPECT_EQ(Codec::ToBinaryBytes(Dictionary({{"a", Value::Integer(1)}})),
            Binary("D1 01 02 51 61 10 01", "08 0B 0D", 1, 1, 3, 0, 15));

  // Integers from zero up take the shortest of 1, 2, 4 or 8 bytes, and a negative one takes 8.
  // Zero as a real is written in 4 bytes, but -0.0 needs 8, so the two must not be treated as
  // equal. Dates are seconds since the start of 2001: one second and 2,500,000 ticks of 100 ns are
  // 1.25.
  const struct {
    Value value;
    std::string_view hex;
  } objects[] = {
      {Value::Integer(255), "10FF"},
      {Value::Integer(256), "110100"},
      {Value::Integer(-1), "13FFFFFFFFFFFFFFFF"},
      {Value::Integer(65536), "1200010000"},
      {Value::Integer(4294967296), "130000000100000000"},
      {Value::Real(0.0), "2200000000"},
      {Value::Real(1.0), "233FF0000000000000"},
      {Value::Real(-0.0), "238000000000000000"},
      {Value::Text("é"), "6100E9"},
      {Value::Date(base::DateTime(2001, 1, 1, 0, 0, 1, base::DateTimeKind::Utc).AddTicks(2'500'000)),
       "333FF4000000000000"},
  };
  for (const auto& [value, hex] : objects) EXPECT_EQ(ObjectHex(value), hex);

  // The low half of the marker holds a count up to 14. The value 15 there says that an integer
  // object with the real count follows, so fourteen items give ae and fifteen give af 10 0f.
  std::vector<Value> fourteen(14, Value::Boolean(true));
  std::vector<Value> fifteen(15, Value::Boolean(true));
  EXPECT_EQ(base::ToHex(Codec::ToBinaryBytes(Value::List(fourteen)).substr(8, 1)), "ae");
  EXPECT_EQ(base::ToHex(Codec::ToBinaryBytes(Value::List(fifteen)).substr(8, 3)), "af100f");
  EXPECT_EQ(base::ToHex(Codec::ToBinaryBytes(Value::Text("abcdefghijklmno")).substr(8, 3)), "5f100f");
}

TEST(BinaryPropertyList, ReadsIntegersRealsAndTheTopObject) {
  // Integers of 1, 2 and 4 bytes are read without a sign, so 12FFFFFFFF is 4294967295. Those of 8
  // bytes are signed, and one ending in FE after all F digits is -2.
  const struct {
    std::string_view object;
    Value expected;
  } integers[] = {
      {"11FFFF", Value::Integer(65535)},
      {"12FFFFFFFF", Value::Integer(4294967295)},
      {"130000000100000005", Value::Integer(4294967301)},
      {"13FFFFFFFFFFFFFFFE", Value::Integer(-2)},
      {"223F800000", Value::Real(1.0)},
      {"0F", Value::Boolean(false)},
      {"00", Value()},
  };
  for (const auto& [object, expected] : integers) {
    const std::size_t size = Hex(object).size();
    // A single object starts at 8, and the table comes right after it at 8 plus its size.
    EXPECT_EQ(Codec::DecodeBinary(Binary(object, "08", 1, 1, 1, 0, 8 + size)), expected) << object;
  }
  // Two objects, and the trailer names the second as the top.
  EXPECT_EQ(Codec::DecodeBinary(Binary("1001 1002", "08 0A", 1, 1, 2, 1, 12)), Value::Integer(2));
}

TEST(BinaryPropertyList, RefusesBrokenInputWithThePlace) {
  // The first input has 28 bytes, fewer than the 40 of header and trailer. A1 00 is a list whose
  // one item is object 0, itself; the next case goes around through two lists. The data length of
  // 7FFFFFFFFFFFFFFF is the largest signed 64-bit number, so adding it to a position would
  // overflow; the length has to be compared with the bytes left. D2 01 01 names the same key
  // object twice.
  const struct {
    base::Bytes bytes;
    std::string_view problem;
  } cases[] = {
      {"bplist00" + std::string(20, '\0'), "too short"},
      {Binary("D0", "08", 0, 1, 1, 0, 9), "offset width 0"},
      {Binary("D0", "08", 9, 1, 1, 0, 9), "offset width 9"},
      {Binary("D0", "08", 1, 0, 1, 0, 9), "reference width 0"},
      {Binary("D0", "08", 1, 1, 5, 0, 9), "do not fit"},
      {Binary("D0", "08", 1, 1, 1, 3, 9), "past the count"},
      {Binary("D0", "08", 1, 1, 1, 0, 900), "outside the data"},
      {Binary("D0", "40", 1, 1, 1, 0, 9), "outside the object area"},
      {Binary("A1 00", "08", 1, 1, 1, 0, 10), "contains itself"},
      {Binary("A1 01 A1 00", "08 0A", 1, 1, 2, 0, 12), "contains itself"},
      {Binary("A2 00", "08", 1, 1, 1, 0, 10), "runs past"},
      {Binary("A1 05", "08", 1, 1, 1, 0, 10), "past the object count"},
      {Binary("4F 13 7FFFFFFFFFFFFFFF", "08", 1, 1, 1, 0, 18), "runs past"},
      {Binary("70", "08", 1, 1, 1, 0, 9), "unknown object marker 0x70"},
      {Binary("D1 01 02 10 01 10 02", "08 0B 0D", 1, 1, 3, 0, 15), "key that is a integer"},
      {Binary("D2 01 01 02 03 51 61 10 01 10 02", "08 0D 0F 11", 1, 1, 4, 0, 19), "comes twice"},
      {Binary("61 D800", "08", 1, 1, 1, 0, 11), "unpaired surrogate"},
      {Binary("51 C3", "08", 1, 1, 1, 0, 10), "above 127"},
      {Binary("33 7FF0000000000000", "08", 1, 1, 1, 0, 17), "outside the calendar"},
      {Binary("14 00000000000000000000000000000001", "08", 1, 1, 1, 0, 25), "wider than 64 bits"},
  };
  for (const auto& [bytes, problem] : cases) {
    EXPECT_THAT([&] { Codec::DecodeBinary(bytes); },
                testing::ThrowsMessage<base::FormatError>(HasSubstr(problem)))
        << problem;
  }
}

TEST(BinaryPropertyList, RefusesADeepNestInTime) {
  // 100,000 arrays, each holding the next, with 3-byte references and offsets.
  const int depth = 100000;
  // Highest byte first; the casts keep the low 8 bits of each shifted number.
  const auto three = [](int n) {
    return base::Bytes{static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
  };
  base::Bytes objects, offsets;
  // A list takes 4 bytes, its marker and a 3-byte reference, so object i starts at 8 + 4 * i. The
  // offsets pass 400,000, which 2 bytes could not hold.
  for (int i = 0; i < depth; ++i) {
    objects += '\xA1' + three(i + 1);
    offsets += three(8 + 4 * i);
  }
  // The innermost list is empty, so the chain ends properly and depth is the sole reason to refuse
  // it. It makes depth + 1 objects, and the table starts one byte after it.
  objects += '\xA0';
  offsets += three(8 + 4 * depth);
  const base::Bytes bytes =
      Binary(base::ToHex(objects), base::ToHex(offsets), 3, 3, depth + 1, 0, 8 + 4 * depth + 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { Codec::DecodeBinary(bytes); },
              testing::ThrowsMessage<base::FormatError>(HasSubstr("512")));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Reading the null marker gives an absent value, but writing one is refused, even deep in a list,
// instead of producing a file with a hole in it.
TEST(BinaryPropertyList, RefusesToWriteAnAbsentValue) {
  Value list = Value::List({Value::Integer(1), Value()});
  EXPECT_THROW(Codec::ToBinaryBytes(list), base::ArgumentError);
}

TEST(BinaryPropertyList, KeepsSixtyFourBitsAndNonAsciiTextsThroughAWrite) {
  // The smallest 64-bit integer is written as a subtraction because its digits without the sign do
  // not fit the type. The emoji needs two UTF-16 units, and the data has an explicit length
  // because its first byte is zero and would end a C string.
  const Value tree =
      Dictionary({{"big", Value::Integer(-9223372036854775807 - 1)},
                  {"max", Value::Integer(9223372036854775807)},
                  {"texts", Value::List({Value::Text("café"), Value::Text("日本"), Value::Text("😀")})},
                  {"when", Value::Date(base::DateTime(2026, 3, 4, 5, 6, 7).AddTicks(1234567))},
                  {"half", Value::Real(0.5)},
                  {"bytes", Value::Data(base::Bytes("\0\1\2", 3))}});
  const base::Bytes bytes = Codec::ToBinaryBytes(tree);
  EXPECT_EQ(Codec::DecodeBinary(bytes), tree);
  // Encoding the decoded tree must give the same bytes, so the order of objects does not depend on
  // how the tree was made.
  EXPECT_EQ(Codec::ToBinaryBytes(Codec::DecodeBinary(bytes)), bytes);
}

TEST(XmlPropertyList, WritesTheLayoutAndReadsItBack) {
  // The carriage return has to be written as &#13;, since an XML parser turns a raw one into a
  // newline. The sum of 0.1 and 0.2 needs 17 digits to read back as the same double.
  const Value tree =
      Dictionary({{"name", Value::Text("a & <b>\r")},
                  {"count", Value::Integer(-5000000000)},
                  {"sum", Value::Real(0.1 + 0.2)},
                  {"big", Value::Real(1e20)},
                  {"on", Value::Boolean(true)},
                  {"when", Value::Date(base::DateTime(2001, 1, 1, 0, 0, 0).AddTicks(2'500'000))},
                  {"bytes", Value::Data("abc")},
                  {"none", Value::List()}});
  const std::string text = Codec::ToXmlText(tree);
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n\t<dict>\n"
            "\t\t<key>name</key>\n\t\t<string>a &amp; &lt;b&gt;&#13;</string>\n"
            "\t\t<key>count</key>\n\t\t<integer>-5000000000</integer>\n"
            "\t\t<key>sum</key>\n\t\t<real>0.30000000000000004</real>\n"
            "\t\t<key>big</key>\n\t\t<real>1e+20</real>\n"
            "\t\t<key>on</key>\n\t\t<true/>\n"
            "\t\t<key>when</key>\n\t\t<date>2001-01-01T00:00:00.25Z</date>\n"
            "\t\t<key>bytes</key>\n\t\t<data>YWJj</data>\n"
            "\t\t<key>none</key>\n\t\t<array/>\n\t</dict>\n</plist>\n");
  EXPECT_EQ(Codec::ReadText(text), tree);
  EXPECT_EQ(Codec::ToXmlText(Codec::ReadText(text)), text);
}

TEST(XmlPropertyList, ReadsWhatOtherWritersWrite) {
  // The null element leaves no item, so seven elements give six values. Blanks and a plus sign
  // around an integer are accepted, a time offset is converted to UTC, Base64 may be broken over
  // lines, and content inside true is ignored.
  const Value value = Codec::ReadText(R"(<?xml version="1.0"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><array>
  <string>x</string><null/><integer> +12 </integer>
  <date>2001-01-01T01:00:00+01:00</date><date>2024-02-29</date>
  <data>
    YW
    Jj
  </data>
  <true>ignored</true>
</array></plist>)");
  EXPECT_EQ(value, Value::List({Value::Text("x"), Value::Integer(12),
                                Value::Date(base::DateTime(2001, 1, 1, 0, 0, 0, base::DateTimeKind::Utc)),
                                Value::Date(base::DateTime(2024, 2, 29)), Value::Data("abc"),
                                Value::Boolean(true)}));
}

TEST(XmlPropertyList, RefusesBrokenInputWithTheLine) {
  // The expected type is the common base error, as the message is what matters here. A comment in
  // a list is itself refused, while the dictionary with one is refused for a missing key. A
  // document that declares an external entity is refused, and the file it points to is not read
  // into the value.
  const struct {
    std::string_view text;
    std::string_view problem;
  } cases[] = {
      {"<plist><dict><key>a</key></dict></plist>", "do not pair up"},
      {"<plist><dict><string>a</string><string>b</string></dict></plist>", "without its key"},
      {"<plist><dict><key>a</key><true/><key>a</key><true/></dict></plist>", "comes twice"},
      {"<plist><array><!-- note --></array></plist>", "comment"},
      {"<plist><dict><!-- note --><true/></dict></plist>", "without its key"},
      {"<plist><array>\n<integer>12x</integer></array></plist>", "line 2: \"12x\" is not an integer"},
      {"<plist><real>one</real></plist>", "is not a real"},
      {"<plist><date>2001-13-01T00:00:00Z</date></plist>", "is not a date"},
      {"<plist><data>@@@</data></plist>", "not Base64"},
      {"<plist><set/></plist>", "unknown element <set>"},
      {"<plist></plist>", "without a value"},
      {"<plist><array>", "line 1"},
      {"not xml", "line 1"},
      {"<!DOCTYPE p [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><plist><string>&e;</string></plist>",
       "entity"},
  };
  for (const auto& [text, problem] : cases) {
    EXPECT_THAT([&] { Codec::ReadText(text); }, testing::ThrowsMessage<base::Error>(HasSubstr(problem)))
        << text;
  }
  // One more than the largest signed 64-bit integer. The digits are well formed, so this is a
  // range error and not a format error.
  EXPECT_THROW(Codec::ReadText("<plist><integer>9223372036854775808</integer></plist>"), base::RangeError);
}

TEST(XmlPropertyList, RefusesTextsThatXmlCannotCarry) {
  // XML 1.0 has no way to write most control characters, not even as a character reference, so
  // encoding has to fail rather than write a file that no parser accepts.
  EXPECT_THROW(Codec::ToXmlText(Value::Text("bell\a")), base::FormatError);
}

TEST(PropertyListFiles, DetectTheFormAndReplaceTheFileOnlyAfterEncoding) {
  TempFolder folder;
  const auto file = folder.Write("Info.plist", "old");
  Codec::WriteBinaryFile(Value::List({Value::Integer(1)}), file);
  EXPECT_EQ(Codec::DetectForm(base::ReadFile(file)), PropertyListForm::Binary);
  EXPECT_EQ(Codec::ReadFile(file), Value::List({Value::Integer(1)}));
  // The binary form is recognised by the full 8-byte header with version 00; another version is
  // taken as XML.
  EXPECT_EQ(Codec::DetectForm("bplist01"), PropertyListForm::Xml);

  const base::Bytes before = base::ReadFile(file);
  // Both writes fail while encoding. The file keeps its bytes because it is not opened until the
  // encoding is complete.
  EXPECT_THROW(Codec::WriteXmlFile(Value::Text("\x01"), file), base::FormatError);
  EXPECT_THROW(Codec::WriteBinaryFile(Value::List({Value()}), file), base::ArgumentError);
  EXPECT_EQ(base::ReadFile(file), before);
}

TEST(PropertyListStreams, ReadAndWriteEitherForm) {
  const Value tree = Dictionary({{"a", Value::List({Value::Integer(1), Value::Text("b")})}});
  std::stringstream binary;
  Codec::WriteBinaryStream(tree, binary);
  EXPECT_EQ(Codec::DetectForm(binary), PropertyListForm::Binary);
  // Detection on a stream uses up the 8 header bytes and does not go back, so the caller has to
  // rewind before reading, as done here.
  EXPECT_EQ(binary.tellg(), 8);
  binary.seekg(0);
  EXPECT_EQ(Codec::ReadStream(binary), tree);
  std::stringstream xml;
  Codec::WriteXmlStream(tree, xml);
  EXPECT_EQ(Codec::ReadStream(xml), tree);
  // With 4 bytes the stream is shorter than the binary header, and detection must settle on XML
  // without failing.
  std::stringstream shortStream("<a/>");
  EXPECT_EQ(Codec::DetectForm(shortStream), PropertyListForm::Xml);
}

TEST(CanonicalJson, PrintsEveryKindAsTheCheckerDoes) {
  // Reals, data and dates are wrapped in an object naming their kind, so they cannot be mistaken
  // for plain texts. Reals have 17 significant digits, hence the trailing 1 of 0.1. The date is
  // rounded to milliseconds: 12,345,678 ticks are 1.2345678 s and print as 01.235. An absent value
  // prints as null.
  const Value tree = Dictionary({{"t", Value::Text("q\"\\\n\x01é")},
                                 {"i", Value::Integer(-3)},
                                 {"r", Value::Real(0.1)},
                                 {"d", Value::Data("ab")},
                                 {"w", Value::Date(base::DateTime(2001, 1, 1, 0, 0, 0).AddTicks(12'345'678))},
                                 {"l", Value::List({Value::Boolean(false), Value()})}});
  EXPECT_EQ(CanonicalJson(tree),
            R"({"t":"q\"\\\n\u0001é","i":-3,"r":{"real":"0.10000000000000001"},"d":{"data":"YWI="},)"
            R"("w":{"date":"2001-01-01T00:00:01.235Z"},"l":[false,null]})");
}

}  // namespace
}  // namespace xcode
