/*
 * Checks the small widgets of the demo: tints and visibility that follow a toggle, a panel of
 * texts with a picture, and a list row. Each test builds its widget from plain objects and runs
 * frames so that it can start. Later changes are checked straight after the call that makes them,
 * without another frame, so the widgets must react within that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoWidgets.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class DemoWidgets : public WorldTest {
 protected:
  // The mobile types are registered before a test adds a component of one of them.
  DemoWidgets() { RegisterMobileTypes(); }

  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.GetTransform());
  }
};

TEST_F(DemoWidgets, TintsFollowTheToggleFromTheStart) {
  engine::GameObject& switchObject = engine::GameObject::Create("Switch");
  engine::Toggle& switchToggle = switchObject.AddComponent<engine::Toggle>();
  // The toggle is turned on silently and before the tint component exists, so no change event can
  // tell the component; it has to read the state when it starts.
  switchToggle.SetIsOnWithoutNotify(true);
  engine::Image& switchFace = Child(switchObject, "Face").AddComponent<engine::Image>();
  // The component is given neither toggle nor face. It finds them from the object it sits on, and
  // the face is already a child by now.
  switchObject.AddComponent<ToggleColorSwitch>();

  engine::GameObject& tintObject = engine::GameObject::Create("Tint");
  engine::Toggle& tintToggle = tintObject.AddComponent<engine::Toggle>();
  engine::Image& tintFace = Child(tintObject, "Face").AddComponent<engine::Image>();
  tintObject.AddComponent<ToggleTint>();
  RunFrames();

  // On before any input: the on colour, which starts as transparent black.
  EXPECT_EQ(switchFace.GetColor(), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(tintFace.GetColor(), engine::Color(1, 1, 1, 1));
  // Turning the two toggles opposite ways swaps the colours: the first face goes from transparent
  // black to white, the second from white to transparent black.
  switchToggle.SetIsOn(false);
  tintToggle.SetIsOn(true);
  EXPECT_EQ(switchFace.GetColor(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(tintFace.GetColor(), engine::Color(0, 0, 0, 0));
}

TEST_F(DemoWidgets, TogglesShowAndHideTheirTargets) {
  engine::GameObject& object = engine::GameObject::Create("Toggle");
  engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
  ToggleVisibility& visibility = object.AddComponent<ToggleVisibility>();
  engine::GameObject& shown = engine::GameObject::Create("Shown");
  visibility.target = shown.GetTransform();
  RunFrames();
  // On comes first, so that off is a real change whatever state the toggle began in.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_FALSE(shown.ActiveSelf());
  toggle.SetIsOn(true);
  EXPECT_TRUE(shown.ActiveSelf());
  // This hides the object that carries the toggle, not the target, which was shown just before.
  visibility.HideSelf();
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(DemoWidgets, BothPanelsClearAllFourTextsAndHideThePicture) {
  engine::GameObject& object = engine::GameObject::Create("Panel");
  TextPanelB& panel = object.AddComponent<TextPanelB>();
  panel.text1 = Child(object, "1").AddComponent<engine::TextMesh>();
  panel.text2 = Child(object, "2").AddComponent<engine::TextMesh>();
  panel.text3 = Child(object, "3").AddComponent<engine::TextMesh>();
  panel.text4 = Child(object, "4").AddComponent<engine::TextMesh>();
  engine::GameObject& picture = Child(object, "Picture");
  engine::SpriteRenderer& renderer = picture.AddComponent<engine::SpriteRenderer>();
  panel.pictureObject = picture;
  for (const auto* text : {&panel.text1, &panel.text2, &panel.text3, &panel.text4}) (*text)->SetText("old");
  RunFrames();
  panel.Clear();
  // The panel under test is a TextPanelB, but the cleared text it writes is the constant of
  // TextPanelA.
  for (const auto* text : {&panel.text1, &panel.text2, &panel.text3, &panel.text4}) {
    EXPECT_EQ((*text)->GetText(), TextPanelA::kClearedText);
  }
  // The picture is hidden by disabling its renderer.
  EXPECT_FALSE(renderer.Enabled());
}

TEST_F(DemoWidgets, AListRowKeepsItsFirstPicture) {
  engine::GameObject& object = engine::GameObject::Create("Row");
  ListItemView& row = object.AddComponent<ListItemView>();
  row.titleLabel = Child(object, "Title").AddComponent<engine::Text>();
  row.detailLabel = Child(object, "Detail").AddComponent<engine::Text>();
  row.firstToggle = Child(object, "First").AddComponent<engine::Toggle>();
  row.secondToggle = Child(object, "Second").AddComponent<engine::Toggle>();
  row.image = Child(object, "Image").AddComponent<engine::Image>();
  RunFrames();
  // Before the first Set the row already shows its default text, written while the frames ran.
  EXPECT_EQ(row.titleLabel->GetText(), ListItemView::kDefaultText);

  engine::Texture2D& first = engine::Texture2D::Create(engine::Bitmap(4, 2));
  engine::Texture2D& second = engine::Texture2D::Create(engine::Bitmap(8, 8));
  row.Set("Ann", "ready", true, false, first);
  // The second call replaces the texts and both toggles, but the image keeps the sprite made from
  // the first texture, 4 by 2 instead of 8 by 8.
  row.Set("Bo", "away", false, true, second);
  EXPECT_EQ(row.titleLabel->GetText(), "Bo");
  EXPECT_FALSE(row.firstToggle->IsOn());
  EXPECT_TRUE(row.secondToggle->IsOn());
  ASSERT_TRUE(row.image->GetSprite());
  EXPECT_EQ(row.image->GetSprite()->GetRect().width, 4);
  EXPECT_EQ(row.image->GetSprite()->GetRect().height, 2);
}

}  // namespace
}  // namespace mobile
