/*
 * Turns rows given as JSON into the bytes of a `wire::ConfigTableSet`, led by the protobuf
 * descriptors, so that the schema decides which names and kinds of value fit. `AddRow` looks up
 * the table and adds one map entry; from there `PutValue`, `PutMessage` and `PutField` call one
 * another down through nested messages. Input that does not fit is reported through `Fail` on the
 * JSON value concerned. Rows gather in `tables` until `Build` writes them out.
 */
#include "data/config/ConfigBuilder.h"

#include <fmt/format.h>

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Parse.h"
#include "protocol/ProtoCodec.h"
#include "protocol/schema/config.pb.h"

namespace rules {
namespace {

namespace pb = google::protobuf;
using CppType = pb::FieldDescriptor::CppType;
using ProtoCodec::Field;
using ProtoCodec::Node;

// JSON names are in camel case: `unitId` finds a field declared as `unit_id`. Null when there is
// none.
Field FindField(const pb::Descriptor* message, std::string_view name) {
  return message->FindFieldByCamelcaseName(std::string(name));
}

Field FindTable(std::string_view table) { return FindField(wire::ConfigTableSet::descriptor(), table); }

/// The message of a table's rows; null for a plain map.
const pb::Descriptor* RowMessage(Field table) {
  // Field 1 of a map entry is its value, and its `message_type` is null for a number or a text. A
  // message without an `id` does not count as a row either.
  const pb::Descriptor* value = table->message_type()->field(1)->message_type();
  return value && FindField(value, "id") ? value : nullptr;
}

// Goes by the shape of the message, so an entry message that is declared by hand counts as well as
// one that protobuf makes for a map.
bool IsMap(Field field) {
  const pb::Descriptor* item = field->message_type();
  return item && item->field_count() == 2 && item->field(0)->name() == "key";
}

int64_t DateTicks(const Json& text) {
  const auto date = DateTime::TryParse(text.AsText());
  // `Fail` must not return, since `date` is read next; the checks of fields and tables below rely
  // on the same.
  if (!date) text.Fail("expected a date, such as \"2025-01-31 23:59:59\"");
  return date->Ticks();
}

void PutField(Node node, Field field, const Json& value);

void PutMembers(Node node, const pb::Descriptor* message, const Json& object) {
  for (const auto& [name, value] : object.Members()) {
    const Field field = FindField(message, name);
    if (!field) value.Fail(fmt::format("{} has no field \"{}\"", message->name(), name));
    PutField(node, field, value);
  }
}

void PutMessage(Node node, const pb::Descriptor* message, const Json& value) {
  // A message that only wraps a list or a map is written as its content: `[1, 2]` and not
  // `{"items": [1, 2]}`.
  if (message->field_count() == 1 && message->field(0)->is_repeated())
    return PutField(node, message->field(0), value);
  PutMembers(node, message, value);
}

void PutValue(Node node, Field field, const Json& value) {
  switch (field->cpp_type()) {
    case CppType::CPPTYPE_MESSAGE: return PutMessage(node.PutNode(field), field->message_type(), value);
    case CppType::CPPTYPE_STRING:
      // A value that is not text is kept in its JSON form, so 5 becomes "5".
      return node.PutText(field, value.IsText() ? value.AsText() : value.ToString());
    case CppType::CPPTYPE_DOUBLE: return node.PutReal(field, value.AsDouble());
    case CppType::CPPTYPE_BOOL: return node.PutInteger(field, value.AsBool());
    case CppType::CPPTYPE_INT64:
      // Text in a 64-bit field is read as a date and stored as ticks, so a plain number has to be
      // written without quotes.
      return node.PutInteger(field, value.IsText() ? DateTicks(value) : value.AsInt64());
    default: return node.PutInteger(field, value.AsInt());
  }
}

void PutEntry(Node node, Field map, const Json& key, const Json& value) {
  const Node entry = node.PutNode(map);
  PutValue(entry, entry.FieldAt(0), key);
  PutValue(entry, entry.FieldAt(1), value);
}

void PutMap(Node node, Field map, const Json& entries) {
  const pb::Descriptor* entry = map->message_type();
  if (entries.IsObject()) {
    for (const auto& [key, value] : entries.Members()) {
      // Names in a JSON object are text, so `{"1001": 2}` needs its name turned into the number
      // 1001 for an integer key. Where the key is a string, `PutValue` writes the number as text
      // again.
      const auto number = TryParseInt(key);
      PutEntry(node, map, (number ? Json(*number) : Json(key)).PlaceAt(value), value);
    }
    return;
  }
  for (const Json& item : entries.Items()) {
    // Pairs are tried first, so `[[3, 10], [4, 20]]` works for any map. The short forms come
    // after: a bare 3 means 3 = true in a `BoolEntry` map and 3 = 3 in a `LongEntry` map.
    if (item.IsArray() && item.Size() == 2) {
      PutEntry(node, map, item.At(0), item.At(1));
    } else if (entry == wire::BoolEntry::descriptor()) {
      PutEntry(node, map, item, true);
    } else if (entry == wire::LongEntry::descriptor()) {
      PutEntry(node, map, item, item);
    } else {
      item.Fail("expected a pair, [key, value]");
    }
  }
}

void PutField(Node node, Field field, const Json& value) {
  // Has to come before `IsMap`, which does not ask whether the field is repeated.
  if (!field->is_repeated()) return PutValue(node, field, value);
  if (IsMap(field)) return PutMap(node, field, value);
  for (const Json& item : value.Items()) PutValue(node, field, item);
}

}  // namespace

ConfigBuilder::ConfigBuilder() : tables(std::make_unique<wire::ConfigTableSet>()) {}

// Defined where `wire::ConfigTableSet` is a complete type, which `unique_ptr` needs to delete it.
ConfigBuilder::~ConfigBuilder() = default;

bool ConfigBuilder::HasTable(std::string_view table) { return FindTable(table) != nullptr; }

bool ConfigBuilder::HasField(std::string_view table, std::string_view field) {
  const Field found = FindTable(table);
  if (!found) return false;
  const pb::Descriptor* row = RowMessage(found);
  // A plain map has just the two names that `AddRow` reads.
  return row ? FindField(row, field) != nullptr : field == "id" || field == "value";
}

void ConfigBuilder::AddRow(std::string_view table, const Json& row) {
  const Field found = FindTable(table);
  if (!found) row.Fail(fmt::format("the rules have no table \"{}\"", table));
  // In a table of messages the whole row is the value, so `id` is both the key and a field of the
  // message. In a plain map `{"id": 5, "value": 10}` becomes 5 = 10.
  PutEntry(Node(*tables), found, row.At("id"), RowMessage(found) ? row : row.At("value"));
}

// Leaves `tables` as it is, so more rows can be added and the set built again.
Bytes ConfigBuilder::Build() const { return tables->SerializeAsString(); }

}  // namespace rules
