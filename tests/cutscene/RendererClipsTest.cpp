/*
 * Checks the clips that change a sprite renderer: texture scroll, material and texture swaps,
 * sprite frames, sprite state and sorting. Each test sets the renderer's starting look, seeks into
 * and past the clips in both directions, and reads the renderer after the seeks. The starting look
 * has to be set before the first seek into a clip, since that is what a rewind is expected to give
 * back.
 */
#include "CutsceneTest.h"
#include "cutscene/clips/RendererClips.h"
#include "engine/render/Bitmap.h"

namespace cutscene {
namespace {

class RendererClipsTest : public CutsceneTest {
 protected:
  static Sprite& MakeSprite(std::string name) {
    Sprite& sprite = Sprite::Create(Texture2D::Create(Bitmap(2, 2)), {0, 0, 2, 2});
    sprite.SetName(std::move(name));
    return sprite;
  }

  // Goes through `hero` at each call and dereferences the result at once, so the scene must be
  // built first and its hero must have a SpriteRenderer.
  SpriteRenderer& Renderer() const { return *hero->GetComponent<SpriteRenderer>(); }
};

TEST_F(RendererClipsTest, AScrollEasesToItsSpeedTimesItsLengthAndARewindTakesItBack) {
  CutscenePlayer& player = MakeWithClips(R"("MaterialOffsetScrollClip": { "startTime": 1, "length": 2 })");
  Renderer().SharedMaterial().SetMainTextureOffset({0.25f, 0});
  // Halfway through the clip the easing is at one half, so 0.5 of the full distance of 2 is added
  // to the starting 0.25, giving 1.25.
  player.Seek(2);
  EXPECT_EQ(Renderer().SharedMaterial().MainTextureOffset(), Vector2(1.25f, 0));
  player.Seek(2.5f);
  // QuadInOut at three quarters is 0.875.
  EXPECT_EQ(Renderer().SharedMaterial().MainTextureOffset(), Vector2(0.25f + 2 * 0.875f, 0));
  player.Seek(4);
  EXPECT_EQ(Renderer().SharedMaterial().MainTextureOffset(), Vector2(2.25f, 0));
  // Before the start the offset is the 0.25 set above and not 0, so the clip has to remember what
  // it found.
  player.Seek(0.5f);
  EXPECT_EQ(Renderer().SharedMaterial().MainTextureOffset(), Vector2(0.25f, 0));
  EXPECT_FALSE(MakeWithClips(R"("MaterialOffsetScrollClip": { "propertyName": "bumps" })")
                   .GetComponentInChildren<MaterialOffsetScrollClip>(true)
                   ->IsValid());
}

TEST_F(RendererClipsTest, ASwapWithALengthIsTemporaryAndWithoutOneStays) {
  Material& gold = Material::Create(Shader::Find(ShaderName::kDefault));
  for (const float length : {0.f, 3.f}) {
    CutscenePlayer& player =
        MakeWithClips(fmt::format(R"("MaterialSwapClip": {{ "startTime": 1, "length": {} }})", length));
    player.GetComponentInChildren<MaterialSwapClip>(true)->material = gold;
    const Ref<Material> original = &Renderer().SharedMaterial();
    const Ref<Material> swapped = gold;
    // With a length of 3 the clip ends at 4, so 6 lies past it and 3 goes back in over the end.
    // With length 0 the swap holds from 1 onwards, and only going back before 1 undoes it.
    for (const auto& [time, wanted] : {std::pair(2.f, swapped),
                                       {6.f, length > 0 ? original : swapped},
                                       {3.f, swapped},
                                       {0.5f, original}}) {
      player.Seek(time);
      EXPECT_EQ(Ref<Material>(&Renderer().SharedMaterial()), wanted) << length << " at " << time;
    }
  }
}

TEST_F(RendererClipsTest, ATextureSwapWorksOnTheRenderersOwnCopy) {
  Texture2D& stripes = Texture2D::Create(Bitmap(2, 2));
  CutscenePlayer& player = MakeWithClips(R"("MaterialTextureSwapClip": { "startTime": 1, "length": 3 })");
  player.GetComponentInChildren<MaterialTextureSwapClip>(true)->texture = stripes;
  for (const auto& [time, shown] : {std::pair(2.f, true), {6.f, false}, {3.f, true}, {0.5f, false}}) {
    player.Seek(time);
    EXPECT_EQ(Renderer().SharedMaterial().MainTexture() == Ref<Texture>(stripes), shown) << time;
  }
  // The default material must stay without a texture: writing to it instead of to a copy would
  // change whatever else is drawn with it.
  EXPECT_FALSE(Material::Default().MainTexture());
}

TEST_F(RendererClipsTest, FramesRunByTheClockAndTheLastIsHeldOrGivenBack) {
  for (const bool restore : {false, true}) {
    CutscenePlayer& player = MakeWithClips(fmt::format(
        R"("SpriteFramesClip": {{ "startTime": 1, "length": 3, "restoreOnExit": {} }})", restore));
    SpriteFramesClip& clip = *player.GetComponentInChildren<SpriteFramesClip>(true);
    EXPECT_EQ(clip.Info(), "Add the frames to show");
    Sprite& before = MakeSprite("Still");
    Renderer().SetSprite(before);
    clip.frames = {&MakeSprite("A"), &MakeSprite("B"), &MakeSprite("C")};
    // Three frames over 3 seconds get one second each, so 1.5, 2.5 and 3.9 fall in A, B and C.
    // Time 4 is the end, where the clip either gives "Still" back or leaves C showing.
    for (const auto& [time, name] : {std::pair(1.5f, "A"),
                                     {2.5f, "B"},
                                     {3.9f, "C"},
                                     {4.f, restore ? "Still" : "C"},
                                     {5.f, restore ? "Still" : "C"}}) {
      player.Seek(time);
      EXPECT_EQ(Renderer().GetSprite()->Name(), name) << time << " " << restore;
    }
    // Going back before the start restores the first sprite in both cases, even where leaving over
    // the end kept C.
    player.Seek(0);
    EXPECT_EQ(Renderer().GetSprite(), Ref<Sprite>(&before));
  }
}

TEST_F(RendererClipsTest, TwoCyclesRunTheFramesTwice) {
  CutscenePlayer& player =
      MakeWithClips(R"("SpriteFramesClip": { "startTime": 1, "length": 4, "cycles": 2 })");
  SpriteFramesClip& clip = *player.GetComponentInChildren<SpriteFramesClip>(true);
  clip.frames = {&MakeSprite("0"), &MakeSprite("1"), &MakeSprite("2"), &MakeSprite("3")};
  std::string shown;
  // Two cycles of four frames make eight turns of 0.5 seconds. The times lie 0.1 past each change,
  // clear of rounding: at 3.1 the fifth turn begins the second cycle with "0" again.
  for (const float time : {1.1f, 1.6f, 2.1f, 2.6f, 3.1f, 3.6f, 4.1f, 4.6f}) {
    player.Seek(time);
    shown += Renderer().GetSprite()->Name();
  }
  EXPECT_EQ(shown, "01230123");
}

TEST_F(RendererClipsTest, SpriteStateAndSortingAreGivenBackWholeOnARewind) {
  CutscenePlayer& player = MakeWithClips(
      R"("SpriteStateClip": { "startTime": 1, "color": [1, 0, 0], "flipX": true },
         "SpriteSortingClip": { "startTime": 2, "sortingLayerId": 1, "sortingOrder": 4 })");
  const SpriteSortingClip& sorting = *player.GetComponentInChildren<SpriteSortingClip>(true);
  EXPECT_EQ(sorting.Info(), "Sort on Foreground at 4");
  Renderer().SetSortingLayerId(-1);
  Renderer().SetSortingOrder(7);
  player.Seek(1.5f);
  EXPECT_EQ(Renderer().GetColor(), Color(1, 0, 0));
  EXPECT_TRUE(Renderer().FlipX());
  // The state clip has not been told to set the sorting, so the 7 stays until the sorting clip
  // starts at 2.
  EXPECT_EQ(Renderer().SortingOrder(), 7);
  player.Seek(3);
  EXPECT_EQ(Renderer().SortingLayerName(), "Foreground");
  EXPECT_EQ(Renderer().SortingOrder(), 4);
  player.Seek(0);
  EXPECT_EQ(Renderer().GetColor(), Color::White());
  EXPECT_FALSE(Renderer().FlipX());
  EXPECT_EQ(Renderer().SortingLayerName(), "Background");
  EXPECT_EQ(Renderer().SortingOrder(), 7);
}

}  // namespace
}  // namespace cutscene
