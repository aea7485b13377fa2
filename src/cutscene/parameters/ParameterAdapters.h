#pragma once

#include <span>
#include <string>
#include <vector>

#include "cutscene/parameters/ReflectionTools.h"

namespace cutscene {

/// A value as one number for each of its curves.
using Components = std::vector<float>;

/// Converts between the values of one type and their components. Too few components throw `RangeError`, and a
/// value of another type `CastError`.
class IParameterAdapter {
 public:
  virtual ~IParameterAdapter() = default;

  virtual const Type& ValueType() const = 0;
  virtual bool IsBoolean() const = 0;
  virtual int ComponentCount() const = 0;
  virtual Value ToValue(std::span<const float> components) const = 0;
  virtual Components ToComponents(const Value& value) const = 0;
  virtual std::string ToText(std::span<const float> components) const = 0;

  void WriteValue(Place target, MemberInfo member, std::span<const float> components) const {
    ReflectionTools::SetMemberValue(member, target, ToValue(components));
  }
  Components ReadValue(Place target, MemberInfo member) const {
    return ToComponents(ReflectionTools::GetMemberValue(member, target));
  }
};

/// There is one for bool, int, float, `Vector2`, `Vector3`, `Vector4`, `Color`, `Quaternion`, `Rect` and
/// `Bounds`. Null for any other type.
const IParameterAdapter* FindAdapter(const Type* valueType);

}  // namespace cutscene
