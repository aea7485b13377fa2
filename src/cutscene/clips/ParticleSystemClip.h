#pragma once

#include "cutscene/core/CutsceneClip.h"

namespace engine {
class ParticleSystem;
}

namespace cutscene {

/// Starts a particle effect of the scene at the clip and lets it die out at the clip's end, from either side.
/// A system that does not loop gives the clip its length: its duration and then its particles' lifetime.
class ParticleSystemClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ParticleSystemClip>& type);

  float Length() const override;
  void SetLength(float value) override { length = value; }
  /// The tail in which only dying particles remain.
  float BlendOut() const override;
  bool IsValid() const override { return static_cast<bool>(particles); }
  std::string Info() const override;

  Ref<ParticleSystem> particles;

 private:
  void OnEnter() override { StartSystem(); }
  void OnReverseEnter() override { StartSystem(); }
  void OnExit() override { StopSystem(); }
  void OnReverse() override { StopSystem(); }
  /// Outside play, shows the effect as it is at the clip's time; while playing, the effect runs itself.
  void OnUpdate(float time) override;

  void StartSystem();
  void StopSystem();
  bool Looping() const;

  /// For a looping system, or none.
  float length = 1;
};

}  // namespace cutscene
