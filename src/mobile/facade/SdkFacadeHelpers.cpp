/*
 * Runs the jobs that span more than one call: single service requests, the login chain before a
 * post, and the native value and share calls. Request and upload helpers each live on an object of
 * their own, which they destroy once their work has ended. The upload helper moves from Start to
 * Continue to OnLoggedIn, driven by the facade's static events or directly when a step is already
 * done. Native answers arrive as text, are parsed here, and go out through events held in the
 * world state.
 */
#include "mobile/facade/SdkFacadeHelpers.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/SdkShareBridge.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// Holds the events behind the static accessors. They belong to no helper instance, so a listener
// can subscribe before a helper exists.
struct HelperEvents {
  base::Event<const SdkTextFlagResult&> valueResultReceived;
  base::Event<SdkImageShareOutcome> shareFinished;
};

HelperEvents& Events() { return engine::WorldState<HelperEvents>(); }

// Ignores case, so "True" gives true, while "1" or an empty text gives no flag at all.
std::optional<bool> ReadFlag(std::string_view text) {
  const std::string lower = base::ToLower(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

}  // namespace

void SdkRequestHelper::Describe(base::TypeBuilder<SdkRequestHelper>& type) { type.Base<engine::Behaviour>(); }

SdkRequestHelper& SdkRequestHelper::Create() {
  return engine::GameObject::Create(std::string(kObjectName)).AddComponent<SdkRequestHelper>();
}

void SdkRequestHelper::Request(const std::string& text) {
  // Keeps the owner unescaped, because the facade files the entries under this very text. Only the
  // path gets the escaped form: owner "7" gives "service/7/entries".
  requestText = text;
  SendPath(std::string(SdkFacade::kServicePrefix) + SdkFacade::PathSegment(text) +
           std::string(SdkFacade::kDatedSuffix));
}

void SdkRequestHelper::Request(const std::string& text, const std::string& filter) {
  requestText = text;
  SendPath(std::string(SdkFacade::kServicePrefix) + SdkFacade::PathSegment(text) +
           std::string(SdkFacade::kDatedFilterInfix) + SdkFacade::PathSegment(filter));
}

void SdkRequestHelper::SendPath(const std::string& path) {
  SdkFacade::Instance()->GetPlatform().SendRequest(path, 0, {this, &SdkRequestHelper::OnReply});
}

void SdkRequestHelper::OnReply(const SdkReply& reply) {
  // Subscribers get this helper along with the reply and read RequestText from it, so the object
  // may only be destroyed after the event.
  ReplyReceived.Invoke(reply, *this);
  engine::Destroy(&GetGameObject());
}

void SdkUploadHelper::Describe(base::TypeBuilder<SdkUploadHelper>& type) { type.Base<engine::Behaviour>(); }

SdkUploadHelper& SdkUploadHelper::Create() {
  return engine::GameObject::Create(std::string(kObjectName)).AddComponent<SdkUploadHelper>();
}

void SdkUploadHelper::Start(const std::vector<std::string>& given) {
  // Three given texts fill places 0 to 2 and leave the other six at the default. Texts past the
  // ninth are ignored, so the list keeps its nine places.
  for (size_t i = 0; i < fields.size() && i < given.size(); ++i) fields[i] = given[i];
  SdkFacade& facade = *SdkFacade::Instance();
  if (facade.GetIsReady()) {
    Continue();
    return;
  }
  // Subscribes before Init, so that a ready signal raised during the call would still be heard.
  SdkFacade::PlatformReady() += {this, &SdkUploadHelper::Continue};
  facade.GetPlatform().Init();
}

void SdkUploadHelper::Continue() {
  // Taken off first, so that a later ready signal does not run the chain a second time.
  SdkFacade::PlatformReady() -= {this, &SdkUploadHelper::Continue};
  SdkFacade& facade = *SdkFacade::Instance();
  if (facade.IsInitialized()) {
    OnLoggedIn(nullptr);
    return;
  }
  SdkFacade::LogInCompleted() += {this, &SdkUploadHelper::OnLogInCompleted};
  const std::vector<std::string> permissions = SocialApiSettings::Instance().SocialTextList;
  // The login goes to the platform directly and not through the facade's own LogIn, so the started
  // event is raised here.
  SdkFacade::LogInStarted().Invoke();
  facade.GetPlatform().LogIn(permissions);
}

// The result is not read, which is why Continue may pass null. The session itself decides: open
// posts the fields, closed announces a failed post. The helper ends either way.
void SdkUploadHelper::OnLoggedIn(const SdkLoginResult*) {
  SdkFacade::LogInCompleted() -= {this, &SdkUploadHelper::OnLogInCompleted};
  SdkFacade& facade = *SdkFacade::Instance();
  if (facade.IsInitialized()) {
    facade.GetPlatform().PostFields(fields);
  } else {
    SdkFacade::PostCompleted().Invoke(
        SdkFormResult(std::string(kDefaultText), std::string(kNotLoggedInError)));
  }
  engine::Destroy(&GetGameObject());
}

void SdkValueRequestHelper::Describe(base::TypeBuilder<SdkValueRequestHelper>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnValue", &SdkValueRequestHelper::OnValue);
}

base::Event<const SdkTextFlagResult&>& SdkValueRequestHelper::ValueResultReceived() {
  return Events().valueResultReceived;
}

void SdkValueRequestHelper::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkValueRequestHelper::Request() { HelperCNativeCalls::Call0(); }

// "abc|TRUE" gives the value "abc" with a true flag. "|false" raises a result that carries a
// CodeMessageResult and no value. "abc" alone raises nothing. Even an empty value needs a readable
// flag.
void SdkValueRequestHelper::OnValue(std::optional<std::string> text) {
  const std::vector<std::string> fields = SplitList(text.value_or(std::string()));
  if (fields.size() < 2) return;
  const std::optional<bool> flag = ReadFlag(fields[1]);
  if (!flag) return;
  SdkTextFlagResult result;
  if (!fields[0].empty()) {
    result.Value = fields[0];
    result.Flag = *flag;
  } else {
    result = SdkTextFlagResult(base::MakeShared<CodeMessageResult>());
  }
  ValueResultReceived().Invoke(result);
}

void SdkImageShareHelper::Describe(base::TypeBuilder<SdkImageShareHelper>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnShareResult", &SdkImageShareHelper::OnShareResult);
}

base::Event<SdkImageShareOutcome>& SdkImageShareHelper::ShareFinished() { return Events().shareFinished; }

void SdkImageShareHelper::RaiseDefaultOutcome() { ShareFinished().Invoke(SdkImageShareOutcome::None); }

// Unlike the other helpers, this one goes with its scene.
void SdkImageShareHelper::Awake() {}

void SdkImageShareHelper::Share(const engine::Texture2D& picture) {
  Share(picture, std::string(kDefaultText));
}

void SdkImageShareHelper::Share(const engine::Texture2D& picture, const std::string& text) {
  // The native call takes texts, so the picture is encoded as PNG and then as Base64.
  ShareNativeCalls::SendTexts(base::ToBase64(picture.Pixels().EncodePng()), text);
}

void SdkImageShareHelper::OnShareResult(std::optional<std::string> text) {
  const std::optional<int32_t> answer = base::TryParse<int32_t>(text.value_or(std::string()));
  if (!answer) return;
  // Only 2 means cancelled. Every other number, such as 0 or 1, counts as finished.
  ShareFinished().Invoke(*answer == kCancelledAnswer ? SdkImageShareOutcome::Cancelled
                                                     : SdkImageShareOutcome::Finished);
}

void SdkPersistentObject::Describe(base::TypeBuilder<SdkPersistentObject>& type) {
  type.Base<engine::Behaviour>();
}

void SdkPersistentObject::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

}  // namespace mobile
