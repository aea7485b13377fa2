#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/hubs/SdkPictureRecord.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// One record of the native service's list: four texts, one of them a picture address, and a number.
class SdkListRecord : public SdkPictureRecord {
 public:
  using SdkPictureRecord::SdkPictureRecord;
};

/// Asks the native service for its record list while hub C is ready, and collects the answers.
class SdkRecordListHub : public util::PluginMonoSingleton<SdkRecordListHub> {
 public:
  static constexpr std::string_view kCountLogPrefix = "Records received: ";
  /// The status a list that does not read is reported with.
  static constexpr SdkStatusCode kMalformedListCode = SdkStatusCode::Failed;

  static void Describe(base::TypeBuilder<SdkRecordListHub>& type);

  void Awake() override;
  void RequestRecords();
  void RequestRecordsFor(std::optional<std::string> text, int32_t count = 1);
  /// Appends a list's records to `Records`, all of them or, when one does not read, none.
  void OnRecords(std::optional<std::string> message);

  const std::vector<base::Shared<SdkListRecord>>& GetRecords() const { return Records; }

  /// Called after each list message with its status.
  base::Callback<const SdkStatusResult&> ListLoaded;
  std::vector<base::Shared<SdkListRecord>> Records;
};

}  // namespace mobile
