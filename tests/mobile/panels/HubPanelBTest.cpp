/*
 * Feeds a hub panel roster messages and dialog answers and checks which controls become usable,
 * how many rows show and what is sent to the phone. The fixture builds the panel by hand, without
 * a scene, and plays the phone by messaging the request hub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "mobile/demo/panels/HubTestPanelB.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"

namespace mobile {
namespace {

class HubPanelB : public HubsTest {
 protected:
  // Fills the panel's references before the first frames run, since nothing else supplies them
  // here. Three rows are enough for the longest roster used below.
  HubTestPanelB& Panel() {
    HubTestPanelB& panel = Spawn<HubTestPanelB>();
    panel.stateControlA = Spawn<engine::Button>("A");
    panel.stateControlB = Spawn<engine::Button>("B");
    panel.stateControlC = Spawn<engine::Button>("C");
    panel.signedInObject = &engine::GameObject::Create("SignedIn");
    for (int i = 0; i < 3; ++i) panel.requestRows.push_back(Spawn<SdkRequestRow>("Row"));
    RunFrames();
    return panel;
  }

  // Members are a flat comma list with six fields each, so "a1,Ann,1,,,x" is one member and
  // eighteen fields are three. The state follows as the fourth part between the bars.
  void Roster(const std::string& members, int state) {
    SdkRequestCallbackHub::Instance()->GetGameObject().SendMessage(
        "OnRosterInfo", "room|info|" + members + "|" + std::to_string(state) + "|0");
    RunFrames();
  }

  // Condenses the controls into one string: "AB+" means A and B are interactable, C is not, and
  // the signed-in object is active.
  static std::string Usable(const HubTestPanelB& panel) {
    return std::string(panel.stateControlA->IsInteractable() ? "A" : "") +
           (panel.stateControlB->IsInteractable() ? "B" : "") +
           (panel.stateControlC->IsInteractable() ? "C" : "") +
           (panel.signedInObject->ActiveSelf() ? "+" : "");
  }

  static int ActiveRows(const HubTestPanelB& panel) {
    int active = 0;
    for (const auto& row : panel.requestRows) active += row->GetGameObject().ActiveSelf() ? 1 : 0;
    return active;
  }
};

TEST_F(HubPanelB, TheRostersStateDecidesWhichControlsWork) {
  HubTestPanelB& panel = Panel();
  EXPECT_EQ(Usable(panel), "");  // no roster yet: -1
  const struct {
    int state;
    const char* usable;
  } cases[] = {{-1, ""}, {3, "AB+"}, {2, "BC"}, {0, "BC"}};
  // All cases run on one panel, so going from 3 to 2 also checks that A is disabled and the
  // signed-in object hidden again.
  for (const auto& test : cases) {
    Roster("a1,Ann,1,,,x", test.state);
    EXPECT_EQ(Usable(panel), test.usable) << test.state;
  }
}

TEST_F(HubPanelB, AShrinkingListLeavesOneRowActive) {
  HubTestPanelB& panel = Panel();
  Roster("a1,Ann,1,,,x,b2,Bob,2,,,y,c3,Cid,3,,,z", 2);
  EXPECT_EQ(ActiveRows(panel), 3);
  // The rows are reused: the two left over from the longer roster have to be deactivated, or old
  // members would stay visible.
  Roster("a1,Ann,1,,,x", 2);
  EXPECT_EQ(ActiveRows(panel), 1);
  EXPECT_TRUE(panel.requestRows[0]->GetGameObject().ActiveSelf());
}

TEST_F(HubPanelB, OnlyTheDialogsFirstTwoAnswersDoAnything) {
  HubTestPanelB& panel = Panel();
  panel.pendingId = "offer7";
  recorder->Clear();
  // The Choice values are the answers of a three-button dialog, and neither handler turns the one
  // it gets here into a native call. ConfirmSecond does send one, carrying pendingId.
  panel.OnConfirmChoice(DialogChoice::ChoiceFirst);
  panel.OnDialogChoice(DialogChoice::ChoiceSecond);
  EXPECT_TRUE(recorder->Calls().empty());
  panel.OnConfirmChoice(DialogChoice::ConfirmSecond);
  ASSERT_EQ(CallList().size(), 1u);
  EXPECT_NE(CallList()[0].find(R"(t"offer7")"), std::string::npos) << CallList()[0];
}

}  // namespace
}  // namespace mobile
