// How a parameter finds its member, and how it is stored and written by hand.

#include "base/Describe.h"
#include "cutscene/core/SequencerUtil.h"
#include "cutscene/parameters/AnimatedParameter.h"
#include "engine/application/Debug.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonUtility.h"

namespace cutscene {
namespace {

// The first reason found is given, and nothing means that the member will do. The null test must
// stay first, since the later ones read through the member.
std::optional<std::string> WhyNotAnimatable(MemberInfo member) {
  if (!member) return "there is no such field or property";
  if (!FindAdapter(member->type)) return fmt::format("a {} has no curves", member->type->name);
  if (member.property && !member.property->setter) return "the property cannot be written";
  if (member->isStatic) return member.property ? "the property is static" : "the field is static";
  return std::nullopt;
}

std::string PlainWordFor(std::string member) {
  if (member == TransformMember::kLocalPosition) return "Position";
  if (member == TransformMember::kLocalEulerAngles) return "Rotation";
  return member == TransformMember::kLocalScale ? "Scale" : member;
}

Value ReadKeyValue(const Json& json, const Type& type) {
  // Owns the storage that the place points into, so it must live until the value has been taken
  // out.
  const std::shared_ptr<void> scratch = type.ops.makeScratch();
  const Place place(scratch.get(), type);
  JsonReader().Read(json, place);
  return place.Get();
}

}  // namespace

void AnimatedParameter::Describe(TypeBuilder<AnimatedParameter>& type) {
  // The binding is stored only as its text. AfterLoad rebuilds the binding and the adapter from
  // it, while the owner, the space transform and the snapshot are not stored at all.
  type.Field("bindingText", &AnimatedParameter::bindingText)
      .Field("disabled", &AnimatedParameter::disabled)
      .Field("curves", &AnimatedParameter::curves)
      .Field("auxiliaryText", &AnimatedParameter::auxiliaryText)
      .Mark(ShortForm{&AnimatedParameter::ReadShortForm});
}

// ["Child/Path:Class.member", [time, value], ...], where the child may be left out.
bool AnimatedParameter::ReadShortForm(const Json& json, Place place) {
  const Json& subject = json.At(0);
  const std::string text = subject.AsText();
  const size_t colon = text.find(':');
  const size_t classStart = colon == text.npos ? 0 : colon + 1;
  // The search starts after the colon, so dots in the child path do no harm, and only the first
  // dot splits. "Body/Arm:Transform.localPosition" gives the child "Body/Arm", the class
  // "Transform" and the member "localPosition"; further dots would stay in the member path.
  const size_t dot = text.find('.', classStart);
  if (dot == text.npos) subject.Fail("a parameter begins with \"Class.member\"");

  AnimatedParameter& parameter = *place.As<AnimatedParameter>();
  const Type& rootType = TypeNamed(text.substr(classStart, dot - classStart), subject);
  const std::string childPath = colon == text.npos ? "" : text.substr(0, colon);
  // Binding has to come before the keys: it makes the curves that AddKey fills and sets the value
  // type that each key is read as.
  if (const auto refusal = parameter.Bind(rootType, text.substr(dot + 1), childPath)) subject.Fail(*refusal);

  for (size_t i = 1; i < json.Size(); ++i) {
    const Json& key = json.At(i);
    parameter.AddKey(key.At(0).AsFloat(), ReadKeyValue(key.At(1), *parameter.ValueType()));
  }
  return true;
}

AnimatedParameter::AnimatedParameter(Ref<IAnimatedParameterOwner> owner, const Type& rootType,
                                     const std::string& memberPath, const std::string& childPath)
    : owner(owner) {
  // A refusal is only logged, and the adapter stays null. Callers have to ask IsValid, as
  // AnimatedParameterSet::AddParameter does.
  if (const auto refusal = Bind(rootType, memberPath, childPath)) Debug::LogError(*refusal);
}

std::optional<std::string> AnimatedParameter::Bind(const Type& rootType, const std::string& memberPath,
                                                   const std::string& childPath) {
  const MemberInfo member = ReflectionTools::GetMemberByPath(&rootType, memberPath);
  // Checked before anything is assigned, so a refusal leaves an earlier binding and its curves as
  // they were.
  if (const auto reason = WhyNotAnimatable(member)) {
    return fmt::format("{}.{} cannot be animated: {}", rootType.name, memberPath, *reason);
  }
  const MemberKind kind = member.property ? MemberKind::Property : MemberKind::Field;
  binding = {memberPath, rootType.fullName, childPath, kind, &rootType, member, member->type};
  adapter = FindAdapter(member->type);
  // This writes out the binding assigned above, and InitializeCurves needs the adapter, so both
  // assignments must come first. Curves from an earlier binding are lost.
  BeforeSave();
  InitializeCurves();
  return std::nullopt;
}

void AnimatedParameter::BeforeSave() {
  // Without a member path the text is left alone, so an unbound parameter keeps the empty text by
  // which DisplayName knows it.
  if (!binding.memberPath.empty()) bindingText = JsonUtility::ToJson(binding);
}

void AnimatedParameter::AfterLoad() {
  binding = JsonUtility::FromJson<MemberBinding>(bindingText);
  if (!bindingText.empty()) binding.Resolve();
  // Chosen last, from the value type of the binding as it stands after Resolve. The curves are not
  // touched, as they are stored in their own field.
  adapter = FindAdapter(binding.valueType);
}

bool AnimatedParameter::IsValid() const {
  // The kind decides which of the two must have been found. A binding marked as a property whose
  // member is now a field is invalid, even with an adapter.
  return adapter && (IsProperty() ? binding.member.property != nullptr : binding.member.field != nullptr);
}

// Curve methods that need components throw here when unbound, whereas reading or writing the
// target then does nothing.
const IParameterAdapter& AnimatedParameter::RequireAdapter() const {
  if (!adapter) throw StateError(fmt::format("The parameter \"{}\" has no values", DisplayName()));
  return *adapter;
}

void AnimatedParameter::SetMemberKind(MemberKind kind) {
  // The exchange returns the old kind, so the stored text is rewritten only when the kind really
  // changes.
  if (std::exchange(binding.kind, kind) != kind) BeforeSave();
}

const AnimatableAttribute* AnimatedParameter::MemberMarker() const {
  return ReflectionTools::GetAttribute<AnimatableAttribute>(GetMember());
}

bool AnimatedParameter::IsSameMember(const AnimatedParameter& other) const {
  // The kind is left out on purpose of matching: a field that has become a property is still the
  // same member, and AddParameter then corrects its kind.
  return MemberPath() == other.MemberPath() && RootType() == other.RootType() &&
         ChildPath() == other.ChildPath();
}

std::string AnimatedParameter::DisplayName() const {
  if (bindingText.empty()) return "Unbound";
  if (!IsValid()) return fmt::format("Missing ({})", MemberPath());

  std::string name = MemberPath();
  if (const AnimatableAttribute* marker = MemberMarker()) {
    if (!marker->displayName.empty()) name = marker->displayName;
    // Keeps what follows the last dot. Without a dot, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    name = PlainWordFor(name.substr(name.rfind('.') + 1));
  } else {
    // An unmarked member also names its class: localPosition of Transform becomes "Position
    // (Transform)", before the final formatting and any child path in front.
    name = fmt::format("{} ({})", PlainWordFor(name), RootType()->name);
  }
  name = SequencerTextUtil::ToDisplayName(disabled ? name + " (off)" : name);
  return ChildPath().empty() ? name : fmt::format("{}: {}", ChildPath(), name);
}

}  // namespace cutscene
