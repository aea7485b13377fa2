/*
 * Checks components that change materials at run time while the assets they came from stay as they
 * were. The instancer tests follow the source-to-copy table and the skeleton's override table,
 * which have to agree as materials are added and cleaned up. The scroller tests read texture
 * offsets after a set amount of simulated time. Frames have to run before the copies are looked
 * at, because the components do their work as the world advances.
 */
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "util/UtilTest.h"
#include "util/components/MaterialInstancer.h"
#include "util/components/UvScroller.h"

namespace util {
namespace {

class MaterialEffectsTest : public UtilTest {
 protected:
  // Falls back to a shader without declared properties, for tests in which only the material's
  // name or offset matters.
  static Ref<Material> Named(std::string name, Ref<Shader> shader = nullptr) {
    Material& material = Material::Create(shader ? shader : Ref<Shader>(Shader::Create("Plain")));
    material.SetName(std::move(name));
    return material;
  }

  template <class Instancer>
  Instancer& OnSkeleton(SkeletonAnimation& skeleton) {
    return skeleton.GetGameObject().AddComponent<Instancer>();
  }

  static std::vector<std::string> CloneNames(const MaterialInstancer& instancer) {
    std::vector<std::string> names;
    for (const auto& [source, clone] : instancer.Clones()) names.push_back(clone->Name());
    return names;
  }
};

TEST_F(MaterialEffectsTest, ASkeletonDrawsWithCopiesMadeOnceEachAndGoneOnCleanUp) {
  SkeletonAnimation& skeleton = Spawn<SkeletonAnimation>("Figure");
  const Ref<Material> body = Named("Body");
  // This name already ends in the clone suffix, so the instancer takes the material for a copy and
  // makes no copy of it.
  const Ref<Material> copied = Named(std::string("Cape") + MaterialInstancer::kCloneSuffix);
  skeleton.SetMaterials({body, copied});
  MaterialInstancer& instancer = OnSkeleton<MaterialInstancer>(skeleton);
  RunFrames(2);
  EXPECT_TRUE(instancer.IsInstanced());
  EXPECT_THAT(CloneNames(instancer), ElementsAre("Body (Instance)"));
  // Kept so that the later checks can tell a reused copy from a fresh one of the same name.
  const Ref<Material> bodyClone = instancer.Clones().Get(body);
  EXPECT_TRUE(*skeleton.CustomMaterialOverride().Find(body) == bodyClone);

  const Ref<Material> glow = Named("Glow");
  // The longer list adds one new source. Body keeps its earlier copy, and Glow alone gets a new
  // one.
  skeleton.SetMaterials({body, copied, glow});
  RunFrames(1);
  EXPECT_THAT(CloneNames(instancer), ElementsAre("Body (Instance)", "Glow (Instance)"));
  EXPECT_TRUE(instancer.Clones().Get(body) == bodyClone);
  EXPECT_EQ(skeleton.CustomMaterialOverride().Count(), 2);

  instancer.Cleanup();
  // The second call finds nothing left to release and has to be harmless.
  instancer.Cleanup();
  // A Ref to a destroyed object tests false. The copy is gone, while the source body, checked
  // below, lives on.
  EXPECT_FALSE(bodyClone);
  EXPECT_EQ(instancer.Clones().Count(), 0);
  EXPECT_EQ(skeleton.CustomMaterialOverride().Count(), 0);
  EXPECT_TRUE(body);
}

TEST_F(MaterialEffectsTest, ATintedCopyPresetsOnlyTheSettingsItsShaderHas) {
  SkeletonAnimation& skeleton = Spawn<SkeletonAnimation>("Figure");
  // The shader declares the amount, with default 0, but not the mode. The copy must therefore get
  // the amount 1 and must not gain a mode property, and the source must still read 0.
  const Ref<Shader> tinted = Shader::Create("Tinted", {.floats = {{"_TintAmount", 0}}});
  const Ref<Material> skin = Named("Skin", tinted);
  skeleton.SetMaterials({skin});
  TintedMaterialInstancer& instancer = OnSkeleton<TintedMaterialInstancer>(skeleton);
  RunFrames(1);
  const Ref<Material> clone = instancer.Clones().Get(skin);
  EXPECT_TRUE(clone->GetShader() == tinted);
  EXPECT_EQ(clone->GetFloat("_TintAmount"), 1);
  EXPECT_FALSE(clone->HasProperty("_TintMode"));
  EXPECT_EQ(skin->GetFloat("_TintAmount"), 0);
}

TEST_F(MaterialEffectsTest, AScrollMovesWithTimeAndWrapsAboveOneAndBelowZeroButKeepsOneItself) {
  SkeletonAnimation& skeleton = Spawn<SkeletonAnimation>("Water");
  skeleton.SetMaterials({Named("Water")});
  UvScroller& scroller = skeleton.GetGameObject().AddComponent<UvScroller>();
  scroller.speedX = 0.3f;
  RunFrames(1);
  Material& water = *scroller.GetScrolledMaterial();
  // The first frame may already have moved the texture. Starting again from zero makes the next
  // second measure 0.3 * 1 = 0.3.
  water.SetMainTextureOffset({});
  RunSeconds(1);
  EXPECT_NEAR(water.MainTextureOffset().x, 0.3f, 1e-4f);

  // With no speed, a frame does nothing but wrap the offset: 1.2 becomes 0.2 and -0.25 becomes
  // 0.75, while exactly 1 is left alone.
  scroller.speedX = 0;
  for (const auto& [reached, written] : {std::pair{1.2f, 0.2f}, {1.f, 1.f}, {-0.25f, 0.75f}}) {
    water.SetMainTextureOffset({reached, 0});
    RunFrames(1);
    EXPECT_NEAR(water.MainTextureOffset().x, written, 1e-6f) << reached;
  }
}

TEST_F(MaterialEffectsTest, AStepScrollJumpsAcrossTheEdgeAndResetsToItsStart) {
  SkeletonAnimation& skeleton = Spawn<SkeletonAnimation>("Belt");
  const Ref<Material> belt = Named("Belt");
  belt->SetMainTextureOffset({0.25f, 0});
  skeleton.SetMaterials({belt});
  GameObject& holder = GameObject::Create("Stepper");
  // The holder stays inactive until the target is set, so the stepper does not start without a
  // renderer.
  holder.SetActive(false);
  UvStepScroller& stepper = holder.AddComponent<UvStepScroller>();
  stepper.ResetOffset();  // before the start: nothing to reset
  stepper.targetRenderer = skeleton;
  holder.SetActive(true);
  RunSeconds(0.55f);
  const Ref<Material> scrolled = stepper.GetScrolledMaterial();
  EXPECT_NEAR(scrolled->MainTextureOffset().x, 0.75f, 1e-6f);
  RunSeconds(0.5f);
  EXPECT_EQ(scrolled->MainTextureOffset().x, 0);  // 1.25 jumps to 0, not to 0.25
  stepper.ResetOffset();
  // The start is the offset the material came with, 0.25, and not zero.
  EXPECT_EQ(scrolled->MainTextureOffset().x, 0.25f);
  EXPECT_EQ(belt->MainTextureOffset().x, 0.25f);
}

}  // namespace
}  // namespace util
