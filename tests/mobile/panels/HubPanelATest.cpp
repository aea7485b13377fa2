/*
 * Checks which native calls a hub panel's buttons make and what it logs when list answers arrive.
 * Answers are played by messaging the hub objects, which outlive the panel, so the same message
 * can be sent before and after its destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "mobile/demo/panels/HubTestPanelA.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkItemReceiver.h"
#include "mobile/hubs/SdkRecordListHub.h"

namespace mobile {
namespace {

class HubPanelA : public HubsTest {
 protected:
  // Set before a test body spawns the panel, so the panel starts with this state already in place.
  HubPanelA() { SdkEventHubC::SetState(static_cast<int32_t>(SdkEnumC::Ready)); }
};

TEST_F(HubPanelA, EachKindButtonSendsItsOneKind) {
  HubTestPanelA& panel = Spawn<HubTestPanelA>();
  RunFrames();
  // Drops the calls made during startup, leaving the three buttons' calls alone in the list.
  recorder->Clear();
  panel.SendKind2();
  panel.SendKind3();
  panel.SendKind4();
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(mainCCallWithString t"2")", R"(mainCCallWithString t"3")",
                                      R"(mainCCallWithString t"4")"}));
}

TEST_F(HubPanelA, AnEmptyListReportsNoneAndADestroyedPanelNoLonger) {
  HubTestPanelA& panel = Spawn<HubTestPanelA>();
  RunFrames();
  const base::Ref<SdkRecordListHub> hub = SdkRecordListHub::Instance();
  lines.clear();
  hub->GetGameObject().SendMessage("OnRecords", std::string("0"));
  // The first line is the panel's and the second the hub's own, which is why just the second
  // remains after the panel is destroyed.
  EXPECT_EQ(lines, (std::vector<std::string>{"Records listed: 0", "Records received: 0"}));
  EXPECT_EQ(recorder->CallsOf("tactics.mobile.Utility", "CallNative4").size(), 1u);

  engine::Destroy(&panel.GetGameObject());
  RunFrames();
  lines.clear();
  hub->GetGameObject().SendMessage("OnRecords", std::string("0"));
  SdkItemReceiver::Instance()->GetGameObject().SendMessage("OnItemList", std::string("0"));
  EXPECT_EQ(lines, (std::vector<std::string>{"Records received: 0", "Items known: 0"}));
}

}  // namespace
}  // namespace mobile
