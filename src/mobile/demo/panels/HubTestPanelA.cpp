/*
 * Sends fixed requests to an item hub and a record list hub, and turns their answers into log
 * lines, message boxes and a status line. Start attaches the handlers, the Send methods make the
 * requests, and the answers come back through the hubs' callbacks. List handlers take their data
 * from the hub and use the result just for its code name, while the single-item handlers read the
 * item inside the result. A hub may be absent, so its instance is tested before use, and a request
 * without a hub does nothing.
 */
#include "mobile/demo/panels/HubTestPanelA.h"

#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/PanelMessages.h"

namespace mobile {
namespace {

using PanelMessages::Text;

/// A null item is an error line, not a crash: the handler then stops.
bool HasItem(const SdkItemResult& result, std::string_view where) {
  if (result.Item) return true;
  // The caller's name goes into the line because two handlers share this check and the message
  // alone would not tell them apart.
  engine::Debug::LogError(Text(where) + ": the answer carries no item");
  return false;
}

}  // namespace

// The strings are registered names in their own right: renaming a C++ method does not change them.
// The event handlers are left out, since they are attached by pointer in Start.
void HubTestPanelA::Describe(base::TypeBuilder<HubTestPanelA>& type) {
  type.Base<SignInStatusBlock>()
      .Method("SendTextM", &HubTestPanelA::SendTextM)
      .Method("SendStoredListM", &HubTestPanelA::SendStoredListM)
      .Method("SendStoredListM2", &HubTestPanelA::SendStoredListM2)
      .Method("SendKind2", &HubTestPanelA::SendKind2)
      .Method("SendKind3", &HubTestPanelA::SendKind3)
      .Method("SendKind4", &HubTestPanelA::SendKind4)
      .Method("SendTextL", &HubTestPanelA::SendTextL)
      .Method("SendPlainL", &HubTestPanelA::SendPlainL);
}

void HubTestPanelA::Start() {
  ShowSignedOutName();
  TakeDefaultSprite();
  SubscribeBlock();
  // The list hub has one callback field: the panel's handler joins whatever it held before.
  if (const auto hub = SdkRecordListHub::Instance()) {
    // The old callback is copied before the field is overwritten. If the lambda read the field
    // when it ran, it would find itself there and recurse without end. With two panels started in
    // turn, one answer runs the first panel's handler and then the second's.
    const base::Callback<const SdkStatusResult&> previous = hub->ListLoaded;
    const base::Callback<const SdkStatusResult&> mine{this, &HubTestPanelA::OnListL};
    hub->ListLoaded = base::ValuesOnly([previous, mine](const SdkStatusResult& result) {
      // For the first subscriber the field may have been empty, and then there is nothing to pass
      // the answer on to.
      if (previous) previous(result);
      mine(result);
    });
  }
  // These events take handlers through Add, so no chaining by hand is needed as with the list hub.
  if (const auto hub = SdkItemReceiver::Instance()) {
    hub->ItemResultA.Add({this, &HubTestPanelA::OnEventM1});
    hub->ItemResultB.Add({this, &HubTestPanelA::OnEventM2});
    hub->ListReceived.Add({this, &HubTestPanelA::OnEventM3});
  }
  ShowIfSignedIn();
}

void HubTestPanelA::Update() { RefreshBlock(); }

void HubTestPanelA::OnDestroy() { UnsubscribeBlock(); }

void HubTestPanelA::SendTextM() {
  if (const auto hub = SdkItemReceiver::Instance()) hub->RequestById(Text(kTextM));
}
void HubTestPanelA::SendStoredListM() {
  if (const auto hub = SdkItemReceiver::Instance()) hub->RequestDefaultKinds(1);
}
void HubTestPanelA::SendStoredListM2() {
  if (const auto hub = SdkItemReceiver::Instance()) hub->RequestDefaultKindsPlain();
}
void HubTestPanelA::SendKind(SdkEnumH kind) {
  // The hub takes a list of kinds, so the single kind is wrapped in a list of one.
  if (const auto hub = SdkItemReceiver::Instance()) hub->RequestKindsPlain({kind});
}
void HubTestPanelA::SendKind2() { SendKind(SdkEnumH::Subscription); }
void HubTestPanelA::SendKind3() { SendKind(SdkEnumH::Bundle); }
void HubTestPanelA::SendKind4() { SendKind(SdkEnumH::Currency); }
void HubTestPanelA::SendTextL() {
  if (const auto hub = SdkRecordListHub::Instance()) hub->RequestRecordsFor(Text(kTextL));
}
void HubTestPanelA::SendPlainL() {
  if (const auto hub = SdkRecordListHub::Instance()) hub->RequestRecords();
}

// The result supplies just the status, and the records are read from the hub, which must have
// stored them before it calls. There is no branch on failure: the records the hub holds at that
// moment are listed and the code name shows how the request ended. Two records give one count line
// and ten record lines in the log.
void HubTestPanelA::OnListL(const SdkStatusResult& result) {
  const auto hub = SdkRecordListHub::Instance();
  if (!hub) return;
  const std::string text = Text(kListPrefix) + std::to_string(hub->Records.size());
  engine::Debug::Log(text);
  PanelMessages::Show(kListTitle, text);
  SetDebugTexts(Text(kListStatusPrefix) + result.CodeName());
  // A record carries four texts and its number; there is no further text to log.
  for (const base::Shared<SdkListRecord>& record : hub->Records) {
    engine::Debug::Log(record->TextA);
    engine::Debug::Log(record->TextB);
    engine::Debug::Log(record->TextD);
    engine::Debug::Log(std::to_string(record->Value));
    engine::Debug::Log(record->PictureUrl);
  }
}

void HubTestPanelA::OnEventM1(const SdkItemResult& result) {
  if (!HasItem(result, "HubTestPanelA.OnEventM1")) return;
  PanelMessages::Show(kEventM1Title, Text(kEventM1Prefix) + result.Item->Id);
  SetDebugTexts(Text(kEventM1StatusPrefix) + result.CodeName());
}

void HubTestPanelA::OnEventM2(const SdkItemResult& result) {
  if (!HasItem(result, "HubTestPanelA.OnEventM2")) return;
  const base::Ref<engine::Texture2D>& picture = result.Item->FirstPicture;
  // An item may come without a picture. The text is then the bare prefix, and the box and status
  // line still appear.
  const std::string text = Text(kEventM2Prefix) + (picture ? picture->ToString() : std::string());
  engine::Debug::Log(text);
  PanelMessages::Show(kEventM2Title, text);
  SetDebugTexts(Text(kEventM2StatusPrefix) + result.CodeName());
}

void HubTestPanelA::OnEventM3(const SdkItemResult& result) {
  const auto hub = SdkItemReceiver::Instance();
  if (!hub) return;
  // The list is held in a local vector of shared records, so the count shown and the loop below
  // work on the same items even if the hub's own collection changes in between.
  const std::vector<base::Shared<SdkItemRecord>> items = hub->GetAllItems();
  const std::string text = Text(kEventM3Prefix) + std::to_string(items.size());
  engine::Debug::Log(text);
  PanelMessages::Show(kEventM3Title, text);
  SetDebugTexts(Text(kEventM3StatusPrefix) + result.CodeName());
  for (const base::Shared<SdkItemRecord>& item : items) engine::Debug::Log(item->Id);
}

}  // namespace mobile
