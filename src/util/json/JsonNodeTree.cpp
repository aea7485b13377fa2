/*
 * Builds, edits and writes JSON trees whose leaves hold text, with typed reads and writes
 * converting on the way. Text comes in through a one-pass scanner and binary data through a
 * recursive reader; both build the same array, object and value nodes, which write themselves as
 * plain text, indented text or tagged binary. The base node supplies default behaviour that the
 * node classes override where they support more. Looking up something absent can give a pending
 * node, which remembers its parent and puts a real node there on the first write, so chained
 * lookups create the containers between.
 */
#include "util/json/JsonNodeTree.h"

#include <fmt/format.h>

#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace util {
namespace {

// Bounds the recursion of ReadNode, and that of ToString and Serialize on parsed trees, which go
// one call deeper per level.
constexpr int kMaxDepth = 512;
// UTF-16 surrogates: D800 to DBFF are high units and DC00 to DFFF low ones; a pair encodes one
// character above U+FFFF.
constexpr std::uint32_t kFirstHighSurrogate = 0xD800;
constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
constexpr std::uint32_t kPastLowSurrogates = 0xE000;

std::uint32_t ReadHex4(std::string_view digits) {
  // The length and character tests hold the rule of exactly four bare digits, whatever TryParseHex
  // itself would accept.
  const std::optional<std::uint32_t> unit = digits.size() == 4 ? base::TryParseHex(digits) : std::nullopt;
  if (!unit || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    throw base::FormatError("A \\u escape needs four hex digits, not \"" + std::string(digits) + "\"");
  }
  return *unit;
}

// The scanner of `JsonNodeTree::Parse`: one pass, the open containers on a stack of their own.
class NodeTreeParser {
 public:
  explicit NodeTreeParser(std::string_view text) : text(text) {}

  // Characters gather in `token`; a colon moves them to `key`, and a comma or closing bracket
  // makes them a value of `current`. For {"a": 5} the brace opens an object, a becomes the key,
  // and the closing brace adds 5 under it. Quotes only switch the mode, so 5 and "5" give the same
  // text.
  JsonNode Run() {
    // The loop has no step of its own: both readers must move `position` on, or it would never
    // end.
    for (position = 0; position < text.size();) {
      const char c = text[position];
      if (quoted) {
        ReadQuoted(c);
      } else {
        ReadPlain(c);
      }
    }
    if (quoted) throw base::FormatError("The JSON text has unbalanced quotation marks");
    // Null when the text had no opening bracket.
    return current;
  }

 private:
  void ReadPlain(char c) {
    ++position;
    switch (c) {
      case '{':
      case '[':
        Open(c == '{' ? JsonNode(base::MakeShared<JsonObjectNode>())
                      : JsonNode(base::MakeShared<JsonArrayNode>()));
        break;
      case '}':
      case ']': Close(); break;
      case ':':
        key = std::move(token);
        // A moved-from string has unspecified content, so it is emptied by hand.
        token.clear();
        break;
      case '"': quoted = true; break;
      case ',': EndValue(); break;
      case '\r':
      case '\n':
      case ' ':
      case '\t': break;
      case '\\':
        // Outside quotes a backslash and the character after it are both dropped. NextCharacter
        // steps over the character whole, so no tail of a multi-byte one is left.
        if (position < text.size()) base::NextCharacter(text, position);
        break;
      default: AppendFrom(position - 1);
    }
  }

  void ReadQuoted(char c) {
    switch (c) {
      case '"':
        quoted = false;
        ++position;
        break;
      // Raw line breaks inside quotes are dropped; raw tabs and spaces are kept by the default
      // case.
      case '\r':
      case '\n': ++position; break;
      case '\\':
        ++position;
        ReadEscape();
        break;
      default: ++position; AppendFrom(position - 1);
    }
  }

  // Takes the character that starts at `start`; a byte that is not UTF-8 is U+FFFD.
  void AppendFrom(std::size_t start) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test without
    // this cast.
    const auto byte = static_cast<unsigned char>(text[start]);
    if (byte < 0x80) {
      token += static_cast<char>(byte);
      position = start + 1;
      return;
    }
    // Both readers have already stepped one byte on, but decoding must begin at the lead byte;
    // NextCharacter then moves past the whole sequence.
    position = start;
    token += base::EncodeUtf8(base::NextCharacter(text, position));
  }

  void ReadEscape() {
    if (position >= text.size()) throw base::FormatError("The JSON text ends in a backslash inside quotes");
    const char escaped = text[position];
    switch (escaped) {
      case 'b': token += '\b'; break;
      case 'f': token += '\f'; break;
      case 'n': token += '\n'; break;
      case 'r': token += '\r'; break;
      case 't': token += '\t'; break;
      case 'u':
        ++position;
        token += base::EncodeUtf8(ReadUnit());
        // ReadUnit has already moved past the digits, so the shared step after the switch would
        // lose a character.
        return;
      // Covers characters that stand for themselves after a backslash, such as a quote, a slash or
      // another backslash. AppendFrom moves `position` itself.
      default: AppendFrom(position); return;
    }
    ++position;
  }

  // A high unit takes the low one after it; a unit without its partner is U+FFFD.
  char32_t ReadUnit() {
    const std::uint32_t unit = ReadHex4(text.substr(position, 4));
    position += 4;
    if (unit < kFirstHighSurrogate || unit >= kPastLowSurrogates) return static_cast<char32_t>(unit);
    if (unit >= kFirstLowSurrogate) return base::kReplacementCharacter;
    // If no partner is found, `position` still stands right after the first four digits, so
    // whatever follows is scanned on its own.
    const std::string_view rest = text.substr(position);
    if (rest.size() < 6 || rest[0] != '\\' || rest[1] != 'u') return base::kReplacementCharacter;
    const std::optional<std::uint32_t> low = base::TryParseHex(rest.substr(2, 4));
    if (!low || *low < kFirstLowSurrogate || *low >= kPastLowSurrogates ||
        rest.substr(2, 4).find_first_not_of("0123456789abcdefABCDEF") != rest.npos) {
      return base::kReplacementCharacter;
    }
    position += 6;
    return static_cast<char32_t>(0x10000 + ((unit - kFirstHighSurrogate) << 10) +
                                 (*low - kFirstLowSurrogate));
  }

  void Open(JsonNode node) {
    // Tested before the push, so 512 open containers pass and one more throws.
    if (static_cast<int>(stack.size()) >= kMaxDepth) {
      throw base::FormatError("The JSON text nests deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    stack.push_back(node);
    // The node joins its parent on opening. Nodes are shared, so children added to it later show
    // up in the tree too.
    if (current) {
      // AsArray serves as the kind test. On a pending node it would create an array, but the
      // scanner holds only real containers.
      if (current->AsArray()) {
        current->Add(node);
      } else if (const std::string trimmed = base::Trim(key); !trimmed.empty()) {
        current->Add(trimmed, node);
      }
    }
    // The key belonged to the container just opened; its first value must not inherit it.
    key.clear();
    token.clear();
    current = std::move(node);
  }

  void Close() {
    if (stack.empty()) throw base::FormatError("The JSON text has too many closing brackets");
    stack.pop_back();
    // The last value has no comma after it, so the bracket ends it. This must happen before
    // `current` moves back to the parent.
    if (!token.empty()) AddValue(base::Trim(key));
    key.clear();
    token.clear();
    // Once the outermost container closes, `current` stays on it, ready for Run to return.
    if (!stack.empty()) current = stack.back();
  }

  // After a nested container closes the token is empty, so the comma behind it adds no extra
  // value.
  void EndValue() {
    if (!token.empty()) {
      // Before the first bracket there is no container to add to: a bare value is dropped, a keyed
      // one throws.
      if (!current) {
        if (!key.empty()) throw base::FormatError("The JSON text has a keyed value before its first bracket");
      } else {
        AddValue(key);
      }
    }
    key.clear();
    token.clear();
  }

  void AddValue(const std::string& under) {
    // Leaves `token` moved-from; both callers clear it afterwards.
    JsonNode value = base::MakeShared<JsonValueNode>(std::move(token));
    if (current->AsArray()) {
      current->Add(std::move(value));
    } else if (!under.empty()) {
      current->Add(under, std::move(value));
    }
  }

  std::string_view text;
  std::size_t position = 0;
  std::vector<JsonNode> stack;
  JsonNode current;
  std::string token;
  std::string key;
  bool quoted = false;
};

std::string RealText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fmt::format("{:.{}g}", value, digits);
}

void WriteTagged(base::BinaryWriter& writer, JsonBinaryTag tag) {
  writer.Write<std::uint8_t>(static_cast<std::uint8_t>(tag));
}

// A count can claim no more items than there are bytes left, each item taking one at least.
int ReadCount(base::BinaryReader& reader) {
  const auto count = reader.Read<std::int32_t>();
  // A count of 100 with 40 bytes left is refused here, before any item is read.
  if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining()) {
    throw base::FormatError(
        fmt::format("The binary JSON claims {} items with {} bytes left", count, reader.Remaining()));
  }
  return count;
}

JsonNode ReadNode(base::BinaryReader& reader, int depth) {
  // The root has depth 0, so a node at depth 512 still passes.
  if (depth > kMaxDepth) throw base::FormatError("The binary JSON nests deeper than 512 levels");
  const auto tag = reader.Read<std::uint8_t>();
  // There is no default case: an unknown tag falls out of the switch to the throw at the end.
  switch (static_cast<JsonBinaryTag>(tag)) {
    case JsonBinaryTag::Array: {
      JsonNode array = base::MakeShared<JsonArrayNode>();
      for (int i = ReadCount(reader); i > 0; --i) array->Add(ReadNode(reader, depth + 1));
      return array;
    }
    case JsonBinaryTag::Object: {
      JsonNode object = base::MakeShared<JsonObjectNode>();
      for (int i = ReadCount(reader); i > 0; --i) {
        // The key's bytes come before the child's. It is read in a statement of its own because
        // C++ leaves the evaluation order of call arguments open.
        std::string key = reader.ReadString();
        object->Add(key, ReadNode(reader, depth + 1));
      }
      return object;
    }
    case JsonBinaryTag::Text: return base::MakeShared<JsonValueNode>(reader.ReadString());
    case JsonBinaryTag::Int: return base::MakeShared<JsonValueNode>(reader.Read<std::int32_t>());
    case JsonBinaryTag::Double: return base::MakeShared<JsonValueNode>(reader.Read<double>());
    case JsonBinaryTag::Bool: return base::MakeShared<JsonValueNode>(reader.Read<bool>());
    case JsonBinaryTag::Float: return base::MakeShared<JsonValueNode>(reader.Read<float>());
  }
  throw base::FormatError("Unknown binary JSON tag " + std::to_string(tag));
}

// Being [[noreturn]], it lets the callers that have a result type end without a return statement.
[[noreturn]] void ThrowCompressed() {
  throw base::Error("The compressed form of a JSON tree is not supported");
}

}  // namespace

JsonNode JsonNodeTree::Parse(std::string_view text) { return NodeTreeParser(text).Run(); }

std::string JsonNodeTree::Escape(std::string_view text) { return base::EscapeJson(text); }

JsonNode JsonNodeTree::FromText(std::optional<std::string> text) {
  return base::MakeShared<JsonValueNode>(std::move(text));
}

std::optional<std::string> JsonNodeTree::ToText(const JsonNode& node) {
  if (IsNull(node)) return std::nullopt;
  // Value gives a plain string and cannot show that a text is missing, so value nodes are asked
  // first.
  if (const auto* value = dynamic_cast<const JsonValueNode*>(node.Get()); value && !value->HasText()) {
    return std::nullopt;
  }
  return node->Value();
}

bool JsonNodeTree::IsNull(const JsonNode& node) { return !node || node->IsPending(); }

bool JsonNodeTree::Equals(const JsonNode& node, const JsonNode& other) {
  // Compares identity, not content. The exception is a null `other`, which a pending `node` also
  // equals.
  if (!other && node) return node->IsPending();
  return node.Get() == other.Get();
}

void JsonNodeTree::Add(std::string_view, JsonNode) {}
// Goes through the keyed form, so a class that overrides only that one handles both: arrays ignore
// the key, objects make one up.
void JsonNodeTree::Add(JsonNode node) { Add("", std::move(node)); }
JsonNode JsonNodeTree::At(int) { return nullptr; }
void JsonNodeTree::SetAt(int, JsonNode) {}
JsonNode JsonNodeTree::Get(std::string_view) { return nullptr; }
void JsonNodeTree::Set(std::string_view, JsonNode) {}
void JsonNodeTree::SetValue(std::optional<std::string>) {}
JsonNode JsonNodeTree::Remove(std::string_view) { return nullptr; }
JsonNode JsonNodeTree::Remove(int) { return nullptr; }
JsonNode JsonNodeTree::Remove(const JsonNode& node) { return node; }
std::string JsonNodeTree::ToString() const { return std::string(JsonText::kBaseNode); }
std::string JsonNodeTree::ToIndentedString(std::string_view) const {
  return std::string(JsonText::kBaseNode);
}

// Numbers are kept as text: a read parses it and gives 0 if that fails, and a write stores the
// formatted number.
int JsonNodeTree::AsInt() { return base::TryParseInt(Value()).value_or(0); }
void JsonNodeTree::SetAsInt(int value) { SetValue(std::to_string(value)); }
float JsonNodeTree::AsFloat() { return base::TryParseFloat(Value()).value_or(0.0f); }
// Seven digits hide the widening to double: 0.1f gives 0.1, where 15 digits would give
// 0.100000001490116.
void JsonNodeTree::SetAsFloat(float value) { SetValue(RealText(value, 7)); }
double JsonNodeTree::AsDouble() { return base::TryParseDouble(Value()).value_or(0.0); }
void JsonNodeTree::SetAsDouble(double value) { SetValue(RealText(value, 15)); }

bool JsonNodeTree::AsBool() {
  const std::string text = Value();
  if (const std::optional<bool> word = base::TryParseBool(text)) return *word;
  // A text that is no boolean word counts as true unless it is empty.
  return !text.empty();
}

void JsonNodeTree::SetAsBool(bool value) { SetValue(value ? "true" : "false"); }
void JsonNodeTree::Serialize(base::BinaryWriter&) const {}

JsonNode JsonNodeTree::Deserialize(base::BinaryReader& reader) { return ReadNode(reader, 0); }

void JsonNodeTree::SaveToStream(std::ostream& stream) const {
  // The tree is serialized in full before the stream is touched, so a throw from Serialize writes
  // nothing to it.
  base::BinaryWriter writer;
  Serialize(writer);
  stream.write(writer.Buffer().data(), static_cast<std::streamsize>(writer.Buffer().size()));
  if (!stream) throw base::IoError("The JSON tree could not be written to its stream");
}

void JsonNodeTree::SaveToFile(const std::filesystem::path& file) const {
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // With both in and out an existing file opens without being emptied, and an absent one fails to
  // open. The second open, with out alone, creates it.
  std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!stream.is_open()) stream.open(file, std::ios::binary | std::ios::out);
  if (!stream.is_open()) throw base::IoError("Cannot write " + file.string());
  SaveToStream(stream);
}

std::string JsonNodeTree::SaveToBase64() const {
  base::BinaryWriter writer;
  Serialize(writer);
  return base::ToBase64(writer.Buffer());
}

JsonNode JsonNodeTree::LoadFromStream(std::istream& stream) {
  // Everything is read up front, because ReadCount checks its counts against the bytes that
  // remain.
  const base::Bytes bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  base::BinaryReader reader(bytes);
  return Deserialize(reader);
}

JsonNode JsonNodeTree::LoadFromFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream.is_open()) throw base::IoError("Cannot read " + file.string());
  return LoadFromStream(stream);
}

JsonNode JsonNodeTree::LoadFromBase64(std::string_view text) {
  const base::Bytes bytes = base::FromBase64(text);
  base::BinaryReader reader(bytes);
  return Deserialize(reader);
}

void JsonNodeTree::SaveToCompressedStream(std::ostream&) const { ThrowCompressed(); }
void JsonNodeTree::SaveToCompressedFile(const std::filesystem::path&) const { ThrowCompressed(); }
std::string JsonNodeTree::SaveToCompressedBase64() const { ThrowCompressed(); }
JsonNode JsonNodeTree::LoadFromCompressedStream(std::istream&) { ThrowCompressed(); }
JsonNode JsonNodeTree::LoadFromCompressedFile(const std::filesystem::path&) { ThrowCompressed(); }
JsonNode JsonNodeTree::LoadFromCompressedBase64(std::string_view) { ThrowCompressed(); }

// Arrays.

void JsonArrayNode::Add(std::string_view, JsonNode node) { items.push_back(std::move(node)); }

JsonNode JsonArrayNode::At(int index) {
  // The pending node carries no index, so a value written through it is appended: after At(7) on
  // two items it lands at index 2.
  if (index < 0 || index >= Count()) return base::MakeShared<JsonPendingNode>(Self(), std::nullopt);
  return items[index];
}

void JsonArrayNode::SetAt(int index, JsonNode node) {
  if (index < 0 || index >= Count()) {
    // Likewise appends for any index out of range, negative ones included, and leaves no gap.
    items.push_back(std::move(node));
  } else {
    items[index] = std::move(node);
  }
}

JsonNode JsonArrayNode::Get(std::string_view) {
  // An array has no keys, so the pending node gets none and a write through it appends.
  return base::MakeShared<JsonPendingNode>(Self(), std::nullopt);
}
void JsonArrayNode::Set(std::string_view, JsonNode node) { items.push_back(std::move(node)); }

JsonNode JsonArrayNode::Remove(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  // Kept in a local, since erasing destroys the array's own reference.
  JsonNode removed = items[index];
  items.erase(items.begin() + index);
  return removed;
}

JsonNode JsonArrayNode::Remove(const JsonNode& node) {
  // Finds the first item that is the same node, not one with equal content. The argument is
  // returned whether or not it was found, unlike in JsonObjectNode.
  const auto found =
      std::ranges::find_if(items, [&](const JsonNode& item) { return item.Get() == node.Get(); });
  if (found != items.end()) items.erase(found);
  return node;
}

std::string JsonArrayNode::ToString() const {
  std::string out(JsonText::kArrayOpen);
  for (const JsonNode& item : items) {
    // The length stands in for a first-item test, so the opening text must be at most 2 characters
    // long. A longer one would put a separator before the first item.
    if (out.size() > 2) out += JsonText::kSeparator;
    out += item->ToString();
  }
  return out += JsonText::kArrayClose;
}

std::string JsonArrayNode::ToIndentedString(std::string_view prefix) const {
  const std::string inner = std::string(prefix) + std::string(JsonText::kIndent);
  std::string out(JsonText::kArrayOpen);
  for (const JsonNode& item : items) {
    if (out.size() > 3) out += JsonText::kSeparator;
    out += '\n' + inner + item->ToIndentedString(inner);
  }
  return out += '\n' + std::string(prefix) + std::string(JsonText::kIndentedArrayClose);
}

void JsonArrayNode::Serialize(base::BinaryWriter& writer) const {
  // ReadNode expects this order: tag, count, items. A change here needs the same change there.
  WriteTagged(writer, JsonBinaryTag::Array);
  writer.Write<std::int32_t>(Count());
  for (const JsonNode& item : items) item->Serialize(writer);
}

// Objects.

void JsonObjectNode::Add(std::string_view key, JsonNode node) {
  if (key.empty()) {
    // A fresh GUID gives each keyless child its own entry; under a shared empty key they would
    // replace one another.
    members.Set(base::Guid::NewGuid().ToString(), std::move(node));
  } else {
    members.Set(key, std::move(node));
  }
}

JsonNode JsonObjectNode::At(int index) {
  // Gives null out of range, where an array gives a pending node: without a key there is nowhere
  // to attach a new member.
  if (index < 0 || index >= Count()) return nullptr;
  return (members.begin() + index)->second;
}

void JsonObjectNode::SetAt(int index, JsonNode node) {
  if (index < 0 || index >= Count()) return;
  (members.begin() + index)->second = std::move(node);
}

JsonNode JsonObjectNode::Get(std::string_view key) {
  if (const JsonNode* child = members.Find(key)) return *child;
  return base::MakeShared<JsonPendingNode>(Self(), std::string(key));
}

// Unlike Add, this takes an empty key as it is.
void JsonObjectNode::Set(std::string_view key, JsonNode node) { members.Set(key, std::move(node)); }

JsonNode JsonObjectNode::Remove(std::string_view key) {
  const JsonNode* child = members.Find(key);
  if (!child) return nullptr;
  // `child` points into the map, so the node is copied out before its entry goes.
  JsonNode removed = *child;
  members.Remove(key);
  return removed;
}

JsonNode JsonObjectNode::Remove(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  // Binds to a copy of the entry, not a reference, so key and child outlive the removal.
  const auto [key, child] = *(members.begin() + index);
  members.Remove(key);
  return child;
}

JsonNode JsonObjectNode::Remove(const JsonNode& node) {
  for (const auto& [key, child] : members) {
    if (Equals(child, node)) {
      // `key` refers into the entry being removed, hence the copy. Returning at once also matters,
      // as the removal changes the map under the loop.
      const std::string found = key;
      members.Remove(found);
      return node;
    }
  }
  return nullptr;
}

std::string JsonObjectNode::ToString() const {
  std::string out(JsonText::kObjectOpen);
  for (const auto& [key, child] : members) {
    // The same length test as in arrays: the opening text may have at most 2 characters.
    if (out.size() > 2) out += JsonText::kSeparator;
    out += '"';
    out += Escape(key);
    out += JsonText::kKeyEnd;
    out += child->ToString();
  }
  return out += JsonText::kObjectClose;
}

std::string JsonObjectNode::ToIndentedString(std::string_view prefix) const {
  const std::string inner = std::string(prefix) + std::string(JsonText::kIndent);
  std::string out(JsonText::kIndentedObjectOpen);
  for (const auto& [key, child] : members) {
    if (out.size() > 3) out += JsonText::kSeparator;
    out += '\n' + inner + '"' + Escape(key) + std::string(JsonText::kIndentedKeyEnd) +
           child->ToIndentedString(inner);
  }
  return out += '\n' + std::string(prefix) + std::string(JsonText::kObjectClose);
}

void JsonObjectNode::Serialize(base::BinaryWriter& writer) const {
  WriteTagged(writer, JsonBinaryTag::Object);
  writer.Write<std::int32_t>(Count());
  for (const auto& [key, child] : members) {
    // Key first, then child, as ReadNode takes them.
    writer.WriteString(key);
    child->Serialize(writer);
  }
}

// Values.

std::string JsonValueNode::ToString() const {
  if (!text) throw base::StateError("A JSON value made from no text has no text form");
  // Numbers and booleans get quotes as well: 5 is written as "5".
  return '"' + Escape(*text) + '"';
}

std::string JsonValueNode::ToIndentedString(std::string_view) const { return ToString(); }

void JsonValueNode::Serialize(base::BinaryWriter& writer) const {
  if (!text) throw base::StateError("A JSON value made from no text has no binary form");
  // A copy, because the typed reads are not const and this method is.
  JsonValueNode self(*text);
  // Each typed form is used only if it prints back to exactly the stored text, so reading restores
  // that text. 007 is no Int, because 7 would come back; it fails the other tests too and stays a
  // text. The order matters: smaller forms are tried before Double.
  if (JsonValueNode(self.AsInt()).Value() == *text) {
    WriteTagged(writer, JsonBinaryTag::Int);
    writer.Write<std::int32_t>(self.AsInt());
  } else if (JsonValueNode(self.AsFloat()).Value() == *text) {
    WriteTagged(writer, JsonBinaryTag::Float);
    writer.Write<float>(self.AsFloat());
  } else if (JsonValueNode(self.AsDouble()).Value() == *text) {
    WriteTagged(writer, JsonBinaryTag::Double);
    writer.Write<double>(self.AsDouble());
  } else if (JsonValueNode(self.AsBool()).Value() == *text) {
    WriteTagged(writer, JsonBinaryTag::Bool);
    writer.Write<std::uint8_t>(self.AsBool() ? 1 : 0);
  } else {
    WriteTagged(writer, JsonBinaryTag::Text);
    writer.WriteString(*text);
  }
}

// Pending nodes.

void JsonPendingNode::Attach(JsonNode node) {
  if (!parent) throw base::StateError("This pending JSON node has attached already: look the key up again");
  // Taking the parent out makes the node usable once, and the local keeps the parent alive during
  // the call.
  const JsonNode to = std::exchange(parent, nullptr);
  // The parent may be pending too. Writing 1 through Get("a") and then Get("b") on an empty object
  // calls Add("b", 1) on the first pending node, which wraps it in an object and attaches that
  // under a.
  if (key) {
    to->Add(*key, std::move(node));
  } else {
    to->Add(std::move(node));
  }
}

void JsonPendingNode::Add(std::string_view childKey, JsonNode node) {
  JsonNode object = base::MakeShared<JsonObjectNode>();
  object->Add(childKey, std::move(node));
  Attach(std::move(object));
}

// A keyless child means that the missing node is to be an array, a keyed one that it is to be an
// object.
void JsonPendingNode::Add(JsonNode node) {
  JsonNode array = base::MakeShared<JsonArrayNode>();
  array->Add(std::move(node));
  Attach(std::move(array));
}

// The index is dropped: a write through the result makes this node an array with that value as its
// first item.
JsonNode JsonPendingNode::At(int) { return base::MakeShared<JsonPendingNode>(Self(), std::nullopt); }
void JsonPendingNode::SetAt(int, JsonNode node) { Add(std::move(node)); }

JsonNode JsonPendingNode::Get(std::string_view childKey) {
  return base::MakeShared<JsonPendingNode>(Self(), std::string(childKey));
}

void JsonPendingNode::Set(std::string_view childKey, JsonNode node) {
  JsonNode object = base::MakeShared<JsonObjectNode>();
  // Set rather than Add, so an empty key is stored as it is and gets no GUID.
  object->Set(childKey, std::move(node));
  Attach(std::move(object));
}

int JsonPendingNode::AsInt() {
  // Reading is also a write: the missing place gets a 0 and this node is used up, so a second read
  // through it throws. The other typed reads work alike.
  SetAsInt(0);
  return 0;
}

void JsonPendingNode::SetAsInt(int value) { Attach(base::MakeShared<JsonValueNode>(value)); }

float JsonPendingNode::AsFloat() {
  SetAsFloat(0);
  return 0;
}

void JsonPendingNode::SetAsFloat(float value) { Attach(base::MakeShared<JsonValueNode>(value)); }

double JsonPendingNode::AsDouble() {
  SetAsDouble(0);
  return 0;
}

void JsonPendingNode::SetAsDouble(double value) { Attach(base::MakeShared<JsonValueNode>(value)); }

bool JsonPendingNode::AsBool() {
  SetAsBool(false);
  return false;
}

void JsonPendingNode::SetAsBool(bool value) { Attach(base::MakeShared<JsonValueNode>(value)); }

JsonNode JsonPendingNode::AsArray() {
  JsonNode array = base::MakeShared<JsonArrayNode>();
  // Attached while still empty; the caller gets the same shared node, so what it adds lands in the
  // tree.
  Attach(array);
  return array;
}

JsonNode JsonPendingNode::AsObject() {
  JsonNode object = base::MakeShared<JsonObjectNode>();
  Attach(object);
  return object;
}

}  // namespace util
