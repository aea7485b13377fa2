/*
 * Translates values of the animatable types to and from lists of floats, one float for each curve.
 * `AdapterOf` does the common work: it takes exactly `N` floats from the input and passes them to
 * the `Join` or `Show` of the concrete adapter, or turns what `Split` gives into a list.
 * `FindAdapter` picks the adapter by type from one shared set. The adapters hold no data of their
 * own, so a single instance serves all callers.
 */
#include "cutscene/parameters/ParameterAdapters.h"

#include <array>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Format.h"
#include "base/Text.h"

namespace cutscene {
namespace {

/// What the adapters share. Each says how its type splits into `N` numbers and joins again.
template <class T, size_t N>
class AdapterOf : public IParameterAdapter {
 public:
  const Type& ValueType() const final { return TypeOf<T>(); }
  bool IsBoolean() const final { return std::same_as<T, bool>; }
  int ComponentCount() const final { return N; }
  Value ToValue(std::span<const float> components) const final { return Join(Take(components)); }

  Components ToComponents(const Value& value) const final {
    const Parts parts = Split(value.As<T>());
    return {parts.begin(), parts.end()};
  }

  // The brackets are added here for every type, so a bool shows as "(on)" and a `Show` override
  // must not add its own.
  std::string ToText(std::span<const float> components) const final {
    return "(" + Show(Take(components)) + ")";
  }

 protected:
  using Parts = std::array<float, N>;

  virtual Parts Split(T value) const = 0;
  virtual T Join(Parts c) const = 0;
  virtual std::string Show(Parts c) const {
    return base::Join(", ", Select(c, [](float part) { return base::ToText(part, "0.#"); }));
  }

 private:
  static Parts Take(std::span<const float> components) {
    Parts parts;
    // Reads through `At`, so that a span shorter than `N` throws instead of being read past its
    // end. Components after the first `N` are ignored.
    for (size_t i = 0; i < N; ++i) parts[i] = At(components, i);
    return parts;
  }
};

class BoolAdapter : public AdapterOf<bool, 1> {
  Parts Split(bool value) const override { return {value ? 1.f : 0.f}; }
  // Only a full 1 counts as true. On a curve that rises from 0 to 1, a sample of 0.99 still gives
  // false.
  bool Join(Parts c) const override { return c[0] >= 1; }
  std::string Show(Parts c) const override { return Join(c) ? "on" : "off"; }
};

class IntAdapter : public AdapterOf<int, 1> {
  Parts Split(int value) const override { return {static_cast<float>(value)}; }
  // The fraction is dropped, not rounded: 2.9 gives 2, so a rising curve reaches a whole number
  // only when it gets there.
  int Join(Parts c) const override { return TruncateToInt(c[0]); }
};

class FloatAdapter : public AdapterOf<float, 1> {
  Parts Split(float value) const override { return {value}; }
  float Join(Parts c) const override { return c[0]; }
  std::string Show(Parts c) const override { return base::ToText(c[0], "0.00"); }
};

class Vector2Adapter : public AdapterOf<Vector2, 2> {
  Parts Split(Vector2 value) const override { return {value.x, value.y}; }
  Vector2 Join(Parts c) const override { return {c[0], c[1]}; }
};

class Vector3Adapter : public AdapterOf<Vector3, 3> {
  Parts Split(Vector3 value) const override { return {value.x, value.y, value.z}; }
  Vector3 Join(Parts c) const override { return {c[0], c[1], c[2]}; }
};

class Vector4Adapter : public AdapterOf<Vector4, 4> {
  Parts Split(Vector4 value) const override { return {value.x, value.y, value.z, value.w}; }
  Vector4 Join(Parts c) const override { return {c[0], c[1], c[2], c[3]}; }
};

class ColorAdapter : public AdapterOf<Color, 4> {
  Parts Split(Color value) const override { return {value.r, value.g, value.b, value.a}; }
  Color Join(Parts c) const override { return {c[0], c[1], c[2], c[3]}; }
  std::string Show(Parts c) const override {
    // Clamping keeps each channel within two hex digits: 0.2 gives 51 and so "33", while 1.5 gives
    // 255 and so "ff". The text leaves out alpha, although alpha is still a component.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c[0]), byte(c[1]), byte(c[2]));
  }
};

/// Leaves the length as the curves make it.
class QuaternionAdapter : public AdapterOf<Quaternion, 4> {
  Parts Split(Quaternion value) const override { return {value.x, value.y, value.z, value.w}; }
  Quaternion Join(Parts c) const override { return {c[0], c[1], c[2], c[3]}; }
};

class RectAdapter : public AdapterOf<Rect, 4> {
  Parts Split(Rect value) const override { return {value.x, value.y, value.width, value.height}; }
  Rect Join(Parts c) const override { return {c[0], c[1], c[2], c[3]}; }
};

class BoundsAdapter : public AdapterOf<Bounds, 6> {
  Parts Split(Bounds value) const override {
    // The order is centre first, then size, and `Join` must read the six numbers in that same
    // order.
    const Vector3 size = value.Size();
    return {value.center.x, value.center.y, value.center.z, size.x, size.y, size.z};
  }
  Bounds Join(Parts c) const override { return {{c[0], c[1], c[2]}, {c[3], c[4], c[5]}}; }
};

template <class... Adapters>
const IParameterAdapter* FindAmong(const Type* valueType) {
  // Built on the first call and kept until the program ends, so callers may hold on to the pointer
  // but must not delete it.
  static const std::tuple<Adapters...> kAdapters;
  for (const IParameterAdapter* adapter :
       {static_cast<const IParameterAdapter*>(&std::get<Adapters>(kAdapters))...}) {
    // Types are compared by address. A null `valueType` matches no adapter and ends in the null
    // result.
    if (&adapter->ValueType() == valueType) return adapter;
  }
  return nullptr;
}

}  // namespace

const IParameterAdapter* FindAdapter(const Type* valueType) {
  return FindAmong<BoolAdapter, IntAdapter, FloatAdapter, Vector2Adapter, Vector3Adapter, Vector4Adapter,
                   ColorAdapter, QuaternionAdapter, RectAdapter, BoundsAdapter>(valueType);
}

}  // namespace cutscene
