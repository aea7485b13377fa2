/*
 * Runs a demo screen over two event hubs: SdkEventHubC reports the state of the connection, and
 * SdkEventHubH takes the requests and delivers their answers. Start joins the connection events,
 * brings the label up to date and sends a first batch of requests. The work on label, buttons and
 * connection is left to DemoConnection. Answers from SdkEventHubH are listened to once a button
 * has asked for them, and OnDestroy leaves the events of both hubs.
 */
#include "mobile/demo/SocialHubDemo.h"

#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoConnection.h"
#include "mobile/receivers/SdkDialogs.h"

namespace mobile {

// The quoted names are separate from the C++ identifiers, so renaming a member leaves its
// registered name as it was. The event handlers are not registered, since they are reached through
// the hubs' events.
void SocialHubDemo::Describe(base::TypeBuilder<SocialHubDemo>& type) {
  type.Base<engine::Behaviour>()
      .Field("connectionText", &SocialHubDemo::connectionText)
      .Field("connectionButton", &SocialHubDemo::connectionButton)
      .Field("connectionButtons", &SocialHubDemo::connectionButtons)
      .Method("ToggleConnection", &SocialHubDemo::ToggleConnection)
      .Method("RequestAll", &SocialHubDemo::RequestAll)
      .Method("RequestPlain", &SocialHubDemo::RequestPlain)
      .Method("RequestTriple", &SocialHubDemo::RequestTriple)
      .Method("RequestByNumber", &SocialHubDemo::RequestByNumber)
      .Method("RequestByList", &SocialHubDemo::RequestByList)
      .Method("ListenOther", &SocialHubDemo::ListenOther)
      .Method("IdleA", &SocialHubDemo::IdleA)
      .Method("IdleB", &SocialHubDemo::IdleB);
}

void SocialHubDemo::Start() {
  // The closed text goes up first as the default; the check further down replaces it when the
  // connection is open.
  DemoText::SetText(connectionText, DemoConnection::kClosedText);
  SdkEventHubC::BecameReady() += {this, &SocialHubDemo::OnOpened};
  SdkEventHubC::BecameOff() += {this, &SocialHubDemo::OnClosed};
  SdkEventHubC::StartResult() += {this, &SocialHubDemo::OnStartResult};
  // A connection opened before this object subscribed is read from the state here, without waiting
  // for the next ready event.
  if (DemoConnection::IsOpen()) DemoConnection::ShowOpened(connectionText);
  RequestAll();
}

// The hubs' events outlive the scene, so the demo leaves them when it goes.
void SocialHubDemo::OnDestroy() {
  SdkEventHubC::BecameReady() -= {this, &SocialHubDemo::OnOpened};
  SdkEventHubC::BecameOff() -= {this, &SocialHubDemo::OnClosed};
  SdkEventHubC::StartResult() -= {this, &SocialHubDemo::OnStartResult};
  // These three are joined by RequestTriple and ListenOther, not by Start, so the removal also
  // runs when no button was pressed.
  SdkEventHubH::PairReceived() -= {this, &SocialHubDemo::OnPair};
  SdkEventHubH::RecordBReceived() -= {this, &SocialHubDemo::OnRecordB};
  SdkEventHubH::RecordCReceived() -= {this, &SocialHubDemo::OnRecordC};
}

// Refreshing in each frame lets the buttons follow the connection without the event handlers
// having to touch them.
void SocialHubDemo::Update() { DemoConnection::RefreshButtons(connectionButtons, connectionButton); }

void SocialHubDemo::OnOpened() { DemoConnection::ShowOpened(connectionText); }
void SocialHubDemo::OnClosed() { DemoConnection::ShowClosed(connectionText); }
void SocialHubDemo::OnStartResult(const SdkStateResult& result) { DemoConnection::ShowStartResult(result); }

void SocialHubDemo::ToggleConnection() { DemoConnection::Toggle(); }

// Sends three requests in a fixed order, the first two with the numbers 1 and 4. Without a hub
// instance it returns silently, so Start may call it in any case.
void SocialHubDemo::RequestAll() {
  const base::Ref<SdkEventHubH> hub = SdkEventHubH::Instance();
  if (!hub) return;
  hub->CallNative3(kFirstRequestNumber);
  hub->CallNative2(kSecondRequestNumber);
  hub->CallNative1();
}

void SocialHubDemo::RequestPlain() {
  if (const base::Ref<SdkEventHubH> hub = SdkEventHubH::Instance()) hub->CallNative22();
}

void SocialHubDemo::RequestTriple() {
  // Both handlers are joined before the request goes out, so an answer that comes during the call
  // finds them in place.
  SdkEventHubH::PairReceived() += {this, &SocialHubDemo::OnPair};
  SdkEventHubH::RecordBReceived() += {this, &SocialHubDemo::OnRecordB};
  if (const base::Ref<SdkEventHubH> hub = SdkEventHubH::Instance()) hub->CallNative21(2, 2, true);
}

void SocialHubDemo::RequestByNumber() {
  if (const base::Ref<SdkEventHubH> hub = SdkEventHubH::Instance()) hub->CallNative17(0);
}

void SocialHubDemo::RequestByList() {
  if (const base::Ref<SdkEventHubH> hub = SdkEventHubH::Instance()) hub->CallNative16(0, {1, 2});
}

void SocialHubDemo::ListenOther() { SdkEventHubH::RecordCReceived() += {this, &SocialHubDemo::OnRecordC}; }

// Has three outcomes: success with a record is silent, success without one logs a warning tied to
// this object, and a failure opens a dialog. With a code name of "Timeout" the dialog reads "The
// hub answered Timeout".
void SocialHubDemo::OnRecordB(const SdkHubHRecordResultB& result) {
  if (result.IsSuccess()) {
    if (!result.Record)
      engine::Debug::LogWarning("The hub reported success without its record", GetGameObject());
    return;
  }
  SdkMessageDialog::Create(std::string(kFailureTitle), std::string(kFailurePrefix) + result.CodeName());
}

}  // namespace mobile
