/*
 * Checks the single screen fade object, the screen fades that tween its alpha and need it to exist
 * beforehand, and the helpers that step a value towards a target by the frame's time.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tween/Fade.h"
#include "tween/TweenTest.h"

namespace tween {
namespace {

class FadeTest : public TweenTest {};

TEST_F(FadeTest, ThereIsOneFadeObjectAtTheFadeDepthUntilItIsDestroyed) {
  const auto fade = Fade::CreateFadeDefault2();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->GetTransform().Position(), engine::Vector3(0.5f, 0.5f, 999999));
  // While one fade object exists a second request gives nothing and leaves its depth alone: z
  // stays 999999, not 3.
  EXPECT_FALSE(Fade::CreateFade(nullptr, 3));
  EXPECT_EQ(fade->GetTransform().Position().z, 999999);
  Fade::SetFadeDepth(5);
  EXPECT_EQ(fade->GetTransform().Position().z, 5);
  Fade::DestroyFade();
  // A frame lets the destruction take effect before the next creation.
  Frames(1);
  const auto again = Fade::CreateFade(nullptr, 3);
  ASSERT_TRUE(again);
  EXPECT_NE(again, fade);
}

TEST_F(FadeTest, AScreenFadeTweensTheFadeObjectsAlpha) {
  Fade::CreateFadeDefault2();
  TweenEngine::TweenScreenFadeTo(1, 0.5f);
  Frames(4);
  const auto renderer = Fade::FadeObject()->GetComponent<engine::Renderer>();
  EXPECT_EQ(renderer->GetMaterial().GetColor(), engine::Color(1, 1, 1, 1));
}

TEST_F(FadeTest, AScreenFadeWithoutTheFadeObjectLogsAndDoesNothing) {
  ExpectedError error("fade object");
  TweenEngine::TweenScreenFadeTo(1, 1);
  TweenEngine::TweenScreenFadeFrom(1, 1);
  EXPECT_EQ(error.Count(), 2);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(FadeTest, ApproachingStepsBySpeedTimesTheFrameWithoutClamping) {
  world->RunFrame(0.1f);
  EXPECT_NEAR(Fade::ApproachFloat(0, 10, 2), 2, 1e-5);
  world->RunFrame(0.25f);
  // 0 + (10 - 0) * 8 * 0.25 = 20, past the target of 10, since the step is not limited.
  EXPECT_NEAR(Fade::ApproachFloat(0, 10, 8), 20, 1e-5);
  const engine::Vector3 step = Fade::ApproachVector3({0, 0, 0}, {1, 2, 3}, 2);
  EXPECT_NEAR(step.x, 0.5f, 1e-6);
  EXPECT_NEAR(step.z, 1.5f, 1e-6);
}

}  // namespace
}  // namespace tween
