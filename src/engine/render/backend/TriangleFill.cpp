#include "engine/render/backend/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {

bool detail::HasWideLanes() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

namespace {

using Corner = Picture::Corner;
using detail::RowLoop;

/// Corners snap to a fine grid, on which the side of an edge that a pixel is on can be told exactly.
constexpr int64_t kSubpixels = 256;

struct GridPoint {
  explicit GridPoint(Vector2 point)
      : x(std::llround(point.x * kSubpixels)), y(std::llround(point.y * kSubpixels)) {}

  int64_t x;
  int64_t y;
};

class Edge {
 public:
  Edge(GridPoint from, GridPoint to) : from(from), dx(to.x - from.x), dy(to.y - from.y) {}

  /// Twice the area that the edge spans with a point; positive on its left.
  int64_t Side(int64_t x, int64_t y) const { return dx * (y - from.y) - dy * (x - from.x); }
  int64_t SideOfPixel(int x, int y) const {
    return Side(x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2);
  }
  /// How `SideOfPixel` changes from a pixel to the next on its right.
  int64_t StepAlongRow() const { return -dy * kSubpixels; }

  /// Narrows the pixels from `first` to before `end` of a row to those on the left. Of two triangles that
  /// share the edge, just one gets the pixels exactly on it.
  void Narrow(int y, int& first, int& end) const {
    const bool ownsBorder = dy < 0 || (dy == 0 && dx > 0);
    const int64_t margin = SideOfPixel(first, y) - (ownsBorder ? 0 : 1);
    const int64_t step = -dy * kSubpixels;
    if (margin < 0) {
      first = step > 0 ? static_cast<int>(std::min<int64_t>(end, first + (step - 1 - margin) / step)) : end;
    } else if (step < 0) {
      end = static_cast<int>(std::min<int64_t>(end, first + margin / -step + 1));
    }
  }

 private:
  GridPoint from;
  int64_t dx;
  int64_t dy;
};

/// With alpha multiplied in, so that the colour of transparent pixels does not bleed into their neighbours.
Color Premultiplied(Color color) { return (color * color.a).WithAlpha(color.a); }

/// What `Premultiplied` makes of each byte, looked up rather than worked out for every pixel.
class ByteTables {
 public:
  ByteTables() {
    for (int alpha = 0; alpha < 256; ++alpha) {
      for (int value = 0; value < 256; ++value) {
        const Color premultiplied =
            engine::Premultiplied(Color(Color32(static_cast<uint8_t>(value), static_cast<uint8_t>(value),
                                                static_cast<uint8_t>(value), static_cast<uint8_t>(alpha))));
        scaled[alpha][value] = premultiplied.r;
        if (value == 0) unit[alpha] = premultiplied.a;
      }
    }
  }

  Color Of(Color32 color) const {
    const float* const row = scaled[color.a];
    return {row[color.r], row[color.g], row[color.b], unit[color.a]};
  }

 private:
  float unit[256];
  float scaled[256][256];
};

const ByteTables& Bytes() {
  static const ByteTables tables;
  return tables;
}

Color Premultiplied(Color32 color) { return Bytes().Of(color); }

/// A texture's pixels and size, held apart from the bitmap so that a loop that writes pixels keeps them in
/// registers: a pixel is made of bytes, and a write through one might, for all the compiler knows, change the
/// bitmap's fields.
struct Texels {
  explicit Texels(const Bitmap& bitmap)
      : pixels(bitmap.pixels.data()), width(bitmap.width), height(bitmap.height) {}

  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  const Color32* pixels;
  int width;
  int height;
};

[[gnu::always_inline]] inline Color Sample(const Texels& texture, Vector2 uv) {
  const float x = Clamp(uv.x * texture.width - 0.5f, 0, texture.width - 1);
  const float y = Clamp(uv.y * texture.height - 0.5f, 0, texture.height - 1);
  const int left = static_cast<int>(x);
  const int bottom = static_cast<int>(y);
  const int right = std::min(left + 1, texture.width - 1);
  const int up = std::min(bottom + 1, texture.height - 1);
  const Color32 lowLeft = texture.At(left, bottom), lowRight = texture.At(right, bottom);
  const Color32 highLeft = texture.At(left, up), highRight = texture.At(right, up);
  // Where all four are transparent, so is the mix; and a transparent colour paints nothing.
  if ((lowLeft.a | lowRight.a | highLeft.a | highRight.a) == 0) return Color(0, 0, 0, 0);
  // Four alike mix to themselves, to the bit: the steps between them are zero.
  if (lowLeft == lowRight && lowLeft == highLeft && lowLeft == highRight) return Premultiplied(lowLeft);
  const auto row = [&](Color32 from, Color32 to) __attribute__((always_inline)) {
    return Color::LerpUnclamped(Premultiplied(from), Premultiplied(to), x - left);
  };
  return Color::LerpUnclamped(row(lowLeft, lowRight), row(highLeft, highRight), y - bottom);
}

template <BlendMode kBlend>
[[gnu::always_inline]] inline void Blend(Color32& pixel, Color premultiplied) {
  if (premultiplied.a <= 0) return;
  // Over an opaque colour, what was below is weighed by zero: the sum is the colour itself.
  if (kBlend == BlendMode::Normal && premultiplied.a == 1) {
    pixel = premultiplied;
    return;
  }
  const Color below = Premultiplied(pixel);
  const Color sum = premultiplied + below * (kBlend == BlendMode::Additive ? 1 : 1 - premultiplied.a);
  const float alpha = premultiplied.a + below.a * (1 - premultiplied.a);
  pixel = (sum * (1 / alpha)).WithAlpha(alpha);
}

void Blend(Color32& pixel, Color premultiplied, BlendMode blend) {
  blend == BlendMode::Additive ? Blend<BlendMode::Additive>(pixel, premultiplied)
                               : Blend<BlendMode::Normal>(pixel, premultiplied);
}

/// What a triangle's pixels are worked out from, the same for each of its rows.
struct SpanSetUp {
  Color colorA;
  Color towardsB;
  Color towardsC;
  Color cornerColor;
  Vector2 uvA;
  Vector2 uvTowardsB;
  Vector2 uvTowardsC;
  Color plainTexel;
  float area;
  int64_t stepB;
  int64_t stepC;
};

/// One row of a triangle: the pixels from `first` to before `end`, and the sides of the first.
struct Span {
  int first;
  int end;
  Color32* pixel;
  int64_t sideB;
  int64_t sideC;
};

/// Mixes each pixel of a span. Which of colour and texture vary, and how the result is blended, are known
/// for the whole triangle, so that the row's loop tests none of them.
template <bool kOneColor, bool kPlain, BlendMode kBlend>
void ShadeSpan(const SpanSetUp& setUp, const Bitmap& bitmap, Span span) {
  // Copies, for the reason that `Texels` gives.
  const SpanSetUp shading = setUp;
  const Texels texture(bitmap);
  Color32* pixel = span.pixel;
  // The sides are whole numbers, so that stepping them along the row gives just what each pixel's own
  // would.
  int64_t sideB = span.sideB;
  int64_t sideC = span.sideC;
  for (int x = span.first; x < span.end; ++x, ++pixel, sideB += shading.stepB, sideC += shading.stepC) {
    const float shareB = static_cast<float>(sideB) / shading.area;
    const float shareC = static_cast<float>(sideC) / shading.area;
    const Color texel =
        kPlain ? shading.plainTexel
               : Sample(texture, shading.uvA + shading.uvTowardsB * shareB + shading.uvTowardsC * shareC);
    // A transparent texel paints nothing whatever the colour, which is then not worked out.
    if (texel.a <= 0) continue;
    const Color color =
        kOneColor ? shading.cornerColor
                  : Premultiplied(shading.colorA + shading.towardsB * shareB + shading.towardsC * shareC);
    Blend<kBlend>(*pixel, texel * color);
  }
}

using SpanFiller = void (*)(const SpanSetUp&, const Bitmap&, Span);

#if defined(__x86_64__)
/// Eight pixels of a span at once, on processors that have the lanes for it. Each lane does the very
/// operations that `ShadeSpan` does for its pixel, in the same order and without fused steps, so that the
/// pixels come out the same to the bit; the shortcuts there give what the long way gives, so here every
/// lane goes the long way and those that `ShadeSpan` would leave alone are put back.
namespace wide {

using Floats = __m256;
using Ints = __m256i;

#define TACTICS_WIDE __attribute__((target("avx2"), always_inline)) inline

TACTICS_WIDE Floats Splat(float value) { return _mm256_set1_ps(value); }
TACTICS_WIDE Floats Add(Floats a, Floats b) { return _mm256_add_ps(a, b); }
TACTICS_WIDE Floats Sub(Floats a, Floats b) { return _mm256_sub_ps(a, b); }
TACTICS_WIDE Floats Mul(Floats a, Floats b) { return _mm256_mul_ps(a, b); }
TACTICS_WIDE Floats Div(Floats a, Floats b) { return _mm256_div_ps(a, b); }
/// Where `when` holds, `then`; elsewhere `otherwise`.
TACTICS_WIDE Floats Pick(Floats when, Floats then, Floats otherwise) {
  return _mm256_blendv_ps(otherwise, then, when);
}
TACTICS_WIDE Floats Less(Floats a, Floats b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
TACTICS_WIDE Floats Greater(Floats a, Floats b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
/// Where `a <= b` does not hold, as for a value that is not a number.
TACTICS_WIDE Floats NotAtMost(Floats a, Floats b) { return _mm256_cmp_ps(a, b, _CMP_NLE_UQ); }

/// As `base::Clamp`: the lower bound is tested first, and a value that is not a number stays one.
TACTICS_WIDE Floats Clamped(Floats value, Floats min, Floats max) {
  return Pick(Less(value, min), min, Pick(Greater(value, max), max, value));
}

/// A colour's four channels in eight lanes each.
struct Colors {
  Floats r;
  Floats g;
  Floats b;
  Floats a;
};

TACTICS_WIDE Colors Splat(Color color) {
  return {Splat(color.r), Splat(color.g), Splat(color.b), Splat(color.a)};
}
TACTICS_WIDE Colors Add(const Colors& x, const Colors& y) {
  return {Add(x.r, y.r), Add(x.g, y.g), Add(x.b, y.b), Add(x.a, y.a)};
}
TACTICS_WIDE Colors Mul(const Colors& x, const Colors& y) {
  return {Mul(x.r, y.r), Mul(x.g, y.g), Mul(x.b, y.b), Mul(x.a, y.a)};
}
TACTICS_WIDE Colors Mul(const Colors& x, Floats factor) {
  return {Mul(x.r, factor), Mul(x.g, factor), Mul(x.b, factor), Mul(x.a, factor)};
}
/// As `Color::LerpUnclamped`.
TACTICS_WIDE Colors Lerp(const Colors& from, const Colors& to, Floats t) {
  return {Add(from.r, Mul(Sub(to.r, from.r), t)), Add(from.g, Mul(Sub(to.g, from.g), t)),
          Add(from.b, Mul(Sub(to.b, from.b), t)), Add(from.a, Mul(Sub(to.a, from.a), t))};
}

TACTICS_WIDE Floats Channel(Ints pixels, int shift) {
  const Ints bytes = _mm256_and_si256(_mm256_srli_epi32(pixels, shift), _mm256_set1_epi32(0xFF));
  return Div(_mm256_cvtepi32_ps(bytes), Splat(255.f));
}

/// Eight `Color32`s as `Premultiplied` makes them: each byte over 255, the colour's then times alpha.
TACTICS_WIDE Colors Premultiplied(Ints pixels) {
  const Floats alpha = Channel(pixels, 24);
  return {Mul(Channel(pixels, 0), alpha), Mul(Channel(pixels, 8), alpha), Mul(Channel(pixels, 16), alpha),
          alpha};
}

/// As `Color32`'s own conversion from a colour.
TACTICS_WIDE Ints Byte(Floats channel) {
  const Ints rounded = _mm256_cvttps_epi32(Add(Mul(channel, Splat(255.f)), Splat(0.5f)));
  const Ints within = _mm256_and_si256(rounded, _mm256_castps_si256(Greater(channel, Splat(0))));
  const Floats full = _mm256_cmp_ps(channel, Splat(1), _CMP_GE_OQ);
  return _mm256_blendv_epi8(within, _mm256_set1_epi32(0xFF), _mm256_castps_si256(full));
}

TACTICS_WIDE Ints Bytes(const Colors& color) {
  return _mm256_or_si256(
      _mm256_or_si256(Byte(color.r), _mm256_slli_epi32(Byte(color.g), 8)),
      _mm256_or_si256(_mm256_slli_epi32(Byte(color.b), 16), _mm256_slli_epi32(Byte(color.a), 24)));
}

/// Reads only the lanes in `lanes`, and gives zero for the others.
TACTICS_WIDE Ints Gather(const Color32* pixels, Ints index, Ints lanes) {
  return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(pixels), index,
                                     lanes, sizeof(Color32));
}

/// As `Sample`, for eight points, of which those outside `lanes` are not read.
TACTICS_WIDE Colors Sample(const Texels& texture, Floats u, Floats v, Ints lanes) {
  const Floats x = Clamped(Sub(Mul(u, Splat(static_cast<float>(texture.width))), Splat(0.5f)), Splat(0),
                           Splat(static_cast<float>(texture.width - 1)));
  const Floats y = Clamped(Sub(Mul(v, Splat(static_cast<float>(texture.height))), Splat(0.5f)), Splat(0),
                           Splat(static_cast<float>(texture.height - 1)));
  const Ints left = _mm256_cvttps_epi32(x);
  const Ints bottom = _mm256_cvttps_epi32(y);
  const Ints one = _mm256_set1_epi32(1);
  const Ints right = _mm256_min_epi32(_mm256_add_epi32(left, one), _mm256_set1_epi32(texture.width - 1));
  const Ints up = _mm256_min_epi32(_mm256_add_epi32(bottom, one), _mm256_set1_epi32(texture.height - 1));
  const Ints width = _mm256_set1_epi32(texture.width);
  const Ints lowRow = _mm256_mullo_epi32(bottom, width);
  const Ints highRow = _mm256_mullo_epi32(up, width);
  const Colors lowLeft = Premultiplied(Gather(texture.pixels, _mm256_add_epi32(lowRow, left), lanes));
  const Colors lowRight = Premultiplied(Gather(texture.pixels, _mm256_add_epi32(lowRow, right), lanes));
  const Colors highLeft = Premultiplied(Gather(texture.pixels, _mm256_add_epi32(highRow, left), lanes));
  const Colors highRight = Premultiplied(Gather(texture.pixels, _mm256_add_epi32(highRow, right), lanes));
  const Floats across = Sub(x, _mm256_cvtepi32_ps(left));
  return Lerp(Lerp(lowLeft, lowRight, across), Lerp(highLeft, highRight, across),
              Sub(y, _mm256_cvtepi32_ps(bottom)));
}

/// As `Blend`, for eight pixels; answers where they change.
template <BlendMode kBlend>
TACTICS_WIDE Ints Blended(Ints pixels, const Colors& premultiplied, Floats& changes) {
  changes = NotAtMost(premultiplied.a, Splat(0));
  const Colors below = Premultiplied(pixels);
  const Floats uncovered = Sub(Splat(1), premultiplied.a);
  const Colors sum = Add(premultiplied, kBlend == BlendMode::Additive ? below : Mul(below, uncovered));
  const Floats alpha = Add(premultiplied.a, Mul(below.a, uncovered));
  const Floats scale = Div(Splat(1), alpha);
  return Bytes({Mul(sum.r, scale), Mul(sum.g, scale), Mul(sum.b, scale), alpha});
}

}  // namespace wide

template <bool kOneColor, BlendMode kBlend>
__attribute__((target("avx2"))) void ShadeSpanWide(const SpanSetUp& setUp, const Bitmap& bitmap, Span span) {
  using namespace wide;
  constexpr int kLanes = 8;
  const SpanSetUp shading = setUp;
  const Texels texture(bitmap);
  const Floats area = Splat(shading.area);
  const Colors colorA = Splat(shading.colorA), towardsB = Splat(shading.towardsB),
               towardsC = Splat(shading.towardsC), cornerColor = Splat(shading.cornerColor);
  alignas(32) float sidesB[kLanes];
  alignas(32) float sidesC[kLanes];
  const Ints laneNumbers = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  for (; span.first < span.end; span.first += kLanes, span.pixel += kLanes) {
    // The last pixels of a row may fill only some of the lanes; the others are neither read nor written.
    const Ints lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(span.end - span.first), laneNumbers);
    // 64-bit whole numbers become floats one by one, as in `ShadeSpan`, rounded the same way.
    for (int lane = 0; lane < kLanes; ++lane, span.sideB += shading.stepB, span.sideC += shading.stepC) {
      sidesB[lane] = static_cast<float>(span.sideB);
      sidesC[lane] = static_cast<float>(span.sideC);
    }
    const Floats shareB = Div(_mm256_load_ps(sidesB), area);
    const Floats shareC = Div(_mm256_load_ps(sidesC), area);
    const Floats u = Add(Add(Splat(shading.uvA.x), Mul(Splat(shading.uvTowardsB.x), shareB)),
                         Mul(Splat(shading.uvTowardsC.x), shareC));
    const Floats v = Add(Add(Splat(shading.uvA.y), Mul(Splat(shading.uvTowardsB.y), shareB)),
                         Mul(Splat(shading.uvTowardsC.y), shareC));
    const Colors texel = Sample(texture, u, v, lanes);
    Colors color = cornerColor;
    if constexpr (!kOneColor) {
      const Colors mixed = Add(Add(colorA, Mul(towardsB, shareB)), Mul(towardsC, shareC));
      color = {Mul(mixed.r, mixed.a), Mul(mixed.g, mixed.a), Mul(mixed.b, mixed.a), mixed.a};
    }
    auto* const at = reinterpret_cast<int*>(span.pixel);
    const Ints below = _mm256_maskload_epi32(at, lanes);
    Floats changes;
    const Ints blended = Blended<kBlend>(below, Mul(texel, color), changes);
    const Floats painted = _mm256_and_ps(NotAtMost(texel.a, Splat(0)), changes);
    _mm256_maskstore_epi32(at, _mm256_and_si256(lanes, _mm256_castps_si256(painted)), blended);
  }
}

#undef TACTICS_WIDE
#endif

template <BlendMode kBlend>
SpanFiller SpanFillerFor(bool oneColor, bool plain, RowLoop rows) {
#if defined(__x86_64__)
  if (!plain && rows == RowLoop::WideLanes && detail::HasWideLanes())
    return oneColor ? &ShadeSpanWide<true, kBlend> : &ShadeSpanWide<false, kBlend>;
#endif
  if (oneColor) return plain ? &ShadeSpan<true, true, kBlend> : &ShadeSpan<true, false, kBlend>;
  return plain ? &ShadeSpan<false, true, kBlend> : &ShadeSpan<false, false, kBlend>;
}

SpanFiller SpanFillerFor(bool oneColor, bool plain, BlendMode blend, RowLoop rows) {
  return blend == BlendMode::Additive ? SpanFillerFor<BlendMode::Additive>(oneColor, plain, rows)
                                      : SpanFillerFor<BlendMode::Normal>(oneColor, plain, rows);
}

/// Whole pixels: from the first to before the last.
struct PixelBox {
  int left;
  int right;
  int bottom;
  int top;
};

void FillTriangle(Bitmap& target, const Corner& a, const Corner& b, const Corner& c, const Bitmap& texture,
                  BlendMode blend, const PixelBox& clip, RowLoop rows) {
  // Rows that cannot hold a pixel's centre are passed over before anything is worked out: each band of rows
  // meets every triangle of the picture.
  const auto [lowest, highest] = std::minmax({a.position.y, b.position.y, c.position.y});
  const int firstRow = std::max(FloorToInt(lowest), clip.bottom);
  const int endRow = std::min(CeilToInt(highest), clip.top);
  if (firstRow >= endRow) return;

  const GridPoint pointA(a.position), pointB(b.position), pointC(c.position);
  const Edge facingA(pointB, pointC), facingB(pointC, pointA), facingC(pointA, pointB);
  const int64_t area = facingC.Side(pointC.x, pointC.y);
  if (area < 0) FillTriangle(target, a, c, b, texture, blend, clip, rows);
  if (area <= 0) return;

  const Color colorA = a.color, towardsB = Color(b.color) - colorA, towardsC = Color(c.color) - colorA;
  const Vector2 uvTowardsB = b.uv - a.uv, uvTowardsC = c.uv - a.uv;
  const int64_t stepB = facingB.StepAlongRow(), stepC = facingC.StepAlongRow();
  // A texture of one pixel samples the same everywhere. Corners of one colour leave the steps between them
  // zero, so that each pixel's colour is exactly the corners'.
  const bool plain = texture.width == 1 && texture.height == 1;
  const Color plainTexel = Premultiplied(texture.pixels.front());
  const bool oneColor = a.color == b.color && a.color == c.color;
  const Color cornerColor = Premultiplied(colorA);
  // Then every pixel gets the same: nothing when it is transparent, and an opaque one covers what was below.
  const bool uniform = plain && oneColor;
  const Color uniformColor = plainTexel * cornerColor;
  if (uniform && uniformColor.a <= 0) return;
  const bool covers = uniform && uniformColor.a == 1 && blend == BlendMode::Normal;
  const Color32 cover = uniformColor;
  const SpanSetUp shading{colorA,      towardsB,   towardsC,
                          cornerColor, a.uv,       uvTowardsB,
                          uvTowardsC,  plainTexel, static_cast<float>(area),
                          stepB,       stepC};
  const SpanFiller fillSpan = SpanFillerFor(oneColor, plain, blend, rows);

  for (int y = firstRow; y < endRow; ++y) {
    int first = clip.left;
    int end = clip.right;
    for (const Edge* edge : {&facingA, &facingB, &facingC}) edge->Narrow(y, first, end);
    if (first >= end) continue;
    Color32* pixel = &target.At(first, y);
    if (covers) {
      std::fill(pixel, pixel + (end - first), cover);
      continue;
    }
    if (uniform) {
      // A pixel like the last one below becomes what that one became.
      Color32 lastBelow = *pixel;
      Blend(*pixel, uniformColor, blend);
      Color32 lastBlended = *pixel;
      for (Color32* const last = pixel + (end - first); ++pixel != last;) {
        if (*pixel == lastBelow) {
          *pixel = lastBlended;
          continue;
        }
        lastBelow = *pixel;
        Blend(*pixel, uniformColor, blend);
        lastBlended = *pixel;
      }
      continue;
    }
    fillSpan(shading, texture,
             {first, end, pixel, facingB.SideOfPixel(first, y), facingC.SideOfPixel(first, y)});
  }
}

bool IsFinite(const Corner& corner) {
  return std::isfinite(corner.position.x + corner.position.y + corner.uv.x + corner.uv.y);
}

}  // namespace

void FillTriangles(Bitmap& target, std::span<const Corner> corners, const Bitmap& texture, BlendMode blend,
                   Rect clip, Rect within) {
  detail::FillTriangles(target, corners, texture, blend, clip, within, RowLoop::WideLanes);
}

void detail::FillTriangles(Bitmap& target, std::span<const Corner> corners, const Bitmap& texture,
                           BlendMode blend, Rect clip, Rect within, RowLoop rows) {
  if (texture.pixels.empty()) return;
  clip = clip.Intersection(Rect(0, 0, target.width, target.height));
  PixelBox bounds{RoundToInt(clip.XMin()), RoundToInt(clip.XMax()), RoundToInt(clip.YMin()),
                  RoundToInt(clip.YMax())};
  if (!within.IsEmpty()) {
    bounds = {
        std::max(bounds.left, RoundToInt(within.XMin())), std::min(bounds.right, RoundToInt(within.XMax())),
        std::max(bounds.bottom, RoundToInt(within.YMin())), std::min(bounds.top, RoundToInt(within.YMax()))};
  }
  if (bounds.left >= bounds.right || bounds.bottom >= bounds.top || !std::ranges::all_of(corners, IsFinite))
    return;
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    FillTriangle(target, corners[i], corners[i + 1], corners[i + 2], texture, blend, bounds, rows);
  }
}

}  // namespace engine
