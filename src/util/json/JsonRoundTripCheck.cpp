#include "base/Describe.h"
#include "base/Log.h"
#include "util/json/JsonBackends.h"

namespace util {
namespace {

struct SampleRecord : base::SharedObject {
  static void Describe(base::TypeBuilder<SampleRecord>& type) {
    type.Field("name", &SampleRecord::name)
        .With(JsonMemberAttribute("name"))
        .Field("count", &SampleRecord::count)
        .With(JsonMemberAttribute("count"))
        .Field("note", &SampleRecord::note)
        .With(JsonMemberAttribute("note"))
        .Field("caption", &SampleRecord::caption)
        .With(JsonMemberAttribute("caption"));
  }
  std::string name = "lantern";
  int count = 100;
  std::string note = "lit at dusk";
  TextVariants caption;
};

struct SamplePair : base::SharedObject {
  static void Describe(base::TypeBuilder<SamplePair>& type) {
    type.Field("left", &SamplePair::left)
        .With(JsonMemberAttribute("left"))
        .Field("right", &SamplePair::right)
        .With(JsonMemberAttribute("right"));
  }
  std::string left;
  std::string right;
};

struct SampleLabels : base::SharedObject {
  static void Describe(base::TypeBuilder<SampleLabels>& type) {
    type.Field("left", &SampleLabels::left)
        .With(JsonMemberAttribute("left"))
        .Field("right", &SampleLabels::right)
        .With(JsonMemberAttribute("right"));
  }
  std::string left;
  std::string right;
};

struct SampleSide : base::SharedObject {
  static void Describe(base::TypeBuilder<SampleSide>& type) {
    type.Field("left", &SampleSide::left).With(JsonMemberAttribute("left"));
  }
  std::string left;
};

std::string TextOf(const base::Value& object) {
  return JsonTokenCodec::Serialize(ObjectJsonMapper::ToJsonValue(object, nullptr));
}

void CheckRecord() {
  const JsonBackend& backend = JsonMappingCache::Slot(JsonMappingCache::kMapperSlot);
  const auto record = base::MakeShared<SampleRecord>();
  record->caption.first = "lamp";
  record->caption.text = "lantern";
  record->caption.second = "light";
  record->caption.third = "beacon";
  const std::string written = *backend.Write(base::Value(record));
  base::Log::Info("Round trip, written: {}", written);
  const auto read = backend.ReadAs<base::Shared<SampleRecord>>(written);
  base::Log::Info("Round trip, read and written again: {}", *backend.Write(base::Value(read)));
  const base::Value tree = ObjectJsonMapper::ToJsonValue(base::Value(record), nullptr);
  base::Log::Info("Round trip, as a value tree: {}", JsonTokenCodec::Serialize(tree));
  const auto fromTree = ObjectJsonMapper::FromJsonValueOf<base::Shared<SampleRecord>>(tree);
  base::Log::Info("Round trip, from the value tree: {}", TextOf(base::Value(fromTree)));
}

void CheckPairs() {
  const JsonBackend& backend = JsonMappingCache::Slot(JsonMappingCache::kMapperSlot);
  const auto pair = base::MakeShared<SamplePair>();
  pair->left = "north";
  pair->right = "south";
  const auto labels = base::MakeShared<SampleLabels>();
  labels->left = "east";
  labels->right = "west";
  const std::string pairText = TextOf(base::Value(pair));
  const std::string labelsText = TextOf(base::Value(labels));
  base::Log::Info("Round trip, pair: {}", pairText);
  base::Log::Info("Round trip, labels: {}", labelsText);
  backend.ReadAs<base::Shared<SamplePair>>(pairText);
  backend.ReadAs<base::Shared<SampleLabels>>(labelsText);
  const base::Value side = ObjectJsonMapper::FromJsonValue(base::TypeOf<base::Shared<SampleSide>>(),
                                                           JsonTokenCodec::Deserialize(labelsText));
  base::Log::Info("Round trip, labels read as: {}", side.GetType()->name);
}

}  // namespace

void JsonRoundTripCheck::Run() {
  base::RegisterTypes<SampleRecord, SamplePair, SampleLabels, SampleSide>();
  CheckRecord();
  CheckPairs();
}

}  // namespace util
