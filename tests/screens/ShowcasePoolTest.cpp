#include "screens/HubFixture.h"
#include "ui/screens/shop/ShowcasePoolPanel.h"

namespace game {
namespace {

constexpr auto kPool = PanelKey::ShowcasePool;

class ShowcasePool : public AtHubTest {
 protected:
  static int Lines() { return Node(kPool, "Lines").GetTransform().ChildCount(); }
};

TEST_F(ShowcasePool, LinesComeOnceTheKeysAndTheOpenPanelAreBothThere) {
  UIPanelManager::Open(Calling(&ShowcasePoolPanel::SetPoolIds, std::string("2|1|9")));
  AwaitPanel(kPool);
  ASSERT_EQ(Lines(), 3) << "two rows of key 1 and one of key 2; key 9 names none";
  EXPECT_EQ(Node(kPool, "Lines")
                .GetTransform()
                .GetChild(0)
                .Find("Rate")
                ->GetGameObject()
                .GetComponent<TextLabel>()
                ->GetText(),
            "Rate: 12.5%");

  ShowcasePoolPanel& panel = *UIPanelManager::Find<ShowcasePoolPanel>();
  panel.SetPoolIds("2");
  EXPECT_EQ(Lines(), 4) << "a second list adds lines";
  panel.SetPoolIds("");
  EXPECT_EQ(Lines(), 4);
  EXPECT_THROW(panel.SetPoolIds("1|two"), FormatError);
  EXPECT_EQ(Lines(), 4);
}

}  // namespace
}  // namespace game
