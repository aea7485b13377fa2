#pragma once

// Clips that change what holds for the whole world for their length: light, fog, gravity, time. Each records
// what it finds on entering and puts it back when played back past its start. None acts on its actor.

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"

namespace engine {
class AudioMixer;
}

namespace cutscene {

/// A clip of length 1 without blends unless told otherwise, whose targets start as the world's values.
class EnvironmentClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<EnvironmentClip>& type);

 protected:
  EnvironmentClip() : BlendedClip(1, 0) {}
  EnvironmentClip(float length, float blend) : BlendedClip(length, blend) {}
  /// The weight clamped to [0, 1].
  float Share(float time) const { return Mathf::Clamp01(GetClipWeight(time)); }
};

class AmbientLightClip : public EnvironmentClip {
 public:
  static void Describe(TypeBuilder<AmbientLightClip>& type);

  float ambientIntensity = 1;
  Color ambientColor;

 private:
  void OnCreate() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  float originalIntensity = 1;
  Color originalColor;
};

/// Leaves the fog's switch as it is.
class FogClip : public EnvironmentClip {
 public:
  static void Describe(TypeBuilder<FogClip>& type);

  Color fogColor;
  float fogDensity = 0;
  float fogStartDistance = 0;
  float fogEndDistance = 0;

 private:
  void OnCreate() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  Color originalColor;
  float originalDensity = 0;
  float originalStartDistance = 0;
  float originalEndDistance = 0;
};

/// Sets the 2D gravity to the x and y of the 3D one.
class GravityClip : public EnvironmentClip {
 public:
  static void Describe(TypeBuilder<GravityClip>& type);

  Vector3 gravity;

 private:
  void OnCreate() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  Vector3 originalGravity;
};

/// Eases the world's time scale, which stays within [0.01, 100] so that the cutscene still moves.
class TimeScaleClip : public EnvironmentClip {
 public:
  static void Describe(TypeBuilder<TimeScaleClip>& type);

  float timeScale = 1;
  EaseType easeType = EaseType::QuadInOut;

 private:
  void OnCreate() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  float originalTimeScale = 1;
};

/// Slows the world down and back again: 1.2 s, half a second in and out, to a tenth, never below 0.05.
class SlowMotionClip : public EnvironmentClip {
 public:
  static void Describe(TypeBuilder<SlowMotionClip>& type);

  SlowMotionClip() : EnvironmentClip(1.2f, 0.5f) {}

  std::string Info() const override;

  float timeScale = 0.1f;
  EaseType easeType = EaseType::QuadInOut;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  float originalTimeScale = 1;
};

/// Glides a mixer to a snapshot over the clip, entered from either side. Nothing is recorded, so going back
/// does not undo it.
class MixerSnapshotClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<MixerSnapshotClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  float BlendIn() const override { return length; }
  bool IsValid() const override { return static_cast<bool>(mixer); }

  Ref<AudioMixer> mixer;
  /// A name the mixer lacks does nothing.
  std::string snapshotName;

 private:
  void OnEnter() override { Transition(); }
  void OnReverseEnter() override { Transition(); }
  void Transition();

  float length = 1;
};

}  // namespace cutscene
