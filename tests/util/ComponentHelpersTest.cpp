/*
 * Tests helpers that set up lights, layer masks, meshes, particles and audio sources. Each call's
 * effect is read back from the component or mask, including the results for unknown layer names
 * and a null clip.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/LayerMask.h"
#include "util/UtilTest.h"
#include "util/scene/ComponentHelpers.h"

namespace util {
namespace {

using ComponentHelpersTest = UtilTest;

TEST_F(ComponentHelpersTest, LightsLightTheirLayerAndTheRigHasThree) {
  // From (0, 2, 0) towards the origin the light must face straight down. The layer name sets both
  // the object's own layer and the mask of what it lights.
  const Light& light =
      LightUtil::CreateSpotLight({0, 2, 0}, {0, 0, 0}, 8, 45, Color::White(), "UI", LightShadows::Hard, 2);
  EXPECT_EQ(light.GetGameObject().Layer(), LayerMask::kUiLayer);
  EXPECT_EQ(light.cullingMask, LayerMask::Of(LayerMask::kUiLayer));
  EXPECT_EQ(light.type, LightType::Spot);
  EXPECT_THAT(light.GetTransform().Forward(), IsNear(0, -1, 0));
  {
    // An unknown layer is reported, and the light is still created, with an empty mask.
    const ExpectedError refused("no layer \"Nowhere\"");
    EXPECT_EQ(LightUtil::CreateLight(Color::White(), LightShadows::None, 1, "Nowhere").cullingMask, 0);
  }
  const auto rig = LightUtil::CreateDefaultRig("Default");
  EXPECT_EQ(rig[0]->type, LightType::Directional);
  EXPECT_EQ(rig[1]->type, LightType::Point);
  EXPECT_EQ(rig[1]->range, 3);
  EXPECT_EQ(rig[1]->intensity, 0.25f);
  EXPECT_THAT(rig[1]->GetTransform().Position(), IsNear(-2, -2, 0));
  EXPECT_EQ(rig[2]->shadows, LightShadows::Soft);
}

TEST_F(ComponentHelpersTest, LayerMasksFromAndToNames) {
  const std::vector<std::string> names = {"UI", "Nowhere"};
  // An unknown name counts as layer -1, and the shift uses the low five bits, so it lands on bit
  // 31. In the same way layer 33 below becomes bit 1, and bits 0 and 1 make 3.
  EXPECT_EQ(LayerMaskUtil::FromNames(names), (1 << 5) | static_cast<int>(1u << 31));
  const std::vector<int> layers = {0, 33};
  EXPECT_EQ(LayerMaskUtil::FromLayers(layers), 3);
  const std::vector<std::string> ui = {"UI"};
  EXPECT_EQ(LayerMaskUtil::RemoveNames(0b100001, ui), 1);
  EXPECT_EQ(LayerMaskUtil::AddNames(1, ui), 0b100001);
  EXPECT_EQ(LayerMaskUtil::Invert(0), -1);
  EXPECT_EQ(LayerMaskUtil::ToText(0b100001), "Default, UI");
  const std::vector<std::string> all = LayerMaskUtil::ToNames(-1);
  EXPECT_TRUE(std::ranges::find(all, "Ignore Raycast") != all.end());
}

TEST_F(ComponentHelpersTest, MeshesParticlesAndClips) {
  Mesh& mesh = CreateObject<Mesh>();
  mesh.vertices = {{1, 2, 3}};
  mesh.normals = {{0, 1, 0}};
  // The two scalings multiply: (1, 2, 3) becomes (2, 4, 6) and then (2, 2, -6).
  MeshUtil::Scale(mesh, 2);
  MeshUtil::Scale(mesh, Vector3(1, 0.5f, -1));
  EXPECT_THAT(mesh.vertices[0], IsNear(2, 2, -6));
  MeshUtil::FlipNormals(mesh);
  EXPECT_THAT(mesh.normals[0], IsNear(0, -1, 0));
  MeshUtil::FlipNormals(mesh);
  EXPECT_THAT(mesh.normals[0], IsNear(0, 1, 0));

  ParticleSystem& particles = Spawn<ParticleSystem>();
  ParticleUtil::SetEmission(particles, false);
  EXPECT_FALSE(particles.emissionEnabled);
  // Two seconds pass with emission off, so the small time after Restart shows that the clock went
  // back and not that it had barely started.
  RunSeconds(2);
  ParticleUtil::Restart(particles);
  EXPECT_TRUE(particles.emissionEnabled);
  EXPECT_FALSE(particles.IsPaused());
  EXPECT_TRUE(particles.IsEmitting());
  EXPECT_LT(particles.CurrentTime(), 0.1f);

  AudioSource& source = Spawn<AudioSource>();
  source.SetVolume(0.3f);
  // With no clip the call must leave the source alone: neither the loop flag nor the volume of 1
  // may be taken over.
  AudioUtil::PlayClip(source, nullptr, true, 1);
  EXPECT_FALSE(source.Clip());
  EXPECT_EQ(source.Volume(), 0.3f);
  EXPECT_FALSE(source.Loop());
  Score score;
  score.length = 2;
  AudioUtil::PlayClip(source, AudioClip::Create("Chime", score), true, 0.8f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.Loop());
  EXPECT_EQ(source.Volume(), 0.8f);
}

}  // namespace
}  // namespace util
