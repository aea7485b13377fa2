/*
 * Turns static share and send calls into calls on a native class and reports how a share ended.
 * The share operations first make sure a receiving component exists, then pass their texts on,
 * with pictures encoded as Base64 PNG text. A link share that needs a grant waits: its title and
 * link are stored in the shared state, the picture service is asked, and the native call is made
 * only once the grant arrives. Results come back as text to the component, which reads them and
 * raises a static event.
 */
#include "mobile/receivers/SdkShareBridge.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/records/RecordText.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// One set of these per engine world state. The event lives here and not on the component, so
// listeners can subscribe before a receiver has been made.
struct ShareStatics {
  base::Ref<SdkShareBridge> instance;
  base::Event<bool, const std::string&> shareFinished;
  std::string pendingTitle;
  std::string pendingLink;
};

ShareStatics& Statics() { return engine::WorldState<ShareStatics>(); }

// A null picture becomes an empty text instead of an error, so callers can encode without checking
// first.
std::string PictureText(const base::Ref<engine::Texture2D>& picture) {
  return picture ? base::ToBase64(picture->Pixels().EncodePng()) : std::string();
}

// Both settings are read again for each native call that needs them, so nothing here has to be
// refreshed when the settings asset changes.
bool PictureFlag() { return SdkSettingsAsset::Instance().PictureFlag; }
int32_t PictureNumber() { return SdkSettingsAsset::Instance().PictureInitC; }

}  // namespace

namespace ShareNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.Share"};
// All four seven-value calls build their arguments here, so the order is fixed in one place: a, b,
// c, d, e, flag, number. The parameters end in number, flag, so compare both orders before
// changing either.
NativeArguments Seven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                      bool flag) {
  return NativeArgumentsOf(Pack::Text(std::move(a)), Pack::Text(std::move(b)), Pack::Text(std::move(c)),
                           Pack::Text(std::move(d)), Pack::Text(std::move(e)), Pack::Bool(flag),
                           Pack::Int(number));
}
}  // namespace

void Open() { Invoke("shareOpen"); }
void SendCapture(NativeText text, const std::vector<std::string>& texts) {
  // The texts go as a list argument of their own, while SendList below takes them already joined
  // into one text.
  Invoke("shareSendCapture", NativeArgumentsOf(Pack::Text(std::move(text)), Pack::TextList(texts)));
}
void SendTexts(NativeText a, NativeText b) {
  Invoke("shareSendTexts", TextArgumentsOf(std::move(a), std::move(b)));
}
void SendPair(NativeText a, NativeText b) {
  Invoke("shareSendPair", TextArgumentsOf(std::move(a), std::move(b)));
}
void ShareTwo(NativeText a, NativeText b) { Invoke("shareTwo", TextArgumentsOf(std::move(a), std::move(b))); }
void ShareFour(NativeText a, NativeText b, NativeText c, NativeText d) {
  Invoke("shareFour", TextArgumentsOf(std::move(a), std::move(b), std::move(c), std::move(d)));
}
void ShareLinkFour(NativeText a, NativeText b, NativeText c, NativeText d) {
  Invoke("shareLinkFour", TextArgumentsOf(std::move(a), std::move(b), std::move(c), std::move(d)));
}
void SendFour(NativeText a, NativeText b, NativeText c, NativeText d) {
  Invoke("shareSendFour", TextArgumentsOf(std::move(a), std::move(b), std::move(c), std::move(d)));
}
void SendFourPlain(NativeText a, NativeText b, NativeText c, NativeText d) {
  Invoke("shareSendFourPlain", TextArgumentsOf(std::move(a), std::move(b), std::move(c), std::move(d)));
}
void SendList(NativeText a, NativeText b) {
  Invoke("shareSendList", TextArgumentsOf(std::move(a), std::move(b)));
}
void SharePictureSeven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                       bool flag) {
  Invoke("sharePictureSeven",
         Seven(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), number, flag));
}
void SharePicturesSeven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                        bool flag) {
  Invoke("sharePicturesSeven",
         Seven(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), number, flag));
}
void SendSeven(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
               bool flag) {
  Invoke("shareSendSeven",
         Seven(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), number, flag));
}
void SendSevenMany(NativeText a, NativeText b, NativeText c, NativeText d, NativeText e, int32_t number,
                   bool flag) {
  Invoke("shareSendSevenMany",
         Seven(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), number, flag));
}

}  // namespace ShareNativeCalls

void SdkShareBridge::Describe(base::TypeBuilder<SdkShareBridge>& type) {
  // The string is the name the handler is registered under, so renaming the C++ method does not
  // change it.
  type.Base<engine::Behaviour>().Method("OnShareResult", &SdkShareBridge::OnShareResult);
}

base::Event<bool, const std::string&>& SdkShareBridge::ShareFinished() { return Statics().shareFinished; }

SdkShareBridge& SdkShareBridge::EnsureReceiver() {
  base::Ref<SdkShareBridge>& instance = Statics().instance;
  // A component already in the scene is adopted before a new one is made, so repeated calls settle
  // on one receiver. The reference is to the stored instance, so the next call finds it without
  // searching.
  if (!instance) instance = engine::FindObjectOfType<SdkShareBridge>();
  if (!instance) {
    engine::GameObject& object = engine::GameObject::Create();
    instance = object.AddComponent<SdkShareBridge>();
    // The new object takes the component's registered type name, so it can be found by that name.
    object.SetName(std::string(base::TypeOf<SdkShareBridge>().name));
  }
  return *instance;
}

std::string SdkShareBridge::PictureListText(const std::vector<base::Ref<engine::Texture2D>>& pictures) {
  std::string text;
  for (size_t i = 0; i < pictures.size(); ++i) {
    // The separator goes before each picture but the first, so none trails. A null picture keeps
    // its place as an empty field: with | as the separator, P, null, Q gives "P||Q". A list
    // holding one null picture gives the same empty text as an empty list.
    if (i) text += kFieldSeparator;
    text += PictureText(pictures[i]);
  }
  return text;
}

void SdkShareBridge::ShareTextAndPicture(NativeText a, base::Ref<engine::Texture2D> picture) {
  EnsureReceiver();
  ShareNativeCalls::ShareTwo(std::move(a), PictureText(picture));
}

void SdkShareBridge::ShareText(NativeText a, NativeText b, NativeText c) {
  // The third of the four native values stays empty and c moves to fourth place: "x", "y", "z" is
  // sent as "x", "y", "", "z".
  Share(std::move(a), std::move(b), std::string(), std::move(c));
}

void SdkShareBridge::Share(NativeText a, NativeText b, NativeText c, NativeText d) {
  EnsureReceiver();
  ShareNativeCalls::ShareFour(std::move(a), std::move(b), std::move(c), std::move(d));
}

void SdkShareBridge::SharePicture(NativeText a, NativeText b, base::Ref<engine::Texture2D> picture,
                                  NativeText c) {
  SharePictureFull(std::move(a), std::move(b), std::string(), std::move(picture), std::move(c));
}

void SdkShareBridge::SharePictureFull(NativeText a, NativeText b, NativeText c,
                                      base::Ref<engine::Texture2D> picture, NativeText d) {
  EnsureReceiver();
  // The picture is the fourth text here and d the fifth; the send calls with pictures put the
  // picture fifth.
  ShareNativeCalls::SharePictureSeven(std::move(a), std::move(b), std::move(c), PictureText(picture),
                                      std::move(d), PictureNumber(), PictureFlag());
}

void SdkShareBridge::SharePictures(NativeText a, NativeText b, const PictureList& pictures) {
  SharePicturesFull(std::move(a), std::move(b), std::string(), pictures, std::string());
}

void SdkShareBridge::SharePicturesFull(NativeText a, NativeText b, NativeText c, const PictureList& pictures,
                                       NativeText d) {
  EnsureReceiver();
  // A missing list and an empty one are treated alike and become a plain text share. One picture
  // goes through the single-picture call, and only two or more are joined and sent through the
  // native method for several.
  if (!pictures || pictures->empty()) {
    Share(std::move(a), std::move(b), std::move(c), std::move(d));
  } else if (pictures->size() == 1) {
    SharePicture(std::move(a), std::move(b), pictures->front(), std::move(d));
  } else {
    ShareNativeCalls::SharePicturesSeven(std::move(a), std::move(b), std::move(c), PictureListText(*pictures),
                                         std::move(d), PictureNumber(), PictureFlag());
  }
}

void SdkShareBridge::ShareLink(NativeText a, NativeText b, NativeText c) {
  EnsureReceiver();
  ShareNativeCalls::ShareLinkFour(std::move(a), std::move(b), std::string(), std::move(c));
}

void SdkShareBridge::ShareAfterPrepare(std::string title, std::string link) {
  ShareStatics& statics = Statics();
  // Stored before the service is looked up, and overwritten by each call, so the grant handler
  // finds the values of the latest one.
  statics.pendingTitle = std::move(title);
  statics.pendingLink = std::move(link);
  const base::Ref<SdkPictureService> service = SdkPictureService::Instance();
  if (!service) return;
  // Taken out first, so that however often the player asks before the grant comes, it shares once.
  service->PrepareResultReceived -= &SdkShareBridge::OnPrepared;
  // Subscribed before the request goes out, so an answer that comes back during the request is
  // still heard.
  service->PrepareResultReceived += &SdkShareBridge::OnPrepared;
  service->RequestPrepare();
}

void SdkShareBridge::OnPrepared(const PrepareResult& result) {
  const base::Ref<SdkPictureService> service = SdkPictureService::Instance();
  if (!service) return;
  // Unsubscribed before the code is looked at, so a refusal ends the wait as well. After either
  // answer, further ones are ignored until ShareAfterPrepare subscribes again.
  service->PrepareResultReceived -= &SdkShareBridge::OnPrepared;
  const ShareStatics& statics = Statics();
  // Only -1 goes on to share. With 0, 1 or a code that has no name, the reason is logged and
  // nothing is sent; the stored title and link stay until the next request replaces them.
  if (result.First() != static_cast<int32_t>(SdkEnumG::Granted)) {
    engine::Debug::Log(std::string(kRefusedPrefix) + GrantCodeName(result.First()));
    return;
  }
  EnsureReceiver();
  // The text that came with the grant goes first, then the stored title, an empty third value and
  // the stored link.
  ShareNativeCalls::ShareLinkFour(result.text, statics.pendingTitle, std::string(), statics.pendingLink);
}

void SdkShareBridge::SendFour(NativeText a, NativeText b, NativeText c, NativeText d) {
  // Goes straight to the native call and does not make a receiver.
  ShareNativeCalls::SendFour(std::move(a), std::move(b), std::move(c), std::move(d));
}

void SdkShareBridge::SendWithPicture(NativeText a, NativeText b, NativeText c, NativeText d,
                                     base::Ref<engine::Texture2D> picture) {
  EnsureReceiver();
  // Without a picture the four texts go to the plain native method, not to the one SendFour uses.
  if (!picture) {
    ShareNativeCalls::SendFourPlain(std::move(a), std::move(b), std::move(c), std::move(d));
    return;
  }
  ShareNativeCalls::SendSeven(std::move(a), std::move(b), std::move(c), std::move(d), PictureText(picture),
                              PictureNumber(), PictureFlag());
}

void SdkShareBridge::SendWithPictures(NativeText a, NativeText b, NativeText c, NativeText d,
                                      const PictureList& pictures) {
  // The choice follows the number of entries, not how many are non-null. One null entry ends in
  // the same plain send as an empty list, since SendWithPicture checks for it, but two entries
  // with one null still go as several, with an empty field between separators.
  if (!pictures || pictures->empty()) {
    ShareNativeCalls::SendFourPlain(std::move(a), std::move(b), std::move(c), std::move(d));
  } else if (pictures->size() == 1) {
    SendWithPicture(std::move(a), std::move(b), std::move(c), std::move(d), pictures->front());
  } else {
    ShareNativeCalls::SendSevenMany(std::move(a), std::move(b), std::move(c), std::move(d),
                                    PictureListText(*pictures), PictureNumber(), PictureFlag());
  }
}

void SdkShareBridge::SendPair(NativeText a, NativeText b) {
  ShareNativeCalls::SendPair(std::move(a), std::move(b));
}

void SdkShareBridge::SendList(NativeText a, const std::vector<std::string>& texts) {
  std::string joined;
  // Unlike PictureListText, this ends with a separator: with | as the separator, "x" and "y" give
  // "x|y|", and SendOne with "x" gives "x|". An empty list gives an empty text.
  for (const std::string& text : texts) joined += text + std::string(kFieldSeparator);
  ShareNativeCalls::SendList(std::move(a), std::move(joined));
}

void SdkShareBridge::SendOne(NativeText a, std::string b) { SendList(std::move(a), {std::move(b)}); }

void SdkShareBridge::OnShareResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkShareBridge.OnShareResult";
  const auto result = ReadMessage(kWhere, [&] {
    // With | as the separator, "hello|-1" gives success and "hello", and "hello|0" gives failure.
    // The text must not hold the separator itself: in "a|b|-1" the second field is "b", which is
    // no code. Fields after the second are not looked at.
    const std::vector<std::string> parts = base::Split(RequireText(message, kWhere), kFieldSeparator);
    const bool success = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere) == -1;
    return std::make_pair(success, parts[0]);
  });
  if (!result) return;
  // Listeners run before the log line is written, so whatever they log appears ahead of it.
  ShareFinished().Invoke(result->first, result->second);
  engine::Debug::Log(std::string(kResultPrefix) + (result->first ? "True" : "False") +
                     std::string(kResultMiddle) + result->second);
}

}  // namespace mobile
