/*
 * Shows the state of a connection, its roster and the listed profiles, and answers incoming
 * entries through dialogs. Two kinds of data flow meet here: events from the hubs start dialogs,
 * log lines and profile requests, while Update reads the current roster and the own profile again
 * on each frame. The slot and card views look profiles up by id in hub E, so they can be filled
 * before a profile is known and gain its name and picture later. Start adds the demo to the hub
 * events and OnDestroy takes it off.
 */
#include "mobile/demo/ConnectionStatusDemo.h"

#include <algorithm>

#include "engine/application/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/DemoConnection.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"
#include "mobile/receivers/SdkPictureService.h"

namespace mobile {

namespace {

// Upper limit on the name cards filled by OnProfiles, even if the scene supplies more.
constexpr int kNameSlotCount = 3;
/// The roster status in which the follow-up requests are offered.
constexpr int32_t kFollowUpStatus = 3;

// Gives null both when the hub is absent and when the id is unknown, so callers need one check.
// The shared pointer is copied, which keeps the profile alive while the caller uses it.
base::Shared<SdkProfile> FindProfile(const std::string& id) {
  const base::Ref<SdkEventHubE> hub = SdkEventHubE::Instance();
  if (!hub) return nullptr;
  const base::Shared<SdkProfile>* found = hub->Profiles().Find(id);
  return found ? *found : nullptr;
}

}  // namespace

// Result slots

void RecordSlotView::Describe(base::TypeBuilder<RecordSlotView>& type) {
  type.Base<engine::Behaviour>()
      .Field("nameText", &RecordSlotView::nameText)
      .Field("detailText", &RecordSlotView::detailText)
      .Field("picture", &RecordSlotView::picture);
}

void RecordSlotView::Start() {
  if (picture && picture->GetComponent<engine::Renderer>()) {
    // Remembers the texture that the material has at this moment, for Show to put back.
    defaultPicture = picture->GetComponent<engine::Renderer>()->SharedMaterial().MainTexture();
  }
}

void RecordSlotView::Show(const SdkProfileCard& member) {
  // Everything is reset first, because a slot is reused for different members: one without a
  // profile picture must not keep the picture of the member before.
  DemoText::SetText(nameText, kEmptyText);
  DemoText::SetText(detailText, kEmptyText);
  if (picture && picture->GetComponent<engine::Renderer>()) DemoText::SetPicture(*picture, defaultPicture);
  DemoText::SetText(nameText, member.TextB);
  const base::Shared<SdkProfile> profile = FindProfile(member.TextA);
  // Without a profile the member's id stands in for the name: id "p7" shows as "p7" until the
  // profile is there.
  DemoText::SetText(detailText, profile ? profile->Name : member.TextA);
  if (profile && profile->PictureA && picture && picture->GetComponent<engine::Renderer>()) {
    DemoText::SetPicture(*picture, profile->PictureA);
  }
}

// Name cards

void RecordCardUiView::Describe(base::TypeBuilder<RecordCardUiView>& type) {
  type.Base<engine::Behaviour>()
      .Field("identifier", &RecordCardUiView::identifier)
      .Field("image", &RecordCardUiView::image)
      .Field("idLabel", &RecordCardUiView::idLabel)
      .Field("nameLabel", &RecordCardUiView::nameLabel)
      .Method("Show", &RecordCardUiView::Show)
      .Method("Request", &RecordCardUiView::Request)
      .Method("RefreshIfSet", &RecordCardUiView::RefreshIfSet);
}

void RecordCardUiView::Start() {
  if (image) defaultSprite = image->GetSprite();
}

void RecordCardUiView::Show(const std::string& id) {
  // The id is kept even if no profile is found, so that RefreshIfSet can try again later.
  identifier = id;
  if (idLabel) idLabel->SetText(kEmptyText);
  if (nameLabel) nameLabel->SetText(kEmptyText);
  if (image) image->SetSprite(defaultSprite);
  const base::Shared<SdkProfile> profile = FindProfile(id);
  // An unknown id leaves the card blank with its default sprite.
  if (!profile) return;
  if (idLabel) idLabel->SetText(std::string(kIdPrefix) + id);
  if (nameLabel) nameLabel->SetText(std::string(kNamePrefix) + profile->Name);
  if (profile->PictureA && image) {
    // The picture goes into the material of a renderer on the same object; without a renderer the
    // card shows its texts alone.
    if (const base::Ref<engine::Renderer> renderer = image->GetComponent<engine::Renderer>()) {
      renderer->GetMaterial().SetMainTexture(profile->PictureA);
    }
  }
}

void RecordCardUiView::Request() {
  if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance()) {
    // Asks for the card's current id alone, as a list of one.
    hub->StartWithIds(1, 1, {identifier});
  }
}

void RecordCardUiView::RefreshIfSet() {
  // A card that was never given an id stays as the scene made it.
  if (!identifier.empty()) Show(identifier);
}

// The demo

void ConnectionStatusDemo::Describe(base::TypeBuilder<ConnectionStatusDemo>& type) {
  type.Base<engine::Behaviour>()
      .Field("pictureObject", &ConnectionStatusDemo::pictureObject)
      .Field("status3Object", &ConnectionStatusDemo::status3Object)
      .Field("connectionText", &ConnectionStatusDemo::connectionText)
      .Field("statusText", &ConnectionStatusDemo::statusText)
      .Field("countText", &ConnectionStatusDemo::countText)
      .Field("connectionButton", &ConnectionStatusDemo::connectionButton)
      .Field("status3Button", &ConnectionStatusDemo::status3Button)
      .Field("noRequestButton", &ConnectionStatusDemo::noRequestButton)
      .Field("followUpButton", &ConnectionStatusDemo::followUpButton)
      .Field("connectionButtons", &ConnectionStatusDemo::connectionButtons)
      .Field("resultSlots", &ConnectionStatusDemo::resultSlots)
      .Field("nameSlots", &ConnectionStatusDemo::nameSlots)
      .Method("ToggleConnection", &ConnectionStatusDemo::ToggleConnection)
      .Method("RequestA", &ConnectionStatusDemo::RequestA)
      .Method("RequestB", &ConnectionStatusDemo::RequestB)
      .Method("RequestC", &ConnectionStatusDemo::RequestC)
      .Method("RequestD", &ConnectionStatusDemo::RequestD)
      .Method("SetStatusText", &ConnectionStatusDemo::SetStatusText)
      .Method("Idle", &ConnectionStatusDemo::Idle);
}

void ConnectionStatusDemo::Start() {
  DemoText::SetText(connectionText, DemoConnection::kClosedText);
  if (pictureObject && pictureObject->GetComponent<engine::Renderer>()) {
    defaultPicture = pictureObject->GetComponent<engine::Renderer>()->SharedMaterial().MainTexture();
  }
  SdkEventHubD::EntryReadyA() += {this, &ConnectionStatusDemo::OnEntryA};
  SdkEventHubD::EntryReadyB() += {this, &ConnectionStatusDemo::OnEntryB};
  SdkRequestCallbackHub::StatusNoticeC() += {this, &ConnectionStatusDemo::OnStatusNotice};
  SdkRequestCallbackHub::PairNoticeB() += {this, &ConnectionStatusDemo::OnPairNotice};
  SdkEventHubC::BecameReady() += {this, &ConnectionStatusDemo::OnOpened};
  SdkEventHubC::BecameOff() += {this, &ConnectionStatusDemo::OnClosed};
  SdkEventHubC::StartResult() += {this, &ConnectionStatusDemo::OnStartResult};
  // If the connection was open before this object started, its event has already passed, so the
  // handler is called by hand to show the state and request the profiles.
  if (DemoConnection::IsOpen()) OnOpened();
  SdkRequestCallbackHub::PacketReceived() += {this, &ConnectionStatusDemo::OnPacket};
}

// The hubs' events outlive the scene, so the demo leaves them when it goes.
void ConnectionStatusDemo::OnDestroy() {
  SdkEventHubD::EntryReadyA() -= {this, &ConnectionStatusDemo::OnEntryA};
  SdkEventHubD::EntryReadyB() -= {this, &ConnectionStatusDemo::OnEntryB};
  SdkRequestCallbackHub::StatusNoticeC() -= {this, &ConnectionStatusDemo::OnStatusNotice};
  SdkRequestCallbackHub::PairNoticeB() -= {this, &ConnectionStatusDemo::OnPairNotice};
  SdkEventHubC::BecameReady() -= {this, &ConnectionStatusDemo::OnOpened};
  SdkEventHubC::BecameOff() -= {this, &ConnectionStatusDemo::OnClosed};
  SdkEventHubC::StartResult() -= {this, &ConnectionStatusDemo::OnStartResult};
  SdkRequestCallbackHub::PacketReceived() -= {this, &ConnectionStatusDemo::OnPacket};
  // This handler is added in OnOpened rather than in Start, and may still be waiting for an answer
  // when the object goes.
  SdkEventHubE::ProfilesReady() -= {this, &ConnectionStatusDemo::OnProfiles};
}

// RefreshStatus calls this on each frame, so a problem is logged only when it differs from the
// last one. An empty text logs nothing but clears the memory, so the same problem is logged again
// if it returns.
void ConnectionStatusDemo::Report(const std::string& problem) {
  if (problem == lastProblem) return;
  lastProblem = problem;
  if (!problem.empty()) engine::Debug::LogWarning(problem, GetGameObject());
}

void ConnectionStatusDemo::OnEntryB(const SdkEntryRecord& record) {
  engine::Debug::Log(kEntryLine);
  // Entries with a NumberA other than 0 are logged and go no further; for 0 the id is passed
  // straight on, without a dialog.
  if (record.NumberA != 0) return;
  engine::Debug::Log(kTrackedEntryLine);
  if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance())
    hub->CallNativeTextA(record.Id);
}

void ConnectionStatusDemo::OnEntryA(const SdkEntryRecord& record) {
  if (record.NumberA != 0) return;
  // The member card is optional in an entry, but the invitation text needs its TextB.
  if (!record.Card) {
    engine::Debug::LogWarning("An entry of kind 0 came without its member: no invitation to show",
                              GetGameObject());
    return;
  }
  // A dialog result tells which button was pressed and not for which entry, so the id waits here
  // for OnSecondDialog. There is room for one id: the latest entry replaces the one before.
  storedId = record.Id;
  SdkTwoButtonDialog& dialog =
      SdkTwoButtonDialog::Create(std::string(kInviteTitle), std::string(kInvitePrefix) + record.Card->TextB,
                                 std::string(kAcceptText), std::string(kDeclineText));
  dialog.ButtonPressed += {this, &ConnectionStatusDemo::OnFirstDialog};
}

void ConnectionStatusDemo::OnFirstDialog(SdkDialogResult result) {
  // Accepting leads to a second question, and declining calls the hub at once. Any other result
  // does nothing.
  if (result == SdkDialogResult::First) {
    SdkTwoButtonDialog& dialog =
        SdkTwoButtonDialog::Create(std::string(kChoiceTitle), std::string(kChoiceMessage),
                                   std::string(kFirstText), std::string(kSecondText));
    dialog.ButtonPressed += {this, &ConnectionStatusDemo::OnSecondDialog};
  } else if (result == SdkDialogResult::Second) {
    if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance()) hub->CallNativeC();
  }
}

void ConnectionStatusDemo::OnSecondDialog(SdkDialogResult result) {
  const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance();
  if (!hub) return;
  // The two answers pass the same id to different calls: the first button to CallNativeTextA, the
  // second to CallNativeTextB.
  if (result == SdkDialogResult::First) hub->CallNativeTextA(storedId);
  if (result == SdkDialogResult::Second) hub->CallNativeTextB(storedId);
}

void ConnectionStatusDemo::OnStatusNotice(SdkStatusCode code) {
  SetDebugTexts(std::string(kNoticePrefix) + SdkStatusCodeName(static_cast<int32_t>(code)));
}

void ConnectionStatusDemo::OnPairNotice(const SdkIntPair& pair) {
  engine::Debug::Log("Pair notice: " + GrantCodeName(pair.First()) +
                     ", unset: " + (pair.IsUnset() ? "True" : "False"));
}

void ConnectionStatusDemo::OnOpened() {
  DemoConnection::ShowOpened(connectionText);
  const base::Ref<SdkEventHubE> profiles = SdkEventHubE::Instance();
  if (const base::Ref<SdkEventHubD> entries = SdkEventHubD::Instance()) entries->CallNative();
  // The handler is added before RequestB, so an answer raised during that call is heard as well.
  SdkEventHubE::ProfilesReady() += {this, &ConnectionStatusDemo::OnProfiles};
  if (profiles) profiles->RequestB();
}

void ConnectionStatusDemo::OnClosed() { DemoConnection::ShowClosed(connectionText); }

void ConnectionStatusDemo::OnStartResult(const SdkStateResult& result) {
  DemoConnection::ShowStartResult(result);
}

void ConnectionStatusDemo::OnPacket(const SdkDataPacket&) {}

void ConnectionStatusDemo::OnProfiles(const SdkStatusResult& result) {
  engine::Debug::Log(std::string(kNamesPrefix) + result.CodeName());
  // Comes before the check of the code, so a failed answer ends the listening too; the next
  // OnOpened adds the handler again.
  SdkEventHubE::ProfilesReady() -= {this, &ConnectionStatusDemo::OnProfiles};
  if (result.Code() != 0) return;
  engine::Debug::Log(kNamesLine);
  const base::Ref<SdkEventHubE> hub = SdkEventHubE::Instance();
  if (!hub) return;
  const std::vector<std::string>& ids = hub->ListedProfileIds();
  // The smallest of the three numbers wins: five ids, four slots and the limit of 3 fill three
  // cards. With two ids the third card is not touched.
  const size_t shown = std::min({ids.size(), nameSlots.size(), size_t(kNameSlotCount)});
  for (size_t i = 0; i < shown; ++i) {
    if (nameSlots[i]) nameSlots[i]->Show(ids[i]);
  }
}

void ConnectionStatusDemo::ToggleConnection() { DemoConnection::Toggle(); }

void ConnectionStatusDemo::RequestA() {
  if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance()) hub->CallNativeA();
}

void ConnectionStatusDemo::RequestB() {
  // In the request methods a missing hub turns the press into nothing.
  if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance()) hub->Start(1, 2);
}

void ConnectionStatusDemo::RequestC() {
  if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance())
    hub->CallNativeIntPair(1, 2);
}

void ConnectionStatusDemo::RequestD() {
  if (const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance()) hub->CallNativeB();
}

void ConnectionStatusDemo::SetStatusText(const std::string& text) { DemoText::SetText(statusText, text); }

void ConnectionStatusDemo::RefreshStatus() {
  const base::Ref<SdkRequestCallbackHub> hub = SdkRequestCallbackHub::Instance();
  if (!hub) return Report("The request callback hub is gone: the roster cannot be shown");
  const base::Shared<SdkRoster>& roster = hub->CurrentRoster();
  // No roster counts as the unset status with no members, so the texts and buttons below need no
  // case of their own for it.
  const int32_t status = roster ? roster->State : static_cast<int32_t>(SdkEnumF::Unset);
  const size_t members = roster ? roster->Members.size() : 0;
  SetStatusText(std::string(kStatusPrefix) + SdkEnumFName(status));
  DemoText::SetText(countText, std::string(kCountPrefix) + std::to_string(members));
  // All slots are hidden first and only the filled ones are shown again, so a member who has left
  // does not stay on screen.
  for (const base::Ref<RecordSlotView>& slot : resultSlots) {
    if (slot) slot->GetGameObject().SetActive(false);
  }
  // Keeps the index inside both lists. Without a roster the count is 0, so the loop never touches
  // the null pointer.
  const size_t shown = std::min(members, resultSlots.size());
  for (size_t i = 0; i < shown; ++i) {
    // A missing slot or member is passed over without moving the others up: member 2 stays in slot
    // 2.
    if (!resultSlots[i] || !roster->Members[i]) continue;
    resultSlots[i]->GetGameObject().SetActive(true);
    resultSlots[i]->Show(*roster->Members[i]);
  }
  // Six members and four slots give "The roster has 6 members but only 4 slots: the rest are not
  // shown". When all fit, the empty text clears the last problem.
  Report(members > shown ? "The roster has " + std::to_string(members) + " members but only " +
                               std::to_string(shown) + " slots: the rest are not shown"
                         : "");
  RefreshButtons(status);
}

// Reading the state on each frame means that roster changes and late profiles appear without an
// event of their own.
void ConnectionStatusDemo::Update() {
  RefreshStatus();
  RefreshPicture();
}

void ConnectionStatusDemo::RefreshButtons(int32_t status) {
  const bool none = status == static_cast<int32_t>(SdkEnumF::Unset);
  const bool followUp = status == kFollowUpStatus;
  // Buttons are optional in the scene. Enabled and disabled differ here in texture alone; the
  // press itself is not blocked.
  const auto look = [](const base::Ref<DemoObject>& button, bool enabled) {
    if (!button) return;
    enabled ? button->SetTextureA() : button->SetTextureB();
  };
  // With status 3 the follow-up button has its enabled look, the status 3 button its disabled one,
  // and status3Object is visible. The unset status also enables the follow-up button, and the
  // no-request button is enabled in that status alone.
  look(followUpButton, none || followUp);
  look(noRequestButton, none);
  look(status3Button, !followUp);
  if (status3Object) status3Object->SetActive(followUp);
  DemoConnection::RefreshButtons(connectionButtons, connectionButton);
}

void ConnectionStatusDemo::RefreshPicture() {
  if (!pictureObject || !pictureObject->GetComponent<engine::Renderer>()) return;
  if (!DemoConnection::IsOpen()) {
    // While the connection is closed the object goes back to the texture stored in Start.
    DemoText::SetPicture(*pictureObject, defaultPicture);
    return;
  }
  const base::Ref<SdkEventHubE> hub = SdkEventHubE::Instance();
  // The own profile and its picture can each still be missing while the connection is open; until
  // both are there the present texture stays.
  if (hub && hub->OwnProfile() && hub->OwnProfile()->PictureA) {
    DemoText::SetPicture(*pictureObject, hub->OwnProfile()->PictureA);
  }
}

}  // namespace mobile
