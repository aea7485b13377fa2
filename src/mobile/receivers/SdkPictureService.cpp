#include "mobile/receivers/SdkPictureService.h"

#include "base/Guid.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/native/Separators.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using RecordText::Piece;

struct PictureStatics {
  std::string pendingText;
};

base::Ref<engine::Texture2D> DecodePicture(std::string_view base64, std::string_view where) {
  const base::Bytes bytes = RecordText::Base64(base64, where);
  try {
    return engine::Texture2D::Decode(bytes);
  } catch (const base::FormatError& error) {
    throw base::FormatError(std::string(where) + ": the picture does not read: " + error.what());
  }
}

constexpr NativeClass InvokePicture = kUtilityClass;

}  // namespace

std::string GrantCodeName(int32_t code) {
  switch (static_cast<SdkEnumG>(code)) {
    case SdkEnumG::Granted: return "Granted";
    case SdkEnumG::Refused: return "Refused";
    case SdkEnumG::Unavailable: return "Unavailable";
  }
  return std::to_string(code);
}

PictureResult::PictureResult(std::string_view code, std::string_view pictureBase64, std::string text)
    : SdkIntPair(kPictureResultKind, code) {
  if (!pictureBase64.empty()) picture = DecodePicture(pictureBase64, "PictureResult");
  this->text = std::move(text);
}

PictureSetResult::PictureSetResult(std::string_view code, std::string_view pairs)
    : SdkIntPair(kPictureResultKind, code) {
  constexpr std::string_view kWhere = "PictureSetResult";
  const std::vector<std::string> pieces = base::Split(pairs, kFieldSeparator);
  std::vector<std::pair<std::string, base::Bytes>> read;
  base::OrderedMap<std::string, bool> keys;
  for (size_t i = 0; i < pieces.size() && pieces[i] != kListEnd; i += 2) {
    if (!keys.TryAdd(pieces[i], true)) {
      throw base::FormatError(std::string(kWhere) + ": the key " + pieces[i] + " comes twice");
    }
    read.emplace_back(pieces[i], RecordText::Base64(Piece(pieces, i + 1, kWhere), kWhere));
  }
  // Every picture is checked before the first texture is made, so that a set that does not read leaves none.
  for (const auto& [key, bytes] : read) engine::Bitmap::Decode(bytes);
  for (const auto& [key, bytes] : read) pictures.Set(key, engine::Texture2D::Decode(bytes));
}

void SdkPictureService::Describe(base::TypeBuilder<SdkPictureService>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnPictureResult", &SdkPictureService::OnPictureResult)
      .Method("OnPictureSet", &SdkPictureService::OnPictureSet)
      .Method("OnPrepareResult", &SdkPictureService::OnPrepareResult)
      .Method("OnTextResult", &SdkPictureService::OnTextResult)
      .Method("OnTextFailed", &SdkPictureService::OnTextFailed);
}

const std::string& SdkPictureService::PendingText() {
  return engine::WorldState<PictureStatics>().pendingText;
}

std::string SdkPictureService::NewUniqueId() {
  std::string id = base::ToBase64(base::FromHex(base::Guid::NewGuid().ToDigits()));
  for (const std::string_view removed : kIdRemovedTexts) id = base::Replace(id, removed, "");
  return id;
}

void SdkPictureService::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  const SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
  UtilityNativeCalls::CallWith4(settings.PictureInitText, settings.PictureInitA, settings.PictureInitB,
                                settings.PictureInitC);
}

void SdkPictureService::SharePicture(base::Ref<engine::Texture2D> picture, std::optional<std::string> text) {
  if (!picture) {
    engine::Debug::LogWarning(kNoPictureWarning);
    return;
  }
  InvokePicture("pictureShare", NativeArgumentsOf(Pack::Text(base::ToBase64(picture->Pixels().EncodePng())),
                                                  Pack::Text(std::move(text))));
}

void SdkPictureService::SendPicture(base::Ref<engine::Texture2D> picture, std::optional<std::string> text) {
  SharePicture(std::move(picture), std::move(text));
}

void SdkPictureService::ShareScreen(std::string text) {
  engine::WorldState<PictureStatics>().pendingText = text;
  ServiceRunner::CaptureScreen(
      {this, [this, text](engine::Texture2D& picture) { SharePicture(&picture, text); }});
}

void SdkPictureService::SetOption() {
  InvokePicture("pictureSetOption",
                NativeArgumentsOf(Pack::TrueFalse(SdkSettingsAsset::Instance().PictureFlag)));
}

void SdkPictureService::RequestPrepare() { UtilityNativeCalls::Call0D(); }
void SdkPictureService::RequestPicture() { UtilityNativeCalls::Call0E(); }
void SdkPictureService::RequestPictures() { UtilityNativeCalls::Call0F(); }

void SdkPictureService::OnPictureResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkPictureService.OnPictureResult";
  engine::Debug::Log(kPictureLine);
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireText(message, kWhere), kFieldSeparator[0]);
    const std::string& picture = Piece(parts, 2, kWhere);
    return PictureResult(parts[0], picture, parts[1]);
  });
  if (result) PictureReceived.Invoke(*result);
}

void SdkPictureService::OnPictureSet(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkPictureService.OnPictureSet";
  engine::Debug::Log(kPictureSetLine);
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireText(message, kWhere), kRecordSeparator);
    return PictureSetResult(parts[0], Piece(parts, 1, kWhere));
  });
  if (result) PictureSetReceived.Invoke(*result);
}

void SdkPictureService::OnPrepareResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkPictureService.OnPrepareResult";
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireText(message, kWhere), kFieldSeparator);
    PrepareResult read(parts[0]);
    const std::string& text = Piece(parts, 1, kWhere);
    if (read.First() == static_cast<int32_t>(SdkEnumG::Granted)) read.text = text;
    return read;
  });
  if (result) PrepareResultReceived.Invoke(*result);
}

void SdkPictureService::OnTextResult(std::optional<std::string> message) {
  PictureTextReceived.Invoke(PictureTextResult(std::move(message)));
}

void SdkPictureService::OnTextFailed() {
  PictureTextReceived.Invoke(PictureTextResult(base::MakeShared<CodeMessageResult>(), std::nullopt));
}

}  // namespace mobile
