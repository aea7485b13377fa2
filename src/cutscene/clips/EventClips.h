#pragma once

// Instants that call out of the cutscene when the time passes them, also in a jump.

#include "base/Describe.h"
#include "cutscene/core/CutsceneClip.h"
#include "engine/ui/Button.h"

namespace cutscene {

/// Calls the methods that its prefab names, as a button does, and then its listeners.
class EventClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<EventClip>& type);
  std::string Info() const override;

  std::string description;
  /// The time has passed it going forward, or going back.
  Event<> onEnter;
  Event<> onReverse;

 private:
  void OnEnter() override;
  void OnReverse() override;

  std::vector<PersistentCall> enterCalls;
  std::vector<PersistentCall> reverseCalls;
};

/// Sends a message to the cutscene's object and its actors, whichever way the time passes it.
class MessageClip : public CutsceneClip, public ILabeledDirectable {
 public:
  static void Describe(TypeBuilder<MessageClip>& type);

  const std::string& Message() const { return message; }
  std::string Label() const override { return message; }
  bool IsValid() const override { return !message.empty(); }
  std::string Info() const override { return "Send " + message; }

 protected:
  virtual Value Payload() const { return {}; }

 private:
  void OnEnter() override;
  void OnReverseEnter() override { OnEnter(); }

  std::string message;
};

/// Likewise, with a value for the listeners of `CutscenePlayer::GlobalMessageSent`.
template <class T>
class ValueMessageClip : public MessageClip {
 public:
  static void Describe(TypeBuilder<ValueMessageClip>& type) {
    type.template Base<MessageClip>().Field("value", &ValueMessageClip::value);
  }

  std::string Info() const override {
    return fmt::format("{} ({})", MessageClip::Info(), Payload().IsNull() ? "none" : Payload().ToString());
  }

  T value{};

 private:
  Value Payload() const override { return value; }
};

class BoolMessageClip : public ValueMessageClip<bool> {};
class FloatMessageClip : public ValueMessageClip<float> {};
class IntMessageClip : public ValueMessageClip<int> {};
class ObjectMessageClip : public ValueMessageClip<Ref<Object>> {};
class StringMessageClip : public ValueMessageClip<std::string> {};

}  // namespace cutscene
