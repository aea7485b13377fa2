#include "graph/reflection/ReflectionUtil.h"

#include <deque>
#include <set>
#include <unordered_map>

#include "base/Collections.h"
#include "base/Text.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/services/FrameworkLog.h"

namespace graph::ReflectionUtil {
namespace {

struct Callables {
  Methods methods;
  Methods constructors;
  /// Accessors and the default constructor, which the registry does not have as methods.
  std::deque<Method> implied;
};

struct Caches {
  std::set<std::string, std::less<>> reportedNames;
  std::unordered_map<const Type*, Callables> callables;
};

std::string_view NamespaceOf(const Type& type) {
  const std::string_view name = std::string_view(type.fullName).substr(0, type.fullName.find('<'));
  const size_t end = name.rfind("::");
  return end == name.npos ? "" : name.substr(0, end);
}

/// Splits "A, B<C, D>" at the commas that are not inside angle brackets.
std::vector<std::string> SplitArguments(std::string_view list) {
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (const char character : list) {
    depth += (character == '<') - (character == '>');
    if (character == ',' && depth == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += character;
    }
  }
  return arguments;
}

Method AccessorOf(const Property& property, std::string_view prefix) {
  Method accessor;
  static_cast<Member&>(accessor) = property;
  accessor.name.insert(0, prefix);
  return accessor;
}

Method GetterOf(const Property& property) {
  Method getter = AccessorOf(property, kGetterPrefix);
  getter.call = [get = property.getter](void* owner, std::span<Value>) { return get(owner); };
  return getter;
}

Method SetterOf(const Property& property) {
  Method setter = AccessorOf(property, kSetterPrefix);
  setter.type = nullptr;
  setter.parameters = {{property.type, false}};
  setter.call = [set = property.setter](void* owner, std::span<Value> arguments) {
    set(owner, arguments.front());
    return Value();
  };
  return setter;
}

Method DefaultConstructorOf(const Type& type) {
  Method constructor;
  constructor.name = type.name;
  constructor.declaringType = constructor.type = &type;
  constructor.isStatic = true;
  constructor.marks.push_back({ConstructorAttribute(), false});
  constructor.call = [&type](void*, std::span<Value>) { return type.Create(); };
  return constructor;
}

const Callables& CallablesOf(const Type& type) {
  const auto [entry, isNew] = WorldState<Caches>().callables.try_emplace(&type);
  Callables& found = entry->second;
  if (!isNew) return found;

  if (type.ops.makeShared || (type.ops.makeScratch && type.ops.box)) {
    found.constructors.push_back(&found.implied.emplace_back(DefaultConstructorOf(type)));
  }
  for (const Type* level = &type; level; level = level->base) {
    for (const Method& method : level->methods) {
      if (method.declaringType != level) continue;
      if (!method.HasMark<ConstructorAttribute>()) {
        found.methods.push_back(&method);
      } else if (level == &type) {
        found.constructors.push_back(&method);
      }
    }
    for (const Property& property : level->properties) {
      if (property.declaringType != level) continue;
      found.methods.push_back(&found.implied.emplace_back(GetterOf(property)));
      if (property.setter) found.methods.push_back(&found.implied.emplace_back(SetterOf(property)));
    }
  }
  return found;
}

const Method* FindAccessor(const Property& property, std::string_view prefix) {
  const std::string name = std::string(prefix) + property.name;
  return FirstOrDefault(GetMethods(*property.declaringType), [&](const Method* method) {
    return method->name == name && method->declaringType == property.declaringType;
  });
}

Place ListIn(const Value& value) {
  const Type* type = value.GetType();
  return type && type->kind == TypeKind::List ? Place::In(value) : Place();
}

}  // namespace

const Type* ResolveType(std::string_view name, bool fallback, const Type* baseType) {
  const Type* type = TryResolveType(name, fallback, baseType);
  if (!type && !name.empty() && WorldState<Caches>().reportedNames.emplace(name).second) {
    FrameworkLog::Error(fmt::format("There is no type named \"{}\"", name), LogTag::kReflection);
  }
  return type;
}

const Type* TryResolveType(std::string_view name, bool fallback, const Type* baseType) {
  if (name.empty()) return nullptr;
  const Type* type = Type::Find(name);
  if (!type) type = ResolveGenericTypeName(name, fallback);
  if (!type) type = FindTypeByPreviousName(name);
  if (!type && fallback) type = FindTypeByShortName(name, baseType);
  return type;
}

const Type* ResolveGenericTypeName(std::string_view name, bool fallback) {
  const size_t opening = name.find('<');
  if (opening == name.npos || !name.ends_with('>')) return nullptr;
  Types arguments;
  for (const std::string& argument : SplitArguments(name.substr(opening + 1, name.size() - opening - 2))) {
    arguments.push_back(TryResolveType(Trim(argument), fallback));
    if (!arguments.back()) return nullptr;
  }
  return MakeGenericType(name.substr(0, opening), arguments);
}

const Type* FindTypeByPreviousName(std::string_view name) {
  return FirstOrDefault(GetAllTypes(true), [&](const Type* type) {
    const auto* previous = GetTypeAttribute<PreviousNamesAttribute>(*type, false);
    return previous && Contains(previous->names, name);
  });
}

const Type* FindTypeByShortName(std::string_view name, const Type* baseType) {
  if (ContainsText(name, "<")) return nullptr;
  name = name.substr(0, name.find(','));
  name.remove_prefix(name.find_last_of(":.") + 1);
  return FirstOrDefault(GetAllTypes(true), [&](const Type* type) {
    return type->name == name && (!baseType || IsAssignableFrom(*baseType, *type));
  });
}

const std::string& StoredName(const Type& type) { return type.element ? type.name : type.fullName; }

const Type* MakeGenericType(std::string_view templateName, const Types& arguments) {
  // An object is no value, so a list "of" a class is a list of references to it.
  const auto heldName = [](const Type* type) {
    if (type->kind != TypeKind::Class) return type->name;
    return fmt::format("{}<{}>", type->isShared ? "Shared" : "Ref", type->name);
  };
  const auto find = [&](auto nameOf) {
    return Type::Find(fmt::format("{}<{}>", templateName, Join(", ", Select(arguments, nameOf))));
  };
  templateName.remove_prefix(templateName.rfind(':') + 1);
  const Type* exact = find(&Type::name);
  return exact ? exact : find(heldName);
}

bool CanMakeGenericType(std::string_view templateName, const Type& argument) {
  return MakeGenericType(templateName, {&argument}) != nullptr;
}

Types GetAllTypes(bool includeAll) {
  Types types = Where(Type::All(), [&](const Type* type) {
    return includeAll || !type->HasMark<ListingExcludedAttribute>();
  });
  SortBy(types, [](const Type* type) { return std::pair(NamespaceOf(*type), std::string_view(type->name)); });
  return types;
}

Types GetImplementations(const Type& type) {
  return Where(GetAllTypes(false), [&](const Type* candidate) {
    return !IsAbstractType(*candidate) && IsAssignableFrom(type, *candidate);
  });
}

Methods GetExtensionMethods(const Type& type) {
  Methods extensions;
  for (const Type* holder : GetAllTypes(false)) {
    for (const Method& method : holder->methods) {
      if (method.declaringType != holder || !IsExtensionMethod(method) || method.parameters.empty()) continue;
      if (IsAssignableFrom(ValueTypeOf(*method.parameters.front().type), type)) extensions.push_back(&method);
    }
  }
  return extensions;
}

const Method* GetMethod(const Type& type, std::string_view name) {
  const Methods named = Where(GetMethods(type), [&](const Method* method) { return method->name == name; });
  if (named.empty()) return nullptr;
  for (const Method* other : named) {
    if (GetParameterTypes(*other) != GetParameterTypes(*named.front())) {
      throw ArgumentError(fmt::format("{} has more than one method named {}", type.name, name));
    }
  }
  return named.front();
}

const Method* GetMethodBySignature(const Type& type, std::string_view name, const Types& parameterTypes) {
  return FirstOrDefault(GetMethods(type), [&](const Method* method) {
    return method->name == name && GetParameterTypes(*method) == parameterTypes;
  });
}

const Method* GetConstructor(const Type& type, const Types& parameterTypes) {
  return FirstOrDefault(GetConstructors(type),
                        [&](const Method* method) { return GetParameterTypes(*method) == parameterTypes; });
}

const Methods& GetMethods(const Type& type) { return CallablesOf(type).methods; }

const Methods& GetConstructors(const Type& type) { return CallablesOf(type).constructors; }

Types GetParameterTypes(const Method& method) {
  return Select(method.parameters,
                [](const Method::Parameter& parameter) { return &ValueTypeOf(*parameter.type); });
}

const Type* GetReturnType(const Method& method) { return method.type ? &ValueTypeOf(*method.type) : nullptr; }

bool IsPropertyAccessor(const Method& method) {
  return method.name.starts_with(kGetterPrefix) || method.name.starts_with(kSetterPrefix);
}

const Property* GetPropertyForAccessor(const Method& method) {
  if (!IsPropertyAccessor(method)) return nullptr;
  return GetProperty(GetOwnerType(method), std::string_view(method.name).substr(kGetterPrefix.size()));
}

const Method* GetGetter(const Property& property) { return FindAccessor(property, kGetterPrefix); }

const Method* GetSetter(const Property& property) { return FindAccessor(property, kSetterPrefix); }

const Property& GetBaseProperty(const Property& property) {
  const Type* base = property.declaringType->base;
  const Property* hidden = base ? base->FindProperty(property.name) : nullptr;
  return hidden && hidden->type == property.type ? GetBaseProperty(*hidden) : property;
}

const Field* GetFieldInDeclaringType(const Member& member) {
  return GetField(*member.declaringType, member.name);
}

const Type& ValueTypeOf(const Type& type) { return type.kind == TypeKind::Reference ? *type.element : type; }

bool IsAssignableFrom(const Type& type, const Type& other) {
  return type.kind == TypeKind::Boxed || type.IsAssignableFrom(other);
}

bool IsComponentType(const Type& type) { return TypeOf<Component>().IsAssignableFrom(type); }

bool IsEnumerableCollection(const Type& type) {
  return type.kind == TypeKind::List || type.kind == TypeKind::Map;
}

const Type* GetCollectionElementType(const Type& type) {
  return IsEnumerableCollection(type) ? &ValueTypeOf(*type.element) : nullptr;
}

Value DefaultValue(const Type& type) {
  const bool madeOnItsOwn = type.kind != TypeKind::Text && type.ops.makeScratch && type.ops.box;
  return madeOnItsOwn ? type.Create() : Value();
}

Value CastValue(const Value& value, const Type& type) {
  if (type.kind == TypeKind::Boxed) return value;
  if (value.IsNull()) {
    const Value empty = DefaultValue(type);
    if (empty.IsNull() || IsEnumerableCollection(type)) return empty;
    throw NullError(fmt::format("A {} cannot be null", FriendlyTypeName(type)));
  }

  const Handle object = value.AsHandle();
  const bool fits = object.IsSet()
                        ? type.kind == TypeKind::Class && (!object || type.IsInstance(*object.Target()))
                        : value.GetType() == &type;
  if (fits) return value;
  const std::string given = value.GetType() ? FriendlyTypeName(*value.GetType()) : "destroyed object";
  throw CastError(fmt::format("A {} is no {}", given, FriendlyTypeName(type)));
}

int ListLength(const Value& list) {
  const Place place = ListIn(list);
  return place ? static_cast<int>(place.type->ops.size(place.address)) : 0;
}

Value ListElement(const Value& list, int index) {
  const int length = ListLength(list);
  if (index < 0 || index >= length) ThrowBadIndex(index, length);
  const Place place = ListIn(list);
  return Place(place.type->ops.at(place.address, index), *place.type->element).Get();
}

Value ResizeArray(const Value& list, int length) {
  if (list.IsNull()) return {};
  const Place original = ListIn(list);
  if (!original || length < 0) throw ArgumentError("Only a list can be resized, and not below zero");
  const Type::Operations& ops = original.type->ops;
  const std::shared_ptr<void> copy = ops.makeScratch();
  ops.copy(copy.get(), original.address);
  ops.resize(copy.get(), length);
  return ops.box(copy.get());
}

BoundMethod BindMethodDelegate(const Method& method, Ref<Tracked> target) {
  if (method.isStatic) return [&method](std::span<Value> arguments) { return method.Invoke({}, arguments); };
  if (!method.declaringType->IsInstance(*target)) {
    throw CastError(fmt::format("A {} has no {}", target->GetType().name, FriendlyMemberName(method)));
  }
  const Method* own = GetMethodBySignature(target->GetType(), method.name, GetParameterTypes(method));
  return [chosen = own ? own : &method, target](std::span<Value> arguments) {
    const std::shared_ptr<Tracked> pinned = target->KeepAlive();
    return chosen->Invoke(*target, arguments);
  };
}

std::span<const Marks::Entry> OwnMarks(const Type& type) {
  const auto inherited = type.base ? std::ranges::count_if(type.base->marks, &Marks::Entry::inherited) : 0;
  return std::span(type.marks).first(type.marks.size() - inherited);
}

}  // namespace graph::ReflectionUtil
