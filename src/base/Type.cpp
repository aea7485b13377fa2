/*
 * Keeps one process-wide table of type descriptions and carries out reflection on them.
 * Description code gets an entry from `EditableType`, adds parents and members, and ends with
 * `FinishType`, which copies in what the base offers and makes the names findable. Reads and
 * writes then start from a `Place`, an address with its exact type. A member first turns that into
 * the address of the part that declares it, and only then calls its stored function.
 */
#include "base/Type.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "base/Describe.h"
#include "base/Errors.h"

namespace base {
namespace {

// `types` owns the entries. Its nodes stay put when the table grows, so the pointers in `byName`
// and `listed` remain valid. `std::less<>` lets a `string_view` be looked up without building a
// string.
struct Registry {
  std::unordered_map<std::type_index, Type> types;
  std::map<std::string, const Type*, std::less<>> byName;
  std::vector<const Type*> listed;
};

// Never destroyed, since types are for the life of the process.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

void RegisterPlainTypes() {
  static bool registered = false;
  // The flag is set before the registration starts, so a call that comes back here meanwhile
  // returns at once instead of recursing.
  if (std::exchange(registered, true)) return;
  RegisterTypes<bool, int, int64_t, float, double, std::string, Value, const Type*>();
}

// "a::B<c::D>" gives "B<D>".
std::string WithoutNamespaces(std::string_view fullName) {
  std::string name;
  // Where the current word begins in `name`. In "a::B<c::D>" the first "::" cuts back to 0 and
  // drops "a"; after "B<" it is 2, so the next "::" drops only "c".
  size_t wordStart = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    if (fullName.substr(i, 2) == "::") {
      name.resize(wordStart);
      ++i;
      continue;
    }
    name += fullName[i];
    if (fullName[i] == '<' || fullName.substr(i ? i - 1 : 0, 2) == ", ") wordStart = name.size();
  }
  return name;
}

template <class M>
const M* FindLast(const std::vector<M>& members, std::string_view name) {
  // Searched from the back because inherited members stand in front: a subclass's member hides one
  // of the same name from its base.
  for (size_t i = members.size(); i-- > 0;) {
    if (members[i].name == name) return &members[i];
  }
  return nullptr;
}

// An inherited member keeps the `declaringType` of its base, and its functions expect the address
// of that part, which can differ from the start of the object. Static members get null, whatever
// the owner.
void* OwnerAddress(const Member& member, Place owner) {
  if (member.isStatic) return nullptr;
  if (!owner) throw NullError(fmt::format("{}.{} needs an object", member.declaringType->name, member.name));
  void* address = owner.type->Upcast(owner.address, *member.declaringType);
  if (!address) {
    throw CastError(
        fmt::format("A {} has no {}.{}", owner.type->name, member.declaringType->name, member.name));
  }
  return address;
}

template <class M>
void Inherit(std::vector<M>& own, const std::vector<M>& inherited) {
  own.insert(own.begin(), inherited.begin(), inherited.end());
}

}  // namespace

std::string ReadableName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`. When it fails it gives null, and the raw
  // name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string text = name ? name.get() : type.name();
  constexpr std::string_view kString =
      "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
  for (size_t at = 0; (at = text.find(kString, at)) != std::string::npos;) {
    // A space after the string type is taken out too, so "Box<" + the long name + " >" becomes
    // "Box<string>". At the very end of the text the index reads the terminating null, which is
    // allowed.
    text.replace(at, kString.size() + (text[at + kString.size()] == ' '), "string");
  }
  return text;
}

Type& detail::EditableType(const std::type_info& info) {
  const auto [entry, isNew] = TheRegistry().types.try_emplace(info);
  Type& type = entry->second;
  if (isNew) {
    type.info = &info;
    type.fullName = ReadableName(info);
    type.name = WithoutNamespaces(type.fullName);
  }
  return type;
}

// Each parent counts for casts, but only one that is no interface becomes `base`, from which
// `FinishType` takes members.
void detail::AddParent(Type& type, Type::Parent parent) {
  type.parents.push_back(parent);
  if (!parent.type->isInterface) type.base = parent.type;
}

// Call it once, after the type's own members and parents are in. The base's lists are copied as
// they stand, so the base must be complete by then; what is added to it later does not arrive
// here.
void detail::FinishType(Type& type) {
  if (type.kind == TypeKind::List || type.kind == TypeKind::Map) {
    const std::string parts = type.key ? type.key->name + ", " + type.element->name : type.element->name;
    type.name = fmt::format("{}<{}>", type.key ? "Map" : "List", parts);
  }
  if (const Type* base = type.base) {
    Inherit(type.fields, base->fields);
    Inherit(type.properties, base->properties);
    Inherit(type.methods, base->methods);
    Inherit(type.events, base->events);
    // Marks go behind the type's own, unlike members, since `FindMark` takes the first match. The
    // copied flag passes them on to further subclasses.
    std::ranges::copy_if(base->marks, std::back_inserter(type.marks), &Marks::Entry::inherited);
  }
  Registry& registry = TheRegistry();
  registry.byName[type.name] = &type;
  registry.byName[type.fullName] = &type;
  // Types with an element, such as lists and references, can be found by name but are not listed.
  if (!type.element) registry.listed.push_back(&type);
}

// A description that asks for another type's description while it runs only queues it. If A asks
// for B, the queue is [A, B]; the inner call returns at once, A finishes, and then the loop runs
// B.
void detail::RunWhenOutermost(void (*describe)()) {
  static std::vector<void (*)()>& queue = *new std::vector<void (*)()>;
  queue.push_back(describe);
  if (queue.size() > 1) return;
  // By index, since a description may lengthen the queue and move its storage.
  for (size_t i = 0; i < queue.size(); ++i) queue[i]();
  queue.clear();
}

// Takes the short name back from whichever type registered it last; full names are untouched.
void detail::PreferName(const Type& type) { TheRegistry().byName[type.name] = &type; }

const Type& Type::Of(const std::type_info& info) {
  // Every object's `GetType` comes here, and hashing a class's name would cost more than what most callers
  // then do with the type; types live as long as the process, so the last few answers are kept. Each thread
  // keeps its own.
  struct Known {
    const std::type_info* info = nullptr;
    const Type* type = nullptr;
  };
  constexpr size_t kKept = 8;
  thread_local std::array<Known, kKept> known;
  thread_local size_t next = 0;
  for (const Known& entry : known) {
    // Comparing addresses is enough for a hit. A second `type_info` object for the same type
    // merely misses and is matched by the table.
    if (entry.info == &info) return *entry.type;
  }
  RegisterPlainTypes();
  const Type& type = detail::EditableType(info);
  // Slots are reused in turn: the ninth miss overwrites the first answer.
  known[next++ % kKept] = {&info, &type};
  return type;
}

// Only `FinishType` and `PreferName` enter names, so a type that `Of` merely met is not found.
const Type* Type::Find(std::string_view name) {
  RegisterPlainTypes();
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const std::vector<const Type*>& Type::All() {
  RegisterPlainTypes();
  return TheRegistry().listed;
}

bool Type::IsAssignableFrom(const Type& other) const {
  // Climbs from `other` through bases and interfaces alike, while this type stays the target.
  return this == &other || std::ranges::any_of(other.parents, [&](const Parent& parent) {
           return IsAssignableFrom(*parent.type);
         });
}

bool Type::IsInstance(const Tracked& object) const {
  return ops.isInstance ? ops.isInstance(object) : IsAssignableFrom(object.GetType());
}

// Depth first, moving the address at each step with that parent's own conversion. The first path
// that reaches the ancestor decides.
void* Type::Upcast(void* address, const Type& ancestor) const {
  if (this == &ancestor) return address;
  for (const Parent& parent : parents) {
    if (void* found = parent.type->Upcast(parent.upcast(address), ancestor)) return found;
  }
  return nullptr;
}

const Field* Type::FindField(std::string_view fieldName) const { return FindLast(fields, fieldName); }
const Property* Type::FindProperty(std::string_view propertyName) const {
  return FindLast(properties, propertyName);
}
const Method* Type::FindMethod(std::string_view methodName) const { return FindLast(methods, methodName); }
const EventField* Type::FindEvent(std::string_view eventName) const { return FindLast(events, eventName); }

std::string Type::EnumeratorName(int64_t value) const {
  // When two enumerators share a value, the one described first gives the name.
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found == enumerators.end() ? std::to_string(value) : found->name;
}

std::optional<int64_t> Type::FindEnumerator(std::string_view enumeratorName, bool ignoreCase) const {
  for (const auto& [candidate, value] : enumerators) {
    // With equal lengths the comparison below can neither run past the view's end nor take "Red"
    // for the start of "Redder".
    if (candidate.size() != enumeratorName.size()) continue;
    if (ignoreCase ? strncasecmp(candidate.data(), enumeratorName.data(), candidate.size()) == 0
                   : candidate == enumeratorName) {
      return value;
    }
  }
  return std::nullopt;
}

Value Type::Create() const {
  if (ops.makeShared) return ops.makeShared();
  // The scratch object lives until the end of this statement, long enough for `box` to read it.
  if (ops.makeScratch && ops.box) return ops.box(ops.makeScratch().get());
  throw StateError("A " + name + " cannot be created by its type");
}

Place::Place(const Tracked& object)
    : address(const_cast<void*>(dynamic_cast<const void*>(&object))), type(&object.GetType()) {}

// Null and a dead object both give an empty place, as neither has a type.
Place Place::In(const Value& value) {
  if (const Handle object = value.AsHandle()) return *object.Target();
  const Type* type = value.GetType();
  return type ? Place(const_cast<void*>(value.Address()), *type) : Place();
}

// The place must not be empty, here and in `Set`: `type` is followed without a test.
Value Place::Get() const {
  if (!type->ops.box) throw CastError("A " + type->name + " cannot be boxed");
  return type->ops.box(address);
}

void Place::Set(const Value& value) const {
  if (!type->ops.unbox) throw CastError("A " + type->name + " cannot be assigned");
  type->ops.unbox(address, value);
}

// The result carries the field's own type, so a field of a record can be reached from it in turn.
Place Field::In(Place owner) const { return {locate(OwnerAddress(*this, owner)), *type}; }

void Field::Set(Place owner, const Value& value) const {
  if (readOnly) throw StateError(fmt::format("{}.{} is read-only", declaringType->name, name));
  In(owner).Set(value);
}

Value Property::Get(Place owner) const { return getter(OwnerAddress(*this, owner)); }

void Property::Set(Place owner, const Value& value) const {
  if (!setter) throw StateError(fmt::format("{}.{} is read-only", declaringType->name, name));
  setter(OwnerAddress(*this, owner), value);
}

Value Method::Invoke(Place owner, std::span<Value> arguments) const {
  // Only the number of arguments is compared here, before the owner is looked at.
  if (arguments.size() != parameters.size()) {
    throw ArgumentError(fmt::format("{}.{} takes {} arguments, not {}", declaringType->name, name,
                                    parameters.size(), arguments.size()));
  }
  return call(OwnerAddress(*this, owner), arguments);
}

Value EventField::Subscribe(Place owner, Listener listener) const {
  return add(OwnerAddress(*this, owner), std::move(listener));
}

void EventField::Unsubscribe(Place owner, const Value& token) const {
  // The owner is resolved as in `Subscribe`, so the same object leads `remove` to the address that
  // `add` was given.
  remove(OwnerAddress(*this, owner), token);
}

}  // namespace base
