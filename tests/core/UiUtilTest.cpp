/*
 * Checks helpers for cells, vectors, screen framing, text, looks, layers, animation, sorting and
 * light colours. The parsing and arithmetic tests call static functions on plain values and need
 * no world. The others run on the GameTest fixture, where objects are spawned and frames are
 * stepped by hand, because fonts, tweens, loaded models and start-up work finish only as time
 * passes. Several of them apply a change twice or undo it, to show that the state stored for the
 * way back survives.
 */
#include "core/ui/UiUtil.h"

#include "core/AssetPath.h"
#include "core/ObjectNames.h"
#include "core/PathNode.h"
#include "core/scenes/LightColorCycler.h"
#include "core/scenes/SortingOffsetGroup.h"
#include "core/ui/UiUtilCells.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/framework/TmpOutlineEffect.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Cells, AreMirroredForTheOtherSideExceptTheWildcard) {
  // With asWritten false the x of a cell is negated and y is kept. Coordinates are compared as
  // numbers, so 2 and 2.0 give the same cell, and the list keeps both copies.
  EXPECT_THAT(UiUtil::ParseCellList("2*1|2.0*1.0", /*asWritten=*/false),
              ElementsAre(Vector2(-2, 1), Vector2(-2, 1)));
  // Zero and minus zero compare equal, so the set holds one cell; a set keyed on the raw text
  // would count two.
  EXPECT_EQ(UiUtil::ParseCellSet("0*1|-0*1").Count(), 1);
  const std::vector<Vector2> all = UiUtil::ParseCellList("all", /*asWritten=*/false);
  ASSERT_EQ(all.size(), 135u);
  EXPECT_EQ(all[1], Vector2(-7, -3));
  EXPECT_TRUE(UiUtil::ParseStringSet("all").Contains("0*-4"));
  EXPECT_THROW(UiUtil::ParseCellList("3"), Error);
}

TEST(Cells, NearerOnesSortOverFartherOnes) {
  // The values fit 100 for each unit of x below 8 plus 1000 for each unit of y below 3: (7.5, 2.5)
  // gives 50 + 500 = 550, and (0, 0) gives 800 + 3000 = 3800.
  EXPECT_EQ(GameRoot::GetCellSortingOrder({8, 3}), 0);
  EXPECT_EQ(GameRoot::GetCellSortingOrder({7.5f, 2.5f}), 550);
  EXPECT_EQ(GameRoot::GetCellSortingOrder({0, 0}), 3800);
  // By the cell rule (5, 0) would be 3300. The row order of 3900 lies above even the cell at x 0
  // of that row.
  EXPECT_EQ(GameRoot::GetCellRowSortingOrder({5, 0}), 3900);
}

TEST(Cells, APathNodeTakesOnlyAShorterWay) {
  PathNode from({0, 0});
  from.steps = 2;
  // The way through `from` costs 2 + 1 = 3 steps. A node with 0 steps counts as not reached yet
  // and takes it, an equal 3 keeps what it has, and 4 is replaced.
  for (const auto& [steps, takesIt] : {std::pair(0, true), {3, false}, {4, true}}) {
    PathNode node({1, 0});
    node.steps = steps;
    node.Relax(from);
    EXPECT_EQ(node.steps, 3);
    EXPECT_EQ(node.previous == &from, takesIt);
  }
}

TEST(Vectors, AreReadWithEitherSeparator) {
  EXPECT_EQ(GameBehaviour::ParseVector("1|2.5"), Vector3(1, 2.5f, 0));
  // A component that is no number becomes 0 without spoiling its neighbours, while a text with a
  // single number gives the zero vector.
  EXPECT_EQ(GameBehaviour::ParseVector("1*x*3"), Vector3(1, 0, 3));
  EXPECT_EQ(GameBehaviour::ParseVector("7"), Vector3());
}

using Helpers = GameTest;

TEST_F(Helpers, KeepTheDesignedFrameInViewOnAnyScreen) {
  Screen::SetResolution(1920, 1200);
  RunFrames();
  // A 16:9 picture 1920 wide is 1080 high, which leaves 120 of the 1200 pixels: 60 at the top and
  // 60 at the bottom.
  EXPECT_NEAR(GameRoot::GetLetterboxOffset(), 60, 0.01);
  // 33.333 is 30 x 1200 / 1080: the angle grows in proportion to the extra height.
  EXPECT_NEAR(UiUtil::GetFieldOfViewForAspect(), 33.333, 0.01);
  Screen::SetResolution(2560, 1080);
  RunFrames();
  // On a wider screen the size shrinks so that the width stays: 3.75 x 2560 / 1080 is 8.89, the
  // same half width as 5 x 16 / 9.
  EXPECT_EQ(UiUtil::GetOrthographicSizeForAspect(), 3.75f);
}

TEST_F(Helpers, ATextWaitsForTheFontOfItsLanguage) {
  auto& label = Spawn<TextLabel>();
  UiUtil::SetTextById(label, 80000028, {"1.2"});
  EXPECT_EQ(label.GetText(), "Version 1.2");
  EXPECT_EQ(label.GetFont()->Name(), "Font_langEnglish");

  GameRoot::Instance().SetLanguage(Language::Korean);
  UiUtil::SetText(label, "등불");
  // The old text stays until the Korean font is there, so the label does not show new characters
  // in a font meant for another language.
  EXPECT_EQ(label.GetText(), "Version 1.2");
  ASSERT_TRUE(RunUntil([&] { return label.GetText() == "등불"; }));
  EXPECT_EQ(label.GetFont()->Name(), "Font_langKorean");
  EXPECT_EQ(UiUtil::LocalizeAssetName("Font_langEnglish"), "Font_langKorean");
  EXPECT_EQ(UiUtil::LocalizeAssetName("Nothing_langJapanese"), "Nothing_langJapanese");
}

TEST_F(Helpers, MarkupOutlinesATextAndTypingSkipsTags) {
  auto& label = Spawn<TextLabel>();
  // The bar separates the parts: text, outline colour in hex, more text. Whatever follows the
  // third part is left out.
  UiUtil::SetText(label, "Hel¦00ff00¦lo¦dropped");
  EXPECT_EQ(label.GetText(), "Hello");
  EXPECT_EQ(label.GetComponent<TmpOutlineEffect>()->outlineColor, Color(0, 1, 0, 1));

  // Ten characters are visible and seven belong to tags. At a pace that passes 0.25 s for ten,
  // counting all seventeen would take more than 0.42 s, so an end before 0.35 s shows that tags
  // cost no time.
  const Tween typing = UiUtil::AnimateText(label, "<b>0123456789</b>");
  RunSeconds(0.25f);
  EXPECT_TRUE(typing.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(typing.IsPlaying());
  EXPECT_EQ(label.GetText(), "<b>0123456789</b>");
}

TEST_F(Helpers, AnUnknownTextShowsItsId) {
  const ExpectedError missing("80999999");
  EXPECT_EQ(GameRoot::GetText(80999999), "#80999999");
  // Id 0 means no text at all: it gives an empty string, even with arguments, and not a marked id.
  EXPECT_EQ(GameRoot::GetText(0, {1}), "");
}

TEST_F(Helpers, AControlIsGreyedAndComesBack) {
  auto& face = Spawn<Image>();
  auto& shadow = face.GetGameObject().AddComponent<Shadow>();
  shadow.SetEffectColor(Color::Red());
  UiUtil::LoadSpriteInto(face, AssetPath::EnabledButtonSprite);

  GameBehaviour::SetEnabledLook(face.GetGameObject(), false);
  // Greying a second time must not store the grey look as the one to come back to, or the checks
  // after re-enabling would find grey again.
  GameBehaviour::SetEnabledLook(face.GetGameObject(), false);
  EXPECT_EQ(face.GetSprite()->Name(), AssetPath::DisabledButtonSprite);
  EXPECT_NE(&face.GetMaterial(), &Graphic::DefaultMaterial());
  EXPECT_NE(shadow.EffectColor(), Color::Red());

  GameBehaviour::SetEnabledLook(face.GetGameObject(), true);
  EXPECT_EQ(face.GetSprite()->Name(), AssetPath::EnabledButtonSprite);
  EXPECT_EQ(&face.GetMaterial(), &Graphic::DefaultMaterial());
  EXPECT_EQ(shadow.EffectColor(), Color::Red());
}

TEST_F(Helpers, AHiddenObjectReturnsToItsLayerAndADestroyedChildLeavesAtOnce) {
  GameObject& unit = GameObject::Create();
  UiUtil::SetLayerRecursive(unit, LayerName::Field);
  GameBehaviour::SetLayerByName(unit, LayerName::Marked);
  // The second call finds the object already on the marked layer and must still remember the field
  // layer, which is number 10.
  GameBehaviour::SetLayerByName(unit, LayerName::Marked);
  EXPECT_EQ(unit.Layer(), LayerMask::NameToLayer(LayerName::Marked));
  GameBehaviour::RestoreLayer(unit);
  EXPECT_EQ(unit.Layer(), 10);

  GameObject::Create("Child", unit.GetTransform());
  GameBehaviour::DestroyChildren(unit);
  // No frame has run since the call, so the child has to leave its parent at once and not at the
  // end of the frame.
  EXPECT_EQ(unit.GetTransform().ChildCount(), 0);
}

TEST_F(Helpers, AnUnknownAnimationIsLoggedAndAKnownOneIsFollowedByTheNext) {
  // The load callback fills this later; sharing it keeps the target alive for as long as the
  // callback holds its copy.
  const auto figure = MakeShared<Ref<GameObject>>();
  GameRoot::LoadAsset("Bram_1_1", nullptr, ValuesOnly([figure](GameObject& loaded) { *figure = loaded; }));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(*figure); }));

  EXPECT_TRUE(GameBehaviour::PlaySkeletonAnimation(*figure, 0, "hurt", false, "run"));
  RunSeconds(2);
  EXPECT_EQ((*figure)->GetComponent<SkeletonAnimation>()->AnimationName(), "run");
  const ExpectedError unknown("juggle");
  EXPECT_FALSE(GameBehaviour::PlaySkeletonAnimation(*figure, 0, "juggle", true));
}

TEST_F(Helpers, ASortingOffsetCountsFromTheAuthoredOrdersAlsoAfterStart) {
  auto& group = Spawn<SortingOffsetGroup>();
  auto& renderer = Spawn<SpriteRenderer>("Glow", group.GetTransform());
  renderer.SetSortingOrder(5);
  group.ApplyOffset(100);
  // The offset was applied before the first frame. If start-up took the current order as the
  // authored one, 105 would become the base and the 0 below would not lead back to 5.
  RunFrames();
  EXPECT_EQ(renderer.SortingOrder(), 105);
  group.ApplyOffset(0);
  EXPECT_EQ(renderer.SortingOrder(), 5);
}

TEST_F(Helpers, ALightNeverRepeatsItsColourUnlessItHasOnlyOne) {
  auto& cycler = Spawn<LightColorCycler>();
  cycler.light = Spawn<Light>();
  cycler.objects = {GameObject::Create()};
  cycler.colors = {Color::Red(), Color::Blue()};
  // With a single object the index can only be 0, so the light stays red although a second colour
  // is listed.
  cycler.PickNext();
  cycler.PickNext();
  EXPECT_EQ(cycler.light->color, Color::Red());

  cycler.objects.push_back(GameObject::Create());
  // With two to choose from, not repeating leaves just the other one, which makes the order 1, 0,
  // 1 certain. The wait of 1.1 s lets the colour change finish before the exact comparison.
  for (const int expected : {1, 0, 1}) {
    cycler.PickNext();
    RunSeconds(1.1f);
    EXPECT_EQ(cycler.light->color, cycler.colors[expected]);
    EXPECT_FALSE(cycler.objects[1 - expected]->ActiveSelf());
  }
}

}  // namespace
}  // namespace game
