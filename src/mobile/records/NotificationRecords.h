#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Shared.h"
#include "util/json/JsonTokenCodec.h"

// One local notification as the layer exchanges it with the device's scheduler: what it shows and when it
// fires. Records read from a JSON object throw on a missing member (`ArgumentError`), a member of the wrong
// kind
// (`CastError`) or a number that is no 32-bit whole number (`FormatError`), and are then not made.
namespace mobile {

/// What a notification shows; `data` travels back with it.
struct ServiceRecordD {
  std::string text1;
  std::string text2;
  std::string text3;
  int32_t number = 0;
  std::string text4;
  /// None when the data text was no JSON object.
  std::optional<util::JsonMap> data = util::JsonMap();

  ServiceRecordD() = default;
  static ServiceRecordD FromMap(const util::JsonMap& members);

  /// A JSON object; every text is escaped as a JSON string, and the data goes as the text of its JSON.
  std::string ToString() const;
};

class NotificationTrigger : public base::SharedObject {
 public:
  /// An interval trigger when the map has the interval member, else a calendar trigger.
  static base::Shared<NotificationTrigger> FromMap(const util::JsonMap& members);

  bool Repeats() const { return repeats; }
  void SetRepeats(bool value) { repeats = value; }
  /// The trigger's JSON object.
  virtual std::string ToString() const = 0;

 protected:
  bool repeats = false;
};

class IntervalTrigger : public NotificationTrigger {
 public:
  explicit IntervalTrigger(int32_t seconds) : seconds(seconds) {}
  int32_t Seconds() const { return seconds; }
  std::string ToString() const override;

 private:
  int32_t seconds;
};

/// The date components that a calendar trigger matches; each may be absent.
struct CalendarComponents {
  static constexpr int kCount = 8;
  /// year, month, day, hour, minute, second, and two more that the platform side defines.
  std::array<std::optional<int32_t>, kCount> values;

  std::optional<int32_t>& Year() { return values[0]; }
  std::optional<int32_t>& Month() { return values[1]; }
  std::optional<int32_t>& Day() { return values[2]; }
  std::optional<int32_t>& Hour() { return values[3]; }
  std::optional<int32_t>& Minute() { return values[4]; }
  std::optional<int32_t>& Second() { return values[5]; }
};

class CalendarTrigger : public NotificationTrigger {
 public:
  explicit CalendarTrigger(CalendarComponents components) : components(std::move(components)) {}
  const CalendarComponents& Components() const { return components; }
  std::string ToString() const override;

 private:
  CalendarComponents components;
};

class NotificationRequest {
 public:
  NotificationRequest() = default;
  NotificationRequest(std::string identifier, ServiceRecordD content,
                      base::Shared<NotificationTrigger> trigger)
      : identifier(std::move(identifier)), content(std::move(content)), trigger(std::move(trigger)) {}
  /// Throws as the records do, and `FormatError` for a text that reads as no JSON object.
  static NotificationRequest FromJson(std::string_view text);

  const std::string& Identifier() const { return identifier; }
  const std::optional<ServiceRecordD>& Content() const { return content; }
  /// Null for a request made empty.
  const base::Shared<NotificationTrigger>& Trigger() const { return trigger; }

  /// The text the scheduler sends: a JSON object of the identifier, the content and the trigger.
  std::string RequestText() const;

 private:
  std::string identifier;
  std::optional<ServiceRecordD> content;
  base::Shared<NotificationTrigger> trigger;
};

}  // namespace mobile
