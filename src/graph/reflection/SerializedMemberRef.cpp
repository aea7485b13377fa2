/*
 * Carries references to fields, events, methods and constructors through storage by writing them
 * as text and looking them up again. BeforeStore writes the owner's type name and what identifies
 * the member; AfterLoad splits that text, resolves the owner and searches its members. A reference
 * that holds no member leaves its text untouched, so one that was not found can still be found at
 * a later load.
 */
#include "graph/reflection/SerializedMemberRef.h"

#include "base/Collections.h"
#include "base/Text.h"
#include "graph/reflection/ReflectionUtil.h"

namespace graph {
namespace {

constexpr std::string_view kSeparator = "|";
constexpr std::string_view kNoResult = "void";

const Type* Resolve(const std::string& name) { return ReflectionUtil::ResolveType(name, true); }

std::string NameOf(const Type* type) {
  return type ? ReflectionUtil::StoredName(*type) : std::string(kNoResult);
}

}  // namespace

void SerializedMemberRefBase::Describe(TypeBuilder<SerializedMemberRefBase>& type) {
  type.Field("member", &SerializedMemberRefBase::typeAndNameText);
}

SerializedMemberRefBase::Stored SerializedMemberRefBase::ParseStored() const {
  const std::vector<std::string> parts = Split(typeAndNameText, kSeparator);
  // A non-null owner therefore comes with at least one entry in `rest`, which the callers rely on
  // when they use front(). "Door|Open|void" gives the type Door and the rest {"Open", "void"}.
  if (parts.size() < 2) return {};
  return {Resolve(parts.front()), {parts.begin() + 1, parts.end()}};
}

void SerializedMemberRefBase::Store(const Member& member, const std::string& rest) {
  typeAndNameText = fmt::format("{}{}{}", NameOf(&ReflectionUtil::GetOwnerType(member)), kSeparator, rest);
}

void SerializedFieldRef::BeforeStore() {
  if (field) Store(*field, field->name);
}

void SerializedFieldRef::AfterLoad() {
  const Stored stored = ParseStored();
  field = stored.owner ? ReflectionUtil::GetField(*stored.owner, stored.rest.front()) : nullptr;
}

void SerializedEventRef::BeforeStore() {
  if (event) Store(*event, event->name);
}

void SerializedEventRef::AfterLoad() {
  const Stored stored = ParseStored();
  event = stored.owner ? ReflectionUtil::GetEvent(*stored.owner, stored.rest.front()) : nullptr;
}

void SerializedCallableRef::Describe(TypeBuilder<SerializedCallableRef>& type) {
  type.Base<SerializedMemberRefBase>().Field("parameters", &SerializedCallableRef::parameterTypesText);
}

std::string SerializedCallableRef::DisplayText() const {
  return fmt::format("{} ({})", Replace(typeAndNameText, kSeparator, "."),
                     Replace(parameterTypesText, kSeparator, ", "));
}

void SerializedCallableRef::BeforeStore() {
  resolvedByFallback = false;
  if (!method) return;
  Store(*method, NameText(*method));
  parameterTypesText = Join(kSeparator, Select(ReflectionUtil::GetParameterTypes(*method), NameOf));
}

void SerializedCallableRef::AfterLoad() {
  method = nullptr;
  resolvedByFallback = false;
  const Stored stored = ParseStored();
  if (!stored.owner) return;

  // A method without parameters has an empty text. Dropping empty parts turns that into an empty
  // list, not a list with one nameless type.
  const auto parameterTypes = Select(Split(parameterTypesText, kSeparator, EmptyParts::Drop), Resolve);
  const std::vector<const Method*> candidates = Candidates(stored);
  method = FirstOrDefault(candidates, [&](const Method* candidate) {
    return ReflectionUtil::GetParameterTypes(*candidate) == parameterTypes &&
           HasStoredResult(*candidate, stored);
  });
  if (method) return;
  // No candidate has the stored signature, so the first one is taken. Without candidates the
  // method stays null although the flag is set.
  resolvedByFallback = true;
  if (!candidates.empty()) method = candidates.front();
}

std::string SerializedMemberRef::NameText(const Method& held) const {
  return fmt::format("{}{}{}", held.name, kSeparator, NameOf(ReflectionUtil::GetReturnType(held)));
}

std::vector<const Method*> SerializedMemberRef::Candidates(const Stored& stored) const {
  return Where(ReflectionUtil::GetMethods(*stored.owner),
               [&](const Method* candidate) { return candidate->name == stored.rest.front(); });
}

bool SerializedMemberRef::HasStoredResult(const Method& candidate, const Stored& stored) const {
  // A text that names no result type is matched by name and parameters alone.
  if (stored.rest.size() < 2) return true;
  const Type* result = ReflectionUtil::GetReturnType(candidate);
  // A void method has a null result, and so has a stored type name that no longer resolves;
  // testing `result` first keeps the two from matching.
  return stored.rest[1] == kNoResult ? !result : result && result == Resolve(stored.rest[1]);
}

// The stored "new" is not looked at; the parameter types alone pick the constructor.
std::vector<const Method*> SerializedConstructorRef::Candidates(const Stored& stored) const {
  return ReflectionUtil::GetConstructors(*stored.owner);
}

}  // namespace graph
