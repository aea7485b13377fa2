#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "base/Errors.h"
#include "protocol/Proto.h"

namespace google::protobuf {
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

/// Turns the structs marked with PROTO_MESSAGE into Protocol Buffers bytes and back.
namespace rules::ProtoCodec {

using Field = const google::protobuf::FieldDescriptor*;

/// A view of one message of the library, which keeps the library's headers out of everybody's way.
class Node {
 public:
  explicit Node(google::protobuf::Message& message) : message(&message) {}

  static bool IsRepeated(Field field);
  Field FieldAt(int index) const;
  bool Has(Field field) const;
  int Size(Field field) const;

  // The index counts only in a repeated field.
  int64_t GetInteger(Field field, int index) const;
  double GetReal(Field field) const;
  std::string GetText(Field field, int index) const;
  Node GetNode(Field field, int index) const;

  // These set a single field and append to a repeated one.
  void PutInteger(Field field, int64_t value) const;
  void PutReal(Field field, double value) const;
  void PutText(Field field, std::string value) const;
  Node PutNode(Field field) const;

 private:
  google::protobuf::Message* message;
};

/// A struct's message, with its fields in the order of the struct's list.
struct Schema {
  /// Throws unless the list names exactly the fields of the message.
  Schema(std::string_view messageName, std::string_view fieldNames);

  const google::protobuf::Message* prototype;
  std::vector<Field> fields;
};

Bytes Serialize(const Schema& schema, void (*write)(Node, const void*), const void* value);
void Deserialize(const Schema& schema, BytesView bytes, void (*read)(Node, void*), void* value);
/// The bytes of the message that `json` spells with the schema's field names. Throws `FormatError` for a
/// text that is no such message, an unknown field among them.
Bytes BytesFromJson(const Schema& schema, std::string_view json);

namespace detail {

template <class T>
concept Struct = requires { T::kProtoName; };
template <class T>
concept Wrapper = requires { typename T::Wrapped; };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Pair = requires { typename T::first_type; };
template <class T>
concept ByteString =
    std::same_as<typename T::value_type, char> || std::same_as<typename T::value_type, uint8_t>;
template <class T>
concept List = std::ranges::range<T> && !ByteString<T>;
template <class T>
concept Growable = requires(T list) { list.resize(0); };

template <Struct T>
const Schema& SchemaOf() {
  static const Schema schema(T::kProtoName, T::kProtoFieldNames);
  return schema;
}

template <class T>
void Write(Node node, Field field, const T& value);
template <class T>
void Read(Node node, Field field, int index, T& value);

template <Struct T>
void WriteStruct(Node node, const T& value) {
  const Field* field = SchemaOf<T>().fields.data();
  value.ProtoVisit([&](const auto&... members) { (Write(node, *field++, members), ...); });
}

template <Struct T>
void ReadStruct(Node node, T& value) {
  const Field* field = SchemaOf<T>().fields.data();
  value.ProtoVisit([&](auto&... members) { (Read(node, *field++, 0, members), ...); });
}

template <class T>
void Write(Node node, Field field, const T& value) {
  if constexpr (Wrapper<T>) {
    Write(node, field, value.Get());
  } else if constexpr (Optional<T>) {
    if (value) Write(node, field, *value);
  } else if constexpr (Struct<T>) {
    WriteStruct(node.PutNode(field), value);
  } else if constexpr (List<T>) {
    if (!Node::IsRepeated(field)) {
      node = node.PutNode(field);
      field = node.FieldAt(0);
    }
    for (const auto& item : value) Write(node, field, item);
  } else if constexpr (Pair<T>) {
    const Node entry = node.PutNode(field);
    Write(entry, entry.FieldAt(0), value.first);
    Write(entry, entry.FieldAt(1), value.second);
  } else if constexpr (ByteString<T>) {
    node.PutText(field, std::string(value.begin(), value.end()));
  } else if constexpr (std::same_as<T, DateTime>) {
    node.PutInteger(field, value.Ticks());
  } else if constexpr (std::floating_point<T>) {
    node.PutReal(field, value);
  } else {
    node.PutInteger(field, static_cast<int64_t>(value));
  }
}

template <class T>
void MakeRoom(T& list, size_t size) {
  if constexpr (Growable<T>) {
    list.resize(size);
  } else if (size > list.size()) {
    throw FormatError("A field of fixed length is too long");
  }
}

template <class T>
void Read(Node node, Field field, int index, T& value) {
  if constexpr (Wrapper<T>) {
    typename T::Wrapped plain{};
    Read(node, field, index, plain);
    value = std::move(plain);
  } else if constexpr (Optional<T>) {
    if (node.Has(field)) Read(node, field, index, value.emplace());
  } else if constexpr (Struct<T>) {
    ReadStruct(node.GetNode(field, index), value);
  } else if constexpr (List<T>) {
    if (!Node::IsRepeated(field)) {
      node = node.GetNode(field, index);
      field = node.FieldAt(0);
    }
    const int size = node.Size(field);
    if constexpr (Map<T>) {
      for (int i = 0; i < size; ++i) {
        const Node entry = node.GetNode(field, i);
        typename T::key_type key{};
        typename T::mapped_type mapped{};
        Read(entry, entry.FieldAt(0), 0, key);
        Read(entry, entry.FieldAt(1), 0, mapped);
        value.Set(key, std::move(mapped));
      }
    } else {
      MakeRoom(value, size);
      for (int i = 0; i < size; ++i) Read(node, field, i, value[i]);
    }
  } else if constexpr (ByteString<T>) {
    const std::string text = node.GetText(field, index);
    MakeRoom(value, text.size());
    std::ranges::copy(text, value.begin());
  } else if constexpr (std::same_as<T, DateTime>) {
    value = DateTime(node.GetInteger(field, index));
  } else if constexpr (std::floating_point<T>) {
    value = node.GetReal(field);
  } else {
    value = static_cast<T>(node.GetInteger(field, index));
  }
}

}  // namespace detail

template <detail::Struct T>
Bytes Encode(const T& value) {
  const auto write = [](Node node, const void* from) {
    detail::WriteStruct(node, *static_cast<const T*>(from));
  };
  return Serialize(detail::SchemaOf<T>(), write, &value);
}

/// Fills a new value. Throws when the bytes are not such a message.
template <detail::Struct T>
void Decode(BytesView bytes, T& value) {
  const auto read = [](Node node, void* into) { detail::ReadStruct(node, *static_cast<T*>(into)); };
  Deserialize(detail::SchemaOf<T>(), bytes, read, &value);
}

/// Fills a new value from the message's JSON form, as `BytesFromJson` reads it.
template <detail::Struct T>
void DecodeJson(std::string_view json, T& value) {
  Decode(BytesFromJson(detail::SchemaOf<T>(), json), value);
}

}  // namespace rules::ProtoCodec
