/*
 * Works out local times, blend weights, neighbours and coordinate spaces from what `IDirectable`
 * and `ICutscene` report, and keeps no state of its own. The short overloads of `GetWeight` fill
 * in the blends and the current time and end in the four-argument one. Neighbour searches go
 * through the parent's children, and the point and rotation conversions share `GetSpaceTransform`,
 * where null means that values are world values already. Functions that read the current time need
 * a directable whose cutscene is set.
 */
#include "cutscene/core/DirectableExtensions.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "base/Text.h"

namespace cutscene {

void Describe(TypeBuilder<TransformSpace>& type) {
  type.Enumerator("CutsceneSpace", TransformSpace::CutsceneSpace)
      .Enumerator("ActorSpace", TransformSpace::ActorSpace)
      .Enumerator("WorldSpace", TransformSpace::WorldSpace)
      .Enumerator("ActorParentSpace", TransformSpace::ActorParentSpace);
}

namespace DirectableExtensions {
namespace {

/// At speed 1, a longer step than this is a jump.
constexpr float kLongestPlaybackStep = 0.1f;

std::vector<Ref<IDirectable>> Siblings(const IDirectable& directable) {
  const Ref<IDirectable> parent = directable.Parent();
  return parent ? parent->Children() : std::vector<Ref<IDirectable>>();
}

}  // namespace

float GetLength(const IDirectable& directable) { return directable.EndTime() - directable.StartTime(); }

float ToLocalTime(const IDirectable& directable, float time) {
  // For a clip from 2 to 5, time 1 gives 0, time 4 gives 2 and time 9 gives 3.
  return Clamp(ToLocalTimeUnclamped(directable, time), 0, GetLength(directable));
}

float ToLocalTimeUnclamped(const IDirectable& directable, float time) {
  return time - directable.StartTime();
}

float GetLocalCurrentTime(const IDirectable& directable) {
  return ToLocalTime(directable, directable.Cutscene()->CurrentTime());
}

float GetLocalCurrentTimeUnclamped(const IDirectable& directable) {
  return ToLocalTimeUnclamped(directable, directable.Cutscene()->CurrentTime());
}

bool IsCurrentTimeWithin(const IDirectable& directable) {
  const float now = directable.Cutscene()->CurrentTime();
  return now >= directable.StartTime() && now <= directable.EndTime() && now > 0;
}

float GetWeight(const IDirectable& directable, float time, float blendIn, float blendOut) {
  const float length = GetLength(directable);
  // The two ends come first: a missing blend gives full weight there, and the divisions below are
  // reached only with a blend above 0.
  if (time <= 0) return blendIn <= 0 ? 1 : 0;
  if (time >= length) return blendOut <= 0 ? 1 : 0;
  // With length 4, blend-in 1 and blend-out 2, time 0.5 gives 0.5, time 1.5 gives 1 and time 3
  // gives 0.5. Where the blends overlap, the blend-in is the one used.
  if (time < blendIn) return time / blendIn;
  if (time > length - blendOut) return (length - time) / blendOut;
  return 1;
}

float GetWeight(const IDirectable& directable, float time, float blend) {
  return GetWeight(directable, time, blend, blend);
}

float GetWeight(const IDirectable& directable, float time) {
  return GetWeight(directable, time, directable.BlendIn(), directable.BlendOut());
}

float GetWeight(const IDirectable& directable) {
  return GetWeight(directable, GetLocalCurrentTime(directable));
}

bool CanCrossBlendWith(const Ref<IDirectable>& a, const Ref<IDirectable>& b) {
  if (!a || !b) return false;
  const IDirectable& first = *a;
  const IDirectable& second = *b;
  // One willing side is enough, but `typeid` on references compares the actual classes, so a class
  // and one derived from it do not blend.
  return (first.CanCrossBlend() || second.CanCrossBlend()) && typeid(first) == typeid(second);
}

bool CanFireEvents(const IDirectable& directable, float currentTime, float previousTime, bool fallback) {
  const ICutscene& cutscene = *directable.Cutscene();
  if (cutscene.IsReSampling()) return false;
  // At speed 2 a step of 0.15 passes, since the limit is then 0.2; at speed 1 the same step is a
  // jump and `fallback` decides.
  return currentTime - previousTime <= kLongestPlaybackStep * cutscene.PlaybackSpeed() || fallback;
}

Ref<IDirectable> FindChild(const IDirectable& directable, std::string_view name) {
  return FirstOrDefault(directable.Children(), [&](const Ref<IDirectable>& child) {
    return EqualsIgnoreCase(child->DirectableName(), name);
  });
}

Ref<IDirectable> GetPreviousSibling(const IDirectable& directable) {
  Ref<IDirectable> previous;
  for (const Ref<IDirectable>& sibling : Siblings(directable)) {
    // Keeps the last match in list order, which is the nearest one only if the children are sorted
    // by start, as a track's clips are after `Validate`. Starts 0, 2 and 5 give 2 for the one at
    // 5.
    if (sibling->StartTime() < directable.StartTime()) previous = sibling;
  }
  return previous;
}

Ref<IDirectable> GetNextSibling(const IDirectable& directable) {
  return FirstOrDefault(Siblings(directable), [&](const Ref<IDirectable>& sibling) {
    return sibling->StartTime() > directable.StartTime();
  });
}

void ThrowWrongKind(const IDirectable& directable, const std::type_info& wanted) {
  throw CastError(fmt::format("\"{}\" is a {}, not a {}", directable.DirectableName(),
                              ReadableName(typeid(directable)), ReadableName(wanted)));
}

void LogWrongKind(const IDirectable& directable, const std::type_info& wanted) {
  Log::Error("\"{}\" is a {}, not a {}, so its clips are left out", directable.DirectableName(),
             ReadableName(typeid(directable)), ReadableName(wanted));
}

Ref<Transform> GetSpaceTransform(const IDirectable& directable, TransformSpace space,
                                 const Ref<GameObject>& actorOverride) {
  if (space == TransformSpace::CutsceneSpace) {
    const Ref<ICutscene> cutscene = directable.Cutscene();
    return cutscene ? &cutscene->Context().GetTransform() : nullptr;
  }
  // The override matters only for the two actor spaces: cutscene space has returned by now, and
  // world space ends in null with or without an actor.
  const Ref<GameObject> actor = actorOverride ? actorOverride : directable.Actor();
  if (!actor) return nullptr;
  if (space == TransformSpace::ActorSpace) return actor->GetTransform();
  return space == TransformSpace::ActorParentSpace ? actor->GetTransform().Parent() : nullptr;
}

Vector3 TransformPointFromSpace(const IDirectable& directable, TransformSpace space, Vector3 point) {
  const Ref<Transform> origin = GetSpaceTransform(directable, space);
  return origin ? origin->TransformPoint(point) : point;
}

Vector3 InverseTransformPointToSpace(const IDirectable& directable, TransformSpace space, Vector3 point) {
  const Ref<Transform> origin = GetSpaceTransform(directable, space);
  return origin ? origin->InverseTransformPoint(point) : point;
}

Quaternion TransformRotationFromSpace(const IDirectable& directable, TransformSpace space,
                                      Vector3 eulerAngles) {
  const Ref<Transform> origin = GetSpaceTransform(directable, space);
  const Quaternion rotation = Quaternion::Euler(eulerAngles);
  // The origin's rotation stands on the left, so the local one applies first: an origin yawed by
  // 90 and a local yaw of 30 give 120.
  return origin ? origin->Rotation() * rotation : rotation;
}

Vector3 InverseTransformRotationToSpace(const IDirectable& directable, TransformSpace space,
                                        Quaternion rotation) {
  const Ref<Transform> origin = GetSpaceTransform(directable, space);
  // Undoes `TransformRotationFromSpace`: a yaw of 120 under an origin yawed by 90 gives back 30.
  // The angles may differ from those once put in, since one rotation has several Euler forms.
  return (origin ? Quaternion::Inverse(origin->Rotation()) * rotation : rotation).EulerAngles();
}

Vector3 GetActorPositionInSpace(const IDirectable& directable, TransformSpace space) {
  const Ref<GameObject> actor = directable.Actor();
  if (!actor) return directable.Cutscene()->Context().GetTransform().Position();
  return InverseTransformPointToSpace(directable, space, actor->GetTransform().Position());
}

}  // namespace DirectableExtensions
}  // namespace cutscene
