#pragma once

#include "cutscene/core/CutsceneClip.h"

namespace cutscene {

/// Base of the clips whose change is temporary with a length and permanent without: leaving the clip forward
/// undoes a temporary change and coming back into it redoes it; going back before the clip always undoes it.
class TemporaryChangeClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<TemporaryChangeClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }

 protected:
  explicit TemporaryChangeClip(float length) : length(length) {}

  virtual void Apply() = 0;
  virtual void Undo() = 0;

 private:
  void OnEnter() override;
  void OnReverseEnter() override;
  void OnExit() override;
  void OnReverse() override { Undo(); }

  float length;
  /// Decided on entering: a change of length inside the clip does not change it.
  bool isTemporary = false;
};

}  // namespace cutscene
