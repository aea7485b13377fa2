#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

class SdkBlobInfo {
 public:
  std::string TextA;
  std::string TextB;
  std::string TextC;
  int64_t NumberA = 0;
  int64_t NumberB = 0;
};

class SdkBlobRecord {
 public:
  SdkBlobInfo Info;
  base::Bytes Data;
  /// The data read back as UTF-16 text.
  std::string Text;
};

class SdkBlobResult : public SdkStatusResult {
 public:
  explicit SdkBlobResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  std::optional<SdkBlobRecord> Blob;
};

class SdkTextResult : public SdkStatusResult {
 public:
  explicit SdkTextResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  std::optional<std::string> Text;
};

class SdkBlobPair {
 public:
  SdkBlobPair(SdkBlobRecord first, SdkBlobRecord second)
      : First(std::move(first)), Second(std::move(second)) {}
  /// Tells the native side which of the two was picked: 0 for the first, 1 for the second.
  void Pick(const SdkBlobRecord& pick) const;
  SdkBlobRecord First;
  SdkBlobRecord Second;
};

/// Uploads blobs with a picture and a number, asks for blobs by name, and turns the native side's answers
/// into seven static events. Texts stored as blobs travel as their UTF-16 code units, low byte first.
class SdkEventHubG : public util::PluginMonoSingleton<SdkEventHubG> {
 public:
  static constexpr std::string_view kNoPictureWarning = "The upload goes without a picture";

  static void Describe(base::TypeBuilder<SdkEventHubG>& type);

  static base::Event<>& SignalA();
  static base::Event<>& SignalB();
  static base::Event<const SdkStatusResult&>& BlobListReceived();
  static base::Event<const SdkBlobResult&>& BlobReceivedA();
  static base::Event<const SdkBlobResult&>& BlobReceivedB();
  static base::Event<const SdkBlobPair&>& BlobPairReceived();
  static base::Event<const SdkTextResult&>& TextResultReceived();

  // What the item panels call the events and requests.
  /// The stored item's answer.
  static base::Event<const SdkBlobResult&>& StoreResultReceived() { return BlobReceivedB(); }
  /// The opened item's answer.
  static base::Event<const SdkBlobResult&>& ItemReceived() { return BlobReceivedA(); }
  static base::Event<>& StoreRequested() { return SignalA(); }
  void RequestList() { CallNativeA(); }
  void OpenItem(std::optional<std::string> text) { CallNativeTextA(std::move(text)); }

  /// The UTF-16 code units of the text, low byte first.
  static base::Bytes TextToBytes(std::string_view text);
  /// Code units from pairs of bytes, low byte first; an odd last byte has a zero high byte.
  static std::string BytesToText(base::BytesView bytes);

  const std::vector<SdkBlobInfo>& BlobInfos() const { return blobInfos; }

  void Awake() override;
  void RequestBlob(std::optional<std::string> name, int32_t a, bool b, bool c);
  void UploadText(std::optional<std::string> a, std::optional<std::string> b,
                  const engine::Texture2D* picture, std::string_view text, int64_t n);
  void UploadBytes(std::optional<std::string> a, std::optional<std::string> b,
                   const engine::Texture2D* picture, base::BytesView bytes, int64_t n);
  void CallNativeTextA(std::optional<std::string> text);
  void CallNativeTextB(std::optional<std::string> text);
  void CallNativeA();

  void OnSignalA(std::optional<std::string> message);
  void OnSignalB(std::optional<std::string> message);
  /// Replaces the descriptions only when the whole list reads.
  void OnBlobList(std::optional<std::string> message);
  void OnBlobA(std::optional<std::string> message);
  void OnBlobB(std::optional<std::string> message);
  void OnBlobPair(std::optional<std::string> message);
  void OnTextResult(std::optional<std::string> message);

 private:
  void OnBlob(const std::optional<std::string>& message, base::Event<const SdkBlobResult&>& event,
              std::string_view where);

  std::vector<SdkBlobInfo> blobInfos;
};

}  // namespace mobile
