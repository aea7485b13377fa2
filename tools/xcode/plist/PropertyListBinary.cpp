// The binary form: an 8-byte header, the objects, a table of their positions and a 32-byte trailer. The
// writer numbers objects in the order the file holds them: a dictionary, then its keys, then each value with
// all below it; an array, then each element with all below it.

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/Errors.h"
#include "xcode/plist/PropertyListCodec.h"

namespace xcode::PropertyListCodec {

namespace {

// The reader compares all eight bytes, version digits included. Object positions count from the
// start of the file, so the lowest possible one is 8.
constexpr std::string_view kHeader = "bplist00";
constexpr std::size_t kTrailerSize = 32;

// The upper four bits of an object's first byte. The lower four hold a count or the power of two
// of a width: 0x53 starts an ASCII text of 3 bytes, 0x11 an integer of 2 bytes.
enum Marker : unsigned {
  kNullOrBoolean = 0x0,
  kIntegerMarker = 0x1,
  kRealMarker = 0x2,
  kDateMarker = 0x3,
  kDataMarker = 0x4,
  kAsciiMarker = 0x5,
  kUtf16Marker = 0x6,
  kArrayMarker = 0xA,
  kDictionaryMarker = 0xD,
};
// The first three are whole marker bytes. `kCountFollows` is a lower half: 15 says that an integer
// object with the count comes next, so 14 is the largest count held in the marker itself.
constexpr unsigned kNull = 0x00, kFalse = 0x08, kTrue = 0x09, kCountFollows = 0xF;

[[noreturn]] void Fail(std::size_t position, std::string_view problem) {
  throw base::FormatError(fmt::format("byte {}: {}", position, problem));
}

/// One decode: the trailer's fields, the positions of the objects and the objects met on the way down.
class BinaryReader {
 public:
  explicit BinaryReader(base::BytesView bytes) : bytes(bytes) {}

  // The order is fixed: the trailer gives the widths and counts that the offset table is read
  // with, and the objects are found through that table. The size test comes first because the
  // trailer is read without further bounds checks.
  PropertyListValue Decode() {
    if (bytes.size() < kHeader.size() + kTrailerSize) Fail(0, "too short for a binary property list");
    if (bytes.substr(0, kHeader.size()) != kHeader) Fail(0, "no binary property-list header");
    DecodeTrailer();
    DecodeOffsetTable();
    return DecodeObject(topObject, 0);
  }

 private:
  // Reads big-endian, so the bytes 01 2C give 300. There is no bounds check here: callers must
  // have checked the range, and the width must not exceed 8.
  std::uint64_t Number(std::size_t position, std::size_t width) const {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[position + i]);
    return value;
  }

  void DecodeTrailer() {
    // Six bytes are passed over, then come two one-byte widths and three 8-byte numbers: object
    // count, top object and table start.
    const std::size_t trailer = bytes.size() - kTrailerSize;
    offsetWidth = static_cast<unsigned char>(bytes[trailer + 6]);
    referenceWidth = static_cast<unsigned char>(bytes[trailer + 7]);
    if (offsetWidth < 1 || offsetWidth > 8)
      Fail(trailer + 6, fmt::format("offset width {} is not 1 to 8", offsetWidth));
    if (referenceWidth < 1 || referenceWidth > 8) {
      Fail(trailer + 7, fmt::format("reference width {} is not 1 to 8", referenceWidth));
    }
    objectCount = Number(trailer + 8, 8);
    topObject = Number(trailer + 16, 8);
    offsetTableStart = Number(trailer + 24, 8);
    // Has to precede the count test, whose subtraction would wrap around if the table began after
    // the trailer.
    if (offsetTableStart < kHeader.size() || offsetTableStart > trailer) {
      Fail(trailer + 24, "the offset table lies outside the data");
    }
    // Dividing the room by the width avoids a product that could overflow. Ten bytes of table at
    // width 2 hold at most 5 objects. The test also bounds the vectors sized by the count later.
    if (objectCount == 0 || objectCount > (trailer - offsetTableStart) / offsetWidth) {
      Fail(trailer + 8, fmt::format("{} objects do not fit the offset table", objectCount));
    }
    if (topObject >= objectCount)
      Fail(trailer + 16, fmt::format("top object {} is past the count", topObject));
  }

  void DecodeOffsetTable() {
    offsets.resize(objectCount);
    for (std::uint64_t n = 0; n < objectCount; ++n) {
      const std::size_t at = offsetTableStart + n * offsetWidth;
      offsets[n] = Number(at, offsetWidth);
      // After this, the first byte of every object is known to lie in the object area, which is
      // why DecodeObject can read the marker without calling Need.
      if (offsets[n] < kHeader.size() || offsets[n] >= offsetTableStart) {
        Fail(at, fmt::format("object {} lies outside the object area", n));
      }
    }
    onPath.assign(objectCount, false);
  }

  /// Throws unless `count` items of `size` bytes start at `position` inside the object area.
  void Need(std::size_t position, std::uint64_t count, std::uint64_t size) const {
    // The position is tested first so that the subtraction cannot wrap, and the division stands in
    // for `count * size`, which could. With the area ending at 100 and a start at 90, up to 5
    // items of 2 bytes pass. The size must not be zero.
    if (position > offsetTableStart || count > (offsetTableStart - position) / size) {
      Fail(position, "an object runs past the object area");
    }
  }

  // Decodes the object and all below it. An object that two containers refer to is decoded once
  // for each reference, giving separate values; only a reference back to a container still being
  // decoded is an error.
  PropertyListValue DecodeObject(std::uint64_t number, int depth) {
    if (depth > kMaxDepth) Fail(offsets[number], "nested more than 512 deep");
    if (onPath[number]) Fail(offsets[number], fmt::format("object {} contains itself", number));
    const std::size_t p = offsets[number];
    const unsigned marker = static_cast<unsigned char>(bytes[p]);
    switch (marker >> 4) {
      case kNullOrBoolean:
        if (marker == kNull) return {};
        return PropertyListValue::Boolean(marker == kTrue);
      case kIntegerMarker: return PropertyListValue::Integer(DecodeIntegerAt(p).first);
      case kRealMarker: return DecodeReal(p);
      case kDateMarker: return DecodeDate(p);
      case kDataMarker: return DecodeData(p);
      case kAsciiMarker: return DecodeAsciiText(p);
      case kUtf16Marker: return DecodeUtf16Text(p);
      case kArrayMarker:
      case kDictionaryMarker: {
        // Only containers can lead back to themselves, so only they are marked. The mark is
        // cleared afterwards so that a sibling may refer to the same object.
        onPath[number] = true;
        PropertyListValue value =
            marker >> 4 == kArrayMarker ? DecodeArray(p, depth) : DecodeDictionary(p, depth);
        onPath[number] = false;
        return value;
      }
      default: Fail(p, fmt::format("unknown object marker 0x{:02X}", marker));
    }
  }

  /// The integer object at the position, and the position after it.
  std::pair<std::int64_t, std::size_t> DecodeIntegerAt(std::size_t p) const {
    // DecodeCount passes the position after a marker, which can be the very end of the object
    // area, so even the first byte needs a check.
    Need(p, 1, 1);
    const unsigned marker = static_cast<unsigned char>(bytes[p]);
    if (marker >> 4 != kIntegerMarker) Fail(p, "an integer was expected");
    const unsigned power = marker & 0xF;
    // The lower half is a power of two: 0 to 3 mean 1, 2, 4 and 8 bytes. Larger ones would not fit
    // the 64-bit result.
    if (power > 3) Fail(p, "an integer wider than 64 bits");
    const std::size_t width = std::size_t{1} << power;
    Need(p + 1, width, 1);
    const std::uint64_t raw = Number(p + 1, width);
    // Integers of 1, 2 and 4 bytes are unsigned; those of 8 are signed.
    return {static_cast<std::int64_t>(raw), p + 1 + width};
  }

  // Returns the count and the position where the contents begin. A3 gives 3 and p + 1; AF 10 14
  // gives 20 and p + 3.
  std::pair<std::uint64_t, std::size_t> DecodeCount(std::size_t p) const {
    const unsigned nibble = static_cast<unsigned char>(bytes[p]) & 0xF;
    if (nibble != kCountFollows) return {nibble, p + 1};
    const auto [count, next] = DecodeIntegerAt(p + 1);
    // An 8-byte count can come out negative, and the cast below would turn it into a huge one.
    if (count < 0) Fail(p + 1, "a negative count");
    return {static_cast<std::uint64_t>(count), next};
  }

  PropertyListValue DecodeReal(std::size_t p) const {
    const unsigned power = static_cast<unsigned char>(bytes[p]) & 0xF;
    if (power == 2) {
      Need(p + 1, 4, 1);
      // The four bytes are reinterpreted as a float first and only then widened to a double, which
      // keeps the value exactly.
      return PropertyListValue::Real(std::bit_cast<float>(static_cast<std::uint32_t>(Number(p + 1, 4))));
    }
    if (power != 3) Fail(p, "a real that is neither 4 nor 8 bytes");
    Need(p + 1, 8, 1);
    return PropertyListValue::Real(std::bit_cast<double>(Number(p + 1, 8)));
  }

  PropertyListValue DecodeDate(std::size_t p) const {
    Need(p + 1, 8, 1);
    const double seconds = std::bit_cast<double>(Number(p + 1, 8));
    try {
      return PropertyListValue::Date(PropertyListTime::FromReferenceSeconds(seconds));
    } catch (const base::RangeError& error) {
      // Turns a date outside the supported range into a format error that carries the object's
      // position, like the other decoding failures.
      Fail(p, error.what());
    }
  }

  PropertyListValue DecodeData(std::size_t p) const {
    const auto [count, q] = DecodeCount(p);
    // Must come before the copy: the count is taken from the input and may be larger than what is
    // there.
    Need(q, count, 1);
    return PropertyListValue::Data(base::Bytes(bytes.substr(q, count)));
  }

  PropertyListValue DecodeAsciiText(std::size_t p) const {
    const auto [count, q] = DecodeCount(p);
    Need(q, count, 1);
    const std::string_view text = bytes.substr(q, count);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Texts are held as UTF-8, where ASCII bytes stand unchanged; a higher byte could make the
      // result invalid. The error names the byte itself, not the start of the object.
      if (static_cast<unsigned char>(text[i]) > 127) Fail(q + i, "a byte above 127 in an ASCII text");
    }
    return PropertyListValue::Text(std::string(text));
  }

  PropertyListValue DecodeUtf16Text(std::size_t p) const {
    const auto [count, q] = DecodeCount(p);
    // The count is in 16-bit units, not bytes. This check also bounds the reserve below and the
    // unit reads in the loop.
    Need(q, count, 2);
    std::string text;
    text.reserve(count * 2);
    for (std::uint64_t i = 0; i < count; ++i) {
      char32_t unit = static_cast<char32_t>(Number(q + 2 * i, 2));
      if (unit >= 0xD800 && unit <= 0xDFFF) {
        // A high surrogate needs a low one right after it within the count. A low one standing
        // first, or a high one at the end, fails.
        const bool paired = unit <= 0xDBFF && i + 1 < count && Number(q + 2 * i + 2, 2) >= 0xDC00 &&
                            Number(q + 2 * i + 2, 2) <= 0xDFFF;
        if (!paired) Fail(q + 2 * i, "an unpaired surrogate in a text");
        // Each half gives ten bits: D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        // The extra step of `i` then passes over the low half.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(Number(q + 2 * i + 2, 2)) - 0xDC00);
        ++i;
      }
      text += base::EncodeUtf8(unit);
    }
    return PropertyListValue::Text(std::move(text));
  }

  // The result indexes `offsets` and `onPath`, so it must be under the object count. The caller
  // has already checked, through Need, that the bytes of the reference are there.
  std::uint64_t Reference(std::size_t position) const {
    const std::uint64_t reference = Number(position, referenceWidth);
    if (reference >= objectCount)
      Fail(position, fmt::format("reference {} is past the object count", reference));
    return reference;
  }

  PropertyListValue DecodeArray(std::size_t p, int depth) {
    const auto [count, q] = DecodeCount(p);
    // Checked before the reserve, so a false count cannot ask for more memory than the references
    // present justify.
    Need(q, count, referenceWidth);
    std::vector<PropertyListValue> items;
    items.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
      items.push_back(DecodeObject(Reference(q + i * referenceWidth), depth + 1));
    return PropertyListValue::List(std::move(items));
  }

  PropertyListValue DecodeDictionary(std::size_t p, int depth) {
    const auto [count, q] = DecodeCount(p);
    // Guards the doubling in the next line, which could otherwise wrap to a small number and pass.
    if (count > std::numeric_limits<std::uint64_t>::max() / 2) Fail(p, "a count past the data");
    Need(q, count * 2, referenceWidth);
    PropertyListValue dictionary = PropertyListValue::Dictionary();
    dictionary.Reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
      // All key references come first, then all value references: with 3 entries, entry 1 has its
      // key at place 1 and its value at place 4.
      const std::size_t keyAt = q + i * referenceWidth;
      PropertyListValue key = DecodeObject(Reference(keyAt), depth + 1);
      if (!key.Is(PropertyListKind::Text))
        Fail(keyAt, fmt::format("a dictionary key that is a {}", KindName(key.Kind())));
      PropertyListValue value = DecodeObject(Reference(q + (count + i) * referenceWidth), depth + 1);
      dictionary.AddUnchecked(key.AsText(), std::move(value));
    }
    // Sorted views find a repeat quicker than a hash set of large dictionaries would.
    std::vector<std::string_view> keys(dictionary.Keys().begin(), dictionary.Keys().end());
    // Only the views are sorted, so the dictionary keeps the file's order; equal keys end up side
    // by side for the search below. The views point into the dictionary's keys, which must not
    // change meanwhile.
    std::sort(keys.begin(), keys.end());
    const auto repeat = std::adjacent_find(keys.begin(), keys.end());
    if (repeat != keys.end()) Fail(p, fmt::format("the key \"{}\" comes twice", *repeat));
    return dictionary;
  }

  base::BytesView bytes;
  std::size_t offsetWidth = 0;
  std::size_t referenceWidth = 0;
  std::uint64_t objectCount = 0;
  std::uint64_t topObject = 0;
  std::uint64_t offsetTableStart = 0;
  // Position of each object in the file, indexed by object number.
  std::vector<std::uint64_t> offsets;
  // True for the containers between the top object and the one being decoded.
  std::vector<bool> onPath;
};

/// Bytes needed for the value, from 1 to 8.
int MinimalWidth(std::uint64_t value) {
  int width = 1;
  while (width < 8 && value >> (8 * width) != 0) ++width;
  return width;
}

// Writes big-endian, the counterpart of the reader's Number. Bits above the width are dropped, so
// the width must suffice for the value.
void AppendNumber(base::Bytes& out, std::uint64_t value, int width) {
  for (int i = width - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

/// One encode: the objects in file order, then their positions.
class BinaryWriter {
 public:
  base::Bytes Encode(const PropertyListValue& value) {
    // Counting comes before any output because containers hold references, whose width depends on
    // the highest number, total - 1: 256 objects need 1 byte, 257 need 2. The count also rejects
    // absent values and excessive depth up front.
    const std::uint64_t total = TallyObjects(value, 0);
    referenceWidth = MinimalWidth(total - 1);
    out = kHeader;
    // The top value is number 0, so the first number to hand out is 1.
    nextNumber = 1;
    EncodeValue(value, 0);
    const std::uint64_t offsetTableStart = out.size();
    // Wide enough for the object area and for every position in the table.
    const int offsetWidth =
        std::max(MinimalWidth(offsetTableStart - kHeader.size()), MinimalWidth(offsets.back()));
    // The positions are already ascending, so their places in the table still match the object
    // numbers.
    std::sort(offsets.begin(), offsets.end());
    for (std::uint64_t offset : offsets) AppendNumber(out, offset, offsetWidth);
    // Six zeros, two widths and three 8-byte numbers make up the 32 bytes of the trailer; the
    // middle number, 0, names the top object.
    out.append(6, '\0');
    out += static_cast<char>(offsetWidth);
    out += static_cast<char>(referenceWidth);
    AppendNumber(out, total, 8);
    AppendNumber(out, 0, 8);
    AppendNumber(out, offsetTableStart, 8);
    // Moves the member out, and `offsets` is not cleared, so a writer serves for a single Encode.
    return std::move(out);
  }

 private:
  static std::uint64_t TallyObjects(const PropertyListValue& value, int depth) {
    if (depth > kMaxDepth) throw base::FormatError("a property list nested more than 512 deep");
    switch (value.Kind()) {
      case PropertyListKind::Absent: throw base::ArgumentError("a property list holds an absent value");
      case PropertyListKind::List:
      case PropertyListKind::Dictionary: {
        // A container counts itself, its keys if it is a dictionary, and all below it. One key
        // whose value is an array of two integers makes 1 + 1 + 3 = 5. Equal values are not
        // merged, so each takes its own number.
        std::uint64_t total = 1 + (value.Is(PropertyListKind::Dictionary) ? value.Count() : 0);
        for (const PropertyListValue& item : value.Items()) total += TallyObjects(item, depth + 1);
        return total;
      }
      default: return 1;
    }
  }

  void AppendMarkerAndCount(unsigned marker, std::uint64_t count) {
    // An array of 14 items starts with AE, one of 15 with AF 10 0F, where the count is an integer
    // object of its own.
    if (count < kCountFollows) {
      out += static_cast<char>(marker << 4 | count);
    } else {
      out += static_cast<char>(marker << 4 | kCountFollows);
      EncodeInteger(static_cast<std::int64_t>(count));
    }
  }

  void EncodeInteger(std::int64_t value) {
    const std::uint64_t raw = static_cast<std::uint64_t>(value);
    // Takes the narrowest form that reads back the same. Narrow integers are read as unsigned, so
    // a negative value always needs the full 8 bytes; 300 becomes 11 01 2C.
    const int power = value < 0 || raw > 0xFFFFFFFFu ? 3 : raw > 0xFFFF ? 2 : raw > 0xFF ? 1 : 0;
    out += static_cast<char>(kIntegerMarker << 4 | power);
    AppendNumber(out, raw, 1 << power);
  }

  void EncodeReal(double value) {
    const std::uint64_t raw = std::bit_cast<std::uint64_t>(value);
    // Only positive zero has all bits clear, and it is the same in 4 bytes. Negative zero has its
    // sign bit set and takes the 8-byte form, which keeps the sign.
    if (raw == 0) {
      out += static_cast<char>(kRealMarker << 4 | 2);
      AppendNumber(out, 0, 4);
    } else {
      out += static_cast<char>(kRealMarker << 4 | 3);
      AppendNumber(out, raw, 8);
    }
  }

  void EncodeText(const std::string& text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    // An empty text counts as ASCII and becomes the single byte 50.
    if (ascii) {
      AppendMarkerAndCount(kAsciiMarker, text.size());
      out += text;
      return;
    }
    // Must precede the conversion, which is given only valid UTF-8. The count written after it is
    // in 16-bit units, so a character outside the basic plane counts as two.
    if (!base::IsValidUtf8(text)) throw base::FormatError("a text that is not UTF-8");
    const std::u16string units = base::ToUtf16(text);
    AppendMarkerAndCount(kUtf16Marker, units.size());
    for (char16_t unit : units) AppendNumber(out, unit, 2);
  }

  /// Writes the value's object and those below it; each container first hands out its children's numbers.
  void EncodeValue(const PropertyListValue& value, std::uint64_t number) {
    // Recorded before anything is written, so it is the position of the marker byte. Calls come in
    // number order, which makes place n of `offsets` belong to object n.
    offsets.push_back(out.size());
    switch (value.Kind()) {
      case PropertyListKind::Absent: break;
      case PropertyListKind::Boolean: out += static_cast<char>(value.AsBoolean() ? kTrue : kFalse); break;
      case PropertyListKind::Integer: EncodeInteger(value.AsInteger()); break;
      case PropertyListKind::Real: EncodeReal(value.AsReal()); break;
      case PropertyListKind::Date:
        out += static_cast<char>(kDateMarker << 4 | 3);
        AppendNumber(out, std::bit_cast<std::uint64_t>(PropertyListTime::ToReferenceSeconds(value.AsDate())),
                     8);
        break;
      case PropertyListKind::Data:
        AppendMarkerAndCount(kDataMarker, value.AsData().size());
        out += value.AsData();
        break;
      case PropertyListKind::Text: EncodeText(value.AsText()); break;
      case PropertyListKind::List: EncodeContainer(value, {}); break;
      case PropertyListKind::Dictionary: EncodeContainer(value, value.Keys()); break;
    }
    (void)number;
  }

  // Writes the container with all its references, then the keys, then the items with all below
  // them. Since references precede the objects they name, the numbers must be worked out before
  // those objects are written.
  void EncodeContainer(const PropertyListValue& value, const std::vector<std::string>& keys) {
    const std::vector<PropertyListValue>& items = value.Items();
    AppendMarkerAndCount(value.Is(PropertyListKind::Dictionary) ? kDictionaryMarker : kArrayMarker,
                         items.size());
    // Keys take the numbers right after the dictionary; each value then takes one, and its own below it.
    std::uint64_t number = nextNumber;
    // For a top dictionary with two keys, whose values are an array of two and an integer, the
    // keys get 1 and 2, the array 3, its elements 4 and 5, and the integer 6.
    for (std::size_t i = 0; i < keys.size(); ++i) AppendNumber(out, number++, referenceWidth);
    std::vector<std::uint64_t> itemNumbers;
    itemNumbers.reserve(items.size());
    for (const PropertyListValue& item : items) {
      itemNumbers.push_back(number);
      // Moves past the item and its whole subtree. The depth may restart at 0 because Encode has
      // already tested it from the top.
      number += TallyObjects(item, 0);
    }
    for (std::uint64_t itemNumber : itemNumbers) AppendNumber(out, itemNumber, referenceWidth);
    nextNumber += keys.size();
    for (const std::string& key : keys) {
      // Keys do not pass through EncodeValue, so their positions are recorded here; leaving one
      // out would shift every later object in the table.
      offsets.push_back(out.size());
      EncodeText(key);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      // An item that is a container numbers its children from here, right after its own number,
      // matching the room set aside by the count above.
      nextNumber = itemNumbers[i] + 1;
      EncodeValue(items[i], itemNumbers[i]);
    }
  }

  base::Bytes out;
  int referenceWidth = 1;
  // The first number a container may give to its children; set before each item is encoded.
  std::uint64_t nextNumber = 0;
  std::vector<std::uint64_t> offsets;
};

}  // namespace

// Malformed input throws `FormatError` with the byte position in its message.
PropertyListValue DecodeBinary(base::BytesView bytes) { return BinaryReader(bytes).Decode(); }

// Throws `ArgumentError` for an absent value anywhere in the tree, and `FormatError` for too deep
// a nesting or a text that is not UTF-8.
base::Bytes ToBinaryBytes(const PropertyListValue& value) { return BinaryWriter().Encode(value); }

}  // namespace xcode::PropertyListCodec
