/*
 * Describes the fields and enumerators of the math types to the type system and registers the
 * types. Each Describe overload pairs a name with a member pointer or an enumerator, and
 * RegisterMathTypes hands the main types to the base library in one call. The names are plain
 * strings, so renaming a member in C++ does not change the name it is known by here.
 */
#include "engine/math/MathTypes.h"

#include "base/Describe.h"

namespace engine {

using base::TypeBuilder;

void Describe(TypeBuilder<Vector2>& type) { type.Field("x", &Vector2::x).Field("y", &Vector2::y); }

void Describe(TypeBuilder<Vector3>& type) {
  type.Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}

void Describe(TypeBuilder<Vector4>& type) {
  type.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
}

// The order is x, y, z, w, as in the type itself, not the w-first order of glm's constructor.
void Describe(TypeBuilder<Quaternion>& type) {
  type.Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w);
}

void Describe(TypeBuilder<Rect>& type) {
  type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

// Extents reach from the centre to a face, so they are half the size of the box.
void Describe(TypeBuilder<Bounds>& type) {
  type.Field("center", &Bounds::center).Field("extents", &Bounds::extents);
}

void Describe(TypeBuilder<Color>& type) {
  type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

// Uses the same four names as Color, but the fields are bytes from 0 to 255 rather than floats.
void Describe(TypeBuilder<Color32>& type) {
  type.Field("r", &Color32::r).Field("g", &Color32::g).Field("b", &Color32::b).Field("a", &Color32::a);
}

void Describe(TypeBuilder<GradientColorKey>& type) {
  type.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void Describe(TypeBuilder<GradientAlphaKey>& type) {
  type.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void Describe(TypeBuilder<GradientMode>& type) {
  type.Enumerator("Blend", GradientMode::Blend).Enumerator("Fixed", GradientMode::Fixed);
}

// The key lists and the mode have element types of their own, described just above.
void Describe(TypeBuilder<Gradient>& type) {
  type.Field("colorKeys", &Gradient::colorKeys)
      .Field("alphaKeys", &Gradient::alphaKeys)
      .Field("mode", &Gradient::mode);
}

void Describe(TypeBuilder<Keyframe>& type) {
  type.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
}

// The enumerators have the values 0, 1, 2, 4 and 8, so a number from outside must not be taken as
// a position in this list.
void Describe(TypeBuilder<WrapMode>& type) {
  type.Enumerator("Default", WrapMode::Default)
      .Enumerator("Once", WrapMode::Once)
      .Enumerator("Loop", WrapMode::Loop)
      .Enumerator("PingPong", WrapMode::PingPong)
      .Enumerator("ClampForever", WrapMode::ClampForever);
}

// The derived length is not a field; it comes from the keys.
void Describe(TypeBuilder<AnimationCurve>& type) {
  type.Field("keys", &AnimationCurve::keys)
      .Field("preWrapMode", &AnimationCurve::preWrapMode)
      .Field("postWrapMode", &AnimationCurve::postWrapMode);
}

// The key structs and mode enums are not named in this list; they occur as the field types of
// Gradient and AnimationCurve. A new math type needs a Describe overload as well as an entry here.
void RegisterMathTypes() {
  base::RegisterTypes<Vector2, Vector3, Vector4, Quaternion, Rect, Bounds, Color, Color32, Gradient,
                      AnimationCurve>();
}

}  // namespace engine
