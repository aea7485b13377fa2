#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// The native side's answer to a grant request; -1 grants it.
enum class SdkEnumG : int32_t { Granted = -1, Refused = 0, Unavailable = 1 };
/// The member name, or the number for a code that names none.
std::string GrantCodeName(int32_t code);

/// The kind of the picture service's results.
inline constexpr std::string_view kPictureResultKind = "0";

/// A picture the native side sent, with its text; `First` is the code.
class PictureResult : public SdkIntPair {
 public:
  /// Throws `FormatError` for a code that is no number or a picture that is no Base64 image.
  PictureResult(std::string_view code, std::string_view pictureBase64, std::string text);
  /// None when the answer carried no picture.
  base::Ref<engine::Texture2D> picture;
  std::string text;
};

/// Pictures by key; `First` is the code.
class PictureSetResult : public SdkIntPair {
 public:
  /// Key, Base64 picture, key, picture ... up to the end marker. Throws for a key without a picture, a key
  /// named twice or a picture that does not read, having made no texture.
  PictureSetResult(std::string_view code, std::string_view pairs);
  base::OrderedMap<std::string, base::Ref<engine::Texture2D>> pictures;
};

/// The answer to a grant request; `First` is the code, and the text comes only with a grant.
class PrepareResult : public SdkIntPair {
 public:
  explicit PrepareResult(std::string_view code) : SdkIntPair(kPictureResultKind, code) {}
  std::string text;
};

class PictureTextResult {
 public:
  explicit PictureTextResult(std::optional<std::string> payload) : payload(std::move(payload)) {}
  PictureTextResult(base::Shared<CodeMessageResult> result, std::optional<std::string> payload)
      : result(std::move(result)), payload(std::move(payload)) {}
  /// Null for a text the native side sent.
  const base::Shared<CodeMessageResult>& Result() const { return result; }
  const std::optional<std::string>& Payload() const { return payload; }

 private:
  base::Shared<CodeMessageResult> result;
  std::optional<std::string> payload;
};

/// Sends pictures and screenshots to the native side as Base64 PNG text, asks it for pictures and for the
/// grant a share needs, and publishes its answers through four events.
class SdkPictureService : public util::PluginMonoSingleton<SdkPictureService> {
 public:
  static constexpr std::string_view kNoPictureWarning = "There is no picture to share";
  static constexpr std::string_view kPictureLine = "Picture answer arrived";
  static constexpr std::string_view kPictureSetLine = "Picture set arrived";
  /// Taken out of a unique id, so that it can travel in a file name or an address.
  static constexpr std::string_view kIdRemovedTexts[] = {"/", "+", "="};

  static void Describe(base::TypeBuilder<SdkPictureService>& type);

  /// The text of the screenshot share asked for last.
  static const std::string& PendingText();
  /// A new random identifier: a GUID's bytes as Base64, without `kIdRemovedTexts`.
  static std::string NewUniqueId();

  void Awake() override;
  void SharePicture(base::Ref<engine::Texture2D> picture, std::optional<std::string> text);
  void SendPicture(base::Ref<engine::Texture2D> picture, std::optional<std::string> text);
  /// Shares a screenshot taken at the end of this frame with the text; each capture keeps its own text.
  void ShareScreen(std::string text);
  void SetOption();
  void RequestPrepare();
  void RequestPicture();
  void RequestPictures();

  void OnPictureResult(std::optional<std::string> message);
  void OnPictureSet(std::optional<std::string> message);
  void OnPrepareResult(std::optional<std::string> message);
  void OnTextResult(std::optional<std::string> message);
  void OnTextFailed();

  base::Event<const PictureResult&> PictureReceived;
  base::Event<const PictureSetResult&> PictureSetReceived;
  base::Event<const PrepareResult&> PrepareResultReceived;
  base::Event<const PictureTextResult&> PictureTextReceived;
};

}  // namespace mobile
