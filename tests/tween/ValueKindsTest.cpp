/*
 * Tests tweens of colours, alpha and audio settings, whose results are read back from the
 * renderer, light or audio source on the object. Each test adds the component it needs, starts a
 * tween and steps quarter-second frames until the value is halfway or finished. The cases also
 * cover how a call spreads to child objects, what is left alone when an argument is absent, and
 * how long a one-shot clip keeps its tween alive.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "tween/TweenTest.h"

namespace tween {
namespace {

using namespace TweenTexts;
using engine::Color;

class ValueKindsTest : public TweenTest {
 protected:
  // A new material per call gives each slot its own starting colour, so a tween that used one
  // start for all slots would be noticed.
  engine::Material& NewMaterial(Color color) {
    engine::Material& material =
        engine::Material::Create(engine::Shader::Find(engine::ShaderName::kAdditive));
    material.SetColor(color);
    return material;
  }
};

TEST_F(ValueKindsTest, EachMaterialGoesFromItsOwnColourToTheEndColour) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMaterials({NewMaterial({1, 0, 0, 1}), NewMaterial({0, 0, 1, 1})});
  TweenEngine::TweenColorTo(object, Color(0, 1, 0, 1), 1);
  // Three frames are progress 0, 0.25 and 0.5. Halfway from red to green is (0.5, 0.5, 0), and
  // from blue to green (0, 0.5, 0.5).
  Frames(3);
  const auto halfway = renderer.GetMaterials();
  ASSERT_EQ(halfway.size(), 2u);
  EXPECT_EQ(halfway[0]->GetColor(), Color(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(halfway[1]->GetColor(), Color(0, 0.5f, 0.5f, 1));
  Frames(3);
  for (const auto& material : renderer.GetMaterials()) EXPECT_EQ(material->GetColor(), Color(0, 1, 0, 1));
}

TEST_F(ValueKindsTest, AnAlphaOfZeroOverAColourKeepsTheChannelsAndClearsTheAlpha) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMaterial(NewMaterial({0, 0, 0, 1}));
  ArgumentTable table;
  table.Set(TextColor, Color(1, 0, 0, 1));
  // A separate alpha takes precedence over the one inside the colour. Zero is a real value here
  // and must not be taken for an absent argument.
  table.Set(TextAlpha, 0.0f);
  table.Set(TextDuration, 0.5f);
  TweenEngine::TweenColorTo(object, table);
  Frames(4);
  EXPECT_EQ(renderer.GetMaterial().GetColor(), Color(1, 0, 0, 0));
}

TEST_F(ValueKindsTest, ColourCallsReachTheChildrenWhoseTweensStayQuiet) {
  auto& light = object.AddComponent<engine::Light>();
  light.color = Color(1, 1, 1, 1);
  engine::GameObject& child = engine::GameObject::Create("Child", object.GetTransform());
  auto& childLight = child.AddComponent<engine::Light>();
  ArgumentTable table;
  table.Set(TextAlpha, 0.0f);
  table.Set(TextDuration, 0.5f);
  table.Set(TextOnComplete, std::string("Completed"));
  TweenEngine::TweenAlphaTo(object, table);
  // The call starts one tween on the object and one on its child right away, before a frame runs.
  EXPECT_EQ(TweenEngine::CountAll(), 2);
  Frames(4);
  EXPECT_EQ(light.color, Color(1, 1, 1, 0));
  EXPECT_EQ(childLight.color, Color(1, 1, 1, 0));
  // Two tweens finish but a single callback arrives, because the child's tween does not pass on
  // the parent's callback.
  EXPECT_EQ(recorder.Trace(), "complete");
}

TEST_F(ValueKindsTest, AColourFromSetsTheColourAtOnceAndTweensBack) {
  auto& light = object.AddComponent<engine::Light>();
  light.color = Color(0, 0, 1, 1);
  TweenEngine::TweenColorFrom(object, Color(1, 0, 0, 1), 0.5f);
  // The given colour is applied inside the call, and the colour the light had before becomes the
  // end of the tween.
  EXPECT_EQ(light.color, Color(1, 0, 0, 1));
  Frames(4);
  EXPECT_EQ(light.color, Color(0, 0, 1, 1));
}

TEST_F(ValueKindsTest, AudioTweensChangeOnlyWhatTheyAreGiven) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetPitch(1.5f);
  ArgumentTable table;
  table.Set(TextVolume, 0.0f);
  table.Set(TextDuration, 0.5f);
  // The table names a volume and no pitch, so the pitch of 1.5 has to come through unchanged.
  TweenEngine::TweenAudioTo(object, table);
  Frames(4);
  EXPECT_EQ(source.Volume(), 0);
  EXPECT_EQ(source.Pitch(), 1.5f);
}

TEST_F(ValueKindsTest, AudioWithoutASourceLogsAndRunsNothing) {
  ExpectedError error("audio source");
  TweenEngine::TweenAudioTo(object, 0, 1, 1);
  TweenEngine::TweenAudioFrom(object, 0, 1, 1);
  Frames(2);
  // Each of the two calls logs once, and neither leaves a tween behind.
  EXPECT_EQ(error.Count(), 2);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(ValueKindsTest, AOneShotPassLastsTheClipAtTheSourcesPitch) {
  engine::Score score;
  score.length = 3;
  auto& clip = engine::AudioClip::Create("Chime", score);
  ArgumentTable table;
  table.Set(TextAudioClip, base::Ref<engine::AudioClip>(clip));
  table.Set(TextPitch, 2.0f);
  TweenEngine::PlayClipOnce(object, table);
  Frames(1);
  const auto tween = object.GetComponent<TweenEngine>();
  ASSERT_TRUE(tween);
  // The clip's 3 seconds at pitch 2 take 1.5 seconds.
  EXPECT_EQ(tween->Duration(), 1.5f);
  // The test adds no audio source itself; playing the clip provides one, set not to play on awake.
  EXPECT_FALSE(object.GetComponent<engine::AudioSource>()->PlayOnAwake());
  // With the frame above this makes eight, or 1.75 seconds after progress 0, enough for the
  // 1.5-second pass to end.
  Frames(7);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

}  // namespace
}  // namespace tween
