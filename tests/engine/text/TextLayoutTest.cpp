#include "base/Text.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// In the built-in font an ideograph or a kana is one em wide, and a line is 1.2 ems high.
class TextLayoutTest : public WorldTest {
 protected:
  std::vector<std::string> LinesOf(std::string_view text, float width) {
    style.generationExtents.x = width;
    generator.Populate(text, style);
    std::vector<std::string> lines;
    for (const auto& line : generator.Layout().Lines())
      lines.push_back(Substring(text, line.first, line.end - line.first));
    return lines;
  }

  Vector2 Pen(int index) const { return generator.Layout().Characters().at(index).position; }
  // Each character has four vertices, clockwise from the upper left; one that shows nothing has a
  // quad of no width.
  float QuadWidth(int index) {
    return generator.Vertices().at(4 * index + 1).position.x - generator.Vertices()[4 * index].position.x;
  }

  TextGenerationSettings style{.fontSize = 10};
  TextGenerator generator;
};

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
  // 三 moves down with the 。 and い with the small っ, as neither mark may begin a line, and 「 may
  // not end one. Korean breaks at the space, tags take no width, a final newline opens an empty
  // line, and a line takes at least one letter however narrow it is.
  const struct {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"light the beacon", 48, {"light the ", "beacon"}},
      {"一二三四五", 20, {"一二", "三四", "五"}},
      {"一二三。四", 30, {"一二", "三。四"}},
      {"一二「三」", 30, {"一二", "「三」"}},
      {"あいっう", 20, {"あ", "いっ", "う"}},
      {"등불 봉화대", 45, {"등불 ", "봉화대"}},
      {"一<b>二</b>三", 25, {"一<b>二</b>", "三"}},
      {"a\n\nb\n", 100, {"a\n", "\n", "b\n", ""}},
      {"mmm", 1, {"m", "m", "m"}},
      {"", 100, {""}},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(text, width), lines) << text;
}

TEST_F(TextLayoutTest, AlignsAroundThePivotAndIgnoresTrailingSpaces) {
  style.generationExtents = {100, 60};
  style.pivot = {0.5f, 0.5f};
  // The box spans -50 to 50 by -30 to 30, and the text is 20 wide without its spaces. The pen is
  // 9.5 below the line's top: 30 - 9.5 = 20.5, then 6 - 9.5 = -3.5, then -30 + 12 - 9.5 = -27.5.
  for (const auto& [anchor, x, y] :
       {std::tuple(TextAnchor::UpperLeft, -50.f, 20.5f), std::tuple(TextAnchor::MiddleCenter, -10.f, -3.5f),
        std::tuple(TextAnchor::LowerRight, 30.f, -27.5f)}) {
    style.textAnchor = anchor;
    generator.Populate("一二  ", style);
    EXPECT_THAT(Vector3(Pen(0)), IsNear(x, y, 0.f));
  }
}

TEST_F(TextLayoutTest, TagsStyleWhatTheyEncloseAndOtherBracketsAreText) {
  style.color = Color(1, 1, 1, 0.5f);
  // 10 + 30 + 5 + 30 + 12: a percentage is of the style's size, not of the enclosing 30, which
  // returns when the inner tag closes.
  EXPECT_FLOAT_EQ(generator.GetPreferredWidth("一<size=30>二<size=50%>三</size>四</size><size=+2>五", style),
                  87);
  EXPECT_GT(generator.GetPreferredWidth("<boss><color=nope><size=>", style), 100);

  // The surplus closing tag changes nothing, and the style's half alpha carries into the tags'
  // colours: 0.5 x 255 rounds to 128.
  LinesOf("<color=#ff0000>一<#00ff00>二</color>三</color></color>四", 500);
  std::vector<Color32> colors;
  for (const auto& character : generator.Layout().Styles()) {
    if (character.kind == StyledCharacter::Kind::Letter) colors.push_back(character.color);
  }
  EXPECT_THAT(colors, ElementsAre(Color32(255, 0, 0, 128), Color32(0, 255, 0, 128), Color32(255, 0, 0, 128),
                                  Color32(255, 255, 255, 128)));

  style.richText = false;
  EXPECT_GT(generator.GetPreferredWidth("<b></b>", style), 20);
}

TEST_F(TextLayoutTest, EveryCharacterHasAQuadAndAnImageTagFillsItsFirst) {
  style.scaleFactor = 2;
  const std::string text = "<b>一</b> <quad name=coin size=20 width=1.5 />二";
  LinesOf(text, 500);

  EXPECT_EQ(generator.CharacterCountVisible(), 46);
  EXPECT_EQ(generator.Vertices().size(), 4u * 47);
  // 一 follows the three characters of its tag, the image tag runs from 9 to 44, and 二 is 45. Quad
  // 46 is one past the text.
  for (int i = 0; i <= 46; ++i) EXPECT_EQ(QuadWidth(i) > 0, i == 3 || i == 9 || i == 45) << i;
  // Size 20 x 1.5 is 30, doubled by scaleFactor in the vertices but not in the pen positions.
  EXPECT_EQ(QuadWidth(9), 60);
  EXPECT_FLOAT_EQ(Pen(45).x - Pen(9).x, 30);
}

TEST_F(TextLayoutTest, TruncationDropsWholeLinesButNeverTheFirst) {
  style.verticalOverflow = VerticalWrapMode::Truncate;
  style.generationExtents.y = 30;
  // Two lines take 24 of the 30; a third would need 36, which is still the preferred height.
  EXPECT_THAT(LinesOf("一二三四五六", 20), ElementsAre("一二", "三四"));
  EXPECT_EQ(generator.CharacterCountVisible(), 4);
  EXPECT_FLOAT_EQ(generator.GetPreferredHeight("一二三四五六", style), 36);

  style.generationExtents.y = 1;
  EXPECT_THAT(LinesOf("一二三", 20), ElementsAre("一二"));
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  style.resizeTextForBestFit = true;
  // At 25 the four characters fill 100 by 30, and at 30 two lines of two fill 60 by 72. The first
  // case stops at the upper limit of 40 though more would fit, the last at the lower limit of 10
  // though that is too large.
  for (const auto& [extents, size] : {std::pair(Vector2(500, 100), 40), std::pair(Vector2(100, 30), 25),
                                      std::pair(Vector2(60, 72), 30), std::pair(Vector2(5, 5), 10)}) {
    style.generationExtents = extents;
    generator.Populate("一二三四", style);
    EXPECT_EQ(generator.FontSizeUsedForBestFit(), size);
  }
  // The height would allow a larger size, but only by splitting the word.
  style.generationExtents.y = 500;
  EXPECT_THAT(LinesOf("Lanternwatch", 100), ElementsAre("Lanternwatch"));
}

TEST_F(TextLayoutTest, GlyphsArePaintedOnlyForAPictureAndInsideTheirCells) {
  style.fontSize = 40;
  LinesOf("j", 500);
  GlyphAtlas& atlas = GlyphAtlas::Current();
  EXPECT_EQ(atlas.GetTexture().Width(), 1);

  atlas.Flush();
  const Bitmap pixels = atlas.GetTexture().Pixels();
  // Scaling both ways by the width takes the atlas to be square. Corner 3 is the lower left and 1
  // the upper right, where taking off 1 gives the last texel inside.
  const auto texel = [&](int corner) {
    return generator.Vertices()[corner].uv0 * static_cast<float>(pixels.width);
  };
  const int left = static_cast<int>(texel(3).x), bottom = static_cast<int>(texel(3).y);
  const int right = static_cast<int>(texel(1).x) - 1, top = static_cast<int>(texel(1).y) - 1;
  Bounds ink;
  bool any = false;
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      if (pixels.At(x, y).a < 16) continue;
      const Vector3 point(Vector2(x, y));
      // The bounds start at the first inked texel, so that no other point is counted in.
      if (!std::exchange(any, true)) ink = Bounds(point, {});
      ink.Encapsulate(point);
    }
  }
  // The hook of a j reaches behind the pen and below the line: a misplaced cell would cut it or leave a gap.
  for (const float margin :
       {ink.Min().x - left, ink.Min().y - bottom, right - ink.Max().x, top - ink.Max().y}) {
    EXPECT_THAT(margin, testing::AllOf(testing::Ge(1), testing::Le(2)));
  }
  EXPECT_EQ(pixels.At(0, 0).a, 0);
}

TEST_F(TextLayoutTest, AFlushKeepsTheGlyphsOfEarlierFlushes) {
  style.fontSize = 40;
  LinesOf("j", 500);
  GlyphAtlas& atlas = GlyphAtlas::Current();
  atlas.Flush();
  const Bitmap first = atlas.GetTexture().Pixels();
  // Read now, because the next layout replaces the vertices.
  const Vector4 cell = generator.Vertices()[3].uv0 * static_cast<float>(first.width);
  const Vector4 opposite = generator.Vertices()[1].uv0 * static_cast<float>(first.width);

  LinesOf("k", 500);
  atlas.Flush();
  const Bitmap second = atlas.GetTexture().Pixels();
  // The old cell can be compared texel by texel only while the atlas keeps its size.
  ASSERT_EQ(second.width, first.width);
  int inked = 0;
  for (int y = static_cast<int>(cell.y); y < static_cast<int>(opposite.y); ++y) {
    for (int x = static_cast<int>(cell.x); x < static_cast<int>(opposite.x); ++x) {
      ASSERT_EQ(second.At(x, y).a, first.At(x, y).a) << x << ", " << y;
      inked += first.At(x, y).a > 128;
    }
  }
  // Two blank cells would match as well, so the j must have left ink.
  EXPECT_GT(inked, 20);
  // The k was painted beside the j.
  EXPECT_NE(second.pixels, first.pixels);
}

TEST_F(TextLayoutTest, AFullAtlasGrowsUntilTheWholeTextHasCells) {
  std::u32string many;
  for (char32_t code = U'亡'; many.size() < 300; ++code) many += code;
  style.fontSize = 100;
  LinesOf(EncodeUtf8(many), 1000);

  std::set<std::pair<float, float>> cells;
  for (int i = 0; i < 300; ++i)
    cells.emplace(generator.Vertices()[4 * i].uv0.x, generator.Vertices()[4 * i].uv0.y);
  // Characters that shared a cell would make the set smaller than the text.
  EXPECT_EQ(cells.size(), 300u);
  // A quad made after the atlas has grown must name the same cell as the stored vertices.
  EXPECT_EQ(generator.MakeQuad(0, 0)[0].uv0, generator.Vertices()[0].uv0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class FontFiguresTest : public WorldTest {};

// A face whose figures dip and rise like small letters can take its digits from another face; its letters
// stay.
TEST_F(FontFiguresTest, DigitsComeFromTheFigureFaceAndLettersFromTheFirst) {
  const Ref<Font> font = ScriptableObject::CreateInstance<Font>();
  font->faces = {"/usr/share/fonts/truetype/vollkorn/Vollkorn-SemiBold.ttf"};
  const FontFace* letters = font->GetGlyph(U'A', false).face;
  EXPECT_EQ(font->GetGlyph(U'1', false).face, letters);

  const Ref<Font> lining = ScriptableObject::CreateInstance<Font>();
  lining->faces = font->faces;
  lining->figureFaces = {"/usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf"};
  const FontFace* figures = lining->GetGlyph(U'0', false).face;
  EXPECT_NE(figures, lining->GetGlyph(U'A', false).face);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(lining->GetGlyph(digit, false).face, figures);
  // The figure face lends its digits alone; the hyphen stays with the letters.
  EXPECT_EQ(lining->GetGlyph(U'-', false).face, lining->GetGlyph(U'A', false).face);
}

}  // namespace
}  // namespace engine
