/*
 * Tests presses on a button with a ClickListener: short and long presses, the scale while held,
 * and unlock rules that grey or hide the button. SetUp attaches the listener, and both of its
 * handlers append a word to heard, so one string shows which ran and in what order. The rule tests
 * add a ConstantRow and attach the listener to it before they look at the button.
 */
#include "ProbePanels.h"
#include "core/UiState.h"
#include "data/rows/SystemRows.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

class Clicks : public PanelTest {
 protected:
  static constexpr int kRule = 94899001;

  void SetUp() override {
    PanelTest::SetUp();
    GameRoot::Instance().longPressSeconds = 1;
    button = Open<ProbePanel>().View().ProbeButton()->GetGameObject();
    listener = ClickListener::Attach(*button);
    listener->onClick = ValuesOnly([this] { heard += "click "; });
    listener->onLongPress = ValuesOnly([this] { heard += "long "; });
  }

  void PutUnderRule(std::string value, std::string channelList = "7") {
    ConstantRow& rule = AddRow<ConstantRow>(kRule);
    rule.value = std::move(value);
    rule.channelList = std::move(channelList);
    ClickListener::AttachWithUnlock(*button, kRule);
  }
  // Any material but the shared default counts as grey; addresses are compared, not contents.
  bool IsGrey() const { return &button->GetComponent<Image>()->GetMaterial() != &Graphic::DefaultMaterial(); }
  float Scale() const { return button->GetTransform().LocalScale().x; }

  Ref<GameObject> button;
  Ref<ClickListener> listener;
  std::string heard;
};

TEST_F(Clicks, AShortPressClicksAndALongOneDoesNot) {
  // With longPressSeconds at 1, 0.4 falls short of a long press and 1.2 passes it, so each turn
  // adds one word.
  for (const float seconds : {0.4f, 1.2f}) {
    Press(button);
    RunSeconds(seconds);
    EXPECT_FLOAT_EQ(Scale(), 1.05f);
    Release();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Scale(), 1);
  }
  EXPECT_EQ(heard, "click long ");
}

TEST_F(Clicks, AReleaseAlwaysUndoesThePress) {
  listener->onClick = nullptr;
  Press(button);
  // Input is blocked between press and release. The 2 seconds that follow outlast
  // longPressSeconds, so a press still standing would add "long " to heard.
  GameBehaviour::GetUiState().inputBlocked = true;
  Release();
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(heard, "");
}

TEST_F(Clicks, ALockedControlIsGreyAndSaysWhyUntilTheLevelIsReached) {
  const EventLog messages(EventName::MessageBox);
  PlayerDataCache::Instance()->profile->level = 4;
  // The first field is the level needed and the third the message id: level 4 is refused with
  // 80250004, level 5 lets the click through.
  PutUnderRule("5|1|80250004");
  Click(button);
  EXPECT_TRUE(IsGrey());
  EXPECT_EQ(messages.Last().Get<int>(0), 80250004);
  EXPECT_EQ(heard, "");

  PlayerDataCache::Instance()->profile->level = 5;
  GameRoot::Instance().ClearTrackedObjects();
  Click(button);
  EXPECT_FALSE(IsGrey());
  EXPECT_EQ(heard, "click ");
}

TEST_F(Clicks, AnOverrideThatFreesAControlAlsoTakesTheGreyOff) {
  PutUnderRule("-1|1|0");
  EXPECT_TRUE(IsGrey());
  GameBehaviour::GetUiState().featureOverrides.Set(kRule, 0);
  GameRoot::Instance().ClearTrackedObjects();
  EXPECT_TRUE(listener->interactable && !IsGrey());
}

TEST_F(Clicks, ARuleOfAnotherPlatformHidesTheControl) {
  PutUnderRule("0|0|0", "3");
  listener->RefreshUnlock();
  EXPECT_FALSE(button->ActiveSelf());
}

}  // namespace
}  // namespace game
