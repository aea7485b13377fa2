#include "mobile/services/wrappers/KeyValueService.h"

#include "base/Parse.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceLog.h"

namespace mobile {
namespace {

constexpr std::string_view kErrorValueLine = "The key-value store could not deliver a value";

struct KeyValueStatics {
  base::Event<const CodeMessageResultList&> operationEvent;
  base::Event<const ServiceRecordB9&> valueEvent;
  base::Event<const KeyValueList&> valuesEvent;
};

KeyValueStatics& Statics() { return engine::WorldState<KeyValueStatics>(); }

}  // namespace

ServiceRecordB9::ServiceRecordB9(std::string key, std::string value)
    : key(std::move(key)), value(std::move(value)) {
  if (this->value == kErrorMarker) {
    ServiceLog::Write(std::string(kErrorValueLine));
    isError = true;
  }
}

std::optional<std::string> ServiceRecordB9::GetText() const {
  if (isError) return std::nullopt;
  return value;
}

float ServiceRecordB9::GetFloat() const {
  if (isError) return 0;
  return base::ParseFloat(value);
}

std::optional<base::Bytes> ServiceRecordB9::GetBytes() const {
  if (isError) return std::nullopt;
  return RecordText::Base64(value, "ServiceRecordB9.GetBytes");
}

void ServiceWrapperB9::Describe(base::TypeBuilder<ServiceWrapperB9>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnOperationDone", &ServiceWrapperB9::OnOperationDone)
      .Method("OnOperationFailed", &ServiceWrapperB9::OnOperationFailed)
      .Method("OnValueReply", &ServiceWrapperB9::OnValueReply)
      .Method("OnValueFailed", &ServiceWrapperB9::OnValueFailed)
      .Method("OnValuesReply", &ServiceWrapperB9::OnValuesReply);
}

base::Event<const CodeMessageResultList&>& ServiceWrapperB9::OperationEvent() {
  return Statics().operationEvent;
}
base::Event<const ServiceRecordB9&>& ServiceWrapperB9::ValueEvent() { return Statics().valueEvent; }
base::Event<const KeyValueList&>& ServiceWrapperB9::ValuesEvent() { return Statics().valuesEvent; }

KeyValueList ServiceWrapperB9::ParseValues(std::string_view text) {
  const std::vector<std::string> pieces = base::Split(text, kFieldSeparator[0]);
  KeyValueList values;
  for (size_t i = 0; i < pieces.size() && pieces[i] != kListEnd; i += 2) {
    values.push_back(base::MakeShared<ServiceRecordB9>(
        pieces[i], RecordText::Piece(pieces, i + 1, "ServiceWrapperB9.OnValuesReply")));
  }
  return values;
}

void ServiceWrapperB9::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ServiceWrapperB9::OnOperationDone() { OperationEvent().Invoke(CodeMessageResultList()); }

// The phone's text is not read: a failed operation always reports the default result.
void ServiceWrapperB9::OnOperationFailed() {
  OperationEvent().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
}

void ServiceWrapperB9::OnValueReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB9.OnValueReply";
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = Fields(text, kWhere);
    return base::MakeShared<ServiceRecordB9>(pieces[0], RecordText::Piece(pieces, 1, kWhere));
  });
  if (record) ValueEvent().Invoke(**record);
}

void ServiceWrapperB9::OnValueFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB9.OnValueFailed";
  const auto record = ReadMessage(kWhere, [&] {
    return base::MakeShared<ServiceRecordB9>(Fields(text, kWhere)[0],
                                             std::string(ServiceRecordB9::kErrorMarker));
  });
  if (record) ValueEvent().Invoke(**record);
}

void ServiceWrapperB9::OnValuesReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB9.OnValuesReply";
  const auto values = ReadMessage(kWhere, [&] { return ParseValues(RequireText(text, kWhere)); });
  if (values) ValuesEvent().Invoke(*values);
}

void ServiceWrapperB9::StoreValue(std::string_view, std::string_view) {}
void ServiceWrapperB9::FetchValue(std::string_view) {}
void ServiceWrapperB9::FetchValues() {}
void ServiceWrapperB9::ClearStore() {}

}  // namespace mobile
