/*
 * Picks, for a pair of types, a function that turns values of the first into values of the second.
 * GetConverter looks only at the types and tries its rules in a fixed order; the value itself is
 * examined when the returned function runs, which is also when unsuitable input throws. Some
 * converters keep a reference to the target Type, so it has to outlive them.
 */
#include "graph/reflection/ValueConverter.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/services/FrameworkText.h"

namespace graph::ValueConverter {
namespace {

bool IsScalar(const Type& type) {
  using enum TypeKind;
  return type.kind == Bool || type.kind == Integer || type.kind == Real || type.kind == Text ||
         type.kind == Enum;
}

double ToReal(const Value& value) {
  if (value.Is<bool>()) return value.As<bool>() ? 1 : 0;
  const std::optional<double> number = value.AsNumber();
  return number ? *number : ParseDouble(value.As<std::string>());
}

int64_t ToInteger(const Value& value, const Type& target) {
  if (value.IsNull() || value.Is<std::string>()) {
    // Enumerator names come first; only a text that is none of them is parsed as a number.
    const std::optional<int64_t> named = target.FindEnumerator(value.As<std::string>());
    return named ? *named : ParseLong(value.As<std::string>());
  }
  // Reading the integer directly keeps all its digits. Through a double, 9007199254740993 would
  // become 9007199254740992.
  if (const auto readInteger = value.GetType()->ops.readInteger) return readInteger(value.Address());
  // Ties go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
  const double rounded = RoundHalfToEven(ToReal(value));
  // The comparison is negated so that NaN, for which it is false, is refused as well. Casting NaN
  // or a number beyond the 64-bit range would be undefined behaviour.
  if (!(std::abs(rounded) < 0x1p63)) throw RangeError(fmt::format("{} is no whole number", rounded));
  return static_cast<int64_t>(rounded);
}

Value ConvertScalar(const Value& value, const Type& target) {
  if (target.kind == TypeKind::Bool) {
    return value.Is<std::string>() ? ParseBool(value.As<std::string>()) : ToReal(value) != 0;
  }
  const std::shared_ptr<void> result = target.ops.makeScratch();
  if (target.kind == TypeKind::Real) {
    target.ops.writeReal(result.get(), ToReal(value));
  } else {
    const int64_t number = ToInteger(value, target);
    target.ops.writeInteger(result.get(), number);
    // Reading the number back shows whether the target could hold it: 300 in an unsigned 8-bit
    // integer comes back as 44 and is refused.
    if (target.ops.readInteger(result.get()) != number) {
      throw RangeError(fmt::format("{} is out of range for {}", number, target.name));
    }
  }
  return target.ops.box(result.get());
}

/// The scene object that the value is, or is a component of.
Ref<GameObject> SceneObjectIn(const Value& value) {
  if (value.Is<Ref<Component>>()) return value.As<Ref<Component>>()->GetGameObject();
  return value.TryAs<Ref<GameObject>>().value_or(nullptr);
}

Converter FromSceneObject(const Type& target) {
  // Wraps a function that reads from a scene object, so that a value without such an object gives
  // the fallback: null, the zero vector or the identity rotation.
  const auto taking = [](auto read, Value fallback) -> Converter {
    return [=](const Value& value) {
      const Ref<GameObject> object = SceneObjectIn(value);
      return object ? Value(read(*object)) : fallback;
    };
  };
  if (ReflectionUtil::IsComponentType(target) || target.isInterface) {
    return taking([&target](GameObject& object) { return object.GetComponent(target); }, {});
  }
  if (target == TypeOf<GameObject>()) return SceneObjectIn;
  if (target == TypeOf<Vector3>()) {
    return taking([](GameObject& object) { return object.GetTransform().Position(); }, Vector3::Zero());
  }
  if (target == TypeOf<Quaternion>()) {
    return taking([](GameObject& object) { return object.GetTransform().Rotation(); },
                  Quaternion::Identity());
  }
  return nullptr;
}

Converter BetweenMathTypes(const Type& source, const Type& target) {
  if (target == TypeOf<Vector3>()) {
    if (source == TypeOf<Quaternion>())
      return [](const Value& value) { return value.As<Quaternion>().EulerAngles(); };
    if (source == TypeOf<Vector2>()) return [](const Value& value) { return Vector3(value.As<Vector2>()); };
  } else if (source == TypeOf<Vector3>()) {
    if (target == TypeOf<Quaternion>())
      return [](const Value& value) { return Quaternion::Euler(value.As<Vector3>()); };
    if (target == TypeOf<Vector2>()) return [](const Value& value) { return Vector2(value.As<Vector3>()); };
  }
  return nullptr;
}

}  // namespace

Converter GetConverter(const Type& source, const Type& target) {
  if (ReflectionUtil::IsAssignableFrom(target, source)) return std::identity();
  // Comes before the scalar rule, so ConvertScalar does not have to deal with a text as its
  // target.
  if (target.kind == TypeKind::Text) return FrameworkText::PlainText;
  if (IsScalar(source) && IsScalar(target)) {
    return [&target](const Value& value) { return ConvertScalar(value, target); };
  }
  // Has to precede the scene object rule, which has no case for Bool and would return an empty
  // converter.
  if (TypeOf<Object>().IsAssignableFrom(source) && target.kind == TypeKind::Bool) {
    return [](const Value& value) { return static_cast<bool>(value.AsHandle()); };
  }
  if (source == TypeOf<GameObject>() || ReflectionUtil::IsComponentType(source))
    return FromSceneObject(target);
  return BetweenMathTypes(source, target);
}

}  // namespace graph::ValueConverter
