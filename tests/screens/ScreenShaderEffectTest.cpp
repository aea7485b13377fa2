/*
 * Puts the screen effect on the hub's camera and checks what it leaves in the picture, in its
 * material and in its clock. The fixture tags that camera as the main one, so the tests reach it
 * through Camera::Main(). One test runs without the shader and compares screenshots. The other
 * creates the shader first, then calls OnRenderImage by hand between two small textures and reads
 * the values back from the material.
 */
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "screens/HubFixture.h"
#include "ui/widgets/ScreenShaderEffect.h"

namespace game {
namespace {

/// The hub's scene camera, which draws under the screens, serves as the main camera.
class ScreenShaderEffectTest : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    Camera::All().front()->GetGameObject().SetTag(std::string(Camera::kMainTag));
  }
};

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  // The sizes go first because std::equal is given no end for the second range and would read past
  // a shorter picture.
  return a.width == b.width && a.height == b.height &&
         std::equal(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), [](Color32 x, Color32 y) {
           return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
         });
}

TEST_F(ScreenShaderEffectTest, WithoutItsShaderThePictureIsAPlainCopy) {
  Camera& camera = *Camera::Main();
  ScreenShaderEffect& effect = camera.GetGameObject().AddComponent<ScreenShaderEffect>();
  RunFrames(2);
  ASSERT_FALSE(effect.effectShader);
  effect.SetEnabled(false);
  const Bitmap without = TakeScreenshot();
  effect.SetEnabled(true);
  const Bitmap with = TakeScreenshot();
  EXPECT_TRUE(SamePixels(without, with));
  EXPECT_FALSE(effect.effectMaterial);
  // The clock still holds its starting value after the frames above, so without the shader it does
  // not advance.
  EXPECT_FLOAT_EQ(effect.clock, 1);
}

TEST_F(ScreenShaderEffectTest, TheClockIsASawToothOfAHundredSeconds) {
  Shader::Create(ScreenShaderEffect::kShaderName);
  Camera& camera = *Camera::Main();
  ScreenShaderEffect& effect = camera.GetGameObject().AddComponent<ScreenShaderEffect>();
  RunFrames(1);
  ASSERT_TRUE(effect.effectShader);
  RenderTexture& source = RenderTexture::Create(64, 32);
  RenderTexture& destination = RenderTexture::Create(64, 32);
  auto render = [&] {
    RunFrames(1);
    effect.OnRenderImage(source, destination);
    return effect.effectMaterial->GetFloat(ScreenShaderEffect::kClockProperty);
  };

  const float first = render();
  EXPECT_FLOAT_EQ(first, 1 + Time::DeltaTime());
  const Ref<Material> material = effect.effectMaterial;
  EXPECT_EQ(material->hideFlags, HideFlags::HideAndDontSave);
  EXPECT_FLOAT_EQ(material->GetFloat("_Value1"), 15);
  EXPECT_FLOAT_EQ(material->GetFloat("_Value3"), 0);
  EXPECT_EQ(material->GetColor(ScreenShaderEffect::kSizeProperty), Color(64, 32, 0, 0));

  // With a step of 0.02 s the clock goes from 99.98 to 100, which still stands; the next step
  // would give 100.02 and yields 0 instead, and the one after reads 0.02.
  effect.clock = 100 - Time::DeltaTime();
  EXPECT_NEAR(render(), 100, 1e-4);
  const float past = render();
  EXPECT_FLOAT_EQ(past, 0) << "just past 100 the clock starts over";
  EXPECT_FLOAT_EQ(render(), Time::DeltaTime());
  EXPECT_EQ(effect.effectMaterial, material) << "one material for the component's life";

  effect.SetEnabled(false);
  RunFrames(1);
  // Disabling destroys the material, and the held Ref shows it by turning false.
  EXPECT_FALSE(material);
  effect.SetEnabled(true);
  render();
  EXPECT_TRUE(effect.effectMaterial);
}

}  // namespace
}  // namespace game
