/*
 * Checks what graphics draw, from the mesh given to the canvas renderer to the pixels of a
 * screenshot. A canvas is built from prefab text, its components are changed, frames carry the
 * changes into the meshes, and then the renderer or the picture is examined. Expected counts
 * follow from rectangles in pixels, measured from the bottom left of the screen.
 */
#include "CanvasTest.h"
#include "engine/render/Capture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Notes how many indices the mesh holds on arrival, so one placed before another effect and one
// placed after it show what that effect added. It counts before it throws, so a failed run counts
// too.
class CountingEffect : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& mesh) override {
    ++runs;
    indices = mesh.CurrentIndexCount();
    if (fails) throw StateError("the effect broke");
  }

  int runs = 0;
  int indices = 0;
  bool fails = false;
};

class GraphicTest : public CanvasTest {
 protected:
  /// Blue, with a red border of one pixel.
  static Sprite& FramedSprite() {
    Bitmap pixels(4, 4, Color::Red());
    for (const int x : {1, 2}) pixels.At(x, 1) = pixels.At(x, 2) = Color::Blue();
    return Sprite::Create(Texture2D::Create(pixels), {0, 0, 4, 4}, {0.5f, 0.5f}, 10, {1, 1, 1, 1});
  }

  static int CountPixels(const Bitmap& picture, Color32 color) {
    return static_cast<int>(std::ranges::count(picture.pixels, color));
  }
};

TEST_F(GraphicTest, MeshesAreBuiltOncePerChangeAndEffectsRunInOrder) {
  Build(R"("+Label": {"Text": {"text": "a<b>c</b>"}})");
  auto& text = At<Text>("Label");
  auto& before = text.GetGameObject().AddComponent<CountingEffect>();
  text.GetGameObject().AddComponent<Shadow>();
  auto& after = text.GetGameObject().AddComponent<CountingEffect>();
  text.SetColor(Color::Red());
  RunFrames(5);
  // The changes since the last frame make one rebuild between them. The source text has nine
  // characters, tags included, at six indices each: 54. The shadow doubles that to 108.
  EXPECT_EQ(before.runs, 1);
  EXPECT_EQ(before.indices, 6 * 9);
  EXPECT_EQ(after.indices, 12 * 9);

  text.SetText("a<b>c</b>");
  text.GetRectTransform().SetAnchoredPosition({5, 5});
  RunFrames();
  EXPECT_EQ(before.runs, 1);

  const ExpectedError error("the effect broke");
  after.fails = true;
  text.SetText("x");
  RunFrames(2);
  // A rebuild that throws is not tried again in the second frame, and the renderer keeps the
  // previous 108 indices instead of the 12 that "x" with its shadow would need.
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(text.GetCanvasRenderer().Indices().size(), 12u * 9);
}

TEST_F(GraphicTest, ABareImageHasTheDefaultMaterialAndATextureOfNoSize) {
  Build(R"("+Icon": {"Image": {}})");
  auto& image = At<Image>("Icon");
  EXPECT_EQ(image.GetMaterial().Name(), Graphic::kDefaultMaterialName);
  EXPECT_EQ(image.MainTexture().Width(), 0);

  image.SetSprite(FramedSprite());
  image.SetNativeSize();
  // Four pixels at 10 to the unit are 0.4 units, which come out as 40, at 100 for one unit.
  EXPECT_EQ(image.GetRectTransform().GetRect().Size(), Vector2(40, 40));
}

TEST_F(GraphicTest, SlicedBordersKeepTheirSize) {
  Build(R"("+Frame": {"rect": "bottom-left 0 0 300 100", "Image": {"type": "Sliced"}})");
  At<Image>("Frame").SetSprite(FramedSprite());
  RunFrames();
  // A border pixel, at 10 to the unit, becomes 10 wide, so x 2 and y 97 lie in the border. At x 20
  // the blue may still be blended with the red beside it, hence a bound and not an exact colour.
  const Bitmap picture = TakeScreenshot();
  EXPECT_THAT(picture.At(2, 50), IsPixel(255, 0, 0));
  EXPECT_THAT(picture.At(150, 97), IsPixel(255, 0, 0));
  EXPECT_THAT(picture.At(90, 50), IsPixel(0, 0, 255));
  EXPECT_GT(picture.At(20, 50).b, 100);
}

TEST_F(GraphicTest, FillsCoverTheirShareFromTheirOrigin) {
  using enum Image::FillMethod;
  Build(R"("+Fill": {"rect": "bottom-left 0 0 100 100", "Image": {"type": "Filled", "color": "#ff0000"}})");
  const struct {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    int x, y;
  } cases[] = {
      {Horizontal, 1, true, 0.3f, 90, 50},  {Vertical, 0, true, 0.3f, 50, 10},
      {Radial360, 2, true, 0.375f, 95, 20}, {Radial360, 2, false, 0.25f, 10, 90},
      {Radial180, 0, true, 0.5f, 10, 90},   {Radial90, 0, false, 0.5f, 90, 10},
  };
  // The count gives the share and the probe tells where it grew from. For 0.375 clockwise from the
  // top, 135 degrees end at the lower right corner, and (95, 20) lies at about 124 degrees, just
  // inside.
  for (const auto& [method, origin, clockwise, amount, x, y] : cases) {
    At<Image>("Fill").SetFill(method, origin, clockwise);
    At<Image>("Fill").SetFillAmount(amount);
    RunFrames();
    const Bitmap picture = TakeScreenshot();
    EXPECT_NEAR(CountPixels(picture, Color::Red()), amount * 10000, 120);
    EXPECT_THAT(picture.At(x, y), IsPixel(255, 0, 0)) << x << ' ' << y;
  }
}

TEST_F(GraphicTest, MasksGroupsAndSortingShapeThePicture) {
  Build(R"("+Ground": {"Image": {"color": "#000000"}},
    "+Masked": {"rect": "bottom-left 0 0 50 50", "Image": {}, "Mask": {"showMaskGraphic": false},
      "+Wide": {"rect": "bottom-left 20 0 200 20", "Image": {"color": "#ff0000"}},
      "+Escaped": {"rect": "bottom-left 100 100 20 20", "Canvas": {"overrideSorting": true, "sortingOrder": 1},
                   "Image": {"color": "#00ff00"}}},
    "+Faded": {"rect": "bottom-left 100 100 100 100", "CanvasGroup": {"alpha": 0.5},
      "+Inner": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}})");
  // Wide begins at 20 and the mask ends at 50, which leaves 30 by 20. Escaped sorts by its own
  // canvas, so the mask does not cut it and Faded does not cover it. Nested groups multiply: 0.5 *
  // 0.5 of white over black is 64.
  const Bitmap picture = TakeScreenshot();
  EXPECT_EQ(CountPixels(picture, Color::Red()), 30 * 20);
  EXPECT_THAT(picture.At(10, 40), IsPixel(0, 0, 0));
  EXPECT_THAT(picture.At(110, 110), IsPixel(0, 255, 0));
  EXPECT_THAT(picture.At(150, 150), IsPixel(64, 64, 64));
}

TEST_F(GraphicTest, ACameraCanvasFillsItsViewAndIsCulledByLayer) {
  auto& camera = Spawn<Camera>();
  camera.GetTransform().SetEulerAngles({30, 40, 0});
  Build(R"("+Box": {"rect": "top-right 0 0 40 30", "Image": {"color": "#ff0000"}})");
  root->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
  root->GetComponent<Canvas>()->SetWorldCamera(camera);
  RunFrames();
  // The camera is turned, yet the box lands where an overlay would put it: at 400 - 40 and 300 -
  // 30.
  EXPECT_THAT(Place("Box"), testing::ElementsAre(360, 270, 40, 30));
  EXPECT_EQ(HitAt(365, 275), "Box");
  EXPECT_EQ(CountPixels(TakeScreenshot(), Color::Red()), 40 * 30);

  camera.SetCullingMask(~(1 << root->Layer()));
  EXPECT_EQ(CountPixels(TakeScreenshot(), Color::Red()), 0);
}

TEST_F(GraphicTest, TextIsDrawnAnewForTheScreenAndOutlinedByItsMaterial) {
  Build(
      R"("CanvasScaler": {"referenceResolution": [400, 300]}, "+Label": {"TextLabel": {"text": "田", "fontSize": 40}})");
  auto& label = At<TextLabel>("Label");
  const auto texelsAcross = [&] {
    const auto corners = label.GetCanvasRenderer().Vertices();
    return corners[1].uv.x - corners[0].uv.x;
  };
  const float small = texelsAcross();
  Screen::SetResolution(1200, 900);
  RunFrames();
  // The screen is now three times the reference in both directions. A glyph merely stretched would
  // keep its old texture coordinates; one drawn anew spans about three times the texels.
  EXPECT_NEAR(texelsAcross() / small, 3, 0.3f);
  const int letter = CountPixels(TakeScreenshot(), Color::White());
  EXPECT_GT(letter, 2000);

  Material& material = label.FontMaterial();
  ASSERT_TRUE(material.HasProperty(FontMaterialName::kOutlineWidth));
  material.EnableKeyword(FontMaterialName::kOutlineKeyword);
  material.SetFloat(FontMaterialName::kOutlineWidth, 0.2f);
  material.SetColor(FontMaterialName::kOutlineColor, Color::Red());
  RunFrames();
  const Bitmap outlined = TakeScreenshot();
  // The outline grows outwards, so the letter keeps its white pixels.
  EXPECT_EQ(CountPixels(outlined, Color::White()), letter);
  EXPECT_GT(CountPixels(outlined, Color::Red()), 1000);
}

}  // namespace
}  // namespace engine
