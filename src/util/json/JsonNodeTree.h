#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BinaryStream.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"

namespace util {

class JsonNodeTree;
/// Nodes are shared: adding one to a parent never copies it.
using JsonNode = base::Shared<JsonNodeTree>;

/// The tag byte in front of each node of the binary form.
enum class JsonBinaryTag : std::uint8_t {
  Array = 1,   ///< int32 count, then the elements
  Object = 2,  ///< int32 count, then per member its key and its node
  Text = 3,    ///< a text: its UTF-8 length in groups of seven bits, lowest first, then the bytes
  Int = 4,     ///< int32
  Double = 5,  ///< binary64
  Bool = 6,    ///< one byte, 1 for true
  Float = 7,   ///< binary32
};

/// A forgiving document model of JSON text, in which every scalar is a text: numbers, booleans and null keep
/// the token as it stood, and the typed views convert it on each access. Lookups never fail: a missing key
/// or index gives a pending node, which counts as null, reads as empty, and puts the missing structure into
/// its parent the first time something is written through it. All numbers are little-endian in the binary
/// form.
class JsonNodeTree : public std::enable_shared_from_this<JsonNodeTree> {
 public:
  virtual ~JsonNodeTree() = default;

  /// Cuts the text at quotes, commas, colons and brackets without checking the grammar (see the source for
  /// the leniencies). Null when the text holds no bracket. Throws `FormatError` for too many closing
  /// brackets, an open quote at the end, a lone backslash at the end of a quote, a bad `\u` escape, a keyed
  /// value before the first bracket, or more than 512 nested levels.
  static JsonNode Parse(std::string_view text);
  /// Backslash escapes for quote, backslash and the control characters; all else as it is.
  static std::string Escape(std::string_view text);

  static JsonNode FromText(std::optional<std::string> text);
  /// Null for a null or pending node, and for a value made from no text.
  static std::optional<std::string> ToText(const JsonNode& node);
  /// The tree's null test: true for no node and for a pending one.
  static bool IsNull(const JsonNode& node);
  /// The tree's equality: identity, except that a pending node equals null.
  static bool Equals(const JsonNode& node, const JsonNode& other);

  virtual void Add(std::string_view key, JsonNode node);
  virtual void Add(JsonNode node);
  /// Index get and set.
  virtual JsonNode At(int index);
  virtual void SetAt(int index, JsonNode node);
  /// Key get and set.
  virtual JsonNode Get(std::string_view key);
  virtual void Set(std::string_view key, JsonNode node);
  JsonNode operator[](std::string_view key) { return Get(key); }
  JsonNode operator[](int index) { return At(index); }

  /// A value node's text; empty for every other node, and for a value made from no text.
  virtual std::string Value() const { return {}; }
  virtual void SetValue(std::optional<std::string> text);
  virtual int Count() const { return 0; }

  /// Each gives the removed child, or null when there was none. Removing by node gives the node.
  virtual JsonNode Remove(std::string_view key);
  virtual JsonNode Remove(int index);
  virtual JsonNode Remove(const JsonNode& node);
  virtual std::vector<JsonNode> Children() const { return {}; }

  virtual std::string ToString() const;
  virtual std::string ToIndentedString(std::string_view prefix) const;

  /// The value text read as a number or a bool; 0 or false where it does not read, except that any
  /// non-empty text that is no bool word reads as true. Setters store the number's invariant text.
  virtual int AsInt();
  virtual void SetAsInt(int value);
  virtual float AsFloat();
  virtual void SetAsFloat(float value);
  virtual double AsDouble();
  virtual void SetAsDouble(double value);
  virtual bool AsBool();
  virtual void SetAsBool(bool value);
  /// This node when it is one; null otherwise.
  virtual JsonNode AsArray() { return nullptr; }
  virtual JsonNode AsObject() { return nullptr; }
  virtual bool IsPending() const { return false; }

  virtual void Serialize(base::BinaryWriter& writer) const;
  /// Throws `FormatError` for an unknown tag, a count or length beyond the bytes left, or more than 512
  /// nested levels; no part of the tree is returned then.
  static JsonNode Deserialize(base::BinaryReader& reader);

  void SaveToStream(std::ostream& stream) const;
  /// Makes the folder. The file is written from its start and not shortened: loading ignores what an older,
  /// longer file leaves behind.
  void SaveToFile(const std::filesystem::path& file) const;
  /// Standard alphabet, padded.
  std::string SaveToBase64() const;
  /// Reads one node from what remains of the stream.
  static JsonNode LoadFromStream(std::istream& stream);
  static JsonNode LoadFromFile(const std::filesystem::path& file);
  static JsonNode LoadFromBase64(std::string_view text);

  /// The compressed form is not supported: these always throw.
  void SaveToCompressedStream(std::ostream& stream) const;
  void SaveToCompressedFile(const std::filesystem::path& file) const;
  std::string SaveToCompressedBase64() const;
  static JsonNode LoadFromCompressedStream(std::istream& stream);
  static JsonNode LoadFromCompressedFile(const std::filesystem::path& file);
  static JsonNode LoadFromCompressedBase64(std::string_view text);

 protected:
  JsonNode Self() { return JsonNode(shared_from_this()); }
};

/// The fixed texts of the node tree, and its parser under a second name.
struct JsonText {
  static constexpr std::string_view kBaseNode = "JsonNode";
  static constexpr std::string_view kArrayOpen = "[";
  static constexpr std::string_view kArrayClose = "]";
  static constexpr std::string_view kObjectOpen = "{";
  static constexpr std::string_view kObjectClose = "}";
  static constexpr std::string_view kSeparator = ",";
  static constexpr std::string_view kKeyEnd = "\":";
  static constexpr std::string_view kIndentedArrayClose = "]";
  static constexpr std::string_view kIndentedObjectOpen = "{";
  static constexpr std::string_view kIndentedKeyEnd = "\": ";
  static constexpr std::string_view kIndent = "  ";

  static JsonNode Parse(std::string_view text) { return JsonNodeTree::Parse(text); }
};

class JsonArrayNode : public JsonNodeTree {
 public:
  /// The key is ignored: the node is appended.
  void Add(std::string_view key, JsonNode node) override;
  /// A pending node when the index is outside.
  JsonNode At(int index) override;
  /// Appends when the index is outside.
  void SetAt(int index, JsonNode node) override;
  /// A pending node that appends.
  JsonNode Get(std::string_view key) override;
  void Set(std::string_view key, JsonNode node) override;
  int Count() const override { return static_cast<int>(items.size()); }
  JsonNode Remove(int index) override;
  JsonNode Remove(const JsonNode& node) override;
  using JsonNodeTree::Remove;
  std::vector<JsonNode> Children() const override { return items; }
  std::string ToString() const override;
  std::string ToIndentedString(std::string_view prefix) const override;
  JsonNode AsArray() override { return Self(); }
  void Serialize(base::BinaryWriter& writer) const override;

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<JsonNode> items;
};

class JsonObjectNode : public JsonNodeTree {
 public:
  /// An empty key is replaced by a new unique one.
  void Add(std::string_view key, JsonNode node) override;
  /// The child of the index-th member; null when outside.
  JsonNode At(int index) override;
  /// Does nothing when the index is outside.
  void SetAt(int index, JsonNode node) override;
  /// A pending node that adds the key when the object lacks it.
  JsonNode Get(std::string_view key) override;
  void Set(std::string_view key, JsonNode node) override;
  int Count() const override { return members.Count(); }
  JsonNode Remove(std::string_view key) override;
  JsonNode Remove(int index) override;
  JsonNode Remove(const JsonNode& node) override;
  std::vector<JsonNode> Children() const override { return members.Values(); }
  std::string ToString() const override;
  std::string ToIndentedString(std::string_view prefix) const override;
  JsonNode AsObject() override { return Self(); }
  void Serialize(base::BinaryWriter& writer) const override;

  /// Walk them as (key, child).
  const base::OrderedMap<std::string, JsonNode>& Members() const { return members; }

 private:
  base::OrderedMap<std::string, JsonNode> members;
};

class JsonValueNode : public JsonNodeTree {
 public:
  explicit JsonValueNode(std::optional<std::string> text) : text(std::move(text)) {}
  explicit JsonValueNode(const char* text) : text(text ? std::optional<std::string>(text) : std::nullopt) {}
  explicit JsonValueNode(int value) { JsonValueNode::SetAsInt(value); }
  explicit JsonValueNode(float value) { JsonValueNode::SetAsFloat(value); }
  explicit JsonValueNode(double value) { JsonValueNode::SetAsDouble(value); }
  explicit JsonValueNode(bool value) { JsonValueNode::SetAsBool(value); }

  std::string Value() const override { return text.value_or(""); }
  void SetValue(std::optional<std::string> newText) override { text = std::move(newText); }
  bool HasText() const { return text.has_value(); }
  /// Throws `StateError` for a value made from no text, which has no text form.
  std::string ToString() const override;
  std::string ToIndentedString(std::string_view prefix) const override;
  /// The shortest of int, float, double and bool that gives back the very text; else the text.
  void Serialize(base::BinaryWriter& writer) const override;

 private:
  std::optional<std::string> text;
};

/// A child that is not there yet. It attaches once: a second write or typed read through it throws
/// `StateError`, so look the key up again.
class JsonPendingNode : public JsonNodeTree {
 public:
  /// No key: the child is appended.
  JsonPendingNode(JsonNode parent, std::optional<std::string> key)
      : parent(std::move(parent)), key(std::move(key)) {}

  void Add(std::string_view key, JsonNode node) override;
  void Add(JsonNode node) override;
  JsonNode At(int index) override;
  void SetAt(int index, JsonNode node) override;
  JsonNode Get(std::string_view key) override;
  void Set(std::string_view key, JsonNode node) override;
  std::string ToString() const override { return {}; }
  std::string ToIndentedString(std::string_view) const override { return {}; }
  int AsInt() override;
  void SetAsInt(int value) override;
  float AsFloat() override;
  void SetAsFloat(float value) override;
  double AsDouble() override;
  void SetAsDouble(double value) override;
  bool AsBool() override;
  void SetAsBool(bool value) override;
  JsonNode AsArray() override;
  JsonNode AsObject() override;
  bool IsPending() const override { return true; }
  void Serialize(base::BinaryWriter&) const override {}

 private:
  void Attach(JsonNode node);

  JsonNode parent;
  std::optional<std::string> key;
};

}  // namespace util
