#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "cutscene/parameters/Attributes.h"
#include "cutscene/parameters/MemberBinding.h"
#include "cutscene/parameters/ParameterAdapters.h"
#include "engine/math/AnimationCurve.h"

namespace cutscene {

/// A clip or a track that has animated parameters.
class IAnimatedParameterOwner {
 public:
  virtual ~IAnimatedParameterOwner() = default;
  /// What they animate. For a scene object, that is a component of it or of a descendant.
  virtual Ref<Object> ParametersTarget() const = 0;
};

/// The members of a transform that a parameter reads and writes in its owner's space.
namespace TransformMember {
inline constexpr char kLocalPosition[] = "localPosition";
inline constexpr char kLocalEulerAngles[] = "localEulerAngles";
inline constexpr char kLocalScale[] = "localScale";
}  // namespace TransformMember

/// Drives one described field or property with a curve for each of its components. Its owner takes a snapshot
/// on entering, evaluates at each update, and restores when the time goes back before it.
class AnimatedParameter : public SharedObject {
 public:
  static void Describe(TypeBuilder<AnimatedParameter>& type);
  /// Any parameter was edited, or switched on or off.
  static Event<AnimatedParameter&>& Changed();

  AnimatedParameter() = default;
  /// A member that cannot be animated is logged, and leaves the parameter invalid.
  AnimatedParameter(Ref<IAnimatedParameterOwner> owner, const Type& rootType, const std::string& memberPath,
                    const std::string& childPath = {});

  // The member

  /// An invalid parameter reads and writes nothing.
  bool IsValid() const;
  const MemberBinding& Binding() const { return binding; }
  const std::string& BindingText() const { return bindingText; }
  const std::string& MemberPath() const { return binding.memberPath; }
  const std::string& ChildPath() const { return binding.childPath; }
  const Type* RootType() const { return binding.rootType; }
  const Type* ValueType() const { return binding.valueType; }
  MemberKind Kind() const { return binding.kind; }
  bool IsProperty() const { return Kind() == MemberKind::Property; }
  void SetMemberKind(MemberKind kind);
  MemberInfo GetMember() const { return IsValid() ? binding.member : MemberInfo(); }
  const IParameterAdapter* Adapter() const { return adapter; }
  const AnimatableAttribute* MemberMarker() const;
  /// The member is not one that its class offers for animation.
  bool IsUnmarked() const { return MemberMarker() == nullptr; }
  bool IsSameMember(const AnimatedParameter& other) const;
  std::string DisplayName() const;
  std::string ToString() const override { return DisplayName(); }

  Ref<Object> ParametersTarget() const { return owner ? owner->ParametersTarget() : nullptr; }
  /// What holds the member. It is looked up once for as long as a snapshot is held.
  MemberOwner ResolveTarget();
  /// Nothing when there is no target.
  std::optional<Components> ReadComponents();
  void WriteComponents(const Components& components);
  Value GetCurrentValue();
  void SetCurrentValue(const Value& value);

  // Playback. Times are local to the owner.

  void TakeSnapshot();
  /// Writes what lies `weight` of the way from the snapshot to the curves. Without keys it writes nothing.
  void Evaluate(float time, float previousTime, float weight = 1);
  /// The same, even when the parameter is disabled.
  void EvaluateUnchecked(float time, float previousTime, float weight = 1);
  /// Drops the snapshot, after writing it back if the member is unmarked. False for an invalid parameter.
  bool RestoreSnapshot();
  const std::optional<Components>& Snapshot() const { return snapshot; }

  bool Enabled() const { return !disabled; }
  /// In the middle of its owner, the member follows at once.
  void SetEnabled(bool enabled, float localTime);

  /// Something else has changed the member since.
  bool DiffersFromLastWrite();
  /// There is such a change, and an author might want to key it.
  bool HasPendingChange();
  bool HasAuxiliaryText() const { return !auxiliaryText.empty(); }

  // Curves

  Value ValueAt(float time) const { return RequireAdapter().ToValue(ComponentsAt(time)); }
  std::string ValueTextAt(float time) const { return RequireAdapter().ToText(ComponentsAt(time)); }
  bool HasKeys() const;
  bool HasKeyAt(float time) const;
  float GetNextKeyTime(float time) const;
  float GetPreviousKeyTime(float time) const;

  /// An empty curve for each component.
  void InitializeCurves();
  /// Keys the value on every curve, with a gentle arrival and departure.
  void AddKey(float time, const Value& value);
  void SetPreWrapMode(WrapMode mode);
  void SetPostWrapMode(WrapMode mode);
  void ShiftValues(const Value& delta);
  void ResetCurves();
  void NotifyChanged() { Changed()(*this); }

  void BeforeStore() override { BeforeSave(); }
  void AfterLoad() override;

  /// In the order of the adapter's components.
  std::vector<AnimationCurve> curves;
  /// An author's note. A parameter that has one reports no pending change.
  std::string auxiliaryText;
  Ref<IAnimatedParameterOwner> owner;
  /// Stands in as the parent of an animated transform that has none.
  Ref<Transform> spaceTransform;

 private:
  /// Gives the reason when the member cannot be animated.
  std::optional<std::string> Bind(const Type& rootType, const std::string& memberPath,
                                  const std::string& childPath);
  static bool ReadShortForm(const Json& json, Place place);
  void BeforeSave();
  const IParameterAdapter& RequireAdapter() const;
  Components ComponentsAt(float time) const;
  /// `spaceTransform`, if the target is a transform that needs it.
  Ref<Transform> StandInParent(const MemberOwner& target) const;

  /// The stored form of `binding`; empty when unbound.
  std::string bindingText;
  bool disabled = false;

  MemberBinding binding;
  const IParameterAdapter* adapter = nullptr;
  std::optional<Components> snapshot;
  /// What was last written.
  Components blendBuffer;
  MemberOwner cachedTarget;
};

}  // namespace cutscene
