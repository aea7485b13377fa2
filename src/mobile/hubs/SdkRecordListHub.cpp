#include "mobile/hubs/SdkRecordListHub.h"

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/native/SdkNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {

void SdkRecordListHub::Describe(base::TypeBuilder<SdkRecordListHub>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnRecords", &SdkRecordListHub::OnRecords);
}

void SdkRecordListHub::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkRecordListHub::RequestRecords() {
  if (SdkEventHubC::IsReadyStatic()) SdkNativeCalls::RecordListRequest();
}

void SdkRecordListHub::RequestRecordsFor(std::optional<std::string> text, int32_t count) {
  if (SdkEventHubC::IsReadyStatic()) SdkNativeCalls::CallWithStringInt(std::move(text), count);
}

void SdkRecordListHub::OnRecords(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRecordListHub.OnRecords";
  struct List {
    SdkStatusResult status;
    std::vector<base::Shared<SdkListRecord>> records;
  };
  std::optional<List> list = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = base::Split(RequireText(message, kWhere), kFieldSeparator[0]);
    List read{SdkStatusResult::FromText(fields[0]), {}};
    if (read.status.IsSuccess()) {
      for (size_t i = 1; i < fields.size() && fields[i] != kListEnd; i += 5) {
        read.records.push_back(base::MakeShared<SdkListRecord>(
            fields[i], RecordText::Piece(fields, i + 1, kWhere), RecordText::Piece(fields, i + 2, kWhere),
            RecordText::Piece(fields, i + 3, kWhere),
            RecordText::Long(RecordText::Piece(fields, i + 4, kWhere), kWhere)));
      }
    }
    return read;
  });
  if (!list) list.emplace(List{SdkStatusResult(kMalformedListCode), {}});
  for (const base::Shared<SdkListRecord>& record : list->records) {
    if (SdkSettingsAsset::Instance().AutoLoadRecordPictures) record->LoadPicture();
    Records.push_back(record);
  }
  if (ListLoaded) ListLoaded(list->status);
  engine::Debug::Log(std::string(kCountLogPrefix) + std::to_string(Records.size()));
}

}  // namespace mobile
