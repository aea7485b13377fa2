/*
 * Exercises the UI helpers on live engine objects rather than on mocks. The fixture gives the
 * tests a canvas with one image on it; a test adds components or children, runs frames where
 * layout or animation has to catch up, and reads the outcome back from the engine. The list test
 * brings its own item type, whose matching rule decides which rows stay visible.
 */
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "util/UtilTest.h"
#include "util/ui/FilterList.h"
#include "util/ui/RectTransformUtil.h"
#include "util/ui/SpriteFrameAnimator.h"
#include "util/ui/UiEffectMaterial.h"

namespace util {
namespace {

class UiTest : public UtilTest {
 protected:
  // The height is fixed at 2, so the width both identifies a sprite and sets its aspect ratio:
  // width 4 gives 2.
  static Sprite& MakeSprite(int width) {
    return Sprite::Create(Texture2D::Create(Bitmap(width, 2)), Rect(0, 0, width, 2));
  }

  // Must stay before image, which is built after it and takes its transform as parent.
  Canvas& canvas = Spawn<Canvas>();
  Image& image = Spawn<Image>("Image", canvas.GetTransform());
};

TEST_F(UiTest, GreyingSparesLabelsAndForeignMaterials) {
  Image& hidden = Spawn<Image>("Hidden", image.GetTransform());
  // Inactive before the effect is applied, so it follows the image only if inactive children are
  // included.
  hidden.GetGameObject().SetActive(false);
  const TextLabel& label = Spawn<TextLabel>("Label", image.GetTransform());
  Image& glowing = Spawn<Image>("Glowing", image.GetTransform());
  Material& glow = Material::Create(Shader::Find(ShaderName::kAdditive));
  glowing.SetMaterial(glow);

  // Switching on twice shows that a repeated call does no harm; the last pass shows that the
  // effect is taken back. The label and the image with its own material stay untouched throughout.
  for (const bool on : {true, true, false}) {
    UiEffectMaterial::Apply(image, on, true);
    EXPECT_EQ(image.GetMaterial().GetShader()->grayscale, on);
    EXPECT_EQ(&hidden.GetMaterial(), &image.GetMaterial());
    EXPECT_EQ(&label.GetMaterial(), &Graphic::DefaultMaterial());
    EXPECT_EQ(&glowing.GetMaterial(), &glow);
  }
}

TEST_F(UiTest, RectanglesAreSizedPlacedAndMeasured) {
  Screen::SetResolution(1920, 1080);
  RunFrames();
  RectTransform& rect = image.GetRectTransform();
  // Spread anchors and an off-centre pivot make size and position depend on the parent and the
  // pivot, which the helpers have to take into account.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.25f, 1});
  RectTransformUtil::SetSize(rect, {200, 100});
  RectTransformUtil::PlaceBottomLeftAt(rect, {-950, -520});
  // The corner lies at (-950, -520) from the canvas centre, so 10 from the left and 20 from the
  // bottom. Screen rectangles count from the top: 1080 - 20 - 100 = 960.
  EXPECT_EQ(RectTransformUtil::GetScreenRect(rect, canvas), Rect(10, 960, 200, 100));
  RectTransformUtil::SetHeight(rect, 150);
  // The pivot is on the upper edge, so the added height goes downwards and 960 stays.
  EXPECT_EQ(RectTransformUtil::GetScreenRect(rect, canvas), Rect(10, 960, 200, 150));

  AspectRatioFitter& fitter = image.GetGameObject().AddComponent<AspectRatioFitter>();
  AspectUtil::FitToSprite(image);
  // An image without a sprite gives a ratio of 1.
  EXPECT_EQ(fitter.AspectRatio(), 1);
  image.SetSprite(MakeSprite(4));
  AspectUtil::FitToSprite(image);
  EXPECT_EQ(fitter.AspectRatio(), 2);
}

TEST_F(UiTest, ACanvasPointCoversItsWorldPoint) {
  Camera& field = Spawn<Camera>();
  field.SetOrthographic(true);
  // In this mode the answer is in pixels, with the depth of 7 kept.
  EXPECT_THAT(UiPositionUtil::WorldToCanvasPoint(canvas, {0, 5, 7}, field), IsNear(667, 750, 7));

  Camera& lens = Spawn<Camera>();
  lens.SetOrthographic(true);
  lens.SetOrthographicSize(1);
  lens.GetTransform().SetPosition({20, 0, 0});
  canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(lens);
  RunFrames();
  // The same spot, the top centre of the view, expressed in the world of lens: that camera is
  // centred on x 20 and reaches 1 unit up. Going through Vector2 drops the depth from the
  // comparison.
  EXPECT_THAT(Vector3(Vector2(UiPositionUtil::WorldToCanvasPoint(canvas, {0, 5, 7}, field))),
              IsNear(20, 1, 0));
}

TEST_F(UiTest, FramesStopAtTheEndOrWrap) {
  SpriteFrameAnimator& animator = image.GetGameObject().AddComponent<SpriteFrameAnimator>();
  animator.frames = {MakeSprite(1), MakeSprite(2), MakeSprite(3)};
  // Advances the world in steps of 0.25 seconds and notes the width shown after each, which tells
  // the frames apart.
  const auto widthsOver = [&](int steps) {
    std::vector<int> widths;
    for (; steps > 0; --steps) {
      world->RunFrame(0.25f);
      widths.push_back(image.MainTexture().Width());
    }
    return widths;
  };
  animator.PlayFromStart();
  // The first step already leaves frame 1. Without looping the animation stays on frame 3 and
  // stops.
  EXPECT_THAT(widthsOver(4), ElementsAre(2, 3, 3, 3));
  EXPECT_FALSE(animator.IsPlaying());
  animator.loop = true;
  animator.PlayBackward();
  // Backwards from frame 3, the step after frame 1 wraps round to 3.
  EXPECT_THAT(widthsOver(4), ElementsAre(2, 1, 3, 2));
}

// An option is known by its index in GetFilterOptions, so the order there and the test for 0 in
// Matches have to agree.
struct Word : FilterListItem {
  std::vector<std::string> GetFilterOptions() const override { return {"Starts with", "Ends with"}; }
  bool Matches(int option, std::string_view search) const override {
    return option == 0 ? Name().starts_with(search) : Name().ends_with(search);
  }
};

TEST_F(UiTest, AListIsNarrowedByItsDropDownAndSearchField) {
  RegisterTypes<Word>();
  Transform& panel = Node("Panel", canvas.GetTransform());
  // The list is handed no references: it finds its parts by these names, so they are in place
  // before the component is added.
  Transform& rows = Spawn<ScrollRect>(FilterList::kScrollName, panel).GetTransform();
  Spawn<Word>(FilterList::kTemplateName, rows);
  Dropdown& filter = Spawn<Dropdown>(FilterList::kDropdownName, panel);
  InputField& search = Spawn<InputField>(FilterList::kSearchName, panel);
  FilterList& list = panel.GetGameObject().AddComponent<FilterList>();
  for (const char* word : {"ab", "ba", "aa"}) list.AddItem<Word>().SetName(word);
  const auto shown = [&] { return Names(rows.GetComponentsInChildren<Word>()); };

  filter.SetValue(1);
  // Every name ends with the empty search text, so the filter alone hides nothing.
  EXPECT_THAT(shown(), ElementsAre("ab", "ba", "aa"));
  search.SetText("a");
  EXPECT_THAT(shown(), ElementsAre("ba", "aa"));
  filter.SetValue(0);
  EXPECT_THAT(shown(), ElementsAre("ab", "aa"));
  list.Clear();
  // The template row survives Clear, as later items are made from it.
  EXPECT_EQ(rows.ChildCount(), 1);
}

}  // namespace
}  // namespace util
