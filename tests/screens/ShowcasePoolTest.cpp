/*
 * Gives the pool panel lists of keys joined by "|" and counts the lines that it builds under its
 * "Lines" node. The keys come with the call that opens the panel, or later through SetPoolIds on
 * the open one. The last test counts from inside a show callback, to see that the lines are there
 * in time.
 */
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
            "Rate: 10%");

  ShowcasePoolPanel& panel = *UIPanelManager::Find<ShowcasePoolPanel>();
  panel.SetPoolIds("2");
  // Key 2 has one row, so 3 lines become 4; nothing already listed is removed.
  EXPECT_EQ(Lines(), 4) << "a second list adds lines";
  panel.SetPoolIds("");
  EXPECT_EQ(Lines(), 4);
  panel.SetPoolIds("two|1");
  EXPECT_EQ(Lines(), 6) << "a key that is not a number names no pool, and hides none of the others";
}

TEST_F(ShowcasePool, TheLinesAreThereAsThePanelBeginsToShow) {
  auto linesAtShow = MakeShared<std::vector<int>>();
  const auto countAtShow = ValuesOnly([linesAtShow](UIPanel&) { linesAtShow->push_back(Lines()); });
  UIPanelManager::Open<ShowcasePoolPanel>(ValuesOnly([countAtShow](ShowcasePoolPanel& panel) {
    // The handler is added before the keys are set and the panel shows, and the single element
    // expected below means that it ran once.
    panel.showBegan += countAtShow;
    panel.SetPoolIds("1");
  }));
  AwaitPanel(kPool);
  EXPECT_THAT(*linesAtShow, testing::ElementsAre(2)) << "the two rows of key 1";
  EXPECT_EQ(Lines(), 2);
}

}  // namespace
}  // namespace game
