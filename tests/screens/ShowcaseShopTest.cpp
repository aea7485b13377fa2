#include "screens/HubFixture.h"
#include "ui/screens/shop/ShowcaseShopPanel.h"
#include "ui/widgets/CutscenePreview.h"

namespace game {
namespace {

constexpr auto kShop = PanelKey::ShowcaseShop;

class ShowcaseShop : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    UIPanelManager::OpenPanel(kShop);
    AwaitPanel(kShop);
  }
  ShowcaseShopPanel& Panel() { return *UIPanelManager::Find<ShowcaseShopPanel>(); }
};

TEST_F(ShowcaseShop, TheFirstShowcaseIsChosenAndItsCutscenePlaysInThePreview) {
  EXPECT_EQ(Panel().SelectedRecordId(), 47000006);
  EXPECT_EQ(Panel().ShownRecordId(), 47000006);
  RunFrames(10);
  ASSERT_TRUE(Panel().PreviewInstance());
  EXPECT_EQ(CutscenePreview::Current(), Panel().PreviewInstance());
  EXPECT_FALSE(Node(kShop, "StillImage").GetComponent<Image>()->Enabled());
  EXPECT_FALSE(Shows(kShop, "InfoButtonA")) << "only the partner store's builds explain the draws";

  Panel().StopPreview();
  EXPECT_FALSE(Panel().PreviewInstance());
  EXPECT_FALSE(CutscenePreview::Current());
  EXPECT_TRUE(Node(kShop, "StillImage").GetComponent<Image>()->Enabled());
}

}  // namespace
}  // namespace game
