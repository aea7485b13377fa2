#pragma once

// Clips that switch the actor or its scripts on and off, shift its drawing order, send it messages, or
// animate its members.

#include <string>
#include <vector>
#include "base/OrderedMap.h"

#include "cutscene/core/CutsceneClip.h"
#include "engine/render/Renderer.h"

namespace cutscene {

enum class ActivationMode { Deactivate = 0, Activate = 1, Toggle = 2 };

void Describe(TypeBuilder<ActivationMode>& type);

/// Holds the actor's active flag at what it was on entering, whatever else switches it inside the clip.
class ActiveStateKeeperClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ActiveStateKeeperClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;

  float length = 1;
  bool activeBefore = false;
  /// As it was when the clip was last left going forward.
  bool activeAfter = false;
};

/// Switches the actor on, off or over. With a length it is temporary: leaving the clip forward switches the
/// other way. Going back before it always gives the flag it found.
class SetActorActiveClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SetActorActiveClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  std::string Info() const override;

  SetActorActiveClip() = default;

  ActivationMode mode = ActivationMode::Activate;

 protected:
  explicit SetActorActiveClip(float length) : length(length) {}

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnReverseEnter() override;
  void OnReverse() override;

  float length = 0;
  bool originalActive = false;
  bool appliedActive = false;
  bool isTemporary = false;
};

/// The same with a length of its own from the start.
class SetActorActiveTimedClip : public SetActorActiveClip {
 public:
  static void Describe(TypeBuilder<SetActorActiveTimedClip>& type);

  SetActorActiveTimedClip() : SetActorActiveClip(1) {}
};

/// Likewise for the scripts of the actor itself (not of its children) whose class names are listed.
class ComponentEnableClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ComponentEnableClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  std::string Info() const override;

  std::vector<std::string> componentTypeNames;
  ActivationMode mode = ActivationMode::Activate;

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnReverseEnter() override;
  void OnReverse() override;

  float length = 0;
  OrderedMap<Ref<Behaviour>, bool> originalStates;
  OrderedMap<Ref<Behaviour>, bool> appliedStates;
  bool isTemporary = false;
};

/// Moves every renderer of the actor and its descendants forward in the drawing order on entering; the
/// shift stays after the clip, and going back before it takes it off.
class RendererSortingOffsetClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<RendererSortingOffsetClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }

  int orderOffset = 0;

 private:
  bool OnInitialize() override;
  void OnTimelineEntered() override { Capture(); }
  void OnEnter() override;
  void OnReverse() override;

  void Capture();
  /// Gives each renderer captured before its order plus `offset`. Renderers added since the capture are
  /// left alone, and those that are gone are skipped, so that no order lands on the wrong renderer.
  void SetOrders(int offset) const;

  float length = 1;
  std::vector<Ref<Renderer>> renderers;
  std::vector<int> originalOrders;
};

/// Calls a method of the actor's components by name each time the time passes the clip going forward.
/// Nobody answering is an error.
class ActorMessageClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ActorMessageClip>& type);

  bool IsValid() const override { return !message.empty(); }
  std::string Info() const override { return "Tell the actor " + message; }

  std::string message;

 private:
  void OnEnter() override;
};

/// Likewise with a value as the argument.
template <class T>
class ActorValueMessageClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ActorValueMessageClip>& type) {
    type.template Base<CutsceneClip>()
        .Field("message", &ActorValueMessageClip::message)
        .Field("value", &ActorValueMessageClip::value);
  }

  bool IsValid() const override { return !message.empty(); }
  std::string Info() const override {
    const Value boxed = value;
    return fmt::format("Tell the actor {} ({})", message, boxed.IsNull() ? "none" : boxed.ToString());
  }

  std::string message;
  T value{};

 private:
  void OnEnter() override;
};

class ActorBoolMessageClip : public ActorValueMessageClip<bool> {};
class ActorFloatMessageClip : public ActorValueMessageClip<float> {};
class ActorIntMessageClip : public ActorValueMessageClip<int> {};
class ActorObjectMessageClip : public ActorValueMessageClip<Ref<Object>> {};
class ActorStringMessageClip : public ActorValueMessageClip<std::string> {};

/// Animates members of the actor's components by its curves, weighted by its blends; going back before it
/// gives the members back. It needs no actor, only curves.
class ActorPropertiesClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<ActorPropertiesClip>& type);

  ActorPropertiesClip() : BlendedClip(5, 0) {}

  bool IsValid() const override { return HasParameters(); }
  std::string Info() const override;
  Ref<Object> ParametersTarget() const override;
  bool WeightsParameters() const override { return true; }

  std::string displayText;
};

namespace ObjectStateClips {

/// Logs and sends one message to the actor, while the game plays.
void SendToActor(const CutsceneClip& clip, const std::string& message, const Value& argument);

}  // namespace ObjectStateClips

template <class T>
void ActorValueMessageClip<T>::OnEnter() {
  ObjectStateClips::SendToActor(*this, message, Value(value));
}

}  // namespace cutscene
