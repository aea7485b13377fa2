#include "mobile/hubs/SdkEventHubG.h"

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/SdkNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

using RecordText::Long;
using RecordText::Piece;

struct HubGStatics {
  base::Event<> signalA, signalB;
  base::Event<const SdkStatusResult&> blobListReceived;
  base::Event<const SdkBlobResult&> blobReceivedA, blobReceivedB;
  base::Event<const SdkBlobPair&> blobPairReceived;
  base::Event<const SdkTextResult&> textResultReceived;
};

HubGStatics& Statics() { return engine::WorldState<HubGStatics>(); }

SdkBlobInfo ReadInfo(const std::vector<std::string>& fields, size_t i, std::string_view where) {
  SdkBlobInfo info;
  info.TextA = Piece(fields, i, where);
  info.NumberA = Long(Piece(fields, i + 1, where), where);
  info.TextB = Piece(fields, i + 2, where);
  info.TextC = Piece(fields, i + 3, where);
  info.NumberB = Long(Piece(fields, i + 4, where), where);
  return info;
}

SdkBlobRecord ReadBlob(const std::vector<std::string>& fields, size_t i, std::string_view where) {
  SdkBlobRecord blob;
  blob.Info = ReadInfo(fields, i, where);
  blob.Data = RecordText::Base64(Piece(fields, i + 5, where), where);
  blob.Text = SdkEventHubG::BytesToText(blob.Data);
  return blob;
}

std::string PictureText(const engine::Texture2D* picture) {
  if (picture) return base::ToBase64(picture->Pixels().EncodePng());
  engine::Debug::LogWarning(SdkEventHubG::kNoPictureWarning);
  return {};
}

}  // namespace

void SdkEventHubG::Describe(base::TypeBuilder<SdkEventHubG>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnSignalA", &SdkEventHubG::OnSignalA)
      .Method("OnSignalB", &SdkEventHubG::OnSignalB)
      .Method("OnBlobList", &SdkEventHubG::OnBlobList)
      .Method("OnBlobA", &SdkEventHubG::OnBlobA)
      .Method("OnBlobB", &SdkEventHubG::OnBlobB)
      .Method("OnBlobPair", &SdkEventHubG::OnBlobPair)
      .Method("OnTextResult", &SdkEventHubG::OnTextResult);
}

base::Event<>& SdkEventHubG::SignalA() { return Statics().signalA; }
base::Event<>& SdkEventHubG::SignalB() { return Statics().signalB; }
base::Event<const SdkStatusResult&>& SdkEventHubG::BlobListReceived() { return Statics().blobListReceived; }
base::Event<const SdkBlobResult&>& SdkEventHubG::BlobReceivedA() { return Statics().blobReceivedA; }
base::Event<const SdkBlobResult&>& SdkEventHubG::BlobReceivedB() { return Statics().blobReceivedB; }
base::Event<const SdkBlobPair&>& SdkEventHubG::BlobPairReceived() { return Statics().blobPairReceived; }
base::Event<const SdkTextResult&>& SdkEventHubG::TextResultReceived() { return Statics().textResultReceived; }

base::Bytes SdkEventHubG::TextToBytes(std::string_view text) {
  base::Bytes bytes;
  for (const char16_t unit : base::ToUtf16(text)) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::string SdkEventHubG::BytesToText(base::BytesView bytes) {
  std::u16string units;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
    units.push_back(static_cast<char16_t>(low | (high << 8)));
  }
  return base::FromUtf16(units);
}

void SdkBlobPair::Pick(const SdkBlobRecord& pick) const {
  SdkNativeCalls::PairMatchReport(&pick == &First ? 0 : 1);
}

void SdkEventHubG::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkEventHubG::RequestBlob(std::optional<std::string> name, int32_t a, bool b, bool c) {
  if (SdkEventHubC::IsReadyStatic()) MainNativeCallsA::CallWith4C(std::move(name), a, b, c);
}

void SdkEventHubG::UploadText(std::optional<std::string> a, std::optional<std::string> b,
                              const engine::Texture2D* picture, std::string_view text, int64_t n) {
  UploadBytes(std::move(a), std::move(b), picture, TextToBytes(text), n);
}

void SdkEventHubG::UploadBytes(std::optional<std::string> a, std::optional<std::string> b,
                               const engine::Texture2D* picture, base::BytesView bytes, int64_t n) {
  MainNativeCallsA::CallWith5(std::move(a), std::move(b), PictureText(picture), base::ToBase64(bytes), n);
}

void SdkEventHubG::CallNativeTextA(std::optional<std::string> text) {
  MainNativeCallsA::CallWithStringM(std::move(text));
}
void SdkEventHubG::CallNativeTextB(std::optional<std::string> text) {
  MainNativeCallsA::CallWithStringN(std::move(text));
}
void SdkEventHubG::CallNativeA() { MainNativeCallsA::Call0L(); }

void SdkEventHubG::OnSignalA(std::optional<std::string>) {
  engine::Debug::Log("Blob signal A");
  SignalA().Invoke();
}

void SdkEventHubG::OnSignalB(std::optional<std::string>) {
  engine::Debug::Log("Blob signal B");
  SignalB().Invoke();
}

void SdkEventHubG::OnBlobList(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubG.OnBlobList";
  engine::Debug::Log("Blob list received");
  struct Read {
    SdkStatusResult status;
    std::vector<SdkBlobInfo> infos;
  };
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    Read r{SdkStatusResult::FromText(fields[0]), {}};
    if (r.status.IsFailure()) return r;
    for (size_t i = 1; i < fields.size() && fields[i] != kListEnd; i += 5)
      r.infos.push_back(ReadInfo(fields, i, kWhere));
    return r;
  });
  if (!read) return;
  if (read->status.IsSuccess()) {
    blobInfos = read->infos;
    engine::Debug::Log("Blobs listed: " + std::to_string(blobInfos.size()) + " in all");
  }
  BlobListReceived().Invoke(read->status);
}

void SdkEventHubG::OnBlob(const std::optional<std::string>& message, base::Event<const SdkBlobResult&>& event,
                          std::string_view where) {
  engine::Debug::Log(std::string(where) + " received");
  const auto result = ReadMessage(where, [&] {
    const std::vector<std::string> fields = Fields(message, where);
    SdkBlobResult read(SdkStatusResult::FromText(fields[0]));
    if (read.IsSuccess()) read.Blob = ReadBlob(fields, 1, where);
    return read;
  });
  if (result) event.Invoke(*result);
}

void SdkEventHubG::OnBlobA(std::optional<std::string> message) {
  OnBlob(message, BlobReceivedA(), "SdkEventHubG.OnBlobA");
}
void SdkEventHubG::OnBlobB(std::optional<std::string> message) {
  OnBlob(message, BlobReceivedB(), "SdkEventHubG.OnBlobB");
}

void SdkEventHubG::OnBlobPair(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubG.OnBlobPair";
  engine::Debug::Log("Blob pair received");
  const auto pair = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    return SdkBlobPair(ReadBlob(fields, 0, kWhere), ReadBlob(fields, 6, kWhere));
  });
  if (pair) BlobPairReceived().Invoke(*pair);
}

void SdkEventHubG::OnTextResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubG.OnTextResult";
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    SdkTextResult read(SdkStatusResult::FromText(fields[0]));
    if (read.IsSuccess()) read.Text = Piece(fields, 1, kWhere);
    return read;
  });
  if (result) TextResultReceived().Invoke(*result);
}

}  // namespace mobile
