/*
 * Connects buttons to the SDK bridge, the test bench, the permission helper and the rating prompt,
 * and shows in labels what comes back. Results take two ways: a button's handler, such as
 * `StartSdk`, writes at once what it asked for, while the handlers that `Start` adds to the hub
 * and the two receivers write when an answer arrives. Both ways share the `BridgeResult` label,
 * which therefore holds the latest of either. `Start` subscribes the hub, and `OnDestroy` ends
 * that subscription.
 */
#include "support/demo/BridgesPage.h"

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/android/AndroidPrompt.h"
#include "services/sdk/NativeSdkBridge.h"
#include "services/sdk/NativeSdkEventHub.h"
#include "services/sdk/SdkCallbackHandler.h"
#include "util/platform/AndroidPermissions.h"
#include "util/platform/NativeBridgeReceivers.h"
#include "util/scene/TransformUtil.h"

namespace game {
namespace {

std::string EntryNames(const NativeSdkEventHub::Entries& entries) {
  std::string names;
  for (const NativeSdkEntry& entry : entries) names += (names.empty() ? "" : ", ") + entry.textA;
  return names;
}

}  // namespace

void BridgesPage::Describe(TypeBuilder<BridgesPage>& type) {
  type.Base<Behaviour>().Field("hub", &BridgesPage::hub).Field("bench", &BridgesPage::bench);
}

template <class T>
T& BridgesPage::Part(std::string_view name) const {
  // Searches below this page's own transform. A missing name throws with that name in the message,
  // so a renamed scene object shows up at its first use.
  const Ref<Transform> found = util::TransformUtil::FindDeep(GetTransform(), name);
  if (!found) throw RangeError(fmt::format("The bridges page has no {}", name));
  return *found->GetComponent<T>();
}

void BridgesPage::Show(std::string_view label, std::string text) const {
  Part<TextLabel>(label).SetText(std::move(text));
}

void BridgesPage::ShowBridge(std::string text) const { Show("BridgeResult", std::move(text)); }

void BridgesPage::Start() {
  hub->Subscribe();
  NativeSdkEventHub::ResultReceived().Add(
      {this, [this](SdkStatus status) {
         // The yes or no is the bridge's own state when the answer arrives; the status contributes
         // just its message.
         ShowBridge(fmt::format("SDK started: {} ({})", NativeSdkBridge::IsInitialised() ? "yes" : "no",
                                status.Message));
       }});
  NativeSdkEventHub::EntryListReceived().Add({this, [this](NativeSdkEventHub::Entries entries) {
                                                ShowBridge("Entries in order: " + EntryNames(entries));
                                              }});
  NativeSdkEventHub::LogWritten().Add(
      {this, [this](std::string title, std::string line) { Show("HubLog", title + ": " + line); }});
  util::NativeBridgeReceiverA::Instance()->ResultWithName.Add(
      {this, [this](int code, std::string name) {
         Show("ReceiverResult", fmt::format("Receiver A: {} {}", code, name));
       }});
  // Shares its label with receiver A, so the later answer replaces the earlier one. An empty name
  // is spelled out to keep it visible.
  util::NativeBridgeReceiverB::Instance()->ResultWithName.Add(
      {this, [this](int code, std::string name) {
         Show("ReceiverResult", fmt::format("Receiver B: {} {}", code, name.empty() ? "(no name)" : name));
       }});
  Part<Button>("SdkStartButton").onClick += {this, &BridgesPage::StartSdk};
  Part<Button>("PostItemButton").onClick += {this, &BridgesPage::PostItem};
  Part<Button>("PlainCallButton").onClick += {this, [this] {
                                                NativeSdkBridge::CallPlainA();
                                                ShowBridge("Plain call made");
                                              }};
  Part<Button>("BenchSceneButton").onClick += {this, [this] { bench->LoadTestScene(); }};
  Part<Button>("BenchRoleButton").onClick += {this, [this] { bench->SubmitRoleAndLoadScene(); }};
  Part<Button>("PermissionButton").onClick += {this, &BridgesPage::ShowPermission};
  Part<Button>("PromptButton").onClick += {this, &BridgesPage::StartPrompt};
}

void BridgesPage::OnDestroy() {
  // Undoes the `Subscribe` of `Start`; without a hub there is nothing to undo.
  if (hub) hub->Unsubscribe();
}

void BridgesPage::StartSdk() {
  NativeSdkBridge::StartInit("helper panels");
  // Reports the request, not its outcome, which the `ResultReceived` handler writes to the same
  // label.
  ShowBridge("SDK asked to start");
}

void BridgesPage::PostItem() {
  try {
    NativeSdkBridge::PostItemA({.textA = "lamp", .number = 3}, Value());
    ShowBridge("Item posted");
  } catch (const StateError& refused) {
    // A refusal is a result to show here, so a `StateError` becomes text; other exceptions pass
    // through.
    ShowBridge(std::string("Item refused: ") + refused.what());
  }
}

void BridgesPage::ShowPermission() {
  Show("PermissionResult", fmt::format("Storage permission held: {}",
                                       util::PermissionRequester::HasFixedPermission() ? "yes" : "no"));
}

void BridgesPage::StartPrompt() {
  // Started before the label is written, so that `IsEnabled` is asked about the state after the
  // start.
  AndroidPrompt::Start();
  Show("PromptResult", fmt::format("Rating prompt on: {}; nothing is asked off Android",
                                   AndroidPrompt::IsEnabled() ? "yes" : "no"));
}

}  // namespace game
