#include "graph/reflection/ReadableNames.h"

#include "base/Collections.h"
#include "base/Text.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/services/FrameworkText.h"

namespace graph::ReflectionUtil {
namespace {

constexpr std::string_view kAdderPrefix = "add_";
constexpr std::string_view kRemoverPrefix = "remove_";
constexpr std::string_view kOperatorPrefix = "op_";

struct Operator {
  std::string_view methodName;
  std::string_view displayName;
  std::string_view symbol;
};

constexpr Operator kOperators[] = {
    {"op_Equality", "Equal", "="},
    {"op_Inequality", "Not Equal", "≠"},
    {"op_GreaterThan", "Greater", ">"},
    {"op_LessThan", "Less", "<"},
    {"op_GreaterThanOrEqual", "Greater Or Equal", "≥"},
    {"op_LessThanOrEqual", "Less Or Equal", "≤"},
    {"op_Addition", "Add", "+"},
    {"op_Subtraction", "Subtract", "-"},
    {"op_Multiply", "Multiply", "×"},
    {"op_Division", "Divide", "÷"},
    {"op_Modulus", "Remainder", "%"},
    {"op_UnaryNegation", "Negate", "±"},
    {"op_UnaryPlus", "Positive", "+x"},
    {"op_Increment", "Increment", "++"},
    {"op_Decrement", "Decrement", "--"},
    {"op_LogicalNot", "Not", "¬"},
    {"op_OnesComplement", "Complement", "~"},
    {"op_True", "Is True", "true"},
    {"op_False", "Is False", "false"},
    {"op_BitwiseAnd", "And", "&"},
    {"op_BitwiseOr", "Or", "|"},
    {"op_ExclusiveOr", "Either", "^"},
    {"op_LeftShift", "Shift Left", "<<"},
    {"op_RightShift", "Shift Right", ">>"},
    {"op_Implicit", "Convert", "→"},
    {"op_Explicit", "Cast", "⇒"},
};

constexpr std::pair<std::string_view, std::string_view> kSymbolSearchAliases[] = {
    {"*", "×"}, {"/", "÷"}, {"!", "¬"}, {"#", "≠"}, {"_", "±"}};

const Operator* FindOperator(std::string_view methodName) {
  return FindIf(kOperators,
                [&](const Operator& entry) { return EqualsIgnoreCase(entry.methodName, methodName); });
}

std::string ParameterText(const Method::Parameter& parameter) {
  return (parameter.byReference ? "ref " : "") + FriendlyTypeName(*parameter.type);
}

}  // namespace

std::string FriendlyTypeName(const Type& type, bool full) {
  switch (type.kind) {
    case TypeKind::Reference: return FriendlyTypeName(*type.element, full);
    case TypeKind::List: return fmt::format("List<{}>", FriendlyTypeName(*type.element, full));
    case TypeKind::Map:
      return fmt::format("Map<{}, {}>", FriendlyTypeName(*type.key, full),
                         FriendlyTypeName(*type.element, full));
    default: break;
  }
  if (full) return type.fullName;
  if (type == TypeOf<Object>()) return "EngineObject";
  if (type == TypeOf<float>()) return "Float";
  if (type == TypeOf<int>()) return "Integer";
  return type.name;
}

std::string FriendlyMemberName(const Member& member) {
  return FriendlyTypeName(GetOwnerType(member)) + "." + member.name;
}

AccessorKind GetAccessorKind(const Method& method) {
  if (IsPropertyAccessor(method)) return AccessorKind::Property;
  if (method.name.starts_with(kAdderPrefix) || method.name.starts_with(kRemoverPrefix))
    return AccessorKind::Event;
  return method.name.starts_with(kOperatorPrefix) ? AccessorKind::Operator : AccessorKind::Plain;
}

std::string FriendlyMethodName(const Method& method) {
  const std::string subject = method.name.substr(method.name.find('_') + 1);
  switch (GetAccessorKind(method)) {
    case AccessorKind::Property:
      return (method.name.starts_with(kGetterPrefix) ? "Get " : "Set ") +
             FrameworkText::CapitalizeFirst(subject);
    case AccessorKind::Event: return subject + (method.name.starts_with(kAdderPrefix) ? " +=" : " -=");
    case AccessorKind::Operator:
      if (const Operator* known = FindOperator(method.name)) return std::string(known->displayName);
      break;
    case AccessorKind::Plain: break;
  }
  return method.name;
}

std::string MethodSignature(const Method& method) {
  const std::string parameters = Join(", ", Select(method.parameters, ParameterText));
  if (method.HasMark<ConstructorAttribute>()) {
    return fmt::format("new {} ({})", FriendlyTypeName(GetOwnerType(method)), parameters);
  }
  const bool showStatic = method.isStatic && GetAccessorKind(method) != AccessorKind::Operator;
  return fmt::format("{}{} ({}) : {}", showStatic ? "static " : "", FriendlyMethodName(method), parameters,
                     method.type ? FriendlyTypeName(*method.type) : "void");
}

std::optional<std::string_view> OperatorSymbol(std::string_view methodName) {
  const Operator* known = FindOperator(methodName);
  return known ? std::optional(known->symbol) : std::nullopt;
}

std::optional<std::string_view> SymbolSearchAlias(std::string_view typed) {
  const auto* alias = FindIf(kSymbolSearchAliases, [&](const auto& entry) { return entry.first == typed; });
  return alias ? std::optional(alias->second) : std::nullopt;
}

}  // namespace graph::ReflectionUtil
