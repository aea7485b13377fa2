/*
 * Draws small scenes and compares single pixels of the pictures with colours worked out by hand.
 * Show and ShowSquare put a sprite of a chosen size at the origin, and each test then changes the
 * sprite, the camera or the material and takes another screenshot. Rows of a bitmap count from the
 * bottom, so a higher y lies further up.
 */
#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// Ten pixels square: red above, green at the bottom left, blue at the bottom right.
constexpr std::string_view kFlag = R"(<?xml version="1.0"?><!-- not this <svg width="1"> -->
  <svg viewBox="0 0 10 10"><rect width="10" height="5" fill="#f00"/>
  <rect y="5" width="5" height="5" fill="#0f0"/><rect x="5" y="5" width="5" height="5" fill="#00f"/></svg>)";

/// One world unit is one pixel of a 100 by 100 screen, with the origin in the middle.
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() { Screen::SetResolution(100, 100); }

  // The orthographic size is half the visible height, so 50 shows 100 units on 100 pixels.
  // Standing at z -10, the camera has the sprites at z 0 in front of it.
  Camera& NewCamera() {
    auto& made = Spawn<Camera>();
    made.SetOrthographic(true);
    made.SetOrthographicSize(50);
    made.GetTransform().SetPosition({0, 0, -10});
    return made;
  }

  // Centres the whole texture on the origin, `side` units wide. The density does the scaling: 10
  // pixels over a side of 80 make 0.125 pixels per unit.
  SpriteRenderer& Show(Texture2D& texture, float side) {
    auto& renderer = Spawn<SpriteRenderer>();
    renderer.SetSprite(
        Sprite::Create(texture, {Vector2::Zero(), texture.Size()}, {0.5f, 0.5f}, texture.Width() / side));
    return renderer;
  }

  SpriteRenderer& ShowSquare(Color color, float side = 40) {
    SpriteRenderer& renderer = Show(Texture2D::White(), side);
    renderer.SetColor(color);
    return renderer;
  }

  // Draws anew on each call, so it shows what was changed since the last one. The pixel lies just
  // right of and above the origin, which is in the red half of an upright flag.
  static Color32 Middle() { return TakeScreenshot().At(50, 50); }

  Camera& camera = NewCamera();
};

TEST_F(DrawingTest, VectorArtIsUprightAndSharpWhenEnlarged) {
  SpriteRenderer& flag = Show(Texture2D::Decode(kFlag), 80);
  Bitmap shot = TakeScreenshot();
  // A side of 80 covers the pixels 10 to 89, and the colours must change exactly between 49 and
  // 50. Smoothing a picture enlarged from ten pixels would mix them there.
  EXPECT_THAT(shot.At(49, 50), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(49, 49), IsPixel(0, 255, 0));
  EXPECT_THAT(shot.At(50, 49), IsPixel(0, 0, 255));
  EXPECT_THAT(shot.At(10, 10), IsPixel(0, 255, 0));
  EXPECT_THAT(shot.At(9, 10), IsPixel(0, 0, 0));

  flag.SetFlipX(true);
  EXPECT_THAT(TakeScreenshot().At(30, 30), IsPixel(0, 0, 255));
}

TEST_F(DrawingTest, AWorldTextStandsAtItsAnchorInItsSizeAndColour) {
  auto& label = Spawn<TextMesh>();
  label.SetText("HHH");
  label.SetFontSize(20);
  label.SetCharacterSize(TextMesh::kFontSizePerUnit);  // a pixel for each unit of the font size
  label.SetColor(Color(1, 0.5f, 0));
  // Counts the bright pixels of a box whose right and top edges are left out, so neighbouring
  // boxes share no pixel.
  const auto litIn = [](const Bitmap& shot, int left, int bottom, int right, int top) {
    int lit = 0;
    for (int y = bottom; y < top; ++y) {
      for (int x = left; x < right; ++x) lit += shot.At(x, y).r > 128 ? 1 : 0;
    }
    return lit;
  };

  // From the top left corner, the text runs right and down from the middle of the screen.
  Bitmap shot = TakeScreenshot();
  EXPECT_GT(litIn(shot, 50, 30, 100, 50), 40);
  // The left half and the upper right quarter together are all that the text must not touch.
  EXPECT_EQ(litIn(shot, 0, 0, 50, 100) + litIn(shot, 50, 50, 100, 100), 0);
  const Bounds box = label.GetBounds();
  EXPECT_GE(box.Min().x, -0.01f);
  EXPECT_LE(box.Max().y, 0.01f);
  EXPECT_NEAR(box.Size().y, 20, 6) << "one line of the font size";

  label.SetAnchor(TextAnchor::MiddleCenter);
  shot = TakeScreenshot();
  EXPECT_GT(litIn(shot, 35, 40, 50, 60), 20) << "on both sides of the middle";
  EXPECT_GT(litIn(shot, 50, 40, 65, 60), 20);
  // Edges of glyphs blend with the black background, so this looks along the middle row for the
  // first pixel of full red. Green is then 0.5 * 255, rounded to 128.
  const Color32 ink = [&] {
    for (int x = 30; x < 70; ++x) {
      if (shot.At(x, 50).r == 255) return shot.At(x, 50);
    }
    return Color32{};
  }();
  EXPECT_THAT(ink, IsPixel(255, 128, 0)) << "the colour of the text where a glyph is solid";

  const float height = label.GetBounds().Size().y;
  label.SetCharacterSize(TextMesh::kFontSizePerUnit / 2);
  EXPECT_NEAR(label.GetBounds().Size().y, height / 2, 0.5f);
}

TEST_F(DrawingTest, GradientsSpanTheirShapeOrTheGivenPoints) {
  // The raw string needs a delimiter of its own, because the closing bracket and quote after
  // url(#g would end a plain one. The braces take the span.
  constexpr std::string_view kRamp = R"svg(<svg width="20" height="20" viewBox="0 0 20 20"><defs>
    <linearGradient id="g" {}><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#f00"/>
    </linearGradient></defs><rect width="20" height="20" fill="url(#g)"/></svg>)svg";
  // Three ways to write the same run from top to bottom: fractions of the shape, percentages of
  // it, and points in the picture's own units.
  for (const char* span : {R"(x1="0" y1="0" x2="0" y2="1")", R"(x1="0%" y1="0%" x2="0%" y2="100%")",
                           R"(gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="20")"}) {
    // Enlarged five times, the art is 100 pixels high. Row 75 is a quarter of the way down, where
    // red is 0.25 * 255 = 64, and row 25 gives 0.75 * 255 = 191.
    const Bitmap art = Texture2D::Decode(fmt::format(kRamp, span)).Pixels(5);
    EXPECT_NEAR(art.At(50, 75).r, 64, 6) << span;
    EXPECT_NEAR(art.At(50, 25).r, 191, 6) << span;
  }
}

TEST_F(DrawingTest, AScreenshotFileReadsBackAsTheSamePicture) {
  Show(Texture2D::Decode(kFlag), 80);
  const auto file = dataFolder.Path() / "shots" / "flag.png";
  // Nothing here makes the "shots" folder, so saving has to do that too.
  SaveScreenshot(file);
  EXPECT_EQ(Texture2D::Decode(ReadFile(file)).Pixels().pixels, TakeScreenshot().pixels);
}

TEST_F(DrawingTest, BadImagesAreRefused) {
  // In turn: nothing, plain text, a PNG signature without a picture, art without a size, a
  // relative size, an empty one, a huge one and an attribute without quotes.
  for (const char* bad : {"", "text", "\x89PNG\r\n\x1a\ncut", "<svg>", "<svg width='50%' height='1'>",
                          "<svg width='0' height='1'>", "<svg width='1e9' height='1'>", "<svg width=4>"}) {
    EXPECT_THROW(Texture2D::Decode(bad), FormatError) << bad;
  }
  EXPECT_THROW(Sprite::Create(Texture2D::White(), {0, 0, 2, 1}), ArgumentError);
}

TEST_F(DrawingTest, LayerGoesBeforeOrderBeforeDistanceBeforeHierarchy) {
  // Settings pile up, and each new one must beat those before it. Green wins as the later one,
  // loses when moved further away, wins by its order and loses to red's layer.
  SpriteRenderer& red = ShowSquare(Color::Red());
  SpriteRenderer& green = ShowSquare(Color::Green());
  EXPECT_THAT(Middle(), IsPixel(0, 255, 0));
  green.GetTransform().SetPosition({0, 0, 1});
  EXPECT_THAT(Middle(), IsPixel(255, 0, 0));
  green.SetSortingOrder(1);
  EXPECT_THAT(Middle(), IsPixel(0, 255, 0));
  red.SetSortingLayerName("Foreground");
  EXPECT_THAT(Middle(), IsPixel(255, 0, 0));
  red.SetEnabled(false);
  EXPECT_THAT(Middle(), IsPixel(0, 255, 0));
  // Behind the camera, which stands at z -10.
  green.GetTransform().SetPosition({0, 0, -11});
  EXPECT_THAT(Middle(), IsPixel(0, 0, 0));
}

TEST_F(DrawingTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  ShowSquare(Color::Red(), 80);
  ShowSquare(Color::Green()).GetGameObject().SetLayer(5);
  camera.SetCullingMask(LayerMask::Of(5));
  // Clears no colours, so what the lower camera painted stays visible around the green square.
  camera.SetClearFlags(CameraClearFlags::Depth);
  Camera& below = NewCamera();
  below.SetDepth(-1);
  below.SetCullingMask(LayerMask::Of(0));
  below.SetBackgroundColor({0, 0, 1, 0});
  // Its left half of the screen shows 50 by 100 units around pixel 25. The red square fills that
  // width but only the rows 10 to 89, which leaves blue at row 95.
  below.SetRect({0, 0, 0.5f, 1});

  const Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(40, 50), IsPixel(0, 255, 0));
  EXPECT_THAT(shot.At(20, 50), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(20, 95), IsPixel(0, 0, 255));
  EXPECT_THAT(shot.At(55, 80), IsPixel(0, 0, 0));
  camera.SetCullingMask(0);
  EXPECT_THAT(TakeScreenshot().At(40, 50), IsPixel(255, 0, 0));
}

TEST_F(DrawingTest, TranslucentTrianglesMeetWithoutSeams) {
  // Large enough to cover the screen even when turned, with the edge between its two triangles
  // running through the middle. A pixel painted by both would come out near 191 and one missed by
  // both would be 0, instead of 128.
  ShowSquare({1, 1, 1, 0.5f}, 400).GetTransform().SetEulerAngles({0, 0, 45});
  EXPECT_THAT(TakeScreenshot().pixels, testing::Each(IsPixel(128, 128, 128)));
}

TEST_F(DrawingTest, MaterialsGreyAddAndTint) {
  camera.SetBackgroundColor(Color::Blue());
  SpriteRenderer& flag = Show(Texture2D::Decode(kFlag), 80);
  flag.SetMaterial(Material::Create(Shader::Find(ShaderName::kGray)));
  // The grey of pure red is 0.299 * 255 = 76.
  EXPECT_THAT(Middle(), IsPixel(76, 76, 76));
  flag.SetMaterial(Material::Create(Shader::Find(ShaderName::kAdditive)));
  EXPECT_THAT(Middle(), IsPixel(255, 0, 255));

  flag.SetMaterial(nullptr);
  // Asking for the material gives this renderer one of its own, so the tint below leaves the
  // shared default white.
  const Ref<Material> own = flag.GetMaterial();
  own->SetColor({1, 1, 1, 0.2f});
  // A fifth of red over blue: 0.2 * 255 = 51 and 0.8 * 255 = 204.
  EXPECT_THAT(Middle(), IsPixel(51, 0, 204));
  EXPECT_EQ(Material::Default().GetColor(), Color::White());
  Destroy(flag.GetGameObject());
  RunFrames();
  EXPECT_FALSE(own);
}

TEST_F(DrawingTest, AFloorThatReachesBehindTheCameraIsDrawnInPerspective) {
  // From 10 above the floor, with a view of 90 degrees, the line 25 ahead shows 20 pixels below the middle.
  camera.SetOrthographic(false);
  camera.SetFieldOfView(90);
  Transform& floor = Show(Texture2D::Decode(kFlag), 100).GetTransform();
  // The floor runs from z -35 to 65 and the camera stands above it at z -10, so some corners lie
  // behind the camera and cannot simply be projected.
  floor.SetPosition({0, -10, 15});
  floor.SetEulerAngles({90, 0, 0});
  const Bitmap shot = TakeScreenshot();
  // The far edge, 75 ahead, shows about 7 pixels below the middle, so row 45 looks past it. Row 32
  // meets the red far half, and rows 27 and 20 the near half.
  for (const int x : {10, 45, 55, 90}) {
    EXPECT_GT(shot.At(x, 32).r, 200) << x;
    EXPECT_THAT(shot.At(x, 20), x < 50 ? IsPixel(0, 255, 0) : IsPixel(0, 0, 255)) << x;
    EXPECT_LT(shot.At(x, 27).r, 50) << x;
    EXPECT_THAT(shot.At(x, 45), IsPixel(0, 0, 0)) << x;
  }
}

TEST_F(DrawingTest, RenderTexturesShowThroughTheOverlayAndItsClip) {
  RenderTexture& target = RenderTexture::Create(50, 50);
  OnOverlayDrawn().Add({target, [&target](DrawContext& context) {
                          // Doubling the width of 35 puts the right edge of the clip at 70, so
                          // column 69 is the last to show the texture.
                          const Rect clip = context.ToScreen({0, 0, 35, 50}, Matrix4x4::Scale({2, 2, 1}));
                          context.DrawQuad({0, 0, 100, 100}, {0, 0, 1, 1}, {},
                                           {.texture = target, .clip = clip});
                        }});
  SpriteRenderer& flag = Show(Texture2D::Decode(kFlag), 100);
  camera.SetTargetTexture(target);
  const Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(20, 80), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(69, 20), IsPixel(0, 0, 255));
  EXPECT_THAT(shot.At(70, 20), IsPixel(0, 0, 0));

  // With the camera off, the texture keeps its last picture. The flip shows only once Render is
  // called by hand.
  camera.SetEnabled(false);
  flag.SetFlipY(true);
  EXPECT_THAT(TakeScreenshot().At(20, 80), IsPixel(255, 0, 0));
  camera.Render();
  EXPECT_THAT(TakeScreenshot().At(20, 80), IsPixel(0, 255, 0));
  Graphics::Blit(Texture2D::White(), target);
  EXPECT_THAT(Middle(), IsPixel(255, 255, 255));
  target.Release();
  EXPECT_THAT(Middle(), IsPixel(0, 0, 0));
}

// Passes the camera's picture on in grey. Pure green becomes 0.587 * 255 = 150.
class GrayEffect : public Behaviour, public ImageEffect {
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    Graphics::Blit(source, destination, Material::Create(Shader::Find(ShaderName::kGray)));
  }
};

TEST_F(DrawingTest, AnImageEffectGetsTheCamerasPictureWhileEnabled) {
  ShowSquare(Color::Green());
  auto& effect = camera.GetGameObject().AddComponent<GrayEffect>();
  EXPECT_THAT(Middle(), IsPixel(150, 150, 150));
  effect.SetEnabled(false);
  EXPECT_THAT(Middle(), IsPixel(0, 255, 0));
}

class DrawCounter : public Renderer {
 public:
  // Paints nothing. With the fixture's single camera, one picture means one call.
  void Draw(DrawContext&) override { ++count; }

  int count = 0;
};

TEST_F(DrawingTest, FramesDrawNothingUntilAPictureIsWanted) {
  const auto& counter = Spawn<DrawCounter>();
  RunFrames(5);
  EXPECT_EQ(counter.count, 0);
  TakeScreenshot();
  EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace engine
