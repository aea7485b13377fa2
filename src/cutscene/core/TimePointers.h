#pragma once

#include "cutscene/core/Directable.h"

namespace cutscene {

/// One edge of a directable. It turns a move of the time into that directable's calls, each once a crossing.
class ITimePointer {
 public:
  explicit ITimePointer(Ref<IDirectable> target) : target(target) {}
  virtual ~ITimePointer() = default;

  virtual float Time() const = 0;
  virtual void TriggerForward(float currentTime, float previousTime) = 0;
  virtual void TriggerBackward(float currentTime, float previousTime) = 0;
  virtual void Update(float currentTime, float previousTime) = 0;

  const Ref<IDirectable>& Target() const { return target; }

 protected:
  float Local(float time) const;
  float RootLength() const { return target->Cutscene()->Length(); }

  Ref<IDirectable> target;
  /// The time has passed this edge going forward, and has not come back.
  bool triggered = false;
};

class StartTimePointer final : public ITimePointer {
 public:
  explicit StartTimePointer(Ref<IDirectable> directable)
      : ITimePointer(directable), lastTargetStartTime(directable->StartTime()) {}

  float Time() const override { return target->StartTime(); }
  void TriggerForward(float currentTime, float previousTime) override;
  void TriggerBackward(float currentTime, float previousTime) override;
  void Update(float currentTime, float previousTime) override;

 private:
  float lastTargetStartTime;
};

class EndTimePointer final : public ITimePointer {
 public:
  using ITimePointer::ITimePointer;

  float Time() const override { return target->EndTime(); }
  void TriggerForward(float currentTime, float previousTime) override;
  void TriggerBackward(float currentTime, float previousTime) override;
  /// Throws: updates are the start pointer's business.
  void Update(float currentTime, float previousTime) override;
};

}  // namespace cutscene
