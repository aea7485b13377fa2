#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

/// A record that falls due at a moment: the phone is asked to deliver it then. Its text form is Base64 of
/// "id|flag|number|textB|textC|ticks", ticks being 100 ns units since the start of year 1; the main text is
/// not part of it.
class ServiceRecordB10 : public base::SharedObject {
 public:
  /// Between the pieces of the text form.
  static constexpr std::string_view kFieldSeparator = "|";
  static constexpr std::string_view kInitialTextC = "none";

  /// Draws the next request number as id.
  ServiceRecordB10(base::DateTime dueTime, std::string text, bool flag);
  /// Reads the plain (not Base64) text form. Throws `RangeError` for fewer than six pieces or a moment
  /// outside the years 1 to 9999, `FormatError` for a piece that does not read, so that no half-read record
  /// exists.
  static base::Shared<ServiceRecordB10> FromText(std::string_view text);

  /// Throws `ArgumentError` when `textB` or `textC` holds the field separator, which would cut them apart.
  std::string ToText() const;
  /// True once the due time is earlier than the world clock's local time.
  bool IsDue() const;
  /// Hands the record to the phone, whose part is absent here. Throws `NullError` while the game quits.
  void Submit();

  int32_t Id() const { return id; }
  void SetId(int32_t value) { id = value; }
  base::DateTime DueTime() const { return dueTime; }
  const std::string& Text() const { return text; }
  bool Flag() const { return flag; }
  int32_t Number() const { return number; }
  void SetNumber(int32_t value) { number = value; }
  const std::string& TextB() const { return textB; }
  void SetTextB(std::string value) { textB = std::move(value); }
  const std::string& TextC() const { return textC; }
  void SetTextC(std::string value) { textC = std::move(value); }

  ServiceRecordB10() = default;

 private:
  int32_t id = 0;
  base::DateTime dueTime;
  std::string text;
  bool flag = true;
  int32_t number = 0;
  std::string textB;
  std::string textC{kInitialTextC};
};

/// Receives the phone's timed records ("text;id;textB;number") and outcomes (the failure marker first, or
/// anything else for success), and keeps a list of records in the player preferences. A message that does
/// not read is one warning, raises nothing and draws no id.
class ServiceWrapperB12 : public util::PluginMonoSingleton<ServiceWrapperB12> {
 public:
  /// Between the pieces of a message and between the records of the stored list.
  static constexpr std::string_view kEntrySeparator = ";";
  static constexpr std::string_view kFailureMarker = "#failed";
  static constexpr std::string_view kRecordListKey = "mobile.timedRecords";
  /// What the stored list starts with.
  static constexpr std::string_view kListStart = "records";

  static void Describe(base::TypeBuilder<ServiceWrapperB12>& type);
  static base::Event<const CodeMessageResultList&>& ResultEvent();
  static base::Event<const ServiceRecordB10&>& RecordEvent();

  void Awake() override;
  void OnRecord(std::optional<std::string> text);
  void OnResult(std::optional<std::string> text);

  /// Stores the records' text forms after `kListStart` under `kRecordListKey`; no records delete the key.
  void SaveRecords(const std::vector<base::Shared<ServiceRecordB10>>& records) const;
  void ClearRecords() const;
  /// Makes the shared default configuration ready.
  void EnsureDefaultConfig() const;
  /// Hands both texts to the value-reporting service, whose phone part is absent here.
  void SendTexts(std::string_view first, std::string_view second) const;

  /// Requests of the phone's service; they have no effect here.
  void Schedule(const ServiceRecordB10& record);
  void Cancel(int32_t id);
  void RequestRecords();
  /// The phone's notification settings as bits; 0 here.
  static int32_t QueryFlags() { return 0; }
  /// Questions for the phone; none here.
  std::optional<std::string> PendingRecords() const { return std::nullopt; }
  std::optional<std::string> DeliveredRecord() const { return std::nullopt; }
};

}  // namespace mobile
