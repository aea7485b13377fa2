#include "mobile/demo/panels/SignInDemoPanel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/hubs/SdkEventHubE.h"

namespace mobile {
namespace {

/// The hub's result codes have no names of their own, so a code shows as its number.
std::string ResultCodeName(const SdkStateResult& result) { return std::to_string(result.Code); }

}  // namespace

// The block

void SignInStatusBlock::Describe(base::TypeBuilder<SignInStatusBlock>& type) {
  type.Base<engine::Behaviour>()
      .Field("avatarImage", &SignInStatusBlock::avatarImage)
      .Field("playerNameText", &SignInStatusBlock::playerNameText)
      .Field("signInLabel", &SignInStatusBlock::signInLabel)
      .Field("signedInControls", &SignInStatusBlock::signedInControls)
      .Method("OnToggleSignIn", &SignInStatusBlock::OnToggleSignIn);
}

bool SignInStatusBlock::IsSignedIn() {
  return SdkEventHubC::GetState() == static_cast<int32_t>(SdkEnumC::Ready);
}

void SignInStatusBlock::ShowSignedOutName() { SetLabelText(playerNameText, kSignedOutName); }

void SignInStatusBlock::TakeDefaultSprite() {
  if (avatarImage) defaultSprite = avatarImage->GetSprite();
}

void SignInStatusBlock::SubscribeBlock() {
  SdkEventHubC::BecameReady() += {this, &SignInStatusBlock::OnSignedIn};
  SdkEventHubC::BecameOff() += {this, &SignInStatusBlock::OnSignedOut};
  SdkEventHubC::StartResult() += {this, &SignInStatusBlock::OnHubResult};
}

void SignInStatusBlock::UnsubscribeBlock() {
  SdkEventHubC::BecameReady() -= {this, &SignInStatusBlock::OnSignedIn};
  SdkEventHubC::BecameOff() -= {this, &SignInStatusBlock::OnSignedOut};
  SdkEventHubC::StartResult() -= {this, &SignInStatusBlock::OnHubResult};
}

void SignInStatusBlock::ShowIfSignedIn() {
  if (!IsSignedIn()) return;
  SetDebugTexts(kSignedInText);
  ShowPlayerName();
}

std::optional<std::string> SignInStatusBlock::PlayerName() const {
  const auto hub = SdkEventHubE::Instance();
  const auto& profile = hub ? hub->OwnProfile() : nullptr;
  if (!profile) return std::nullopt;
  return profile->Name;
}

void SignInStatusBlock::ShowPlayerName() {
  if (const std::optional<std::string> name = PlayerName()) {
    SetLabelText(playerNameText, *name);
  } else {
    engine::Debug::Log(kNoProfileLine);
  }
}

void SignInStatusBlock::RefreshAvatar() {
  if (!avatarImage) return;
  if (!IsSignedIn()) {
    avatarImage->SetSprite(defaultSprite);
    return;
  }
  const auto hub = SdkEventHubE::Instance();
  const auto& profile = hub ? hub->OwnProfile() : nullptr;
  if (!profile || !profile->PictureA) return;
  if (!avatarSprite) avatarSprite = WholeTextureSprite(*profile->PictureA);
  avatarImage->SetSprite(avatarSprite);
}

void SignInStatusBlock::RefreshBlock() {
  RefreshAvatar();
  const int32_t state = SdkEventHubC::GetState();
  std::string_view label;
  if (state == static_cast<int32_t>(SdkEnumC::Ready)) {
    for (const auto& control : signedInControls) {
      if (control) control->SetInteractable(true);
    }
    HighlightChoices();
    label = SignedInLabel();
  } else {
    for (const auto& control : signedInControls) {
      if (control) control->SetInteractable(false);
    }
    const bool idle =
        state == static_cast<int32_t>(SdkEnumC::Initial) || state == static_cast<int32_t>(SdkEnumC::Off);
    label = idle ? kSignInLabel : kBusyLabel;
  }
  SetLabelText(signInLabel, label);
}

void SignInStatusBlock::OnToggleSignIn() {
  const int32_t state = SdkEventHubC::GetState();
  engine::Debug::Log(std::string(kStateLogPrefix) + SdkEnumCName(state));
  const auto hub = SdkEventHubC::Instance();
  if (state == static_cast<int32_t>(SdkEnumC::Ready)) {
    SetDebugTexts(kSignOutRequestText);
    if (hub) RequestSignOut(*hub);
  } else {
    SetDebugTexts(kSignInRequestText);
    if (hub) hub->RequestIfIdle();
  }
}

void SignInStatusBlock::OnSignedIn() {
  SetDebugTexts(kSignedInText);
  ShowPlayerName();
}

void SignInStatusBlock::OnSignedOut() {
  SetDebugTexts(kSignedOutName);
  SetLabelText(playerNameText, kSignedOutName);
}

void SignInStatusBlock::OnHubResult(const SdkStateResult& result) {
  OnResultExtra(result);
  const std::string name = ResultCodeName(result);
  SetDebugTexts(std::string(ResultPrefix()) + name);
  engine::Debug::Log(name);
}

// The sign-in panel

void SignInDemoPanel::Describe(base::TypeBuilder<SignInDemoPanel>& type) {
  type.Base<SignInStatusBlock>()
      .Field("friendRows", &SignInDemoPanel::friendRows)
      .Method("OnReadyRequest", &SignInDemoPanel::OnReadyRequest)
      .Method("FillFriendRows", &SignInDemoPanel::FillFriendRows);
}

void SignInDemoPanel::Start() {
  ShowSignedOutName();
  TakeDefaultSprite();
  SubscribeBlock();
  SdkEventHubE::ProfilesReady() += {this, &SignInDemoPanel::OnStatusResultOnce};
  ShowIfSignedIn();
}

void SignInDemoPanel::Update() { RefreshBlock(); }

void SignInDemoPanel::OnDestroy() {
  UnsubscribeBlock();
  SdkEventHubE::ProfilesReady() -= {this, &SignInDemoPanel::OnStatusResultOnce};
}

void SignInDemoPanel::OnReadyRequest() {
  // The friend list request, which the board hub sends only while the service is ready.
  if (const auto hub = SdkEventHubE::Instance()) hub->RequestB();
}

void SignInDemoPanel::OnStatusResultOnce(const SdkStatusResult& result) {
  SdkEventHubE::ProfilesReady() -= {this, &SignInDemoPanel::OnStatusResultOnce};
  SetDebugTexts(std::string(kStatusPrefix) + result.CodeName());
}

void SignInDemoPanel::FillFriendRows() {
  if (!IsSignedIn()) return;
  const auto hub = SdkEventHubE::Instance();
  if (!hub) return;
  const std::vector<std::string> ids = hub->ListedProfileIds();
  const size_t count = std::min({ids.size(), friendRows.size(), static_cast<size_t>(kMaxFriendRows)});
  for (size_t i = 0; i < count; ++i) {
    const base::Shared<SdkProfile> profile = hub->FindProfile(ids[i]);
    if (!profile || !friendRows[i]) continue;
    friendRows[i]->Set(profile->Id, profile->Name, profile->FlagA && profile->PictureA,
                       profile->FlagB && profile->PictureB, profile->PictureA);
  }
}

}  // namespace mobile
