#include "mobile/receivers/SdkLineServices.h"

#include "base/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/records/RecordText.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr NativeClass kLineClass{"tactics.mobile.Line"};

struct LineStatics {
  base::Event<const SdkLineImageResult&> imageReceived;
  base::Event<const SdkLineSendResult&> sendFinished;
  std::string lastSentText;
  base::Event<const SdkLineListRecord&> recordReceived;
  base::Callback<const SdkListenerRecord&> heard;
};

LineStatics& Statics() { return engine::WorldState<LineStatics>(); }

}  // namespace

void SdkParsedLineRecord::Describe(base::TypeBuilder<SdkParsedLineRecord>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnImage", &SdkParsedLineRecord::OnImage)
      .Method("OnSendResult", &SdkParsedLineRecord::OnSendResult);
}

base::Event<const SdkLineImageResult&>& SdkParsedLineRecord::ImageReceived() {
  return Statics().imageReceived;
}
base::Event<const SdkLineSendResult&>& SdkParsedLineRecord::SendFinished() { return Statics().sendFinished; }
std::string& SdkParsedLineRecord::LastSentText() { return Statics().lastSentText; }

void SdkParsedLineRecord::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkParsedLineRecord::RequestA() {
  kLineClass("lineRequestImage",
             TextArgumentsOf(SdkSettingsAsset::Instance().LineImageFlag ? "true" : "false"));
}

void SdkParsedLineRecord::RequestB() { kLineClass("lineRequestImageB"); }

void SdkParsedLineRecord::SendImage(const base::Ref<engine::Texture2D>& texture, std::string text) {
  if (!texture) return;
  kLineClass("lineSendImage",
             TextArgumentsOf(base::ToBase64(texture->Pixels().EncodePng()), std::move(text)));
}

void SdkParsedLineRecord::SendText(std::string text) {
  LastSentText() = text;
  kLineClass("lineSendText", TextArgumentsOf(std::move(text)));
}

void SdkParsedLineRecord::OnImage(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkParsedLineRecord.OnImage";
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    SdkLineImageResult read;
    read.code = RecordText::Int(fields[0], kWhere);
    const std::string& picture = RecordText::Piece(fields, 1, kWhere);
    if (!picture.empty()) {
      try {
        read.texture = engine::Texture2D::Decode(RecordText::Base64(picture, kWhere));
      } catch (const base::FormatError& error) {
        throw base::FormatError(std::string(kWhere) + ": the picture does not read: " + error.what());
      }
    }
    read.text = RecordText::Piece(fields, 2, kWhere);
    return read;
  });
  if (result) ImageReceived().Invoke(*result);
}

void SdkParsedLineRecord::OnSendResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkParsedLineRecord.OnSendResult";
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    const int32_t code = RecordText::Int(fields[0], kWhere);
    SdkLineSendResult read;
    read.text = RecordText::Piece(fields, 1, kWhere);
    if (code != 0) read.error = base::MakeShared<CodeMessageResult>(code, read.text);
    return read;
  });
  if (result) SendFinished().Invoke(*result);
}

void SdkLineRecordList::Describe(base::TypeBuilder<SdkLineRecordList>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnRecord", &SdkLineRecordList::OnRecord);
}

base::Event<const SdkLineListRecord&>& SdkLineRecordList::RecordReceived() {
  return Statics().recordReceived;
}

void SdkLineRecordList::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkLineRecordList::Request() { kLineClass("lineRequestList"); }

void SdkLineRecordList::OnRecord(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkLineRecordList.OnRecord";
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    SdkLineListRecord read;
    read.textA = RecordText::Piece(fields, 0, kWhere);
    read.textB = RecordText::Piece(fields, 1, kWhere);
    read.textC = RecordText::Piece(fields, 2, kWhere);
    read.textD = RecordText::Piece(fields, 3, kWhere);
    read.textE = RecordText::Piece(fields, 4, kWhere);
    read.number = RecordText::Long(RecordText::Piece(fields, 5, kWhere), kWhere);
    return read;
  });
  if (record) RecordReceived().Invoke(*record);
}

void SdkMessageListener::Describe(base::TypeBuilder<SdkMessageListener>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnRecord", &SdkMessageListener::OnRecord);
}

base::Callback<const SdkListenerRecord&>& SdkMessageListener::Heard() { return Statics().heard; }

void SdkMessageListener::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkMessageListener::Start(std::string text) {
  kLineClass("listenerStart", TextArgumentsOf(std::move(text)));
}

void SdkMessageListener::OnRecord(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkMessageListener.OnRecord";
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    SdkListenerRecord read;
    read.text = fields[0];
    read.kind = static_cast<SdkStateKind>(RecordText::Int(RecordText::Piece(fields, 1, kWhere), kWhere));
    read.value = static_cast<SdkStateValue>(RecordText::Int(RecordText::Piece(fields, 2, kWhere), kWhere));
    return read;
  });
  if (record && Heard()) Heard()(*record);
}

std::string SdkTime::NowText() {
  return engine::World::Current().GetClock().Now().ToString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace mobile
