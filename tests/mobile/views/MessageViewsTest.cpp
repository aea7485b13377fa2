/*
 * Tests the toast, the popup, the load simulator and the overlay by building small scenes in code
 * and stepping their time. Views are built inactive, given their references and then activated,
 * because a view looks for its references when it wakes. The tests then show something, run the
 * world for a chosen time and read the height in the fitter's design rectangle, which the slides
 * change. The checks therefore depend on the slide and stay times, and each waits slightly longer
 * or shorter than the moment it tests.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mobile/MobileTypes.h"
#include "mobile/views/LoadSimulator.h"
#include "mobile/views/PluginPopupView.h"
#include "mobile/views/PluginToastView.h"
#include "mobile/views/PluginUiTestPanel.h"
#include "mobile/views/TwoPanelOverlay.h"
#include "support/ExpectedError.h"
#include "support/WorldTest.h"
#include "tween/TweenTypes.h"
#include "util/ui/ScreenScalers.h"

namespace mobile {
namespace {

using engine::GameObject;

class MessageViews : public WorldTest {
 protected:
  MessageViews() {
    RegisterMobileTypes();
    tween::RegisterTweenTypes();
    // Toasts sent through ShowInEditor appear only while the application counts as the editor.
    engine::Application::SetEditor(true);
  }

  // A canvas object whose view wakes only once its references are set, as a scene fills them.
  template <class View>
  View& MakeView(const char* name, auto fill) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<engine::Canvas>();
    View& view = object.AddComponent<View>();
    // The object is still inactive here, so the view finds the references filled when it wakes on
    // activation.
    fill(view, object);
    object.SetActive(true);
    return view;
  }

  template <class T>
  static base::Ref<T> Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, parent.GetTransform()).AddComponent<T>();
  }

  // The views move the box by changing designRect.y, so the tests read that value to see where a
  // slide stands. The start height is given by the caller because toast and popup hide at
  // different heights.
  static base::Ref<util::ScreenScaler> Fitter(GameObject& parent, float y) {
    util::ScreenScaler& fitter = *Child<util::ScreenHeightScaler>(parent, "Box");
    fitter.designRect = {0, y, 300, 48};
    fitter.designScreen = {0, 0, 640, 360};
    return fitter;
  }

  PluginToastView& MakeToast() {
    return MakeView<PluginToastView>("Toast", [](PluginToastView& view, GameObject& object) {
      view.TitleText = Child<engine::TextLabel>(object, "Title");
      view.MessageText = Child<engine::TextLabel>(object, "Message");
      // The order of the icons matters: the view picks one by its index in this list.
      for (const char* name : {"Icon0", "Icon1", "Icon2", "Icon3"})
        view.KindIcons.push_back(Child<engine::Image>(object, name));
      view.Fitter = Fitter(object, PluginToastView::kHiddenY);
    });
  }

  PluginPopupView& MakePopup() {
    return MakeView<PluginPopupView>("Popup", [](PluginPopupView& view, GameObject& object) {
      view.TitleText = Child<engine::TextLabel>(object, "Title");
      view.MessageText = Child<engine::TextLabel>(object, "Message");
      view.ButtonText = Child<engine::TextLabel>(object, "Caption");
      view.Toggle = Child<engine::Toggle>(object, "Toggle");
      view.Dimmer = Child<engine::Image>(object, "Dimmer");
      // Switched off first, so that finding it enabled later proves the popup did it.
      view.Dimmer->SetEnabled(false);
      view.Fitter = Fitter(object, PluginPopupView::kHiddenY);
    });
  }

  static std::vector<bool> ShownIcons(const PluginToastView& view) {
    std::vector<bool> shown;
    for (const base::Ref<engine::Graphic>& icon : view.KindIcons)
      shown.push_back(icon->GetGameObject().ActiveSelf());
    return shown;
  }
};

// Kinds do not follow the icon order: kind 0 shows icon 3, 1 shows 0, 2 shows 2, 3 shows 1, and 4
// shows none. One view serves the whole loop, so each call must also hide the icon of the kind
// before.
TEST_F(MessageViews, EachToastKindShowsItsOwnIcon) {
  PluginToastView& view = MakeToast();
  const std::vector<std::vector<bool>> expected = {
      {false, false, false, true}, {true, false, false, false},  {false, false, true, false},
      {false, true, false, false}, {false, false, false, false},
  };
  for (int kind = 0; kind <= 4; ++kind) {
    PluginToast::ShowInEditor("Title", "Message", kind);
    EXPECT_EQ(ShownIcons(view), expected[kind]) << "kind " << kind;
  }
  EXPECT_EQ(view.TitleText->GetText(), "Title");
  EXPECT_EQ(view.MessageText->GetText(), "Message");
}

// The slide in takes 0.5 s, the stay 2 s and the slide out 0.5 s. The checks fall at 0.6 s, just
// after arrival, at 2.4 s, just before leaving, and at 3.2 s, after the end.
TEST_F(MessageViews, ToastSlidesInStaysTwoSecondsAndLeaves) {
  PluginToastView& view = MakeToast();
  view.Show("Title", "Message", 1);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, -52);
  RunSeconds(1.8f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, -52);
  RunSeconds(0.8f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, 58);
  // The runner is empty again once the whole sequence has finished.
  EXPECT_FALSE(view.Runner);
}

TEST_F(MessageViews, ASecondToastPutsOffTheHide) {
  PluginToastView& view = MakeToast();
  view.Show("First", "Message", 0);
  RunSeconds(1);
  view.Show("Second", "Message", 2);
  // The first would have left by 3 s; the second's slide ends at 1.5 s and its hide at 4 s.
  RunSeconds(2.2f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, -52);
  // This reaches 4.1 s, just past the end of the second toast's own three seconds.
  RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, 58);
}

TEST_F(MessageViews, AToastDuringItsSlideOutStartsAgainFromAbove) {
  PluginToastView& view = MakeToast();
  view.Show("First", "Message", 0);
  // The slide out runs from 2.5 s to 3 s, so the second toast arrives in the middle of it.
  RunSeconds(2.7f);
  view.Show("Second", "Message", 0);
  RunFrames(1);
  // After a single frame the box is still near its hidden height, so the new slide began at the
  // top and not where the old one had got to.
  EXPECT_GT(view.Fitter->designRect.y, 40);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, -52);
}

TEST_F(MessageViews, ToastsShowOnlyInTheEditor) {
  PluginToastView& view = MakeToast();
  engine::Application::SetEditor(false);
  PluginToast::ShowInEditor("Title", "Message", 0);
  RunSeconds(0.6f);
  // Untouched: the scene's icons are all active until a toast picks one.
  EXPECT_EQ(ShownIcons(view), std::vector<bool>(4, true));
  // A toast that has been shown and has left rests at 58, so 52 means that no slide ran.
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, 52);
  EXPECT_EQ(view.TitleText->GetText(), "");
}

TEST_F(MessageViews, APopupTellsItsCallbackTheToggleOnce) {
  PluginPopupView& view = MakePopup();
  std::vector<bool> heard;
  PluginPopup::Show("Title", "Message", "Close",
                    base::ValuesOnly([&heard](bool on) { heard.push_back(on); }));
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, -300);
  EXPECT_TRUE(view.Dimmer->Enabled());
  EXPECT_FLOAT_EQ(view.Dimmer->GetColor().a, 0.5f);
  EXPECT_EQ(view.ButtonText->GetText(), "Close");
  view.Toggle->SetIsOn(true);
  view.Close();
  // No frame runs between Close and this check, so the callback is called within Close itself and
  // not at the end of the slide.
  EXPECT_EQ(heard, std::vector<bool>{true});
  // The popup is still sliding out here; closing it again must not call the callback a second
  // time.
  view.Close();
  RunSeconds(0.6f);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(view.Fitter->designRect.y, 150);
  EXPECT_FALSE(view.Dimmer->Enabled());
}

TEST_F(MessageViews, ASecondPopupDropsTheFirstCallbackAndKeepsTheToggle) {
  PluginPopupView& view = MakePopup();
  std::vector<std::string> heard;
  view.Show("First", "Message", "Close",
            base::ValuesOnly([&heard](bool on) { heard.push_back(fmt::format("first {}", on)); }));
  view.Toggle->SetIsOn(true);
  RunSeconds(0.2f);
  // The first popup is still sliding in. Its callback is dropped without being called, and the
  // toggle set for it carries over, so the second hears true although nobody touched the toggle
  // again.
  view.Show("Second", "Message", "Close",
            base::ValuesOnly([&heard](bool on) { heard.push_back(fmt::format("second {}", on)); }));
  RunSeconds(0.6f);
  view.Close();
  EXPECT_EQ(heard, std::vector<std::string>{"second true"});
}

TEST_F(MessageViews, AViewWithoutItsReferencesSaysWhichAndStillShows) {
  // The expected errors are set up before the component is added, because an active object wakes
  // its view at once and the messages come from there.
  const ExpectedError missing("The toast view has no");
  const ExpectedError path("Bare toast");
  GameObject& object = GameObject::Create("Bare toast");
  PluginToastView& view = object.AddComponent<PluginToastView>();
  // The title, the message, the fitter and the icons: one line each, naming the object.
  EXPECT_EQ(missing.Count(), 4);
  EXPECT_EQ(path.Count(), 4);
  view.Show("Title", "Message", 0);
  // Longer than the three seconds of a whole toast, so the sequence ran to its end without a box
  // to move.
  RunSeconds(3.5f);
  EXPECT_FALSE(view.Runner);
}

// The later view gives way to the one already there, the reverse of the overlay's rule. The frame
// in between lets the second component disappear before the search counts them.
TEST_F(MessageViews, TheFirstViewServesTheRun) {
  PluginToastView& first = MakeToast();
  MakeToast();
  RunFrames(1);
  EXPECT_EQ(PluginToast::Instance().Get(), &first);
  EXPECT_EQ(engine::FindObjectsOfType<PluginToastView>().size(), 1u);
}

TEST_F(MessageViews, LoadsEndOneToThreeSecondsLaterWithTheirChance) {
  engine::Random::InitState(1);
  std::vector<std::string> heard;
  LoadSimulator::FirstLoaded() +=
      base::ValuesOnly([&heard](bool ready) { heard.push_back(fmt::format("loaded {}", ready)); });
  LoadSimulator::FirstFinished() +=
      base::ValuesOnly([&heard](bool result) { heard.push_back(fmt::format("finished {}", result)); });
  LoadSimulator& simulator = *LoadSimulator::Instance();
  // The pass with 100 ends with FinishFirst, which clears the ready state; without that the load
  // of the next pass would be ignored.
  for (const int chance : {100, 0}) {
    heard.clear();
    simulator.SetChancePercent(chance);
    simulator.LoadFirst();
    // A load during a load is ignored, which is why just one message is expected below.
    simulator.LoadFirst();
    EXPECT_TRUE(simulator.IsFirstLoading());
    EXPECT_FALSE(simulator.IsSecondLoading());
    // Stops just short of the shortest load of 1 s; the next run takes the total to 3.05 s, just
    // past the longest of 3 s.
    RunSeconds(0.95f);
    EXPECT_TRUE(heard.empty()) << "chance " << chance;
    RunSeconds(2.1f);
    EXPECT_EQ(heard, std::vector<std::string>{fmt::format("loaded {}", chance == 100)})
        << "chance " << chance;
    EXPECT_FALSE(simulator.IsFirstLoading());
    EXPECT_EQ(simulator.IsFirstReady(), chance == 100);
    // Ready: a load is ignored until the kind is finished. A failed load left it idle, so it loads again.
    simulator.LoadFirst();
    EXPECT_EQ(simulator.IsFirstLoading(), chance == 0);
    // Finishing reports its result in both passes, after a load that succeeded and after one that
    // failed and was begun again.
    simulator.FinishFirst(false);
    EXPECT_FALSE(simulator.IsFirstReady());
    EXPECT_EQ(heard.back(), "finished false");
  }
}

TEST_F(MessageViews, RollsSucceedForDrawsUpToTheChance) {
  engine::Random::InitState(1);
  LoadSimulator& simulator = *LoadSimulator::Instance();
  int successes[3] = {};
  const int chances[3] = {100, 0, 50};
  for (int i = 0; i < 3; ++i) {
    simulator.SetChancePercent(chances[i]);
    // 9900 rolls are 100 for each of the 99 possible draws, so the count expected at chance 50 is
    // whole. The tolerance of 250 below is five standard deviations.
    for (int draw = 0; draw < 9900; ++draw) successes[i] += simulator.RollChance();
  }
  EXPECT_EQ(successes[0], 9900);
  EXPECT_EQ(successes[1], 0);
  // 50 of the 99 draws: 5000 expected, with a standard deviation of 50.
  EXPECT_NEAR(successes[2], 5000, 250);
}

TEST_F(MessageViews, HidingAnOverlayPanelReportsItsClosing) {
  GameObject& object = GameObject::Create("Overlay");
  object.SetActive(false);
  object.AddComponent<engine::Canvas>();
  TwoPanelOverlay& overlay = object.AddComponent<TwoPanelOverlay>();
  overlay.FirstPanel = GameObject::Create("First", object.GetTransform());
  overlay.SecondPanel = GameObject::Create("Second", object.GetTransform());
  // Hidden at first, so that its later active state can come only from ShowSecond.
  overlay.SecondPanel->SetActive(false);
  std::vector<bool> closed;
  overlay.FirstClosed += base::ValuesOnly([&closed](bool value) { closed.push_back(value); });
  // The closing is reported at once, and even while the overlay's object is inactive.
  overlay.HideFirst();
  EXPECT_EQ(closed, std::vector<bool>{true});
  // Showing a panel also activates the overlay's own object, which the test left inactive.
  overlay.ShowSecond();
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_TRUE(overlay.SecondPanel->ActiveSelf());
  EXPECT_EQ(object.GetComponent<engine::Canvas>()->SortingOrder(), 10001);
}

// The newest overlay wins and the older one is destroyed. Activation through ShowFirst is what
// makes an overlay take its place, and neither has been given panels here.
TEST_F(MessageViews, ALaterOverlayReplacesTheKeptOne) {
  auto makeOverlay = [] {
    GameObject& object = GameObject::Create("Overlay");
    object.SetActive(false);
    TwoPanelOverlay& overlay = object.AddComponent<TwoPanelOverlay>();
    overlay.ShowFirst();
    return base::Ref<TwoPanelOverlay>(overlay);
  };
  const base::Ref<TwoPanelOverlay> first = makeOverlay();
  const base::Ref<TwoPanelOverlay> second = makeOverlay();
  // The reference to the first empties only after a frame, when its object is really gone.
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(second->GetGameObject().IsPersistent());
}

TEST_F(MessageViews, TheShowButtonsFollowTheirKinds) {
  GameObject& object = GameObject::Create("Panel");
  PluginUiTestPanel& panel = object.AddComponent<PluginUiTestPanel>();
  panel.FirstButton = Child<engine::Button>(object, "First");
  panel.SecondButton = Child<engine::Button>(object, "Second");
  LoadSimulator& simulator = *LoadSimulator::Instance();
  // Completing the second kind makes it ready without waiting for a load, while the first stays
  // idle. Refresh then has one button to enable and one to disable, so mixing up the kinds would
  // fail both checks.
  simulator.CompleteSecond();
  panel.Refresh();
  EXPECT_FALSE(panel.FirstButton->Interactable());
  EXPECT_TRUE(panel.SecondButton->Interactable());
}

}  // namespace
}  // namespace mobile
