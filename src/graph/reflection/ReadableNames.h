#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph/Framework.h"

/// Types and members as they are shown to people. A method is an accessor or an operator by the start of its
/// name: "get_", "set_", "add_", "remove_", "op_".
namespace graph::ReflectionUtil {

enum class AccessorKind { Plain, Property, Event, Operator };

/// "List<Integer>"; with `full`, "List<int>" and namespaces. A reference is shown as what it refers to.
std::string FriendlyTypeName(const Type& type, bool full = false);
/// "Camera.fieldOfView".
std::string FriendlyMemberName(const Member& member);
AccessorKind GetAccessorKind(const Method& method);
/// "Get Speed", "opened +=", "Add".
std::string FriendlyMethodName(const Method& method);
/// "static Lerp (Float, Float, Float) : Float".
std::string MethodSignature(const Method& method);

/// "+" for "op_Addition".
std::optional<std::string_view> OperatorSymbol(std::string_view methodName);
/// The symbol that is meant by one typed character, where a keyboard has no key for it.
std::optional<std::string_view> SymbolSearchAlias(std::string_view typed);

}  // namespace graph::ReflectionUtil
