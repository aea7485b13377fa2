#include "ui/framework/ViewRegistry.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Image.h"
#include "support/ContentTest.h"
#include "views/ViewSamplePrefabView.h"

namespace game {
namespace {

class Views : public ContentTest {
 protected:
  GameObject& sample = Instantiate(LoadAsset<GameObject>("ViewSample"));
};

TEST_F(Views, FindEveryObjectOnceEvenBeforeTheyWake) {
  sample.SetActive(false);
  auto& view = sample.AddComponent<ViewSamplePrefabView>();
  EXPECT_EQ(view.Hidden()->GetGameObject()->Path(), "ViewSample(Clone)/Hidden");
  EXPECT_EQ(view.GetNode("twin")->GetTransform()->Parent()->Name(), "Marker");
  EXPECT_EQ(view.GetNode("ViewSample"), view.RootNode());
  EXPECT_FALSE(view.Marker()->GetRectTransform());

  GameObject::Create("Late", sample.GetTransform());
  sample.SetActive(true);
  EXPECT_FALSE(view.GetNode("Late"));
}

TEST_F(Views, ANodeFollowsItsComponentsAndOutlivesItsObject) {
  const Ref<ViewNode> node = sample.AddComponent<ViewSamplePrefabView>().Picture();
  DestroyImmediate(node->GetImage());
  EXPECT_FALSE(node->GetImage());
  const Image& replacement = node->GetGameObject()->AddComponent<Image>();
  EXPECT_EQ(node->GetImage(), replacement);

  DestroyImmediate(node->GetGameObject());
  EXPECT_FALSE(node->GetGameObject() || node->GetImage());
}

TEST_F(Views, ACopyOfALiveObjectHasAViewOfItsOwn) {
  const auto& copy = Instantiate(sample.AddComponent<ViewSamplePrefabView>());
  EXPECT_EQ(copy.RootNode()->GetGameObject(), copy.GetGameObject());
}

TEST_F(Views, ALabelNamedAfterNoTextIdIsReported) {
  GameObject::Create("Text_title", sample.GetTransform());
  const ExpectedError error("Text_title does not end in a text id");
  sample.AddComponent<ViewSamplePrefabView>();
}

}  // namespace
}  // namespace game
