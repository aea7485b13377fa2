/*
 * Sends text messages to the SDK hubs and checks what the connection demo then shows in its text
 * meshes, slots and dialog. The fixture builds the demo with a count text and two result slots and
 * runs frames once, so a test starts from a demo that has already settled. A test sends a message,
 * runs frames so that the demo can react, and compares the shown text or the recorded native
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "mobile/demo/ConnectionStatusDemo.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"

namespace mobile {
namespace {

class ConnectionDemo : public HubsTest {
 protected:
  ConnectionDemo() {
    engine::GameObject& object = engine::GameObject::Create("Demo");
    demo = object.AddComponent<ConnectionStatusDemo>();
    demo->countText = Text("Count");
    // Two slots are one fewer than the three members of the first test, which is how that test
    // gets a roster that does not fit.
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& slotObject = engine::GameObject::Create("Slot" + std::to_string(i));
      RecordSlotView& slot = slotObject.AddComponent<RecordSlotView>();
      slot.nameText = Text("Name" + std::to_string(i), &slotObject);
      slot.detailText = Text("Detail" + std::to_string(i), &slotObject);
      demo->resultSlots.emplace_back(slot);
    }
    RunFrames();
  }

  static base::Ref<engine::GameObject> Text(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(
        name, parent ? base::Ref<engine::Transform>(parent->GetTransform()) : nullptr);
    object.AddComponent<engine::TextMesh>();
    return object;
  }

  static std::string Shown(const base::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::TextMesh>()->GetText();
  }

  // Members come as six fields with a comma after each, the last one included, so lists join
  // without a separator: "m1,Ann,3,u,v,e,m2,Bo,4,u,v,e,".
  void SendRoster(const std::string& members) {
    SdkRequestCallbackHub& hub = *SdkRequestCallbackHub::Instance();
    Send(hub, "OnRosterInfo", "r|info|" + members + "#end|0|1");
  }

  base::Ref<ConnectionStatusDemo> demo;
};

TEST_F(ConnectionDemo, MoreMembersThanSlotsFillTheSlotsAndWarnOnce) {
  SendRoster("m1,Ann,3,u,v,e,m2,Bo,4,u,v,e,m3,Cy,5,u,v,e,");
  RunFrames(5);
  EXPECT_EQ(Shown(demo->countText), "Members: 3");
  EXPECT_EQ(Shown(demo->resultSlots[0]->nameText), "Ann");
  EXPECT_EQ(Shown(demo->resultSlots[1]->nameText), "Bo");
  EXPECT_TRUE(demo->resultSlots[1]->GetGameObject().ActiveSelf());
  // Five frames have run since the message, so a warning repeated on every frame would be counted
  // more than once here.
  EXPECT_EQ(
      std::ranges::count_if(
          warnings, [](const std::string& line) { return line.find("3 members") != std::string::npos; }),
      1);

  // The shorter roster leaves the second slot without a member, and the slot must be switched off
  // rather than go on showing Bo.
  SendRoster("m1,Ann,3,u,v,e,");
  RunFrames(2);
  EXPECT_EQ(Shown(demo->countText), "Members: 1");
  EXPECT_FALSE(demo->resultSlots[1]->GetGameObject().ActiveSelf());
}

TEST_F(ConnectionDemo, AnInvitationsSecondButtonAsksToLeave) {
  SdkEventHubD& entries = *SdkEventHubD::Instance();
  // The two entries differ in their third field alone: 7 opens no dialog, 0 opens the invitation.
  Send(entries, "OnEntryA", std::string("e1|5|7|0|m1|Ann|3|u|v|e|false"));
  RunFrames();
  EXPECT_FALSE(engine::FindObjectOfType<SdkTwoButtonDialog>()) << "an entry of another kind opens no dialog";

  Send(entries, "OnEntryA", std::string("e1|5|0|0|m1|Ann|3|u|v|e|false"));
  RunFrames();
  const base::Ref<SdkTwoButtonDialog> dialog = engine::FindObjectOfType<SdkTwoButtonDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Message, "Join the roster of Ann");
  // Drops the calls recorded so far, so that the list below holds what the button press caused and
  // nothing else.
  recorder->Clear();
  Send(*dialog, "OnButton", std::string("1"));
  RunFrames();
  EXPECT_EQ(CallList(), (std::vector<std::string>{"mainBCall0C "}));
}

TEST_F(ConnectionDemo, TheButtonOpensTheConnectionAndItsLabelFollows) {
  engine::GameObject& button = engine::GameObject::Create("Connect");
  demo->connectionButton = button.AddComponent<DemoObject>();
  const base::Ref<engine::GameObject> label = Text("Label", &button);
  RunFrames();
  EXPECT_EQ(Shown(label), "Connect");
  demo->ToggleConnection();
  RunFrames();
  EXPECT_EQ(Shown(label), "Wait");
  // The label stays at "Wait" until this result comes; the press alone does not count as
  // connected.
  Send(*SdkEventHubC::Instance(), "OnStartResult", std::string("0"));
  RunFrames();
  EXPECT_EQ(Shown(label), "Disconnect");
}

}  // namespace
}  // namespace mobile
