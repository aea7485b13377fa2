/*
 * Holds a list of parameters and passes each playback call on to all of them. The constructor and
 * MatchMembers add through AddParameter, which turns away invalid members and duplicates. An owner
 * must be set and snapshots taken before Evaluate has any effect. Questions about keys and changes
 * are answered from the parameters or from their gathered curves, so the set keeps no playback
 * state of its own.
 */
#include "cutscene/parameters/AnimatedParameterSet.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "cutscene/parameters/CurveKeyUtil.h"
#include "engine/assets/JsonReader.h"

namespace cutscene {
namespace {

// The key searches take the curves themselves, not pointers, so every call copies them with all
// their keys.
std::vector<AnimationCurve> Copies(const std::vector<AnimationCurve*>& curves) {
  return Select(curves, [](const AnimationCurve* curve) { return *curve; });
}

}  // namespace

void AnimatedParameterSet::Describe(TypeBuilder<AnimatedParameterSet>& type) {
  type.Field("parameters", &AnimatedParameterSet::parameters)
      .Mark(ShortForm{&AnimatedParameterSet::ReadShortForm});
}

// Just the list.
bool AnimatedParameterSet::ReadShortForm(const Json& json, Place place) {
  // The name must match the field given in Describe, which is what the list is read into.
  JsonReader().ReadMember("parameters", json, place);
  return true;
}

AnimatedParameterSet::AnimatedParameterSet(IAnimatedParameterOwner& owner, const Type& rootType,
                                           const std::vector<std::string>& memberPaths,
                                           const std::string& childPath) {
  // Refusals are ignored, so the set may end up with fewer parameters than paths.
  for (const std::string& path : memberPaths) AddParameter(owner, rootType, path, childPath);
}

bool AnimatedParameterSet::AddParameter(IAnimatedParameterOwner& owner, const Type& rootType,
                                        const std::string& memberPath, const std::string& childPath) {
  // Built before the duplicate check, because its resolved binding is what gets compared. It is
  // dropped again when the member is already present.
  const auto added = MakeShared<AnimatedParameter>(owner, rootType, memberPath, childPath);
  if (!added->IsValid()) return false;
  // The present parameter keeps its curves and takes over only the kind, in case a field has
  // become a property or the reverse.
  if (const auto* present =
          FindIf(parameters, [&](const auto& other) { return other->IsSameMember(*added); })) {
    (*present)->SetMemberKind(added->Kind());
    return false;
  }

  parameters.push_back(added);
  // A class's own members stay in the order that it gives them.
  if (added->IsUnmarked()) {
    // Sorts the whole list, by child path and then by name. An empty child path comes first, so
    // the target's own members precede those of its children.
    SortBy(parameters,
           [](const auto& parameter) { return std::pair(parameter->ChildPath(), parameter->DisplayName()); });
  }
  return true;
}

bool AnimatedParameterSet::RemoveParameter(const Shared<AnimatedParameter>& parameter) {
  return Remove(parameters, parameter);
}

void AnimatedParameterSet::MatchMembers(IAnimatedParameterOwner& owner, const Type& rootType,
                                        const std::vector<std::string>& memberPaths) {
  // Adding comes first, so that a parameter already present has its kind corrected before validity
  // is tested below. From a and b, asking for b and c adds c, erases a and keeps b with its
  // curves.
  for (const std::string& path : memberPaths) AddParameter(owner, rootType, path);
  std::erase_if(parameters, [&](const auto& parameter) {
    return !parameter->IsValid() || !Contains(memberPaths, parameter->MemberPath());
  });
}

Shared<AnimatedParameter> AnimatedParameterSet::GetParameter(std::string_view name) const {
  // The child path is not compared, so when two children animate the same member the first in the
  // list is returned.
  return FirstOrDefault(
      parameters, [&](const auto& parameter) { return EqualsIgnoreCase(parameter->MemberPath(), name); });
}

Shared<AnimatedParameter> AnimatedParameterSet::GetParameterAt(int index) const {
  return HasIndex(parameters, index) ? parameters[index] : nullptr;
}

void AnimatedParameterSet::SetOwner(IAnimatedParameterOwner& owner) {
  // Owners are not stored with the parameters, and without one a parameter has no target, so
  // loaded sets need this before they play.
  for (const auto& parameter : parameters) parameter->owner = owner;
}

void AnimatedParameterSet::SetSpaceTransform(Ref<Transform> transform) {
  for (const auto& parameter : parameters) parameter->spaceTransform = transform;
}

void AnimatedParameterSet::TakeSnapshots() {
  for (const auto& parameter : parameters) parameter->TakeSnapshot();
}

void AnimatedParameterSet::Evaluate(float time, float previousTime, float weight) {
  for (const auto& parameter : parameters) parameter->Evaluate(time, previousTime, weight);
}

void AnimatedParameterSet::RestoreSnapshots() {
  for (const auto& parameter : parameters) parameter->RestoreSnapshot();
}

void AnimatedParameterSet::ResetCurves() {
  // Each reset raises Changed, and a listener might add or remove parameters. Looping over a copy
  // keeps the iteration valid and the parameters alive; the wrap mode setters below do the same.
  for (const auto& parameter : ToVector(parameters)) parameter->ResetCurves();
}

void AnimatedParameterSet::SetPreWrapMode(WrapMode mode) {
  for (const auto& parameter : ToVector(parameters)) parameter->SetPreWrapMode(mode);
}

void AnimatedParameterSet::SetPostWrapMode(WrapMode mode) {
  for (const auto& parameter : ToVector(parameters)) parameter->SetPostWrapMode(mode);
}

bool AnimatedParameterSet::AnyKeys() const {
  return std::ranges::any_of(parameters, &AnimatedParameter::HasKeys);
}

bool AnimatedParameterSet::AnyKeyAt(float time) const {
  return std::ranges::any_of(parameters, [time](const auto& parameter) { return parameter->HasKeyAt(time); });
}

bool AnimatedParameterSet::AnyChanged() const {
  // Counts disabled parameters and those with an auxiliary text too, which AnyPendingChange leaves
  // out.
  return std::ranges::any_of(parameters, &AnimatedParameter::DiffersFromLastWrite);
}

bool AnimatedParameterSet::AnyPendingChange() const {
  return std::ranges::any_of(parameters, &AnimatedParameter::HasPendingChange);
}

float AnimatedParameterSet::GetNextKeyTime(float time) const {
  // Curves of disabled parameters are searched as well, here and in GetPreviousKeyTime.
  return CurveKeyUtil::GetNextKeyTime(time, Copies(GetAllCurves()));
}

float AnimatedParameterSet::GetPreviousKeyTime(float time) const {
  // Unlike a single parameter, a set does not wrap round from its beginning.
  const float previous = CurveKeyUtil::GetPreviousKeyTime(time, Copies(GetAllCurves()));
  // At time 0 the search answers with the last key. With keys at 1 and 4 it gives 4, which is not
  // before 0, so the answer becomes 0; from time 3 it gives 1, which stands.
  return previous < time ? previous : 0;
}

std::vector<AnimationCurve*> AnimatedParameterSet::CurvesOf(bool enabledOnly) const {
  std::vector<AnimationCurve*> curves;
  for (const auto& parameter : parameters) {
    if (enabledOnly && !parameter->Enabled()) continue;
    // The pointers lead into each parameter's own vector, so rebuilding those curves, as
    // InitializeCurves does, leaves them dangling.
    for (AnimationCurve& curve : parameter->curves) curves.push_back(&curve);
  }
  return curves;
}

std::string AnimatedParameterSet::DisplayText() const {
  if (parameters.empty()) return "No parameters";
  return parameters.size() == 1 ? parameters.front()->DisplayName() : "Several parameters";
}

std::string AnimatedParameterSet::DescribeValueAt(float time) const {
  if (parameters.empty()) return {};
  if (parameters.size() == 1) return parameters.front()->ValueTextAt(time);
  const auto hasKey = [time](const auto& parameter) { return parameter->HasKeyAt(time); };
  // Counts parameters, not curves: with three parameters of which two have a key at this time, the
  // text is "[2 keyed]".
  return fmt::format("[{} keyed]", std::ranges::count_if(parameters, hasKey));
}

}  // namespace cutscene
