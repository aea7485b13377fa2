/*
 * Checks buttons, toggles, sliders, lists, dropdowns and input fields, worked by mouse, keyboard
 * and code. Prefab text joins a widget to its parts by path; a test then queues input, runs frames
 * and reads the widget's state or the values recorded from its event. Steps that change nothing
 * must add no value, so a record also proves silence.
 */
#include "CanvasTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// Describe gives Ring a name that prefab text can bind to, so the type is registered before such a
// prefab is built.
class Doorbell : public Behaviour {
 public:
  static void Describe(TypeBuilder<Doorbell>& type) {
    type.Base<Behaviour>().Method("Ring", &Doorbell::Ring);
  }
  void Ring() { ++rings; }

  int rings = 0;
};

class WidgetTest : public CanvasTest {
 protected:
  /// A view of 100 by 100 on content that is 400 high, with a scrollbar to its right.
  ScrollRect& BuildList(std::string_view movement) {
    // The content is 300 higher than the view, which is how far it can scroll. The text breaks off
    // inside a string, and the movement type completes it.
    Build(R"("+Bar": {"rect": "bottom-left 100 0 10 100", "Image": {}, "+Thumb": {},
                      "Scrollbar": {"handleRect": "Thumb", "direction": "BottomToTop"}},
      "+List": {"rect": "bottom-left 0 0 100 100", "Image": {}, "+Content": {"rect": "row-top 0 0 0 400"},
        "ScrollRect": {"content": "Content", "horizontal": false, "verticalScrollbar": "Bar", "movementType": ")" +
          std::string(movement) + "\"}}");
    return At<ScrollRect>("List");
  }
  float Scrolled() { return At("List/Content").AnchoredPosition().y; }

  void Tap(KeyCode key) {
    InputQueue::Press(key);
    InputQueue::Release(key);
    RunFrames(2);
  }
  void Type(std::string_view text) {
    InputQueue::TypeText(text);
    RunFrames();
  }
};

TEST_F(WidgetTest, AButtonCallsWhatThePrefabBoundAndItsListenersWhileItCanBeUsed) {
  RegisterTypes<Doorbell>();
  Build(R"("+Panel": {"CanvasGroup": {}, "Doorbell": {},
    "+Button": {"Image": {}, "Button": {"onClick": [{"target": "..", "method": "Ring"}]}}})");
  auto& bell = At<Doorbell>("Panel");
  auto& button = At<Button>("Panel/Button");
  button.onClick += {bell, &Doorbell::Ring};
  Click("Panel/Button");
  EXPECT_EQ(bell.rings, 2);

  button.SetInteractable(false);
  Click("Panel/Button");
  // Usable again by itself, so that the group alone stops the next click.
  button.SetInteractable(true);
  At<CanvasGroup>("Panel").SetInteractable(false);
  Click("Panel/Button");
  EXPECT_EQ(bell.rings, 2);
}

TEST_F(WidgetTest, OneToggleOfAGroupStaysOn) {
  Build(R"("+Tabs": {"ToggleGroup": {},
    "+A": {"rect": "left 0 0 50 50", "Image": {}, "Toggle": {"group": "..", "graphic": "Mark"}, "+Mark": {"Image": {}}},
    "+B": {"rect": "right 0 0 50 50", "Image": {}, "Toggle": {"group": ".."}}})");
  auto& a = At<Toggle>("Tabs/A");
  ASSERT_TRUE(a.IsOn());
  const auto heardA = Record(a.onValueChanged);
  const auto heardB = Record(At<Toggle>("Tabs/B").onValueChanged);

  Click("Tabs/B");
  Click("Tabs/B");
  EXPECT_EQ(At<CanvasRenderer>("Tabs/A/Mark").GetAlpha(), 0);
  a.SetIsOn(true);
  a.SetIsOn(true);
  At<ToggleGroup>("Tabs").allowSwitchOff = true;
  Click("Tabs/A");
  // The second click on B and the second SetIsOn change nothing and add nothing. The last click
  // can turn A off because the group now allows it, which leaves neither on.
  EXPECT_THAT(*heardA, ElementsAre(false, true, false));
  EXPECT_THAT(*heardB, ElementsAre(true, false));
}

TEST_F(WidgetTest, OneWidgetIsSelectedAtATimeAndShowsTheSelectedTint) {
  Build(
      R"("+A": {"rect": "left 0 0 50 50", "Image": {}, "Toggle": {"colors": {"selectedColor": [0.5, 0.5, 0.5, 1]}}},
    "+B": {"rect": "right 0 0 50 50", "Image": {}, "Button": {"colors": {"selectedColor": [0.25, 0.25, 0.25, 1]}}})");
  auto& a = At<Toggle>("A");
  auto& b = At<Button>("B");
  a.Select();
  EXPECT_TRUE(a.IsSelected());
  // Read without running a frame, so selecting has to set the tint at once.
  EXPECT_EQ(At<CanvasRenderer>("A").GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  b.Select();
  EXPECT_FALSE(a.IsSelected());
  EXPECT_TRUE(b.IsSelected());
  EXPECT_EQ(At<CanvasRenderer>("A").GetColor(), Color::White());
  EXPECT_EQ(At<CanvasRenderer>("B").GetColor(), Color(0.25f, 0.25f, 0.25f, 1));
  // A disabled widget shows as disabled, selected or not.
  b.SetInteractable(false);
  EXPECT_EQ(At<CanvasRenderer>("B").GetColor(), ColorBlock().disabledColor);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndTellsOfEveryChange) {
  Build(R"("+Slider": {"rect": "bottom-left 0 0 200 20", "Image": {},
    "Slider": {"fillRect": "Fill", "handleRect": "Handle", "maxValue": 10, "wholeNumbers": true},
    "+Fill": {}, "+Handle": {"rect": "center 0 0 40 20"}})");
  auto& slider = At<Slider>("Slider");
  const auto heard = Record(slider.onValueChanged);

  ClickAt(102, 10);
  EXPECT_THAT(Place("Slider/Fill"), ElementsAre(0, 0, 100, 20));
  PressAt(118, 10);  // Gripping the handle off its centre does not move it.
  // A step is 20 pixels, so the click at 102 gave 5.1, rounded to 5. The grip is 18 off the
  // handle's centre at 100 and stays so: 158 - 18 = 140 gives 7, and 390 is held at 10.
  MoveTo(158, 200);
  MoveTo(390, 10);
  Release();
  // Lowering the maximum pulls 10 down to 4, and 9 is then held at 4 without an event. The silent
  // 1 is raised by the new minimum, which does tell.
  slider.SetMaxValue(4);
  slider.SetValue(9);
  slider.SetValueWithoutNotify(1);
  slider.SetMinValue(2);
  EXPECT_THAT(*heard, ElementsAre(5, 7, 10, 4, 2));
}

TEST_F(WidgetTest, AThrownListCoastsAndStopsAtItsEnd) {
  ScrollRect& list = BuildList("Clamped");
  const auto heard = Record(list.onValueChanged);
  RunFrames(3);
  EXPECT_THAT(*heard, IsEmpty());

  PressAt(50, 10);
  for (const float y : {30, 60, 90, 120, 150}) MoveTo(80, y);
  // The first move of 20 starts the drag at y 30, and the content follows from there: 150 - 30.
  // The sideways move from 50 to 80 has no effect, as horizontal is off.
  EXPECT_FLOAT_EQ(Scrolled(), 120);
  Release();
  RunSeconds(5);
  EXPECT_NEAR(Scrolled(), 300, 0.02f);
  EXPECT_NEAR(heard->back().y, 0, 0.001f);
  EXPECT_EQ(At("List/Content").AnchoredPosition().x, 0);
}

TEST_F(WidgetTest, AnElasticListGivesAndSpringsBack) {
  BuildList("Elastic");
  PressAt(50, 99);
  // Starts the drag, so the pull of 80 that follows is measured from here and not from the press.
  MoveTo(50, 80);
  MoveTo(50, 0);
  EXPECT_NEAR(Scrolled(), -30.56f, 0.01f);  // 100 * (1 - 1 / (1 + 80 * 0.55 / 100))
  Release();
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

TEST_F(WidgetTest, WheelScrollbarAndCodeMoveAListAlike) {
  ScrollRect& list = BuildList("Elastic");
  EXPECT_THAT(Place("Bar/Thumb"), ElementsAre(100, 75, 10, 25));

  MoveTo(50, 50);
  InputQueue::Scroll({0, -2});
  RunFrames();
  // Two notches of 60 each. The bar's value counts from the bottom: 1 - 120 / 300 = 0.6.
  EXPECT_FLOAT_EQ(Scrolled(), 120);
  EXPECT_THAT(At<Scrollbar>("Bar").GetValue(), FloatNear(0.6f, 0.001f));

  ClickAt(105, 1);
  EXPECT_NEAR(Scrolled(), 300, 0.01f);
  list.SetVerticalNormalizedPosition(0.75f);
  EXPECT_NEAR(Scrolled(), 75, 0.01f);

  // Content shorter than the view has nowhere to scroll, so it returns to the top and the bar
  // hides.
  At("List/Content").SetSizeDelta({0, 60});
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 0, 0.5f);
  EXPECT_FALSE(At("Bar").GetGameObject().ActiveSelf());
}

TEST_F(WidgetTest, ADropdownOpensOverEverythingAndClosesOnAnyClick) {
  Build(R"("+Choice": {"rect": "bottom-left 0 30 100 20", "Image": {}, "+Caption": {"TextLabel": {}},
      "Dropdown": {"template": "Template", "captionText": "Caption", "itemText": "Words"},
      "+Template": {"active": false,
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 200]},
        "+Items": {"rect": "row-top 0 0 0 20", "+Item": {"rect": "row-top 0 0 0 20", "Toggle": {}, "+Words": {"TextLabel": {}}}}}},
    "+Later": {"rect": "fill 0 0 0 50", "Image": {}})");
  auto& dropdown = At<Dropdown>("Choice");
  dropdown.AddOptions(std::vector<std::string>{"Dawn", "Noon", "Dusk"});
  const auto heard = Record(dropdown.onValueChanged);

  Click("Choice");
  // Three items of 20 need 60, but there are 30 below the choice, so the list stands on its upper
  // edge at 50.
  EXPECT_THAT(Place("Choice/Dropdown List"), ElementsAre(0, 50, 100, 60)) << "opens upwards for lack of room";
  EXPECT_EQ(At<TextLabel>("Choice/Dropdown List/Items/Item 1/Words").GetText(), "Noon");
  Click("Choice/Dropdown List/Items/Item 2");
  EXPECT_EQ(dropdown.CaptionText()->GetText(), "Dusk");

  Click("Choice");
  Click("Choice/Dropdown List/Items/Item 2");
  EXPECT_FALSE(dropdown.IsExpanded());
  Click("Choice");
  ClickAt(300, 200);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(HitAt(300, 200), "Later");
  // Choosing Dusk a second time or clicking elsewhere closes the list, but changes no value.
  EXPECT_THAT(*heard, ElementsAre(2));
}

TEST_F(WidgetTest, AnInputFieldEditsByCharactersWhileItHasTheKeyboard) {
  Build(R"("+Field": {"rect": "bottom-left 0 0 42 20", "Image": {}, "+Label": {"TextLabel": {"fontSize": 10}},
    "+Hint": {"TextLabel": {}}, "InputField": {"textComponent": "Label", "placeholder": "Hint", "characterLimit": 6}})");
  auto& field = At<InputField>("Field");
  const auto ended = Record(field.onEndEdit);
  Type("unheard");

  Click("Field");
  Type("一二三");
  // Characters are 10 wide, so 12 is nearest to the gap after the first, and 四 goes in there.
  // Delete then takes 二, and the backspace at the end takes 三.
  ClickAt(12, 10);
  Type("四");
  Tap(KeyCode::Delete);
  Tap(KeyCode::End);
  Tap(KeyCode::Backspace);
  EXPECT_EQ(field.GetText(), "一四");
  EXPECT_FALSE(field.Placeholder()->Enabled());

  // Six characters are the limit, so 九 is dropped; the remaining 60 in width do not fit into 42.
  Type("五六七八九");
  EXPECT_EQ(Place("Field/Label/caret")[0], 40) << "a long text slides to keep the caret in view";
  ClickAt(300, 200);
  Click("Field");
  // Escape gives back the text from before the backspace, so both edits end with the same value.
  Tap(KeyCode::Backspace);
  Tap(KeyCode::Escape);
  EXPECT_THAT(*ended, ElementsAre("一四五六七八", "一四五六七八"));

  field.contentType = InputField::ContentType::DecimalNumber;
  // Setting a text filters it as well: the x, the inner minus and the second point go, and the six
  // characters left just meet the limit.
  field.SetText("-1x-2.5.0");
  EXPECT_EQ(field.GetText(), "-12.50");
}

}  // namespace
}  // namespace engine
