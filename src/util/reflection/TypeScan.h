#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Shared.h"
#include "base/Type.h"
#include "base/Value.h"
#include "util/callbacks/DelegateUtil.h"
#include "util/reflection/TypeUtil.h"

namespace util {

/// The registered classes that implement an interface.
namespace TypeScan {

/// The concrete classes that implement `Interface`, in the order they were registered; abstract classes and
/// interfaces are left out.
template <class Interface>
std::vector<const base::Type*> FindTypes() {
  std::vector<const base::Type*> found;
  for (const base::Type* type : DelegateUtil::GetLoadableTypes()) {
    if (!type->isAbstract && ValueCache::ImplementsInterface<Interface>(*type)) found.push_back(type);
  }
  return found;
}

/// One new object of each. Throws when one of them cannot be made without arguments.
template <class Interface>
std::vector<base::Shared<Interface>> CreateAll() {
  std::vector<base::Shared<Interface>> created;
  for (const base::Type* type : FindTypes<Interface>()) {
    const auto object = type->Create().As<base::Shared<base::SharedObject>>();
    auto* implementer = dynamic_cast<Interface*>(object.Get());
    if (!implementer) throw base::StateError("A " + type->name + " cannot be created as a shared object");
    created.emplace_back(std::shared_ptr<Interface>(object.Pointer(), implementer));
  }
  return created;
}

}  // namespace TypeScan

/// Conversions from text by the number and truth parsers, which know no locale.
namespace TypeConvert {

template <class T>
constexpr bool HasConverter = requires(std::string_view text) { base::TryParse<T>(text); } &&
                              (std::same_as<T, bool> || std::is_arithmetic_v<T>);

/// Whether a text converts to `T`. Throws `NullError` for a type without a converter.
template <class T>
bool CanConvert() {
  if constexpr (!HasConverter<T>) throw base::NullError("The type has no converter");
  return true;
}

/// False for a type without a converter; throws `FormatError` for a text that does not convert.
template <class T>
bool TryConvert(std::string_view text, T& result) {
  if constexpr (!HasConverter<T>) {
    return false;
  } else {
    result = base::Parse<T>(text);
    return true;
  }
}

}  // namespace TypeConvert

namespace FuncUtil {

/// The function's result; the first argument only lets it be chained.
template <class Any, class T>
T Evaluate(const Any&, const std::function<T()>& function) {
  if (!function) throw base::NullError("There is no function to evaluate");
  return function();
}

}  // namespace FuncUtil
}  // namespace util
