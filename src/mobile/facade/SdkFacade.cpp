/*
 * Puts one front before a replaceable SdkPlatform: requests go down to it, and their start and
 * outcome are announced through events kept in the world state. A start event is raised before the
 * platform is called. Uploads first pass PassesGuard; while the platform is not initialized they
 * are refused, and Update later raises each refusal as an error on the event that would have
 * carried the answer. Messages from the native side enter through the three methods registered in
 * Describe, which turn their text into events.
 */
#include "mobile/facade/SdkFacade.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/facade/SdkFacadeHelpers.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/NativeArgument.h"
#include "mobile/native/Separators.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr std::string_view kReadyLog = "The social platform is ready; initialized: ";
constexpr std::string_view kUploadLog = "Upload answer: ";

// All the static accessors below hand out references into this one object, so subscriptions belong
// to the world state and not to a facade instance or its platform.
struct FacadeEvents {
  base::Event<> postStarted, logInStarted, logOutStarted, profilesARequested;
  base::Event<const SdkValueResult&> valueReceived;
  base::Event<> platformReady;
  base::Event<const SdkFormResult&> postCompleted;
  base::Event<bool> flagReceived;
  base::Event<const SdkLoginResult&> logInCompleted;
  base::Event<const SdkReply&> profileReceived, profilesAReceived, profilesBReceived;
  base::Event<const SdkUploadResult&> uploadCompleted;
  base::Event<const SdkReply&> feedReceived, secondRelationsReceived, relationsReceived, relationStateSet,
      relationReset, datedEntriesReceived;
};

FacadeEvents& Events() { return engine::WorldState<FacadeEvents>(); }

// Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty text gives one empty piece, so the
// result always has a first element, which OnUploadMessage relies on.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace

// The registered names are what incoming messages are matched against, so they must stay in step
// with the sender.
void SdkFacade::Describe(base::TypeBuilder<SdkFacade>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnPlatformReady", &SdkFacade::OnPlatformReady)
      .Method("OnUploadMessage", &SdkFacade::OnUploadMessage)
      .Method("OnUploadFailedMessage", &SdkFacade::OnUploadFailedMessage);
}

base::Event<>& SdkFacade::PostStarted() { return Events().postStarted; }
base::Event<>& SdkFacade::LogInStarted() { return Events().logInStarted; }
base::Event<>& SdkFacade::LogOutStarted() { return Events().logOutStarted; }
base::Event<>& SdkFacade::ProfilesARequested() { return Events().profilesARequested; }
base::Event<const SdkValueResult&>& SdkFacade::ValueReceived() { return Events().valueReceived; }
base::Event<>& SdkFacade::PlatformReady() { return Events().platformReady; }
base::Event<const SdkFormResult&>& SdkFacade::PostCompleted() { return Events().postCompleted; }
base::Event<bool>& SdkFacade::FlagReceived() { return Events().flagReceived; }
base::Event<const SdkLoginResult&>& SdkFacade::LogInCompleted() { return Events().logInCompleted; }
base::Event<const SdkReply&>& SdkFacade::ProfileReceived() { return Events().profileReceived; }
base::Event<const SdkReply&>& SdkFacade::ProfilesAReceived() { return Events().profilesAReceived; }
base::Event<const SdkReply&>& SdkFacade::ProfilesBReceived() { return Events().profilesBReceived; }
base::Event<const SdkUploadResult&>& SdkFacade::UploadCompleted() { return Events().uploadCompleted; }
base::Event<const SdkReply&>& SdkFacade::FeedReceived() { return Events().feedReceived; }
base::Event<const SdkReply&>& SdkFacade::SecondRelationsReceived() {
  return Events().secondRelationsReceived;
}
base::Event<const SdkReply&>& SdkFacade::RelationsReceived() { return Events().relationsReceived; }
base::Event<const SdkReply&>& SdkFacade::RelationStateSet() { return Events().relationStateSet; }
base::Event<const SdkReply&>& SdkFacade::RelationReset() { return Events().relationReset; }
base::Event<const SdkReply&>& SdkFacade::DatedEntriesReceived() { return Events().datedEntriesReceived; }

std::string SdkFacade::PathSegment(std::string_view text) {
  std::string segment;
  // Dots are replaced after the escaping, so "a.b" becomes "a%2Eb". Done the other way round, the
  // percent sign of "%2E" would itself be open to escaping.
  for (const char c : base::EscapeUrl(text)) {
    if (c == '.') {
      segment += "%2E";
    } else {
      segment += c;
    }
  }
  return segment;
}

// Keeps the object across scene loads, and with it the chosen platform and the refusals still
// waiting.
void SdkFacade::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The default platform is made on first use, so callers never have to check for null.
SdkPlatform& SdkFacade::GetPlatform() {
  if (!platform) platform = std::make_unique<DefaultSdkPlatform>();
  return *platform;
}

// The former platform is destroyed here, so a reference from an earlier GetPlatform must not be
// kept across this call. Handing in null makes the next GetPlatform create the default one.
void SdkFacade::UsePlatform(std::unique_ptr<SdkPlatform> replacement) { platform = std::move(replacement); }

void SdkFacade::InitPlatform() { GetPlatform().Init(); }

void SdkFacade::LogIn() { LogInWith(SocialApiSettings::Instance().SocialTextList); }

void SdkFacade::LogInWith(const std::vector<std::string>& permissions) {
  // Raised before the platform is called, so that listeners see the start ahead of the outcome
  // even if the platform answers within the call.
  LogInStarted().Invoke();
  GetPlatform().LogIn(permissions);
}

void SdkFacade::LogOut() {
  LogOutStarted().Invoke();
  GetPlatform().LogOut();
}

bool SdkFacade::IsInitialized() { return GetPlatform().IsInitialized(); }
std::string SdkFacade::GetFirstId() { return GetPlatform().GetFirstId(); }
std::string SdkFacade::GetExtraText() { return GetPlatform().GetExtraText(); }
std::string SdkFacade::GetSecondId() { return GetPlatform().GetSecondId(); }

void SdkFacade::Forward(const base::Value& first, const base::Value& second) {
  GetPlatform().Forward(first, second);
}

// On false the caller must drop its request. The refusal is queued, not raised here, so the
// caller's code finishes before its handlers hear of it. `refused` names the event to raise; null
// stands for UploadCompleted, whose argument type differs from that of the reply events.
bool SdkFacade::PassesGuard(std::string_view warning, base::Event<const SdkReply&>* refused) {
  if (IsInitialized()) return true;
  engine::Debug::LogWarning(warning);
  pendingRefusals.push_back(refused);
  return false;
}

void SdkFacade::RaiseRefusal(base::Event<const SdkReply&>* refused) {
  if (refused) {
    refused->Invoke(SdkReply(std::string(), std::string(kRefusalError)));
  } else {
    UploadCompleted().Invoke(SdkUploadResult(std::string(), std::string(kRefusalError)));
  }
}

// Only the refusals queued before this update are raised: one that a handler causes waits for the next.
// Each leaves the queue before it is raised, so a handler that fails costs no other refusal.
void SdkFacade::Update() {
  // The count is read once. With two refusals waiting and a handler that queues a third, the loop
  // still runs twice and leaves one, so a handler that retries at once cannot keep this update
  // going forever.
  for (size_t due = pendingRefusals.size(); due > 0; --due) {
    base::Event<const SdkReply&>* refused = pendingRefusals.front();
    pendingRefusals.pop_front();
    RaiseRefusal(refused);
  }
}

void SdkFacade::UploadDataWith(const std::optional<std::string>& a, int32_t flag,
                               const std::optional<std::string>& b, const std::vector<std::string>& list,
                               const std::optional<std::string>& c, const std::optional<std::string>& d) {
  if (PassesGuard(kUploadWarning, nullptr)) GetPlatform().UploadData(a, flag, b, list, c, d);
}

void SdkFacade::UploadData(const std::optional<std::string>& a, const std::optional<std::string>& b,
                           const std::optional<std::string>& c, const std::optional<std::string>& d,
                           const std::vector<std::string>& e) {
  // The parameters change places: b, c and d become the first three texts, e the list, and a goes
  // last. The letters here do not match those of UploadDataWith.
  UploadDataWith(b, 0, c, e, d, a);
}

void SdkFacade::UploadDataFlagged(const std::optional<std::string>& a, const std::optional<std::string>& b,
                                  const std::optional<std::string>& c, const std::optional<std::string>& d,
                                  const std::vector<std::string>& e) {
  // The same order as in UploadData; only the flag differs, 1 in place of 0.
  UploadDataWith(b, 1, c, e, d, a);
}

void SdkFacade::UploadExtended(const base::Value& reference, int32_t number, int64_t a, int64_t b, int64_t c,
                               int64_t d, int64_t e, int64_t f) {
  if (PassesGuard(kUploadWarning, nullptr)) GetPlatform().UploadExtended(reference, number, a, b, c, d, e, f);
}

void SdkFacade::Upload(const std::optional<std::string>& text, const std::vector<std::string>& list,
                       int64_t a, int64_t b, int64_t c, const std::optional<std::string>& d,
                       const std::optional<std::string>& e) {
  if (PassesGuard(kUploadWarning, nullptr)) GetPlatform().Upload(text, list, a, b, c, d, e);
}

void SdkFacade::UploadText(const std::optional<std::string>& a, const std::optional<std::string>& b,
                           const std::optional<std::string>& c, const std::vector<std::string>& d) {
  // The three numbers are sent as 0; b is the main text, and a ends up in the last place.
  Upload(b, d, 0, 0, 0, c, a);
}

void SdkFacade::ShareText(const std::optional<std::string>& a, const std::optional<std::string>& b,
                          const std::optional<std::string>& c,
                          const std::optional<std::vector<std::string>>& d) {
  // The separator goes before every element but the first. A missing list and an empty one both
  // end as the empty text.
  std::string joined;
  if (d) {
    for (size_t i = 0; i < d->size(); ++i)
      joined += (i ? std::string(kListSeparator) : std::string()) + (*d)[i];
  }
  ShareTextNativeCalls::CallWith4(a, b, c, joined);
}

// Each call makes a new scene object of the same name and starts a helper on it with the fields.
// No reference is kept here, so the facade cannot stop or reuse it.
void SdkFacade::CreateUploadObject(const std::vector<std::string>& fields) {
  engine::GameObject& object = engine::GameObject::Create(std::string(kUploadObjectName));
  object.AddComponent<SdkUploadHelper>().Start(fields);
}

void SdkFacade::PostImageForm(const std::string& text, const engine::Texture2D& picture) {
  PostStarted().Invoke();
  engine::WWWForm form;
  form.AddField(std::string(kFormTextField), text);
  form.AddBinaryData(std::string(kFormImageField), picture.Pixels().EncodePng(), std::string(kFormImageFile),
                     {});
  // The same text is sent a second time, under the label field.
  form.AddField(std::string(kFormLabelField), text);
  GetPlatform().SendForm(std::string(kImagePostPath), 1, {this, &SdkFacade::OnFormReply}, form);
}

void SdkFacade::PostTextForm(const std::string& text) {
  PostStarted().Invoke();
  engine::WWWForm form;
  form.AddField(std::string(kFormTextField), text);
  GetPlatform().SendForm(std::string(kTextPostPath), 1, {this, &SdkFacade::OnFormReply}, form);
}

// Both post forms end here, so a PostCompleted listener cannot tell from the event which of them
// was answered.
void SdkFacade::OnFormReply(const SdkReply& reply) {
  PostCompleted().Invoke(SdkFormResult(reply.Text, reply.Error));
}

void SdkFacade::OnPlatformReady() {
  // Set before the event, so that handlers already find the facade ready. The log line asks the
  // platform itself, whose answer is independent of this flag.
  isReady = true;
  PlatformReady().Invoke();
  engine::Debug::Log(std::string(kReadyLog) + Pack::TrueFalseText(IsInitialized()));
}

// The first field is the answer and the second a comma-separated list of identifiers: the fields
// "ok" and "1,2" give "ok" with the ids "1" and "2". A second field that is present but empty
// gives one empty id. A null message is split as an empty one.
void SdkFacade::OnUploadMessage(std::optional<std::string> text) {
  const std::string message = text.value_or(std::string());
  engine::Debug::Log(std::string(kUploadLog) + message);
  const std::vector<std::string> fields = SplitAt(message, kFieldSeparator[0]);
  // A message without a second field reports no identifiers.
  std::vector<std::string> ids = fields.size() > 1 ? SplitAt(fields[1], ',') : std::vector<std::string>();
  // The original text is passed on as well, still null if it came as null; `message` is the copy
  // used for splitting, so the move is harmless to it.
  UploadCompleted().Invoke(SdkUploadResult(fields[0], std::move(ids), std::move(text)));
}

// The text goes in the place of the error, with an empty answer, which is the same form
// RaiseRefusal uses; listeners handle both alike.
void SdkFacade::OnUploadFailedMessage(std::optional<std::string> text) {
  UploadCompleted().Invoke(SdkUploadResult(std::string(), std::move(text)));
}

}  // namespace mobile
