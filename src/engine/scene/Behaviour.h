#pragma once

#include <array>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

/// The callbacks that come every frame.
enum class UpdatePhase : uint8_t { Fixed, Normal, Late, Gui };
inline constexpr size_t kUpdatePhaseCount = 4;

/// A component that can be switched on and off, gets the engine's callbacks and runs routines.
class Behaviour : public Component {
 public:
  static void Describe(TypeBuilder<Behaviour>& type);

  bool Enabled() const { return behaviourEnabled; }
  /// Switching off stops the per-frame callbacks, but not the routines.
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  /// Runs the routine to its first wait. It ends for good when this object is deactivated or destroyed.
  /// On an inactive object: logs an error and gives an empty handle.
  Coroutine StartCoroutine(Routine routine);
  /// Stops the routine whoever hosts it. One that is in mid-step finishes that step.
  void StopCoroutine(const Coroutine& coroutine) { coroutine.Stop(); }
  void StopAllCoroutines();

  /// Calls back after scaled `seconds`, also while inactive, unless this component is destroyed first.
  void Invoke(Callback<> callback, float seconds);
  /// Likewise, and then again every `interval` seconds, at most once a frame, until it is cancelled.
  void InvokeRepeating(Callback<> callback, float seconds, float interval);
  /// Cancels the pending calls equal to `callback`, or all of them.
  void CancelInvoke(const Callback<>& callback = {});
  bool IsInvoking(const Callback<>& callback = {}) const;

 protected:
  /// Once, inside the call that first makes the object active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, at the start of a frame and before the first `Update`; never inside the creating call.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if `Awake` ran. Every `Ref` into the dying tree still holds.
  virtual void OnDestroy() {}

  // These reach the components of active objects, enabled or not.
  /// This object or one of its ancestors has a new parent.
  virtual void OnTransformParentChanged() {}
  /// A child came, went or changed its place among its siblings.
  virtual void OnTransformChildrenChanged() {}
  virtual void OnRectTransformDimensionsChange() {}

  // These reach every component that has woken.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class Transform;
  friend class UpdateList;
  friend class World;

  // Override these freely. The defaults take the component off that phase's list for good, which is why
  // a component costs nothing in the phases it does not use, and why a subclass cannot call them.
  virtual void FixedUpdate() { Decline(UpdatePhase::Fixed); }
  virtual void Update() { Decline(UpdatePhase::Normal); }
  virtual void LateUpdate() { Decline(UpdatePhase::Late); }
  virtual void OnGUI() { Decline(UpdatePhase::Gui); }

  void SyncActivation() final;
  void SayFarewell() final;
  void RunStart();
  void JoinUpdates();
  void LeaveUpdates();
  void Decline(UpdatePhase phase);

  static constexpr uint32_t kNotListed = ~0u;

  // Named apart, so that subclasses are free to use the plain words.
  struct {
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dismissed = false;
    std::array<bool, kUpdatePhaseCount> declined{};
    std::array<uint32_t, kUpdatePhaseCount> listIndex{kNotListed, kNotListed, kNotListed, kNotListed};
  } lifeCycle;
  bool behaviourEnabled = true;
  std::vector<Coroutine> hostedRoutines;
};

}  // namespace engine
