/*
 * Clicks a demo button through the input queue and checks its event and the texture it shows. The
 * fixture places a tagged main camera in front of the button and works out the screen point to
 * click, so a click takes the whole way from mouse position to collider. Frames have to run after
 * input is queued before its effect can be checked.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoButtons.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class DemoButtons : public WorldTest {
 protected:
  DemoButtons() {
    RegisterMobileTypes();
    engine::Camera& camera = Spawn<engine::Camera>("Camera");
    camera.GetGameObject().SetTag(std::string(engine::Camera::kMainTag));
    camera.GetTransform().SetPosition({0, 0, -10});
    engine::GameObject& object = engine::GameObject::Create("Button");
    // The object stays inactive until both textures are set, so the button never runs without
    // them.
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>();
    object.AddComponent<engine::SpriteRenderer>();
    button = object.AddComponent<DemoButton>();
    button->normalTexture = engine::Texture2D::Create(engine::Bitmap(2, 2));
    button->pressedTexture = engine::Texture2D::Create(engine::Bitmap(2, 2));
    object.SetActive(true);
    button->Clicked += base::ValuesOnly([this] { ++clicks; });
    // The button was given no position, so it stands at the world origin, and the origin's screen
    // point lies on it.
    onButton = engine::Vector2(camera.WorldToScreenPoint({0, 0, 0}));
    RunFrames();
  }

  void Click() {
    engine::InputQueue::MoveMouse(onButton);
    engine::InputQueue::Press(engine::KeyCode::Mouse0);
    RunFrames();
    // The release is only queued here; it is handled in the frames that the test runs next.
    engine::InputQueue::Release(engine::KeyCode::Mouse0);
  }

  bool ShowsPressed() const {
    return button->GetComponent<engine::Renderer>()->SharedMaterial().MainTexture() == button->pressedTexture;
  }

  base::Ref<DemoButton> button;
  engine::Vector2 onButton;
  int clicks = 0;
};

TEST_F(DemoButtons, ASecondClickKeepsThePressedLookForItsOwnTime) {
  Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ShowsPressed());
  RunSeconds(0.06f);
  Click();
  EXPECT_EQ(clicks, 2);
  // 0.12 s after the first click, but less than 0.1 s after the second.
  RunSeconds(0.05f);
  EXPECT_TRUE(ShowsPressed());
  // Now 0.15 s have passed since the second click, more than the 0.1 s for which the pressed look
  // lasts.
  RunSeconds(0.1f);
  EXPECT_FALSE(ShowsPressed());
}

TEST_F(DemoButtons, ASwitchedOnButtonRaisesNothing) {
  button->SwitchOn();
  EXPECT_TRUE(button->switchedOn);
  Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ShowsPressed());
}

TEST_F(DemoButtons, AColliderInFrontTakesTheClick) {
  engine::GameObject& cover = engine::GameObject::Create("Cover");
  cover.AddComponent<engine::BoxCollider>();
  // The camera is at z -10 and the button at 0, so a cover at -2 is 8 units away against the
  // button's 10.
  cover.GetTransform().SetPosition({0, 0, -2});
  RunFrames();
  Click();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace mobile
