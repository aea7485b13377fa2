#include "core/PanelKey.h"
#include "engine/input/Input.h"
#include "protocol/GameMessage.h"
#include "services/BackKeyTargets.h"
#include "support/GameTest.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

/// Plays any part that the back key knows.
struct AnyPanel : UIPanelBase, IMessageBox, ILoadingOverlay, ITopBar {
  UiLayer Layer() const override { return layer; }
  // Follows from the layer alone, so a test that picks TopBar or Overlay also gets a panel that
  // takes no input.
  bool IsInteractive() const override { return layer != UiLayer::TopBar && layer != UiLayer::Overlay; }
  void OnHeaderAction() override { ++backs; }
  int ShownTextId() const override { return 0; }
  void Dismiss() override { SetVisibleFlag(false); }
  bool IsBusy() const override { return on; }
  bool IsBackAvailable() const override { return on; }

  UiLayer layer = UiLayer::Screen;
  // Means busy to whoever asks a loading overlay and back available to whoever asks a top bar, as
  // both answers come from it.
  bool on = false;
  int backs = 0;
};

class BackKey : public SignedInTest {
 protected:
  void SetUp() override {
    SignedInTest::SetUp();
    // The real panels of the title make way for the test's own.
    RunSeconds(3);
    UIPanelManager::CloseAllPanels(/*force=*/true);
    RunSeconds(1);
  }

  AnyPanel& Show(const char* key, UiLayer layer) {
    auto& panel = Spawn<AnyPanel>(key);
    // Has to come before ShowNow, since the panel would otherwise be shown on its default layer,
    // Screen.
    panel.layer = layer;
    UIPanelManager::ShowNow(panel);
    RunFrames(3);
    return panel;
  }

  void PressEscape() {
    InputQueue::Press(KeyCode::Escape);
    InputQueue::Release(KeyCode::Escape);
    // Press and release are queued together, so the frames must run before a test looks at the
    // effect.
    RunFrames(4);
  }
};

TEST_F(BackKey, LeavesAScreenByTheTopBarAndOtherwiseAsksToQuit) {
  const EventLog backs(EventName::TopBarBackEvent), messages(EventName::MessageBox);
  AnyPanel& topBar = Show(PanelKey::Main, UiLayer::TopBar);
  AnyPanel& box = Show(PanelKey::MessageBox, UiLayer::Overlay);
  Show(PanelKey::Hub, UiLayer::Screen);
  topBar.on = true;

  // The three presses meet three states: the open message box takes the first, the top bar with
  // back available takes the second, and the third, with neither left, asks whether to quit.
  PressEscape();
  EXPECT_FALSE(box.IsVisible());
  EXPECT_EQ(backs.Count(), 0);
  PressEscape();
  EXPECT_EQ(backs.Count(), 1);

  topBar.on = false;
  PressEscape();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Get<int>(0), 80300004);
  // Argument 4 of the message is a callback, and calling it stands for the player's consent.
  messages.Last().Get<Callback<>>(4)();
  EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(BackKey, ReachesAPopupUnlessSomethingMustNotBeInterrupted) {
  AnyPanel& overlay = Show(PanelKey::LoadingOverlay, UiLayer::Overlay);
  AnyPanel& popup = Show(PanelKey::GameSettings, UiLayer::Popup);
  PressEscape();
  EXPECT_EQ(popup.backs, 1);

  overlay.on = true;
  PressEscape();
  EXPECT_EQ(popup.backs, 1);

  overlay.on = false;
  // The chest lies over the settings and ignores the key. It must also keep it from the popup
  // below, so the counts remain 1 and 0.
  AnyPanel& chest = Show(PanelKey::ChestOpen, UiLayer::Popup);
  PressEscape();
  EXPECT_EQ(std::pair(popup.backs, chest.backs), std::pair(1, 0));
}

TEST_F(BackKey, TheStoresNoticeCannotBeDismissed) {
  const EventLog messages(EventName::MessageBox);
  GameRoot::DispatchEvent(EventName::StoreNotice);
  // Answers the first message, which must bring up another: one from the event and one from the
  // answer make 2.
  messages.Last().Get<Callback<>>(4)();
  EXPECT_EQ(messages.Count(), 2);
  EXPECT_EQ(messages.Last().Get<int>(0), 80310004);
}

TEST_F(BackKey, ADeliveredProductIsAnnouncedOnce) {
  constexpr int kPouch = 53000001;
  const EventLog hints(EventName::ShowHint), deliveries(EventName::ActivityRecordsChangedEvent);
  const auto answer = MakeShared<GameMessage>();
  answer->values = {{-1, 60}, {kPouch, 1}};
  // The same answer is sent twice. Both dispatches are logged, but only the first may lead to a
  // hint.
  for (int i = 0; i < 2; ++i) GameRoot::DispatchEvent(EventName::ActivityRecordsChangedEvent, {answer});
  EXPECT_EQ(deliveries.Count(), 2) << "the acknowledgement delivers nothing";
  ASSERT_EQ(hints.Count(), 1);
  EXPECT_EQ(hints.Last().Get<int>(0), 80320024);
}

}  // namespace
}  // namespace game
