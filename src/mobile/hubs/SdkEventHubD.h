#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/hubs/BoardRecords.h"
#include "util/Singletons.h"

namespace mobile {

/// An entry the native side reports: an id, a value, two numbers and a profile card.
class SdkEntryRecord {
 public:
  std::string Id;
  int64_t Value = 0;
  int32_t NumberA = 0;
  int32_t NumberB = 0;
  base::Shared<SdkProfileCard> Card;
};

class SdkHubDNumber {
 public:
  int32_t Value = 0;
};

/// Passes single entries, entry lists, a number and a text from the native side on through five static
/// events; it keeps nothing itself.
class SdkEventHubD : public util::PluginMonoSingleton<SdkEventHubD> {
 public:
  static constexpr std::string_view kAwakeLine = "Entry hub started";
  static constexpr std::string_view kEntryBLine = "Second entry handled";

  static void Describe(base::TypeBuilder<SdkEventHubD>& type);

  static base::Event<const SdkEntryRecord&>& EntryReadyA();
  static base::Event<const SdkEntryRecord&>& EntryReadyB();
  static base::Event<const std::vector<SdkEntryRecord>&>& EntriesReady();
  static base::Event<const SdkHubDNumber&>& NumberReady();
  static base::Event<const std::string&>& TextReady();

  /// Throws for a missing field, a number that is none or a card flag that is no truth word.
  static SdkEntryRecord ParseEntry(const std::vector<std::string>& fields, size_t index);

  void CallNative();
  void CallNativeB();
  void CallNativeC();

  void Awake() override;
  void OnEntryA(std::optional<std::string> message);
  void OnEntryB(std::optional<std::string> message);
  /// A failure status gives an empty list.
  void OnEntries(std::optional<std::string> message);
  void OnNumber(std::optional<std::string> message);
  void OnText(std::optional<std::string> message);
};

}  // namespace mobile
