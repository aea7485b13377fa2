#include "mobile/demo/panels/HubTestPanelC.h"

#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/services/ScreenCaptures.h"

namespace mobile {
namespace {

using PanelMessages::Text;

}  // namespace

void HubTestPanelC::Describe(base::TypeBuilder<HubTestPanelC>& type) {
  type.Base<SignInStatusBlock>()
      .Method("CaptureAndStore", &HubTestPanelC::CaptureAndStore)
      .Method("RequestItemList", &HubTestPanelC::RequestItemList)
      .Method("RequestWithOptions", &HubTestPanelC::RequestWithOptions);
}

void HubTestPanelC::Start() {
  ShowSignedOutName();
  TakeDefaultSprite();
  SubscribeBlock();
  SdkEventHubG::StoreRequested().Add({this, &HubTestPanelC::OnStoreRequested});
  SdkEventHubG::ItemReceived().Add({this, &HubTestPanelC::OnItemOpened});
  SdkEventHubG::BlobPairReceived().Add({this, &HubTestPanelC::OnChoice});
  ShowIfSignedIn();
}

void HubTestPanelC::Update() { RefreshBlock(); }

void HubTestPanelC::OnDestroy() {
  UnsubscribeBlock();
  SdkEventHubG::StoreRequested().Remove({this, &HubTestPanelC::OnStoreRequested});
  SdkEventHubG::ItemReceived().Remove({this, &HubTestPanelC::OnItemOpened});
  SdkEventHubG::BlobPairReceived().Remove({this, &HubTestPanelC::OnChoice});
}

void HubTestPanelC::CaptureAndStore() {
  StartCoroutine(ScreenCaptures::CaptureToStore(*this, {this, &HubTestPanelC::OnStored}));
}

void HubTestPanelC::OnStoreRequested() {
  SetDebugTexts(kStoreRequestedText);
  engine::Debug::Log(kStoreRequestedText);
  CaptureAndStore();
  MessageDialogRunner::Create(Text(kStoreRequestedTitle), Text(kStoreRequestedMessage));
}

void HubTestPanelC::RequestItemList() {
  SdkEventHubG::BlobListReceived().Add({this, &HubTestPanelC::OnItemList});
  if (const auto hub = SdkEventHubG::Instance()) hub->RequestList();
  SetDebugTexts(kListRequestedText);
}

void HubTestPanelC::RequestWithOptions() {
  if (const auto hub = SdkEventHubG::Instance()) hub->RequestBlob(Text(kOptionText), 5, true, true);
}

void HubTestPanelC::OnItemList(const SdkStatusResult& result) {
  SdkEventHubG::BlobListReceived().Remove({this, &HubTestPanelC::OnItemList});
  if (result.IsFailure()) {
    MessageDialogRunner::Create(Text(kListFailedTitle), Text(kListFailedText));
    return;
  }
  const auto hub = SdkEventHubG::Instance();
  if (!hub) return;
  for (const SdkBlobInfo& item : hub->BlobInfos()) {
    engine::Debug::Log(Text(kItemPrefixes[0]) + item.TextA);
    engine::Debug::Log(Text(kItemPrefixes[1]) + item.TextB);
    engine::Debug::Log(Text(kItemPrefixes[2]) + item.TextC);
    engine::Debug::Log(Text(kItemPrefixes[3]) + std::to_string(item.NumberA));
    engine::Debug::Log(Text(kItemPrefixes[4]) + std::to_string(item.NumberB));
  }
  if (hub->BlobInfos().empty()) return;
  ConfirmDialogRunner& dialog =
      ConfirmDialogRunner::Create(Text(kOpenTitle), Text(kOpenPrefix) + hub->BlobInfos().front().TextA);
  dialog.answered.Add({this, &HubTestPanelC::OnOpenConfirmed});
}

void HubTestPanelC::OnOpenConfirmed(DialogChoice index) {
  if (index != DialogChoice::ConfirmFirst) return;
  const auto hub = SdkEventHubG::Instance();
  if (!hub) return;
  if (hub->BlobInfos().empty()) {
    engine::Debug::LogError("HubTestPanelC.OnOpenConfirmed: the item list is empty now", GetGameObject());
    return;
  }
  hub->OpenItem(hub->BlobInfos().front().TextA);
}

void HubTestPanelC::OnItemOpened(const SdkBlobResult& result) {
  engine::Debug::Log(Text(kOpenedPrefix) + result.CodeName());
  if (result.IsFailure()) {
    SetDebugTexts(Text(kOpenedStatusPrefix) + result.CodeName());
    return;
  }
  if (!result.Blob) {
    engine::Debug::LogError("HubTestPanelC.OnItemOpened: the answer carries no item", GetGameObject());
    return;
  }
  const SdkBlobRecord& item = *result.Blob;
  engine::Debug::Log(Text(kOpenedPrefixes[0]) + item.Info.TextA);
  engine::Debug::Log(Text(kOpenedPrefixes[1]) + item.Info.TextB);
  engine::Debug::Log(Text(kOpenedPrefixes[2]) + item.Info.TextC);
  engine::Debug::Log(Text(kOpenedPrefixes[3]) + std::to_string(item.Info.NumberA));
  engine::Debug::Log(Text(kOpenedPrefixes[4]) + item.Text);
  engine::Debug::Log(Text(kOpenedPrefixes[5]) + std::to_string(item.Data.size()));
  MessageDialogRunner::Create(Text(kOpenedTitle), Text(kOpenedMessagePrefix) + item.Text);
  SetDebugTexts(Text(kOpenedStatusPrefix) + result.CodeName());
}

void HubTestPanelC::OnStored(const SdkBlobResult& result) {
  SdkEventHubG::StoreResultReceived().Remove({this, &HubTestPanelC::OnStored});
  engine::Debug::Log(Text(kStoredPrefix) + result.CodeName());
  if (result.IsSuccess() && result.Blob) {
    SetDebugTexts(Text(kStoredStatusPrefix) + result.Blob->Info.TextA);
  } else {
    if (result.IsSuccess())
      engine::Debug::LogError("HubTestPanelC.OnStored: the answer carries no item", GetGameObject());
    SetDebugTexts(kStoreFailedText);
  }
  const std::string status = DemoDebugText::GetFirstText();
  MessageDialogRunner::Create(Text(kStoredTitle), status.empty() ? Text(kNoStatusText) : status);
}

const SdkBlobRecord& HubTestPanelC::Choose(const SdkBlobPair& choice) {
  return choice.First.Info.NumberA < choice.Second.Info.NumberA ? choice.Second : choice.First;
}

void HubTestPanelC::OnChoice(const SdkBlobPair& choice) {
  engine::Debug::Log(kChoiceLine);
  choice.Pick(Choose(choice));
}

}  // namespace mobile
