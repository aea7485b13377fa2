/*
 * Runs a demo panel for a social network session. Buttons call the session or build a request; the
 * answers come back to handlers that write to the log, open message boxes or set two shared flags.
 * Update reads those flags every frame and redraws the panel from them, so the handlers never
 * touch the widgets themselves. Start joins the session's events before it initialises the
 * session, and OnDestroy has to leave the same ones.
 */
#include "mobile/demo/SocialDemoBehaviour.h"

#include <string>

#include "engine/application/Debug.h"
#include "engine/scene/WorldState.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/services/ImagePrefsCache.h"
#include "mobile/services/ScreenCaptures.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/social/SignedSocialRequest.h"
#include "mobile/services/social/SocialApiRequest.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {

namespace {

// Looked up by type with no object given, so the demo's instances share one pair. The two are set
// separately but cleared together; accountReady alone shows nothing, since Update looks at
// signedIn first.
struct SocialDemoFlags {
  bool accountReady = false;
  bool signedIn = false;
};

// The constants are string views, which cannot be joined to a std::string with +, so they are
// copied into strings first.
std::string Text(std::string_view text) { return std::string(text); }

/// Logs a failed reply and shows it in a message box; says whether the reply was ok.
bool ReportFailure(const SocialReply& reply, std::string_view title) {
  // True tells the caller to carry on; on false the failure has already been shown and the caller
  // just returns.
  if (reply.ok) return true;
  engine::Debug::Log(reply.text);
  PlatformDialogs::ShowMessage(title, reply.text);
  return false;
}

void Report(std::string_view title, const std::string& message) {
  PlatformDialogs::ShowMessage(title, message);
  engine::Debug::Log(message);
}

}  // namespace

void SocialDemoBehaviour::Describe(base::TypeBuilder<SocialDemoBehaviour>& type) {
  type.Base<engine::Behaviour>()
      .Field("cacheTexture", &SocialDemoBehaviour::cacheTexture)
      .Field("signInLabel", &SocialDemoBehaviour::signInLabel)
      .Field("avatarImage", &SocialDemoBehaviour::avatarImage)
      .Field("detailText1", &SocialDemoBehaviour::detailText1)
      .Field("detailText2", &SocialDemoBehaviour::detailText2)
      .Field("statusText", &SocialDemoBehaviour::statusText)
      .Field("nameText", &SocialDemoBehaviour::nameText)
      .Field("detailsPanel", &SocialDemoBehaviour::detailsPanel)
      .Method("ToggleSignIn", &SocialDemoBehaviour::ToggleSignIn)
      .Method("SignOut", &SocialDemoBehaviour::SignOut)
      .Method("MarkSignedIn", &SocialDemoBehaviour::MarkSignedIn)
      .Method("RequestAccount", &SocialDemoBehaviour::RequestAccount)
      .Method("PostText", &SocialDemoBehaviour::PostText)
      .Method("PostWithRunner", &SocialDemoBehaviour::PostWithRunner)
      .Method("RequestIdsA", &SocialDemoBehaviour::RequestIdsA)
      .Method("RequestIdsB", &SocialDemoBehaviour::RequestIdsB)
      .Method("RequestUsers", &SocialDemoBehaviour::RequestUsers)
      .Method("RequestEntries", &SocialDemoBehaviour::RequestEntries)
      .Method("RequestWrappedEntries", &SocialDemoBehaviour::RequestWrappedEntries)
      .Method("SendSignedRequest", &SocialDemoBehaviour::SendSignedRequest)
      .Method("SaveImage", &SocialDemoBehaviour::SaveImage)
      .Method("SaveImageText", &SocialDemoBehaviour::SaveImageText)
      .Method("CaptureToCache", &SocialDemoBehaviour::CaptureToCache)
      .Method("CaptureToUpload", &SocialDemoBehaviour::CaptureToUpload);
}

// Both accessors return references, so callers set a flag by assigning to the call.
bool& SocialDemoBehaviour::AccountReady() { return engine::WorldState<SocialDemoFlags>().accountReady; }
bool& SocialDemoBehaviour::SignedIn() { return engine::WorldState<SocialDemoFlags>().signedIn; }

void SocialDemoBehaviour::Start() {
  SdkSocialSession& session = *SdkSocialSession::Instance();
  // The handlers go on before Init, so an answer that Init itself brings about is not missed.
  session.StateReceived() += {this, &SocialDemoBehaviour::OnPostRight};
  session.LoginFinished() += {this, &SocialDemoBehaviour::OnSignInResult};
  session.PostFinished() += {this, &SocialDemoBehaviour::OnPosted};
  session.DetailsReceived += {this, &SocialDemoBehaviour::OnAccount};
  const SocialApiSettings& settings = SocialApiSettings::Instance();
  session.Init(settings.ClientKey, settings.ClientSecret);
}

// The session outlives the scene, so the demo leaves its events when it goes.
void SocialDemoBehaviour::OnDestroy() {
  const base::Ref<SdkSocialSession> session = SdkSocialSession::Instance();
  // The session may already be gone when the scene is torn down, and then there is nothing to
  // leave.
  if (!session) return;
  // Each line must name the same event and method as its partner in Start; a handler left behind
  // would be called on a destroyed behaviour.
  session->StateReceived() -= {this, &SocialDemoBehaviour::OnPostRight};
  session->LoginFinished() -= {this, &SocialDemoBehaviour::OnSignInResult};
  session->PostFinished() -= {this, &SocialDemoBehaviour::OnPosted};
  session->DetailsReceived -= {this, &SocialDemoBehaviour::OnAccount};
}

void SocialDemoBehaviour::ClearFlags() {
  AccountReady() = false;
  SignedIn() = false;
}

void SocialDemoBehaviour::ToggleSignIn() {
  if (SignedIn()) {
    // Signing out clears the flags at once, without waiting for an answer. Signing in sets nothing
    // here; the flag follows when a handler hears of success.
    ClearFlags();
    SdkSocialSession::Instance()->LogOut();
  } else {
    SdkSocialSession::Instance()->LogIn();
  }
}

// Unlike the toggle, logs out whatever the flag says.
void SocialDemoBehaviour::SignOut() {
  ClearFlags();
  SdkSocialSession::Instance()->LogOut();
}

// Sets the flag without asking the session, so the panel switches to its signed-in look on the
// next Update and the next toggle logs out.
void SocialDemoBehaviour::MarkSignedIn() { SignedIn() = true; }

void SocialDemoBehaviour::RequestAccount() { SdkSocialSession::Instance()->RequestDetails(); }

void SocialDemoBehaviour::PostText() { SdkSocialSession::Instance()->Post(Text(kPostText)); }

// Posts the same text as PostText by the session's REST route and hands the runner to the caller;
// no handler is attached to it here.
SocialPostRunner& SocialDemoBehaviour::PostWithRunner() {
  return SdkSocialSession::Instance()->PostViaRest(Text(kPostText));
}

void SocialDemoBehaviour::RequestIdsA() {
  SocialIdsRequestA& request = SocialIdsRequestA::Create();
  // The handler is attached before Send, so even an immediate reply finds it. Both id requests
  // share OnIds, so its message does not tell which of them was answered.
  request.Completed += {this, &SocialDemoBehaviour::OnIds};
  request.AddParameter(kKey1, kValue1);
  request.Send();
}

void SocialDemoBehaviour::RequestIdsB() {
  SocialIdsRequestB& request = SocialIdsRequestB::Create();
  request.Completed += {this, &SocialDemoBehaviour::OnIds};
  request.AddParameter(kKey1, kValue1);
  request.Send();
}

void SocialDemoBehaviour::RequestUsers() {
  SocialUsersRequest& request = SocialUsersRequest::Create();
  request.Completed += {this, &SocialDemoBehaviour::OnUsers};
  request.AddParameter(kKey1, kValue1);
  request.Send();
}

void SocialDemoBehaviour::RequestEntries() {
  SocialEntriesRequest& request = SocialEntriesRequest::Create();
  // The plain request answers to OnEntriesB and the wrapped one to OnEntriesA; the two handlers
  // differ only in their titles and prefixes.
  request.Completed += {this, &SocialDemoBehaviour::OnEntriesB};
  request.AddParameter(kKey1, kValue1);
  request.AddParameter(kKey2, kValue2);
  request.Send();
}

void SocialDemoBehaviour::RequestWrappedEntries() {
  SocialWrappedEntriesRequest& request = SocialWrappedEntriesRequest::Create();
  request.Completed += {this, &SocialDemoBehaviour::OnEntriesA};
  request.AddParameter(kKey3, kValue3);
  request.AddParameter(kKey2, kValue2);
  request.Send();
}

void SocialDemoBehaviour::SendSignedRequest() {
  SignedSocialRequest& request = SignedSocialRequest::Create();
  request.Start(SocialWeb::Endpoint(kSignedUrlPath));
  request.Completed += {this, &SocialDemoBehaviour::OnSigned};
}

void SocialDemoBehaviour::SaveImage() {
  // The picture is a scene field that may be unset; this stops with a clear message before it is
  // dereferenced.
  if (!cacheTexture) throw base::NullError("SocialDemoBehaviour: the picture to store is missing");
  ImagePrefsCache::SaveTexture(Text(kImageGroup), Text(kImageKey), *cacheTexture, Text(kImageExtra));
}

void SocialDemoBehaviour::SaveImageText() {
  // Takes the same group, key and extra text as SaveImage but hands over no picture, so it works
  // without cacheTexture.
  ImagePrefsCache::SaveTextureDefault(Text(kImageGroup), Text(kImageKey), Text(kImageExtra));
}

void SocialDemoBehaviour::CaptureToCache() { StartCoroutine(ScreenCaptures::CaptureToCache4(*this)); }

void SocialDemoBehaviour::CaptureToUpload() {
  // The picture arrives at the end of the frame, so the callback fetches the session at that
  // moment and captures nothing from this call.
  StartCoroutine(CaptureScreenAtEndOfFrame(
      *this,
      {this,
       [](engine::Texture2D& picture) { SdkSocialSession::Instance()->Post(Text(kPostText), picture); }},
      true));
}

void SocialDemoBehaviour::OnPostRight(const WebResultRecord&) {
  // The result is ignored and the session itself is asked. This only ever sets the flag, so a
  // session found already logged in opens the panel without a button press, and one found logged
  // out changes nothing.
  if (SdkSocialSession::Instance()->IsLoggedIn()) SignedIn() = true;
}

void SocialDemoBehaviour::OnSignInResult(const WebResultRecord& result) {
  // A failed sign-in leaves the flag as it was and shows nothing.
  if (result.IsOk()) SignedIn() = true;
}

void SocialDemoBehaviour::OnPosted(const WebResultRecord& result) {
  engine::Debug::Log(result.IsOk() ? kPostedLine : kPostFailedLine);
}

void SocialDemoBehaviour::OnAccount(const WebResultRecord& result) {
  if (!result.IsOk()) {
    engine::Debug::Log(kAccountFailedLine);
    return;
  }
  // Raised even when no details can be read; ShowAccount checks for them again. A failed answer
  // returns above and so leaves an earlier success standing.
  AccountReady() = true;
  if (const base::Shared<SocialUserRecord> account = SdkSocialSession::Instance()->Details()) {
    // Update calls ShowAccount every frame and the picture is tested there, so it may turn up long
    // after this handler has returned.
    account->LoadImageA();
    account->LoadImageB();
  }
}

void SocialDemoBehaviour::OnIds(const SocialReply& reply) {
  if (!ReportFailure(reply, kIdsTitle)) return;
  const std::string count = std::to_string(reply.ids.size());
  // The box shows the count after its prefix while the log gets the bare number: three ids log
  // "3", and an empty list counts as 0.
  PlatformDialogs::ShowMessage(kIdsDoneTitle, Text(kIdsPrefix) + count);
  engine::Debug::Log(count);
}

void SocialDemoBehaviour::OnUsers(const SocialReply& reply) {
  if (!ReportFailure(reply, kUsersTitle)) return;
  // Has to come before front(), which is undefined on an empty list. Only the first user is shown,
  // however many came.
  if (reply.users.empty()) {
    Report(kUsersDoneTitle, Text(kNoUsersText));
    return;
  }
  const SocialUserRecord& first = *reply.users.front();
  Report(kUsersDoneTitle,
         Text(kUsersPrefix) + first.id + Text(kUsersSeparator) + Text(kUsersSecond) + first.text3);
}

void SocialDemoBehaviour::OnEntriesA(const SocialReply& reply) {
  if (!ReportFailure(reply, kEntriesATitle)) return;
  // Only the chosen side of the conditional is evaluated, so front() is not reached when the list
  // is empty.
  Report(kEntriesADoneTitle, reply.entries.empty() ? Text(kNoEntriesText)
                                                   : Text(kEntriesAPrefix) + reply.entries.front()->authorId);
}

void SocialDemoBehaviour::OnEntriesB(const SocialReply& reply) {
  if (!ReportFailure(reply, kEntriesBTitle)) return;
  Report(kEntriesBDoneTitle, reply.entries.empty() ? Text(kNoEntriesText)
                                                   : Text(kEntriesBPrefix) + reply.entries.front()->authorId);
}

void SocialDemoBehaviour::OnSigned(const SocialReply& reply) {
  // Does not go through ReportFailure: a failed reply logs the same three lines as a good one,
  // with "False" in the first, and opens no box.
  engine::Debug::Log(Text(kSignedOkPrefix) + (reply.ok ? "True" : "False"));
  engine::Debug::Log(kSignedLine);
  engine::Debug::Log(reply.text);
}

void SocialDemoBehaviour::Update() {
  if (!SignedIn()) {
    // The panel is hidden with its detail texts still in it; only the label and the name are
    // reset.
    if (detailsPanel) detailsPanel->SetActive(false);
    DemoText::SetText(signInLabel, kSignInLabel);
    DemoText::SetText(nameText, kSignedOutName);
    return;
  }
  DemoText::SetText(signInLabel, kSignOutLabel);
  DemoText::SetText(nameText, kSignedInName);
  if (detailsPanel) detailsPanel->SetActive(true);
  if (AccountReady()) ShowAccount();
}

// The first picture stays for the life of the demo, whatever account comes later.
void SocialDemoBehaviour::ShowAccount() {
  const base::Shared<SocialUserRecord> account = SdkSocialSession::Instance()->Details();
  if (!account) return;
  // Without a picture the texts below are still written.
  if (account->imageA) {
    // This runs every frame, so the sprite is made once and kept instead of being built anew each
    // time.
    if (!avatarSprite) {
      const engine::Rect whole(0, 0, static_cast<float>(account->imageA->Width()),
                               static_cast<float>(account->imageA->Height()));
      avatarSprite = engine::Sprite::Create(*account->imageA, whole, {0.5f, 0.5f},
                                            static_cast<float>(account->imageA->Width()));
    }
    if (avatarImage) avatarImage->SetSprite(avatarSprite);
  }
  DemoText::SetText(nameText, account->text3 + Text(kNameSeparator) + account->text4);
  DemoText::SetText(detailText1, account->text5);
  DemoText::SetText(detailText2, account->text6);
  // A missing status writes an empty text, which clears whatever an earlier account left there.
  DemoText::SetText(statusText, account->status ? account->status->textA : std::string());
}

}  // namespace mobile
