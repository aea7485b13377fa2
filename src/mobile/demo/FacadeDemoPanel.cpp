#include "mobile/demo/FacadeDemoPanel.h"

#include "engine/application/Debug.h"
#include "engine/scene/Time.h"
#include "engine/scene/WorldState.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/facade/SdkRecords.h"

namespace mobile {

namespace {

struct FacadeDemoFlags {
  bool profileShown = false;
  bool signedIn = false;
};

std::string Text(std::string_view text) { return std::string(text); }

std::string KindName(SdkFeedEntryKind kind) {
  switch (kind) {
    case SdkFeedEntryKind::Status: return "Status";
    case SdkFeedEntryKind::Photo: return "Photo";
    case SdkFeedEntryKind::Link: return "Link";
    case SdkFeedEntryKind::Unknown: return "Unknown";
  }
  return std::to_string(static_cast<int32_t>(kind));
}

std::string StateName(SdkFeedEntryState state) {
  return state == SdkFeedEntryState::Submitted ? "Submitted" : "Open";
}

}  // namespace

void FacadeDemoPanel::Describe(base::TypeBuilder<FacadeDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("stateObjects", &FacadeDemoPanel::stateObjects)
      .Field("labelObject", &FacadeDemoPanel::labelObject)
      .Field("pictureObject", &FacadeDemoPanel::pictureObject)
      .Field("nameText", &FacadeDemoPanel::nameText)
      .Field("detailText", &FacadeDemoPanel::detailText)
      .Field("sceneReference6", &FacadeDemoPanel::sceneReference6)
      .Field("statusText", &FacadeDemoPanel::statusText)
      .Field("uploadText", &FacadeDemoPanel::uploadText)
      .Method("InitFacade", &FacadeDemoPanel::InitFacade)
      .Method("RefreshView", &FacadeDemoPanel::RefreshView)
      .Method("ToggleSignIn", &FacadeDemoPanel::ToggleSignIn)
      .Method("SignOut", &FacadeDemoPanel::SignOut)
      .Method("RequestProfile", &FacadeDemoPanel::RequestProfile)
      .Method("RequestFeed", &FacadeDemoPanel::RequestFeed)
      .Method("UploadDataFlagged", &FacadeDemoPanel::UploadDataFlagged)
      .Method("UploadData", &FacadeDemoPanel::UploadData)
      .Method("UploadDataWithList", &FacadeDemoPanel::UploadDataWithList)
      .Method("UploadTextWithList", &FacadeDemoPanel::UploadTextWithList)
      .Method("UploadTextPlain", &FacadeDemoPanel::UploadTextPlain)
      .Method("ShareAndUpload", &FacadeDemoPanel::ShareAndUpload)
      .Method("ShareTextPlain", &FacadeDemoPanel::ShareTextPlain);
}

bool& FacadeDemoPanel::ProfileShown() { return engine::WorldState<FacadeDemoFlags>().profileShown; }
bool& FacadeDemoPanel::SignedIn() { return engine::WorldState<FacadeDemoFlags>().signedIn; }

void FacadeDemoPanel::Start() { InitFacade(); }

void FacadeDemoPanel::Update() { RefreshView(); }

// The facade's events outlive the scene, so the panel leaves them when it goes.
void FacadeDemoPanel::OnDestroy() {
  SdkFacade::PlatformReady() -= {this, &FacadeDemoPanel::OnPlatformReady};
  SdkFacade::FlagReceived() -= {this, &FacadeDemoPanel::OnVisibilityFlag};
  SdkFacade::LogInCompleted() -= {this, &FacadeDemoPanel::OnLogInCompleted};
  SdkFacade::ProfileReceived() -= {this, &FacadeDemoPanel::OnProfile};
  SdkFacade::UploadCompleted() -= {this, &FacadeDemoPanel::OnUploadCompleted};
  SdkFacade::FeedReceived() -= {this, &FacadeDemoPanel::OnFeed};
}

void FacadeDemoPanel::InitFacade() {
  SdkFacade::PlatformReady() += {this, &FacadeDemoPanel::OnPlatformReady};
  SdkFacade::FlagReceived() += {this, &FacadeDemoPanel::OnVisibilityFlag};
  SdkFacade::LogInCompleted() += {this, &FacadeDemoPanel::OnLogInCompleted};
  SdkFacade::Instance()->InitPlatform();
  SetDebugTexts(kInitText);
}

void FacadeDemoPanel::RefreshView() {
  if (!SignedIn()) {
    for (const base::Ref<DemoObject>& object : stateObjects) {
      if (object) object->SetTextureA();
    }
    DemoText::SetText(labelObject, kSignedOutCaption);
    DemoText::SetText(statusText, kSignedOutStatus);
    return;
  }
  DemoText::SetText(labelObject, kSignedInCaption);
  DemoText::SetText(statusText, kSignedInStatus);
  for (const base::Ref<DemoObject>& object : stateObjects) {
    if (object) object->SetTextureB();
  }
  if (!ProfileShown()) return;
  const base::Shared<SdkEntityRecord> profile = SdkFacade::Instance()->CurrentProfile();
  if (!profile) return;
  const base::Ref<engine::Texture2D> picture = profile->GetImage(SdkImageSize::Square);
  if (!picture) return;
  if (pictureObject) DemoText::SetPicture(*pictureObject, picture);
  DemoText::SetText(statusText, profile->Id() + Text(kStatusSeparator) + profile->Text5());
  DemoText::SetText(nameText, profile->Text8());
  DemoText::SetText(detailText, profile->Text9());
}

void FacadeDemoPanel::ClearFlags() {
  ProfileShown() = false;
  SignedIn() = false;
}

void FacadeDemoPanel::ToggleSignIn() {
  if (SignedIn()) {
    ClearFlags();
    SdkFacade::Instance()->LogOut();
    SetDebugTexts(kSignOutText);
  } else {
    SdkFacade::Instance()->LogInWith({Text(kPermission)});
    SetDebugTexts(kSignInText);
  }
}

void FacadeDemoPanel::SignOut() {
  ClearFlags();
  SdkFacade::Instance()->LogOut();
}

void FacadeDemoPanel::RequestProfile() {
  SdkFacade::ProfileReceived() += {this, &FacadeDemoPanel::OnProfile};
  SdkFacade::Instance()->RequestWithCallback();
  SetDebugTexts(kProfileAskText);
}

void FacadeDemoPanel::RequestFeed() {
  SdkFacade::Instance()->RequestFeed();
  SdkFacade::FeedReceived() += {this, &FacadeDemoPanel::OnFeed};
}

void FacadeDemoPanel::UploadDataFlagged() {
  SdkFacade::Instance()->UploadDataFlagged(Text(kTextA), Text(kTextB), uploadText, std::string(), {});
}

void FacadeDemoPanel::UploadData() {
  SdkFacade::Instance()->UploadData(Text(kTextA), Text(kTextB), uploadText, std::string(), {});
}

void FacadeDemoPanel::UploadDataWithList() {
  SdkFacade::Instance()->UploadData(Text(kTextA), Text(kTextB), uploadText, Text(kTextC), {Text(kListText)});
  SdkFacade::UploadCompleted() += {this, &FacadeDemoPanel::OnUploadCompleted};
}

void FacadeDemoPanel::UploadTextWithList() {
  SdkFacade::Instance()->UploadText(Text(kTextA), Text(kTextB), Text(kTextC), {Text(kListText)});
  SdkFacade::UploadCompleted() += {this, &FacadeDemoPanel::OnUploadCompleted};
}

void FacadeDemoPanel::UploadTextPlain() {
  SdkFacade::Instance()->UploadText(Text(kTextA), Text(kTextB), std::string(), {});
  SdkFacade::UploadCompleted() += {this, &FacadeDemoPanel::OnUploadCompleted};
}

void FacadeDemoPanel::ShareAndUpload() {
  SdkFacade& facade = *SdkFacade::Instance();
  facade.ShareText(Text(kTextA), Text(kTextB), Text(kTextC),
                   std::vector<std::string>{Text(kShareTextA), Text(kShareTextB)});
  SdkFacade::UploadCompleted() += {this, &FacadeDemoPanel::OnUploadCompleted};
  facade.Upload(Text(kTextA), {Text(kShareTextA), Text(kShareTextB)}, 0, 0, 0, std::string(), std::string());
}

void FacadeDemoPanel::ShareTextPlain() {
  SdkFacade::Instance()->ShareText(Text(kTextA), Text(kTextB), std::string(), std::nullopt);
}

void FacadeDemoPanel::OnPlatformReady() {
  if (!SdkFacade::Instance()->IsInitialized()) {
    SetDebugTexts(kNotInitialisedText);
  } else {
    SignedIn() = true;
  }
}

void FacadeDemoPanel::OnVisibilityFlag(bool flag) { engine::Time::SetTimeScale(flag ? 1.0f : 0.0f); }

void FacadeDemoPanel::OnLogInCompleted(const SdkLoginResult&) {
  SdkFacade& facade = *SdkFacade::Instance();
  if (!facade.IsInitialized()) {
    engine::Debug::Log(kLogInRefusedLine, GetGameObject());
    return;
  }
  SignedIn() = true;
  SdkFacade::ProfileReceived() += {this, &FacadeDemoPanel::OnProfile};
  facade.RequestWithCallback();
  SetDebugTexts(kLoggedInText);
  SetDebugTexts(kProfileAfterLogInText);
}

void FacadeDemoPanel::OnProfile(const SdkReply& reply) {
  SdkFacade::ProfileReceived() -= {this, &FacadeDemoPanel::OnProfile};
  if (!reply.Succeeded) {
    SetDebugTexts(kProfileFailedText);
    engine::Debug::Log(kProfileFailedText, GetGameObject());
    return;
  }
  SetDebugTexts(kProfileDoneText);
  ProfileShown() = true;
  if (const base::Shared<SdkEntityRecord> profile = SdkFacade::Instance()->CurrentProfile()) {
    profile->LoadImage(SdkImageSize::Square);
  }
}

void FacadeDemoPanel::OnUploadCompleted(const SdkUploadResult& result) {
  if (result.Succeeded) {
    engine::Debug::Log(kUploadDoneLine);
    engine::Debug::Log(Text(kUploadIdLabel) + result.UploadId());
    for (const std::string& id : result.UploadIds()) engine::Debug::Log(id);
    engine::Debug::Log(Text(kUploadReplyLabel) + result.TextOrEmpty());
  } else {
    engine::Debug::Log(kUploadFailedLine);
  }
  SdkFacade::UploadCompleted() -= {this, &FacadeDemoPanel::OnUploadCompleted};
}

void FacadeDemoPanel::OnFeed(const SdkReply& reply) {
  if (reply.Succeeded) {
    for (const base::Shared<SdkFeedEntry>& entry : SdkFacade::Instance()->FeedEntries()) {
      engine::Debug::Log(kFeedSeparator);
      engine::Debug::Log(entry->Id.value_or(""));
      engine::Debug::Log(entry->Text);
      engine::Debug::Log(KindName(entry->Kind));
      engine::Debug::Log(StateName(entry->SubmitState));
      engine::Debug::Log(entry->ListText);
      engine::Debug::Log(kFeedSeparator);
    }
  }
  SdkFacade::FeedReceived() -= {this, &FacadeDemoPanel::OnFeed};
}

void FacadeDemoCalls::Describe(base::TypeBuilder<FacadeDemoCalls>& type) {
  type.Base<engine::Behaviour>()
      .Method("DemoCallA", &FacadeDemoCalls::DemoCallA)
      .Method("DemoCallB", &FacadeDemoCalls::DemoCallB)
      .Method("DemoCallC", &FacadeDemoCalls::DemoCallC)
      .Method("DemoCallD", &FacadeDemoCalls::DemoCallD)
      .Method("DemoCallE", &FacadeDemoCalls::DemoCallE)
      .Method("DemoCallF", &FacadeDemoCalls::DemoCallF)
      .Method("DemoCallG", &FacadeDemoCalls::DemoCallG)
      .Method("DemoCallH", &FacadeDemoCalls::DemoCallH)
      .Method("DemoCallI", &FacadeDemoCalls::DemoCallI)
      .Method("DemoCallJ", &FacadeDemoCalls::DemoCallJ);
}

// The absent reference that ends each argument list travels as the null value.
void FacadeDemoCalls::Forward(std::string_view name, std::vector<base::Value> values) {
  values.emplace_back();
  SdkFacade::Instance()->Forward(std::string(name), base::Value(std::move(values)));
}

void FacadeDemoCalls::DemoCallA() { Forward("A", {kAmount, Text("item"), Text("coins"), Text("demo")}); }
void FacadeDemoCalls::DemoCallB() { Forward("B", {kAmount, Text("item"), Text("gems"), Text("demo")}); }
void FacadeDemoCalls::DemoCallC() { Forward("C", {Text("demo-event")}); }
void FacadeDemoCalls::DemoCallD() {
  Forward("D", {kAmount, int32_t{3}, Text("item"), Text("coins"), true, Text("demo")});
}
void FacadeDemoCalls::DemoCallE() {
  Forward("E", {kAmount, int32_t{3}, Text("item"), Text("coins"), Text("demo")});
}
void FacadeDemoCalls::DemoCallF() { Forward("F", {int32_t{4}, Text("level"), Text("demo"), int32_t{5}}); }
void FacadeDemoCalls::DemoCallG() { Forward("G", {Text("tutorial"), Text("demo"), true}); }
void FacadeDemoCalls::DemoCallH() { Forward("H", {kRoundAmount, Text("coins"), Text("demo")}); }
void FacadeDemoCalls::DemoCallI() { Forward("I", {Text("demo-search")}); }
void FacadeDemoCalls::DemoCallJ() { Forward("J", {kAmount, Text("item"), Text("coins"), Text("refund")}); }

}  // namespace mobile
