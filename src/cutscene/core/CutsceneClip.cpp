/*
 * Gives a clip its timing, its space conversions and its animated parameters. The playback hooks
 * each pair a parameter step with the clip's own hook, and the parameter step comes first.
 * Entering takes the snapshots that reversing restores, and updates in between evaluate the
 * curves. The space conversions forward to DirectableExtensions with the clip as the context.
 */
#include "cutscene/core/CutsceneClip.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/application/Application.h"

namespace cutscene {

void CutsceneClip::Describe(TypeBuilder<CutsceneClip>& type) {
  type.Base<Behaviour>()
      .Field("startTime", &CutsceneClip::startTime)
      .Field("animationData", &CutsceneClip::animationData);
}

void BlendedClip::Describe(TypeBuilder<BlendedClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &BlendedClip::length)
      .Field("blendIn", &BlendedClip::blendIn)
      .Field("blendOut", &BlendedClip::blendOut);
}

std::string CutsceneClip::Info() const {
  const auto* displayName = GetType().FindMark<ClipDisplayNameAttribute>();
  return displayName ? displayName->name : SequencerTextUtil::ToDisplayName(GetType().name);
}

void CutsceneClip::SetStartTime(float value) {
  if (value == startTime) return;
  startTime = std::max(value, 0.f);
  // The blend-in is fitted first here, so it gives way before the blend-out does. SetEndTime does
  // the reverse.
  FitBlendIn();
  FitBlendOut();
}

void CutsceneClip::SetEndTime(float value) {
  if (value == EndTime()) return;
  // An end before the start gives length 0. With blends of 1 and 1, cutting the length to 1.5
  // leaves a blend-out of 0.5 and a blend-in of 1.
  SetLength(std::max(value - startTime, 0.f));
  FitBlendOut();
  FitBlendIn();
}

Ref<Transform> CutsceneClip::GetSpaceTransform(TransformSpace space,
                                               const Ref<GameObject>& actorOverride) const {
  return DirectableExtensions::GetSpaceTransform(*this, space, actorOverride);
}

Vector3 CutsceneClip::TransformPointFromSpace(Vector3 point, TransformSpace space) const {
  return DirectableExtensions::TransformPointFromSpace(*this, space, point);
}

Vector3 CutsceneClip::InverseTransformPointToSpace(Vector3 point, TransformSpace space) const {
  return DirectableExtensions::InverseTransformPointToSpace(*this, space, point);
}

Quaternion CutsceneClip::TransformRotationFromSpace(Vector3 eulerAngles, TransformSpace space) const {
  return DirectableExtensions::TransformRotationFromSpace(*this, space, eulerAngles);
}

Vector3 CutsceneClip::InverseTransformRotationToSpace(Quaternion rotation, TransformSpace space) const {
  return DirectableExtensions::InverseTransformRotationToSpace(*this, space, rotation);
}

Vector3 CutsceneClip::GetActorPositionInSpace(TransformSpace space) const {
  return DirectableExtensions::GetActorPositionInSpace(*this, space);
}

void CutsceneClip::AttachToParent(IDirectable& track) {
  parent = track;
  CreateParameters();
  // Runs last, so that the hook finds both the parent and the parameters in place.
  OnCreate();
}

bool CutsceneClip::HasActiveParameters() const {
  return IsValid() &&
         FindIf(animationData.Parameters(), [](const auto& parameter) { return parameter->Enabled(); });
}

void CutsceneClip::SetParameterEnabled(std::string_view name, bool enabled) {
  // A name without a parameter is ignored.
  if (const Shared<AnimatedParameter> parameter = GetParameter(name)) {
    parameter->SetEnabled(enabled, DirectableExtensions::GetLocalCurrentTimeUnclamped(*this));
  }
}

void CutsceneClip::CreateParameters() {
  if (!AnimatesItself()) return;
  const std::vector<std::string> members = AnimatableMemberPaths::Get(*this);
  // Replaces the whole set, so curves that the clip already has are lost.
  if (!members.empty()) animationData = AnimatedParameterSet(*this, GetType(), members);
}

void CutsceneClip::ValidateParameters() {
  animationData.SetOwner(*this);
  // The set is matched to the class's animatable members only outside play, and only for a clip
  // that animates itself.
  if (Application::IsPlaying() || !AnimatesItself()) return;
  animationData.MatchMembers(*this, GetType(), AnimatableMemberPaths::Get(*this));
}

void CutsceneClip::SnapshotParameters() {
  if (!HasParameters()) return;
  // The space is set before the snapshots are taken, and is resolved once per entry.
  animationData.SetSpaceTransform(GetSpaceTransform(ParametersSpace()));
  animationData.TakeSnapshots();
}

void CutsceneClip::EvaluateParameters(float time, float previousTime) {
  animationData.Evaluate(time, previousTime, WeightsParameters() ? GetClipWeight(time) : 1);
}

void CutsceneClip::Validate(ICutscene& /*cutscene*/, Ref<IDirectable> track) {
  parent = track;
  hideFlags = HideFlags::HideInHierarchy;
  // Needs the parent set above. OnAfterValidate follows it because it may switch parameters on or
  // off, as OrbitClip does.
  ValidateParameters();
  OnAfterValidate();
}

void CutsceneClip::Enter() {
  // Taken before OnEnter, so that the snapshots hold the values from before the clip's own
  // changes.
  SnapshotParameters();
  OnEnter();
}

void CutsceneClip::Update(float time, float previousTime) {
  // Evaluated first, so that OnUpdate already reads the animated values of this time.
  EvaluateParameters(time, previousTime);
  OnUpdate(time, previousTime);
}

void CutsceneClip::Reverse() {
  RestoreParameters();
  OnReverse();
}

}  // namespace cutscene
