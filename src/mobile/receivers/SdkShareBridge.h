#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "mobile/native/NativeArgument.h"

namespace mobile {

class PrepareResult;

/// The device's share sheet and its sends, on a native class of their own. The seven-value members take
/// the integer before the truth value and pack the truth value first.
namespace ShareNativeCalls {
void Open();
void SendCapture(NativeText text, const std::vector<std::string>& texts);
void SendTexts(NativeText a, NativeText b);
void SendPair(NativeText a, NativeText b);
void ShareTwo(NativeText a, NativeText b);
void ShareFour(NativeText a, NativeText b, NativeText c, NativeText d);
void ShareLinkFour(NativeText a, NativeText b, NativeText c, NativeText d);
void SendFour(NativeText a, NativeText b, NativeText c, NativeText d);
void SendFourPlain(NativeText a, NativeText b, NativeText c, NativeText d);
void SendList(NativeText a, NativeText b);
void SharePictureSeven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                       bool flag);
void SharePicturesSeven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                        bool flag);
void SendSeven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
               bool flag);
void SendSevenMany(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                   bool flag);
}  // namespace ShareNativeCalls

using PictureList = std::optional<std::vector<base::Ref<engine::Texture2D>>>;

/// Hands texts and pictures to the device's sharing, pictures as Base64 PNG text, and reports how a share
/// ended. Every operation is static; the component is only where the native side answers.
class SdkShareBridge : public engine::Behaviour {
 public:
  static constexpr std::string_view kRefusedPrefix = "Share refused: ";
  static constexpr std::string_view kResultPrefix = "Share finished: ";
  static constexpr std::string_view kResultMiddle = ", ";

  static void Describe(base::TypeBuilder<SdkShareBridge>& type);

  /// Raised with whether the share worked and the text the native side sent with it.
  static base::Event<bool, const std::string&>& ShareFinished();
  /// Finds or makes the receiving component.
  static SdkShareBridge& EnsureReceiver();
  /// The pictures' texts, joined by the field separator; empty for none.
  static std::string PictureListText(const std::vector<base::Ref<engine::Texture2D>>& pictures);

  static void ShareTextAndPicture(NativeText a, base::Ref<engine::Texture2D> picture);
  static void ShareText(NativeText a, NativeText b, NativeText c);
  static void Share(NativeText a, NativeText b, NativeText c, NativeText d);
  static void SharePicture(NativeText a, NativeText b, base::Ref<engine::Texture2D> picture, NativeText c);
  static void SharePictureFull(NativeText a, NativeText b, NativeText c, base::Ref<engine::Texture2D> picture,
                               NativeText d);
  static void SharePictures(NativeText a, NativeText b, const PictureList& pictures);
  static void SharePicturesFull(NativeText a, NativeText b, NativeText c, const PictureList& pictures,
                                NativeText d);
  static void ShareLink(NativeText a, NativeText b, NativeText c);
  /// Asks the picture service for the grant and shares the link once it comes. Calls before the grant only
  /// update what is shared: one grant, one share, with the latest values.
  static void ShareAfterPrepare(std::string title, std::string link);
  static void SendFour(NativeText a, NativeText b, NativeText c, NativeText d);
  static void SendWithPicture(NativeText a, NativeText b, NativeText c, NativeText d,
                              base::Ref<engine::Texture2D> picture);
  static void SendWithPictures(NativeText a, NativeText b, NativeText c, NativeText d,
                               const PictureList& pictures);
  static void SendPair(NativeText a, NativeText b);
  /// Each text followed by the field separator, the last too.
  static void SendList(NativeText a, const std::vector<std::string>& texts);
  static void SendOne(NativeText a, std::string b);

  /// "text|code"; code -1 is a share that worked.
  void OnShareResult(std::optional<std::string> message);

 private:
  static void OnPrepared(const PrepareResult& result);
};

}  // namespace mobile
