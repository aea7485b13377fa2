/*
 * Moves values between plain structs and protobuf messages by reflection. A Schema resolves a
 * struct's member names to field descriptors, and the header's templates walk members and
 * descriptors in step, getting or putting each value through a Node. Encoding fills a temporary
 * message and serializes it; decoding parses one, then reads it. JSON becomes bytes first and so
 * takes the same decoding path. A Node borrows its message and must not outlive it.
 */
#include "protocol/ProtoCodec.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "base/Text.h"
#include "protocol/schema/config.pb.h"
#include "protocol/schema/messages.pb.h"
#include "protocol/schema/records.pb.h"
#include "protocol/schema/storage.pb.h"

namespace rules::ProtoCodec {
namespace {

namespace pb = google::protobuf;
using CppType = pb::FieldDescriptor::CppType;

const pb::Descriptor& FindMessage(std::string_view name) {
  // Naming one message of each file is also what makes the linker keep that file.
  for (const pb::Descriptor* sibling : {wire::GameMessage::descriptor(), wire::UnitRecord::descriptor(),
                                        wire::RunState::descriptor(), wire::ConfigTableSet::descriptor()}) {
    // The lookup covers top-level messages by their short name, and the first file that has the
    // name wins.
    if (const auto* found = sibling->file()->FindMessageTypeByName(std::string(name))) return *found;
  }
  throw StateError(fmt::format("The schema has no message {}", name));
}

}  // namespace

Schema::Schema(std::string_view messageName, std::string_view fieldNames) {
  const pb::Descriptor& message = FindMessage(messageName);
  prototype = pb::MessageFactory::generated_factory()->GetPrototype(&message);
  // The list is the macro's stringized arguments: "id, changeState" splits into "id" and "
  // changeState", hence the Trim. The camel-case lookup lets changeState match a schema field
  // spelled change_state.
  for (const std::string& name : Split(fieldNames, ',')) {
    fields.push_back(message.FindFieldByCamelcaseName(Trim(name)));
    if (!fields.back()) throw StateError(fmt::format("The message {} has no field {}", messageName, name));
  }
  // Catches a field added to the schema alone: UnitRecord lists 12 names, so its message must have
  // 12 fields.
  if (std::ssize(fields) != message.field_count()) {
    throw StateError(fmt::format("The struct {} leaves out a field of its message", messageName));
  }
}

// The value's type is erased, so write must cast it back to the struct that the schema was built
// for, as Encode does.
Bytes Serialize(const Schema& schema, void (*write)(Node, const void*), const void* value) {
  const std::unique_ptr<pb::Message> message(schema.prototype->New());
  write(Node(*message), value);
  return message->SerializeAsString();
}

void Deserialize(const Schema& schema, BytesView bytes, void (*read)(Node, void*), void* value) {
  const std::unique_ptr<pb::Message> message(schema.prototype->New());
  // Parsing comes before read, so malformed bytes throw while the value is still untouched.
  if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw FormatError(fmt::format("The data is not a valid {}", message->GetDescriptor()->name()));
  }
  read(Node(*message), value);
}

Bytes BytesFromJson(const Schema& schema, std::string_view json) {
  const std::unique_ptr<pb::Message> message(schema.prototype->New());
  const auto status = pb::util::JsonStringToMessage(pb::StringPiece(json.data(), json.size()), message.get());
  if (!status.ok()) {
    throw FormatError(fmt::format("The text is not a valid {}: {}", message->GetDescriptor()->name(),
                                  status.message().as_string()));
  }
  return message->SerializeAsString();
}

bool Node::IsRepeated(Field field) { return field->is_repeated(); }

// Counts in declaration order, not by field number. Map entries rely on this: 0 is the key, 1 the
// mapped value.
Field Node::FieldAt(int index) const { return message->GetDescriptor()->field(index); }

bool Node::Has(Field field) const { return message->GetReflection()->HasField(*message, field); }

int Node::Size(Field field) const { return message->GetReflection()->FieldSize(*message, field); }

// Reflection insists on the getter of the field's exact type. Repeated integers must be int32 in
// the schema, and C++ enums need an integer field, not a protobuf enum.
int64_t Node::GetInteger(Field field, int index) const {
  const pb::Reflection& fields = *message->GetReflection();
  if (field->is_repeated()) return fields.GetRepeatedInt32(*message, field, index);
  switch (field->cpp_type()) {
    case CppType::CPPTYPE_BOOL: return fields.GetBool(*message, field);
    case CppType::CPPTYPE_UINT32: return fields.GetUInt32(*message, field);
    case CppType::CPPTYPE_INT64: return fields.GetInt64(*message, field);
    default: return fields.GetInt32(*message, field);
  }
}

double Node::GetReal(Field field) const { return message->GetReflection()->GetDouble(*message, field); }

std::string Node::GetText(Field field, int index) const {
  const pb::Reflection& fields = *message->GetReflection();
  return field->is_repeated() ? fields.GetRepeatedString(*message, field, index)
                              : fields.GetString(*message, field);
}

// The Mutable calls create an absent single child, so a missing nested struct reads as an empty
// message instead of failing.
Node Node::GetNode(Field field, int index) const {
  const pb::Reflection& fields = *message->GetReflection();
  return Node(field->is_repeated() ? *fields.MutableRepeatedMessage(message, field, index)
                                   : *fields.MutableMessage(message, field));
}

// Mirrors GetInteger, so both switches must cover the same types. QuestState::Claimed goes into an
// int32 field as -1 and comes back as -1.
void Node::PutInteger(Field field, int64_t value) const {
  const pb::Reflection& fields = *message->GetReflection();
  if (field->is_repeated()) return fields.AddInt32(message, field, static_cast<int32_t>(value));
  switch (field->cpp_type()) {
    case CppType::CPPTYPE_BOOL: return fields.SetBool(message, field, value != 0);
    case CppType::CPPTYPE_UINT32: return fields.SetUInt32(message, field, static_cast<uint32_t>(value));
    case CppType::CPPTYPE_INT64: return fields.SetInt64(message, field, value);
    default: return fields.SetInt32(message, field, static_cast<int32_t>(value));
  }
}

void Node::PutReal(Field field, double value) const {
  message->GetReflection()->SetDouble(message, field, value);
}

void Node::PutText(Field field, std::string value) const {
  const pb::Reflection& fields = *message->GetReflection();
  if (field->is_repeated()) return fields.AddString(message, field, std::move(value));
  fields.SetString(message, field, std::move(value));
}

// A repeated field gains a new child per call, which is how list items and map entries pile up; a
// single field hands back the same child each time.
Node Node::PutNode(Field field) const {
  const pb::Reflection& fields = *message->GetReflection();
  return Node(field->is_repeated() ? *fields.AddMessage(message, field)
                                   : *fields.MutableMessage(message, field));
}

}  // namespace rules::ProtoCodec
