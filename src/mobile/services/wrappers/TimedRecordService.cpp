/*
 * Converts timed records between objects, phone messages and stored text. Incoming messages are
 * split at ";" and become a record or an outcome, which is raised as an event after the guarded
 * reading has succeeded. For storage a record becomes "|"-separated text wrapped in Base64, and
 * the service joins these forms into one preference string. Submitting a record goes through the
 * service instance, so that instance has to exist.
 */
#include "mobile/services/wrappers/TimedRecordService.h"

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/ServiceConfigs.h"
#include "mobile/services/ServiceUtil.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

// Held in world state and not in the service, so the static event accessors work without an
// instance.
struct TimedRecordStatics {
  base::Event<const CodeMessageResultList&> resultEvent;
  base::Event<const ServiceRecordB10&> recordEvent;
};

TimedRecordStatics& Statics() { return engine::WorldState<TimedRecordStatics>(); }

// Throws and does not fall back to false, so a damaged flag makes the whole record unreadable.
bool ReadFlag(std::string_view text, std::string_view where) {
  const auto flag = base::TryParseBool(text);
  if (!flag)
    throw base::FormatError(std::string(where) + ": the flag " + std::string(text) + " is no true or false");
  return *flag;
}

// With "a|b" as textB the form would split into seven pieces, and FromText would read textC at
// index 5 as the ticks.
void RequireWhole(std::string_view value, std::string_view what) {
  if (value.find(ServiceRecordB10::kFieldSeparator) != std::string_view::npos)
    throw base::ArgumentError("ServiceRecordB10.ToText: " + std::string(what) + " holds the field separator");
}

}  // namespace

// Making a record this way advances the stored counter, even if SetId replaces the id afterwards.
ServiceRecordB10::ServiceRecordB10(base::DateTime dueTime, std::string text, bool flag)
    : id(IncrementPrefsCounter()), dueTime(dueTime), text(std::move(text)), flag(flag) {}

base::Shared<ServiceRecordB10> ServiceRecordB10::FromText(std::string_view form) {
  constexpr std::string_view kWhere = "ServiceRecordB10.FromText";
  const std::vector<std::string> pieces = base::Split(form, kFieldSeparator);
  // Asking for index 5 covers the five pieces read by plain indexing. Pieces after the sixth are
  // ignored.
  RecordText::Piece(pieces, 5, kWhere);
  // The default constructor draws no number from the counter; the id comes from the text. The main
  // text stays empty, as the form does not carry it.
  auto record = base::MakeShared<ServiceRecordB10>();
  record->id = RecordText::Int(pieces[0], kWhere);
  record->flag = ReadFlag(pieces[1], kWhere);
  record->number = RecordText::Int(pieces[2], kWhere);
  record->textB = pieces[3];
  record->textC = pieces[4];
  record->dueTime = base::DateTime(RecordText::Long(pieces[5], kWhere));
  return record;
}

// Id 7, flag true, number 3, textB "x", textC "none" and a due time one day after the start of
// year 1 give "7|True|3|x|none|864000000000" before encoding. FromText takes that plain form, so a
// reader has to undo the Base64 first.
std::string ServiceRecordB10::ToText() const {
  RequireWhole(textB, "textB");
  RequireWhole(textC, "textC");
  const std::string sep(kFieldSeparator);
  const std::string form = std::to_string(id) + sep + (flag ? "True" : "False") + sep +
                           std::to_string(number) + sep + textB + sep + textC + sep +
                           std::to_string(dueTime.Ticks());
  // The Base64 alphabet has no ";", so an encoded record cannot be cut apart by the separator
  // SaveRecords puts between records.
  return base::ToBase64(form);
}

bool ServiceRecordB10::IsDue() const {
  // The comparison is strict: a record due at tick 100 is not due at 100 but is at 101. A record
  // made in OnRecord is thus not due until the clock has moved on.
  return dueTime.Ticks() < engine::World::Current().GetClock().Now().Ticks();
}

void ServiceRecordB10::Submit() {
  const base::Ref<ServiceWrapperB12> service = ServiceWrapperB12::Instance();
  if (!service) throw base::NullError("ServiceRecordB10.Submit: the timed record service is gone");
  service->Schedule(*this);
}

void ServiceWrapperB12::Describe(base::TypeBuilder<ServiceWrapperB12>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnRecord", &ServiceWrapperB12::OnRecord)
      .Method("OnResult", &ServiceWrapperB12::OnResult);
}

base::Event<const CodeMessageResultList&>& ServiceWrapperB12::ResultEvent() { return Statics().resultEvent; }
base::Event<const ServiceRecordB10&>& ServiceWrapperB12::RecordEvent() { return Statics().recordEvent; }

void ServiceWrapperB12::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The numbers are read before the record is made, so that a refused message draws no id. The record falls
// due at its arrival.
void ServiceWrapperB12::OnRecord(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB12.OnRecord";
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = base::Split(RequireText(text, kWhere), kEntrySeparator[0]);
    const int32_t id = RecordText::Int(RecordText::Piece(pieces, 1, kWhere), kWhere);
    // Index 3 is the last piece used, so this check also covers pieces[2] below.
    const int32_t number = RecordText::Int(RecordText::Piece(pieces, 3, kWhere), kWhere);
    auto made =
        base::MakeShared<ServiceRecordB10>(engine::World::Current().GetClock().Now(), pieces[0], true);
    made->SetTextB(pieces[2]);
    made->SetNumber(number);
    // Replaces the id drawn by the constructor with the one from the message.
    made->SetId(id);
    return made;
  });
  if (record) RecordEvent().Invoke(**record);
}

void ServiceWrapperB12::OnResult(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB12.OnResult";
  const auto failed = ReadMessage(kWhere, [&] {
    // The first piece has to equal the marker as a whole: "#failed;x" is a failure, "#failedx" is
    // not.
    return base::Split(RequireText(text, kWhere), kEntrySeparator[0])[0] == kFailureMarker;
  });
  // Two levels: an empty optional means the message did not read, while the bool inside tells
  // failure from success.
  if (!failed) return;
  if (*failed)
    ResultEvent().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
  else
    ResultEvent().Invoke(CodeMessageResultList());
}

void ServiceWrapperB12::SaveRecords(const std::vector<base::Shared<ServiceRecordB10>>& records) const {
  if (records.empty()) {
    ClearRecords();
    return;
  }
  std::string list(kListStart);
  for (size_t i = 0; i < records.size(); ++i) {
    // A missing record, or one whose ToText throws, ends the call before the write below, so the
    // list stored earlier stays whole.
    if (!records[i]) throw base::NullError("ServiceWrapperB12.SaveRecords: a record is missing");
    if (i > 0) list += kEntrySeparator;
    list += records[i]->ToText();
  }
  // Written once, after the loop. The first form follows the start text with no separator between
  // them, and later ones are set off by ";".
  engine::PlayerPrefs::SetString(kRecordListKey, list);
}

void ServiceWrapperB12::ClearRecords() const { engine::PlayerPrefs::DeleteKey(kRecordListKey); }

void ServiceWrapperB12::EnsureDefaultConfig() const { ServiceConfigB::Default(); }

void ServiceWrapperB12::SendTexts(std::string_view first, std::string_view second) const {
  ServiceWrapperA::ForwardTexts(first, second);
}

void ServiceWrapperB12::Schedule(const ServiceRecordB10&) {}
void ServiceWrapperB12::Cancel(int32_t) {}
void ServiceWrapperB12::RequestRecords() {}

}  // namespace mobile
