/*
 * Checks what text and image effects do to vertices, materials and inline pictures. Many tests
 * take one of two paths: Apply runs a single modifier on a hand-made quad and reads the resulting
 * triangle stream, while Drawn forces a canvas update and reads what the renderer was given. A
 * quad has six vertices in a stream, in the order top left, top right, bottom right, bottom right,
 * bottom left, top left, and the indices and expected lists rely on that order.
 */
#include <cmath>

#include "base/Collections.h"
#include "core/ui/DimState.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "ui/widgets/effects/GradientEffects.h"
#include "ui/widgets/effects/MaterialEffects.h"
#include "ui/widgets/effects/ShadowEffects.h"
#include "ui/widgets/effects/TextEffects.h"
#include "ui/widgets/effects/UiMeshEffect.h"
#include "ui/widgets/effects/WarpEffects.h"
#include "ui/widgets/richtext/AppendingImageText.h"
#include "ui/widgets/richtext/InlineRichText.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class GraphicEffectTest : public LaunchTest {
 protected:
  template <class T = Text>
  T& MakeText(std::string_view words, Vector2 size = {600, 200}) {
    T& text = Spawn<T>();
    text.GetRectTransform().SetSizeDelta(size);
    text.SetFontSize(20);
    text.SetText(words);
    Canvas::ForceUpdateCanvases();
    return text;
  }
  template <class Effect>
  Effect& OnLetter() {
    // Each call makes a fresh text, so effects from separate calls do not stack.
    return MakeText("A").GetGameObject().AddComponent<Effect>();
  }

  /// What an effect makes of one letter of that size, with its bottom left at the origin.
  static VertexStream Apply(IMeshModifier& effect, Vector2 size = {10, 20}, uint8_t alpha = 255) {
    VertexHelper mesh;
    UIQuad quad;
    const std::array<Vector2, 4> corners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    for (size_t i = 0; i < quad.size(); ++i) {
      quad[i] = UIVertex::At(Vector2::Scale(corners[i], size), {255, 255, 255, alpha}, corners[i]);
    }
    mesh.AddUIVertexQuad(quad);
    effect.ModifyMesh(mesh);
    VertexStream stream;
    mesh.GetUIVertexStream(stream);
    return stream;
  }

  /// Of each copy of the letter, its bottom left corner.
  static std::vector<Vector2> Layers(IMeshModifier& effect) {
    const VertexStream stream = Apply(effect);
    std::vector<Vector2> corners;
    for (size_t i = 4; i < stream.size(); i += kVerticesPerQuad) corners.push_back(stream[i].position);
    return corners;
  }

  // A span owns nothing, so fetch it again after a change to the graphic instead of keeping it.
  static std::span<const Vertex> Drawn(Graphic& graphic) {
    Canvas::ForceUpdateCanvases();
    return graphic.GetCanvasRenderer().Vertices();
  }

  static InlineImageGraphic& AddImages(GameObject& object) {
    auto& graphic = object.AddComponent<InlineImageGraphic>();
    graphic.spriteSheet = LoadAsset<InlineSpriteSheet>("InlineSheet");
    return graphic;
  }
};

TEST_F(GraphicEffectTest, ShadowsLieBeneathTheUntouchedLetter) {
  using V = std::vector<Vector2>;
  constexpr float d = 0.707f;
  // The last entry, {0, 0}, is the letter itself: it comes after its shadows and so is drawn over
  // them.
  EXPECT_EQ(Layers(OnLetter<DropShadowEffect>()), (V{{1, -1}, {0, 0}}));
  EXPECT_EQ(Layers(OnLetter<FourWayOutline>()), (V{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, 0}}));
  EXPECT_EQ(Layers(OnLetter<EightWayOutline>()),
            (V{{-d, d}, {-d, -d}, {d, d}, {d, -d}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}}));
  EXPECT_EQ(Layers(OnLetter<UiMeshEffect>()),
            (V{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}}));
  EXPECT_EQ(Layers(OnLetter<BevelEffect>()),
            (V{{0.75f, -0.75f}, {1, 0.5f}, {-0.5f, -1}, {-1, 0.5f}, {-0.5f, 1}, {0, 0}}));
  EXPECT_EQ(Layers(OnLetter<SoftShadow>()),
            (V{{1, -1}, {0, -2}, {0, -1}, {0, 0}, {1, -2}, {1, 0}, {2, -2}, {2, -1}, {2, 0}, {0, 0}}));

  auto& extruded = OnLetter<ExtrudedShadow>();
  // With no distance, the four copies step evenly to half the spread: {8, 16} ends at {4, 8}.
  extruded.SetEffectDistance({0, 0});
  extruded.SetSpread({8, 16});
  EXPECT_EQ(Layers(extruded), (V{{1, 2}, {2, 4}, {3, 6}, {4, 8}, {0, 0}}));
}

TEST_F(GraphicEffectTest, ALayerFadesWithItsGraphicAndCanCopyTheLettersAlone) {
  auto& outline = OnLetter<UiMeshEffect>();
  // The layer is about half as opaque as its letter: alpha 128 gives 64 here, and 255 gives 128
  // below.
  EXPECT_EQ(Apply(outline, {10, 20}, 128).front().color, Color32(0, 0, 0, 64));
  DimState::SetDimmed(outline.GetGameObject(), true);
  EXPECT_EQ(Apply(outline).front().color, Color32(150, 150, 150, 128));

  auto& soft = outline.GetGameObject().AddComponent<SoftShadow>();
  // UiMeshEffect turns one quad into 9. Copying the letter alone adds 9 more, 18 in all; copying
  // everything puts 9 copies of those 9 beneath the original, 10 * 9 = 90.
  EXPECT_EQ(Drawn(*soft.GetComponent<Text>()).size(), (9 + 9) * kVerticesPerQuad);
  soft.SetTextOnly(false);
  EXPECT_EQ(Drawn(*soft.GetComponent<Text>()).size(), 10 * 9 * kVerticesPerQuad);

  EXPECT_THROW(Apply(Spawn<BevelEffect>()), StateError);
}

TEST_F(GraphicEffectTest, GradientsRunAcrossAnyExtent) {
  const auto reds = [](const VertexStream& stream) {
    return Select(stream, [](const UIVertex& vertex) { return int{vertex.color.r}; });
  };
  auto& two = OnLetter<TwoColorGradientEffect>();
  EXPECT_THAT(reds(Apply(two)), ElementsAre(255, 255, 0, 0, 0, 255));
  two.SetHorizontal(true);
  two.SetExtentMode(EffectExtent::Vertices);
  EXPECT_THAT(reds(Apply(two)), ElementsAre(255, 0, 0, 0, 255, 255));
  // A letter of no width has no extent to divide by, so every vertex keeps the start colour.
  EXPECT_THAT(reds(Apply(two, {0, 20})), testing::Each(255)) << "no width";

  auto& keyed = OnLetter<UIGradientEffect>();
  keyed.offset = 0.5f;
  // The offset shifts the gradient by half: the right edge reads its middle, 128, and the left
  // edge stays at 0.
  EXPECT_THAT(reds(Apply(keyed)), ElementsAre(0, 128, 128, 128, 0, 0));
}

TEST_F(GraphicEffectTest, WarpsMoveVerticesByTheirPlace) {
  auto& warp = OnLetter<CornerWarpEffect>();
  warp.SetTopLeft({3, 4});
  warp.SetBottomRight({-1, -2});
  const VertexStream warped = Apply(warp);
  // The top left corner goes from (0, 20) by (3, 4) to (3, 24), the bottom right from (10, 0) by
  // (-1, -2) to (9, -2); the top right has no offset and stays.
  EXPECT_EQ(warped[0].position, Vector3(3, 24, 0));
  EXPECT_EQ(warped[1].position, Vector3(10, 20, 0));
  EXPECT_EQ(warped[2].position, Vector3(9, -2, 0));

  auto& bend = OnLetter<CurveBendEffect>();
  bend.SetAmplitude(10);
  VertexHelper mesh;
  mesh.AddUIVertexTriangleStream(
      Select(std::vector{0.f, 50.f, 100.f}, [](float x) { return UIVertex::At({x, 0, 0}, {}, {}); }));
  bend.ModifyMesh(mesh);
  // The ends stay put and the middle rises by half the amplitude, 10 / 2 = 5.
  EXPECT_THAT(Select(mesh.Vertices(), [](const UIVertex& vertex) { return vertex.position.y; }),
              ElementsAre(0, 5, 0));
}

TEST_F(GraphicEffectTest, LetterSpacingKeepsTheAlignmentAndSkipsTags) {
  // Spacing 10 at font size 20 widens each step by 2, so four gaps add 8: a left-aligned line
  // pushes its last letter by 8, a centred one spreads from -4 to 4, a right-aligned one pulls its
  // first letter back by 8.
  const std::pair<TextAnchor, std::vector<float>> cases[] = {{TextAnchor::UpperLeft, {0, 2, 4, 6, 8}},
                                                             {TextAnchor::MiddleCenter, {-4, -2, 0, 2, 4}},
                                                             {TextAnchor::LowerRight, {-8, -6, -4, -2, 0}}};
  for (const auto& [alignment, expected] : cases) {
    Text& text = MakeText("aé<b>cde</b>");
    text.SetAlignment(alignment);
    const auto plain = Select(Drawn(text), [](const Vertex& vertex) { return vertex.position.x; });
    text.GetGameObject().AddComponent<LetterSpacingEffect>().SetSpacing(10);
    const auto shift = [&](int letter) {
      // Modified text has six vertices to a letter, the plain text only four.
      return Drawn(text)[letter * kVerticesPerQuad].position.x - plain[letter * 4];
    };
    // Indices 2 to 4 are the characters of the opening tag, which take up quads but add no
    // spacing. The é counts as one character despite its two bytes.
    EXPECT_THAT(Select(std::vector{0, 1, 5, 6, 7}, shift), ElementsAreArray(expected));
  }
}

TEST_F(GraphicEffectTest, ATypewriterRevealsCharactersAndNotTags) {
  Text& text = MakeText("ab<i>cdef</i>");
  auto& limit = text.GetGameObject().AddComponent<VisibleCharacterLimit>();
  auto& typewriter = text.GetGameObject().AddComponent<TypewriterText>();
  typewriter.Play();
  RunSeconds(0.36f);
  EXPECT_EQ(limit.VisibleCount(), 3);
  ASSERT_EQ(Drawn(text).size(), 3 * kVerticesPerQuad);
  EXPECT_GT(Drawn(text)[13].position.x, Drawn(text)[12].position.x)
      << "a letter, and not the tag's empty quad";
  typewriter.Play();
  EXPECT_TRUE(Drawn(text).empty());
  RunSeconds(2);
  // The full count is the length of the string, 13, tags included, though only six letters are
  // drawn.
  EXPECT_EQ(limit.VisibleCount(), 13);
}

TEST_F(GraphicEffectTest, MaterialEffectsWriteTheirOwnCopyOfAMarkerMaterial) {
  Material& marker = Material::Create(Shader::Create(kMarkerShaderName));
  auto& tint = OnLetter<TintMaterialEffect>();
  tint.SetStrength(125);
  // A material without the marker shader comes back unchanged; for the marker, one copy is made
  // and then reused.
  EXPECT_EQ(&tint.GetModifiedMaterial(Graphic::DefaultMaterial()), &Graphic::DefaultMaterial());
  const Material& copy = tint.GetModifiedMaterial(marker);
  EXPECT_EQ(&tint.GetModifiedMaterial(marker), &copy);
  EXPECT_EQ(copy.GetFloat(EffectMaterialName::kTintStrength), 0.5f);
  EXPECT_FALSE(marker.IsKeywordEnabled(EffectMaterialName::kTintKeyword));

  const UIVertex last = Apply(OnLetter<DualColorMaterialEffect>()).back();
  EXPECT_EQ(last.tangent, Vector4(1, 0, 0, 1));
  EXPECT_EQ(last.uv1, Vector4(1, 1, 0, 0));
  EXPECT_EQ(Apply(OnLetter<TextureMaterialEffect>())[2].uv1, Vector4(2, 1, 0, 0));
}

TEST_F(GraphicEffectTest, ATextureMaskFollowsItsRectangle) {
  auto& image = Spawn<Image>();
  image.GetRectTransform().SetSizeDelta({200, 100});
  image.GetRectTransform().SetLocalPosition({150, 30, 0});
  image.GetGameObject().AddComponent<RectTextureMaskEffect>().target = GameObject::Create().GetTransform();
  RunFrames(2);
  // The scale is one over the size, 1/200 and 1/100. The rectangle's bottom left lies at (150 -
  // 100, 30 - 50) = (50, -20), and the offset is minus that over the size: -50/200 = -0.25 and
  // 20/100 = 0.2.
  EXPECT_EQ(image.GetMaterial().GetTextureScale(EffectMaterialName::kMaskTexture), Vector2(0.005f, 0.01f));
  EXPECT_EQ(image.GetMaterial().GetTextureOffset(EffectMaterialName::kMaskTexture), Vector2(-0.25f, 0.2f));
}

TEST_F(GraphicEffectTest, ALinkHasABoxForEachLineAndTakesOnlyClicksInThem) {
  auto& text = MakeText<InlineRichText>("灯 <a href=map>one\ntwo</a> end");
  ASSERT_EQ(text.Links().size(), 1);
  const std::vector<Rect> boxes = text.Links()[0].boxes;
  ASSERT_EQ(boxes.size(), 2);

  std::vector<std::string> clicked;
  text.onLinkClick += {text, [log = &clicked](const std::string& target) { log->push_back(target); }};
  PointerEventData event;
  // The second point lies a whole box width right of the centre, outside the box.
  for (const Vector2 point : {boxes[1].Center(), boxes[1].Center() + Vector2(boxes[1].width, 0)}) {
    event.position = point;
    text.OnPointerClick(event);
  }
  EXPECT_THAT(clicked, ElementsAre("map"));
}

TEST_F(GraphicEffectTest, InlineImagesShareOneCycleAndFollowTheirText) {
  auto& manager = Spawn<InlineImageManager>();
  manager.frameCycle = 3;
  AddImages(manager.GetGameObject());
  auto& text =
      MakeText<InlineRichText>("<quad name=flame size=30 width=2 /><quad name=none size=9 width=1 />");
  ASSERT_EQ(manager.CurrentQuads().size(), 1);
  const Rect area = manager.CurrentQuads()[0].area;
  // Size 30 times width 2 gives 60. The text is 600 wide about its centre, so its left edge is at
  // -300, and at -293 once moved by 7.
  EXPECT_EQ(area.Size(), Vector2(60, 30));
  EXPECT_EQ(area.x, -300);

  text.GetTransform().SetLocalPosition({7, 0, 0});
  std::vector<float> columns;
  RunFrames(3);
  for (int tick = 0; tick < 5; ++tick) {
    RunFrames(6);
    columns.push_back(std::round(manager.CurrentQuads()[0].uv.x * 3));
  }
  // The columns repeat every three ticks, the frameCycle: 0, 1, 0 and again 0, 1.
  EXPECT_THAT(columns, ElementsAre(0, 1, 0, 0, 1));
  EXPECT_EQ(manager.CurrentQuads()[0].area.x, -293);

  text.SetText("\n\n\n\n\n\n\n\n\n\n\n\n\n\n<quad name=coin size=30 width=1 />");
  RunFrames();
  EXPECT_TRUE(manager.CurrentQuads().empty()) << "it is cut off";
}

TEST_F(GraphicEffectTest, MarkersBecomeSquaresSideBySide) {
  Text& text = MakeText("[#1#][# 3 #]!");
  InlineImageGraphic& images = AddImages(GameObject::Create("Images", text.GetTransform()));
  auto& appending = text.GetGameObject().AddComponent<AppendingImageText>();
  appending.spriteSheet = images.spriteSheet;
  RunFrames(2);
  // Two markers give two quads of four vertices. The squares are 20 apart, like the font size, and
  // marker 3 is the third of three columns, (3 - 1) / 3 = 2/3.
  ASSERT_EQ(Drawn(images).size(), 8);
  EXPECT_EQ(Drawn(images)[0].position.x, 0);
  EXPECT_EQ(Drawn(images)[4].position.x, 20);
  EXPECT_FLOAT_EQ(Drawn(images)[4].uv.x, 2 / 3.f);
  EXPECT_THROW(appending.AppendSegment("[#1"), FormatError);
}

}  // namespace
}  // namespace game
