#pragma once

#include <string_view>
#include <typeinfo>
#include <utility>

#include "cutscene/core/Directable.h"

namespace cutscene {

/// What a position or a rotation in a clip is relative to.
enum class TransformSpace { CutsceneSpace, ActorSpace, WorldSpace, ActorParentSpace };
void Describe(TypeBuilder<TransformSpace>& type);

/// Local times, blend weights, neighbours and spaces of any directable.
namespace DirectableExtensions {

float GetLength(const IDirectable& directable);
/// Seconds since its start, held within its length.
float ToLocalTime(const IDirectable& directable, float time);
float ToLocalTimeUnclamped(const IDirectable& directable, float time);
float GetLocalCurrentTime(const IDirectable& directable);
float GetLocalCurrentTimeUnclamped(const IDirectable& directable);
/// Both ends count as inside; time 0 never does.
bool IsCurrentTimeWithin(const IDirectable& directable);

/// Rises from 0 to 1 over the blend-in and falls back over the blend-out. `time` is local.
float GetWeight(const IDirectable& directable, float time, float blendIn, float blendOut);
float GetWeight(const IDirectable& directable, float time, float blend);
float GetWeight(const IDirectable& directable, float time);
float GetWeight(const IDirectable& directable);

bool CanCrossBlendWith(const Ref<IDirectable>& a, const Ref<IDirectable>& b);
/// True for a step that is small enough to be playback. For a jump, `fallback`.
bool CanFireEvents(const IDirectable& directable, float currentTime, float previousTime, bool fallback);

/// Ignores letter case.
Ref<IDirectable> FindChild(const IDirectable& directable, std::string_view name);
/// A sibling that starts at the same time is neither the previous nor the next.
Ref<IDirectable> GetPreviousSibling(const IDirectable& directable);
Ref<IDirectable> GetNextSibling(const IDirectable& directable);

[[noreturn]] void ThrowWrongKind(const IDirectable& directable, const std::type_info& wanted);

/// Null stays null; a directable of another class throws `CastError`.
template <class T>
Ref<T> Cast(const Ref<IDirectable>& directable) {
  const Ref<T> cast = directable.As<T>();
  if (directable && !cast) ThrowWrongKind(*directable, typeid(T));
  return cast;
}

void LogWrongKind(const IDirectable& directable, const std::type_info& wanted);

/// The parent as a `T`. A parent of another class gives null and is logged the first time, so that a clip put
/// under the wrong kind of track is left out with one line.
template <class T>
Ref<T> ParentOfKind(const IDirectable& directable, bool& logged) {
  const Ref<IDirectable> parent = directable.Parent();
  const Ref<T> cast = parent.As<T>();
  if (parent && !cast && !std::exchange(logged, true)) LogWrongKind(*parent, typeid(T));
  return cast;
}

template <class T>
Ref<T> GetPreviousSibling(const IDirectable& directable) {
  return Cast<T>(GetPreviousSibling(directable));
}

template <class T>
Ref<T> GetNextSibling(const IDirectable& directable) {
  return Cast<T>(GetNextSibling(directable));
}

template <class T>
Ref<T> GetFirstParentOfType(const IDirectable& directable) {
  for (Ref<IDirectable> above = directable.Parent(); above; above = above->Parent()) {
    if (const Ref<T> match = above.As<T>()) return match;
  }
  return nullptr;
}

/// Null where values are world values.
Ref<Transform> GetSpaceTransform(const IDirectable& directable, TransformSpace space,
                                 const Ref<GameObject>& actorOverride = nullptr);
Vector3 TransformPointFromSpace(const IDirectable& directable, TransformSpace space, Vector3 point);
Vector3 InverseTransformPointToSpace(const IDirectable& directable, TransformSpace space, Vector3 point);
Quaternion TransformRotationFromSpace(const IDirectable& directable, TransformSpace space,
                                      Vector3 eulerAngles);
Vector3 InverseTransformRotationToSpace(const IDirectable& directable, TransformSpace space,
                                        Quaternion rotation);
/// Without an actor: the cutscene's own place in the world.
Vector3 GetActorPositionInSpace(const IDirectable& directable, TransformSpace space);

}  // namespace DirectableExtensions
}  // namespace cutscene
