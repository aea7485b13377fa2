/*
 * Tests how a view finds the objects below it by name and hands them out as nodes, and what it
 * does with names that carry a text id or a star number. The search takes place when the component
 * is added, so the tests build the object tree first. Views works on a sample prefab, while
 * ViewsInGame builds small trees of its own and gives the view a second to finish before checking.
 */
#include "ui/framework/ViewRegistry.h"

#include "core/AssetPath.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "views/ViewSamplePrefabView.h"

namespace game {
namespace {

class Views : public ContentTest {
 protected:
  // The test framework constructs the fixture anew for each test, so each one gets a fresh clone
  // and may destroy parts of it.
  GameObject& sample = Instantiate(LoadAsset<GameObject>("ViewSample"));
};

TEST_F(Views, FindEveryObjectOnceEvenBeforeTheyWake) {
  // While the object is inactive, adding the component doesn't wake it, so the nodes below must be
  // found without the wake-up call.
  sample.SetActive(false);
  auto& view = sample.AddComponent<ViewSamplePrefabView>();
  EXPECT_EQ(view.Hidden()->GetGameObject()->Path(), "ViewSample(Clone)/Hidden");
  EXPECT_EQ(view.GetNode("twin")->GetTransform()->Parent()->Name(), "Marker");
  EXPECT_EQ(view.GetNode("ViewSample"), view.RootNode());
  EXPECT_FALSE(view.Marker()->GetRectTransform());

  // Added after the search but before waking: waking must not search again.
  GameObject::Create("Late", sample.GetTransform());
  sample.SetActive(true);
  EXPECT_FALSE(view.GetNode("Late"));
}

TEST_F(Views, ANodeFollowsItsComponentsAndOutlivesItsObject) {
  const Ref<ViewNode> node = sample.AddComponent<ViewSamplePrefabView>().Picture();
  // The node must look its component up again after a change. A stored reference would miss the
  // replacement added below.
  DestroyImmediate(node->GetImage());
  EXPECT_FALSE(node->GetImage());
  const Image& replacement = node->GetGameObject()->AddComponent<Image>();
  EXPECT_EQ(node->GetImage(), replacement);

  // The test's own reference keeps the node alive, and its getters must then return empty
  // references.
  DestroyImmediate(node->GetGameObject());
  EXPECT_FALSE(node->GetGameObject() || node->GetImage());
}

TEST_F(Views, ACopyOfALiveObjectHasAViewOfItsOwn) {
  // The source already has its nodes when it is copied. The copy must find its own and not point
  // back into the source.
  const auto& copy = Instantiate(sample.AddComponent<ViewSamplePrefabView>());
  EXPECT_EQ(copy.RootNode()->GetGameObject(), copy.GetGameObject());
}

TEST_F(Views, ALabelNamedAfterNoTextIdIsReported) {
  GameObject::Create("Text_title", sample.GetTransform());
  const ExpectedError error("Text_title does not end in a text id");
  sample.AddComponent<ViewSamplePrefabView>();
}

using ViewsInGame = GameTest;

TEST_F(ViewsInGame, NamesBringTextsAndInputFieldsGetTheLanguagesFont) {
  GameObject& root = GameObject::Create("Root");
  const TextLabel& label = Spawn<TextLabel>("Text_80410029", root.GetTransform());
  GameObject& field = Instantiate(LoadAsset<GameObject>("InputField"));
  field.GetTransform().SetParent(root.GetTransform());
  // The font starts as the Korean one, so the English font at the end proves a replacement.
  field.GetComponent<InputField>()->SetFont(LoadAsset<Font>("Font_langKorean"));

  root.AddComponent<ViewRegistry>();
  RunSeconds(1);
  EXPECT_EQ(label.GetText(), "First clear");
  EXPECT_EQ(field.GetComponent<InputField>()->GetFont()->Name(), "Font_langEnglish");
}

TEST_F(ViewsInGame, EightStarsAreSixOfWhichTwoAreUpgraded) {
  GameObject& root = GameObject::Create("Root");
  for (int number = 1; number <= 6; ++number)
    Spawn<Image>("Star" + std::to_string(number), root.GetTransform());
  ViewRegistry& view = root.AddComponent<ViewRegistry>();
  // Six images can't show eight stars, so the surplus of 8 - 6 = 2 upgrades the first two: Star2
  // is upgraded and Star3 stays plain.
  view.ShowIconRow(8);
  RunSeconds(1);
  EXPECT_EQ(view.GetNode("Star2")->GetImage()->GetSprite()->Name(), AssetPath::StarSpriteUpgraded);
  EXPECT_EQ(view.GetNode("Star3")->GetImage()->GetSprite()->Name(), AssetPath::StarSprite);
  view.ShowIconRow(2);
  EXPECT_EQ(root.GetComponentsInChildren<Image>().size(), 2u);
}

}  // namespace
}  // namespace game
