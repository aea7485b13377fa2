#include "mobile/records/NotificationRecords.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceJson.h"

namespace mobile {
namespace {

namespace Key {
constexpr std::string_view kIdentifier = "identifier";
constexpr std::string_view kContent = "content";
constexpr std::string_view kTrigger = "trigger";
constexpr std::array<std::string_view, 6> kContentMembers = {"title", "subtitle", "body",
                                                             "badge", "sound",    "data"};
constexpr std::string_view kInterval = "seconds";
constexpr std::array<std::string_view, CalendarComponents::kCount> kComponents = {
    "year", "month", "day", "hour", "minute", "second", "weekday", "weekOfMonth"};
constexpr std::string_view kRepeats = "repeats";
}  // namespace Key

const base::Value& Member(const util::JsonMap& members, std::string_view key, std::string_view where) {
  if (const base::Value* value = members.Find(key)) return *value;
  throw base::ArgumentError(fmt::format("{}: the member \"{}\" is missing", where, key));
}

std::string TextMember(const util::JsonMap& members, std::string_view key, std::string_view where) {
  const base::Value& value = Member(members, key, where);
  if (value.IsNull()) return {};
  if (!value.Is<std::string>())
    throw base::CastError(fmt::format("{}: the member \"{}\" is no text", where, key));
  return value.As<std::string>();
}

util::JsonMap MapMember(const util::JsonMap& members, std::string_view key, std::string_view where) {
  const base::Value& value = Member(members, key, where);
  if (!value.Is<util::JsonMap>())
    throw base::CastError(fmt::format("{}: the member \"{}\" is no object", where, key));
  return value.As<util::JsonMap>();
}

// Numbers are read from their text, so that a JSON number and a text of digits both do.
int32_t NumberMember(const base::Value& value, std::string_view key, std::string_view where) {
  return RecordText::Int(value.ToString(), fmt::format("{} \"{}\"", where, key));
}

std::string JsonString(std::string_view text) {
  return ServiceJson::Serialize(base::Value(std::string(text)));
}

}  // namespace

ServiceRecordD ServiceRecordD::FromMap(const util::JsonMap& members) {
  constexpr std::string_view kWhere = "ServiceRecordD";
  ServiceRecordD record;
  record.text1 = TextMember(members, Key::kContentMembers[0], kWhere);
  record.text2 = TextMember(members, Key::kContentMembers[1], kWhere);
  record.text3 = TextMember(members, Key::kContentMembers[2], kWhere);
  record.number =
      NumberMember(Member(members, Key::kContentMembers[3], kWhere), Key::kContentMembers[3], kWhere);
  record.text4 = TextMember(members, Key::kContentMembers[4], kWhere);
  const base::Value& data = Member(members, Key::kContentMembers[5], kWhere);
  const base::Value parsed =
      data.Is<std::string>() ? ServiceJsonParser::Parse(data.As<std::string>()) : base::Value();
  if (!parsed.IsNull() && !parsed.Is<util::JsonMap>())
    throw base::CastError("ServiceRecordD: the data text is no JSON object");
  record.data = parsed.IsNull() ? std::nullopt : std::optional(parsed.As<util::JsonMap>());
  return record;
}

std::string ServiceRecordD::ToString() const {
  const std::string dataText = data ? ServiceJson::Serialize(base::Value(*data)) : std::string("null");
  return fmt::format("{{\"{}\":{},\"{}\":{},\"{}\":{},\"{}\":{},\"{}\":{},\"{}\":{}}}",
                     Key::kContentMembers[0], JsonString(text1), Key::kContentMembers[1], JsonString(text2),
                     Key::kContentMembers[2], JsonString(text3), Key::kContentMembers[3], number,
                     Key::kContentMembers[4], JsonString(text4), Key::kContentMembers[5],
                     JsonString(dataText));
}

base::Shared<NotificationTrigger> NotificationTrigger::FromMap(const util::JsonMap& members) {
  constexpr std::string_view kWhere = "NotificationTrigger";
  base::Shared<NotificationTrigger> trigger;
  if (const base::Value* interval = members.Find(Key::kInterval)) {
    trigger = base::MakeShared<IntervalTrigger>(NumberMember(*interval, Key::kInterval, kWhere));
  } else {
    CalendarComponents components;
    for (int i = 0; i < CalendarComponents::kCount; ++i) {
      if (const base::Value* value = members.Find(Key::kComponents[i]))
        components.values[i] = NumberMember(*value, Key::kComponents[i], kWhere);
    }
    trigger = base::MakeShared<CalendarTrigger>(std::move(components));
  }
  trigger->repeats = NumberMember(Member(members, Key::kRepeats, kWhere), Key::kRepeats, kWhere) == 1;
  return trigger;
}

std::string IntervalTrigger::ToString() const {
  util::JsonMap members;
  members.Set(Key::kInterval, base::Value(int64_t{seconds}));
  members.Set(Key::kRepeats, base::Value(repeats));
  return ServiceJson::Serialize(base::Value(std::move(members)));
}

std::string CalendarTrigger::ToString() const {
  util::JsonMap members;
  for (int i = 0; i < CalendarComponents::kCount; ++i) {
    if (components.values[i]) members.Set(Key::kComponents[i], base::Value(int64_t{*components.values[i]}));
  }
  members.Set(Key::kRepeats, base::Value(repeats));
  return ServiceJson::Serialize(base::Value(std::move(members)));
}

NotificationRequest NotificationRequest::FromJson(std::string_view text) {
  constexpr std::string_view kWhere = "NotificationRequest";
  const base::Value root = ServiceJsonParser::Parse(text);
  if (root.IsNull()) throw base::FormatError("NotificationRequest: the text is no JSON");
  if (!root.Is<util::JsonMap>()) throw base::CastError("NotificationRequest: the text is no JSON object");
  const util::JsonMap& members = root.As<util::JsonMap>();
  std::string identifier = TextMember(members, Key::kIdentifier, kWhere);
  ServiceRecordD content = ServiceRecordD::FromMap(MapMember(members, Key::kContent, kWhere));
  base::Shared<NotificationTrigger> trigger =
      NotificationTrigger::FromMap(MapMember(members, Key::kTrigger, kWhere));
  return NotificationRequest(std::move(identifier), std::move(content), std::move(trigger));
}

std::string NotificationRequest::RequestText() const {
  return fmt::format("{{\"{}\":{},\"{}\":{},\"{}\":{}}}", Key::kIdentifier, JsonString(identifier),
                     Key::kContent, content ? content->ToString() : std::string("null"), Key::kTrigger,
                     trigger ? trigger->ToString() : std::string("null"));
}

}  // namespace mobile
