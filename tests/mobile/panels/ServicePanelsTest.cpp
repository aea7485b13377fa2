/*
 * Covers two demo panels: one that makes banners and sends requests, and one whose buttons follow
 * the state of the views it has created. Requests subscribe one-shot handlers to the event hub,
 * and the tests raise the hub's events to see how often they run. For the view panel, a test
 * changes a view or raises a service event, runs frames so that the panel refreshes its controls,
 * and then reads which of them can be pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "mobile/demo/panels/AdClientDemoPanel.h"
#include "mobile/demo/panels/BannerRequestDemoPanel.h"
#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubB.h"

namespace mobile {
namespace {

class ServicePanels : public HubsTest {
 protected:
  /// The panel with plain controls in place of the scene's buttons and toggles.
  AdClientDemoPanel& AdPanel() {
    // The controls are added before the frames run, so the first refresh already sets them. Their
    // numbers give the lengths of the strings compared below: six characters for view A and four
    // for view B.
    AdClientDemoPanel& panel = Spawn<AdClientDemoPanel>();
    for (int i = 0; i < 6; ++i) panel.viewAControls.push_back(Spawn<engine::Button>("A"));
    for (int i = 0; i < 4; ++i) panel.viewBControls.push_back(Spawn<engine::Button>("B"));
    for (int i = 0; i < 6; ++i) panel.positionToggles.push_back(Spawn<engine::Toggle>("Position"));
    for (int i = 0; i < 2; ++i) panel.kindToggles.push_back(Spawn<engine::Toggle>("Kind"));
    panel.eventControl = Spawn<engine::Button>("Event");
    RunFrames();
    return panel;
  }

  // Writes one character per control in list order, so a failed comparison shows which button is
  // wrong: "0100" means only the second can be pressed.
  static std::string Enabled(const std::vector<base::Ref<engine::Selectable>>& controls) {
    std::string marks;
    for (const auto& control : controls) marks += control->IsInteractable() ? '1' : '0';
    return marks;
  }
};

TEST_F(ServicePanels, BannersAreMadeOnceAndShownAgainAfterTheirDestruction) {
  BannerRequestDemoPanel& panel = Spawn<BannerRequestDemoPanel>();
  panel.CreateBanners();
  panel.CreateBanners();
  // The second call adds nothing: there are four banners, not eight.
  ASSERT_EQ(panel.Banners().size(), 4u);
  std::vector<int32_t> positions;
  for (const auto& banner : panel.Banners()) positions.push_back(banner->Position());
  // The list keeps the order of creation, which is not the order of the position numbers.
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 2, 1, 3}));
  panel.DestroyBanners();
  // Destroyed banners stay in the list and can still be asked for their state, so showing them
  // needs no new creation.
  for (const auto& banner : panel.Banners()) EXPECT_FALSE(banner->Visible());
  panel.ShowBanners();
  for (const auto& banner : panel.Banners()) EXPECT_TRUE(banner->Visible());
}

TEST_F(ServicePanels, TwoRequestsBeforeAnAnswerRunTheHandlerTwiceAndThenNoMore) {
  BannerRequestDemoPanel& panel = Spawn<BannerRequestDemoPanel>();
  panel.SendRequest();
  panel.SendRequest();
  SdkEventHubB::PartsReady().Invoke(SdkPartsResult(std::vector<std::string>{"2"}));
  // Both handlers ran on the first answer and then left, so the 5 appears nowhere in the lines.
  SdkEventHubB::PartsReady().Invoke(SdkPartsResult(std::vector<std::string>{"5"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"Request answered: 2 sent", "Request answered: 2 sent"}));
  lines.clear();
  panel.RequestList();
  SdkEventHubB::RecordReady().Invoke(SdkHubBRecordResult(SdkStatusResult(3)));
  // The failure before it used up the only handler, so this good record writes no line.
  SdkEventHubB::RecordReady().Invoke(SdkHubBRecordResult(SdkHubBRecord("a", "b", true)));
  EXPECT_EQ(lines, (std::vector<std::string>{"The list request failed"}));
}

TEST_F(ServicePanels, TheViewButtonsFollowTheViewsStates) {
  AdClientDemoPanel& panel = AdPanel();
  EXPECT_EQ(Enabled(panel.viewAControls), "010000");
  EXPECT_EQ(Enabled(panel.viewBControls), "0100");
  EXPECT_FALSE(panel.eventControl->IsInteractable());

  panel.CreateViewA();
  ASSERT_TRUE(panel.ViewA());
  RunFrames();
  EXPECT_EQ(Enabled(panel.viewAControls), "000001");  // made, not ready
  // Auto-show is turned off before the load is reported; otherwise the view could go straight to
  // showing and the state in between would not be seen.
  panel.ViewA()->SetAutoShow(false);
  panel.ViewA()->HandleLoaded();
  RunFrames();
  EXPECT_EQ(Enabled(panel.viewAControls), "011111");  // ready, not showing
  panel.ViewA()->Show();
  RunFrames();
  // Compared with the ready state, the first two controls have swapped and the other four are
  // unchanged.
  EXPECT_EQ(Enabled(panel.viewAControls), "101111");  // showing

  const auto service = NativeViewService::Instance();
  // Event2 enables the control and Event4 disables it again, each seen after the next frames.
  service->Event2.Invoke();
  RunFrames();
  EXPECT_TRUE(panel.eventControl->IsInteractable());
  service->Event4.Invoke();
  RunFrames();
  EXPECT_FALSE(panel.eventControl->IsInteractable());
}

TEST_F(ServicePanels, TheNoPositionToggleBringsBackTheSizedView) {
  AdClientDemoPanel& panel = AdPanel();
  panel.positionToggles[3]->SetIsOn(true);
  // A toggle's index is not its position value: index 3 stands for position 6, and index 0 for no
  // position.
  EXPECT_EQ(panel.Position(), 6);
  panel.positionToggles[0]->SetIsOn(true);
  EXPECT_EQ(panel.Position(), std::nullopt);
  panel.positionToggles[3]->SetIsOn(false);
  EXPECT_EQ(panel.Position(), std::nullopt);
  // Drops the calls recorded so far, so the creation must be the only one in the list.
  recorder->Clear();
  panel.CreateViewA();
  ASSERT_EQ(CallList().size(), 1u);
  // Only the start of the call is compared; any arguments after these three are left open.
  EXPECT_TRUE(CallList()[0].starts_with(R"(ViewCreateAt t"300" t"100" t"1")")) << CallList()[0];
  panel.kindToggles[0]->SetIsOn(true);
  EXPECT_EQ(panel.ViewBKind(), 7);
}

}  // namespace
}  // namespace mobile
