/*
 * Answers questions about a boxed value through `kind`, a table of functions for its type that is
 * null for a null value. Objects are handled before other content, since they are held as a
 * `Handle` whose target may have died.
 */
#include "base/Value.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Type.h"

namespace base {

Value::Value(std::vector<Value> list) { Store<std::vector<Value>>(std::move(list)); }

// An object's handle lies in `small`; `large` only keeps a shared one alive.
void Value::PutObject(const Handle& object) {
  if (!object.IsSet()) return;
  Store<Handle>(object);
  // An object already dead is still stored, so the value is not null although it has no type.
  if (object) large = object.Target()->KeepAlive();
}

Handle Value::AsHandle() const {
  return kind == &kKindOf<Handle> ? *std::launder(reinterpret_cast<const Handle*>(small)) : Handle();
}

const Type* Value::GetType() const {
  if (const Handle object = AsHandle(); object.IsSet()) return object ? &object.Target()->GetType() : nullptr;
  return kind ? &Type::Of(*kind->type) : nullptr;
}

std::optional<double> Value::AsNumber() const {
  // A `bool` has a conversion too, but does not count as a number.
  if (!kind || !kind->toNumber || Is<bool>()) return std::nullopt;
  return kind->toNumber(Address());
}

std::string Value::ToString() const {
  if (IsNull()) return {};
  if (const Handle object = AsHandle(); object.IsSet()) return object ? object.Target()->ToString() : "null";
  if (Is<std::string>()) return As<std::string>();
  if (Is<bool>()) return As<bool>() ? "True" : "False";
  if (Is<char>()) return {As<char>()};
  if (Is<float>()) return fmt::to_string(As<float>());
  if (Is<double>()) return fmt::to_string(As<double>());
  if (Is<const Type*>()) return As<const Type*>()->fullName;
  if (kind->toText) return kind->toText(Address());
  // Enumerations come here: they have a number but no `toText`.
  if (kind->toNumber) return GetType()->EnumeratorName(static_cast<int64_t>(*AsNumber()));
  return GetType()->name;
}

bool Value::Equals(const Value& other) const {
  if (kind != other.kind) return false;
  if (IsNull() || AsHandle().IsSet()) return AsHandle() == other.AsHandle();
  // Content without `==` equals only a copy that shares its `large`; held in `small`, it equals
  // nothing.
  return kind->equals ? kind->equals(Address(), other.Address()) : large && large == other.large;
}

void Value::ThrowCast(const std::type_info& wanted) const {
  const Type* type = GetType();
  throw CastError(fmt::format("Cannot read {} as {}", type ? type->name : "null", ReadableName(wanted)));
}

}  // namespace base
