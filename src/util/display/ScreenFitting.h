#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "util/Util.h"

namespace util {

/// Sets the orthographic size of the camera beside it from the screen height, so that one world unit covers
/// `pixelsPerUnit` pixels.
class PixelPerfectCamera : public Behaviour {
 public:
  static void Describe(TypeBuilder<PixelPerfectCamera>& type);

  Ref<Camera> targetCamera;
  float pixelsPerUnit = 100;

  /// World units per half screen height.
  void Apply();

 protected:
  void Awake() override;

 private:
  void Update() override;
};

/// Restricts the camera beside it to a centred area of the 9:16 shape, when it starts.
class ViewportFitter : public Behaviour {
 public:
  static void Describe(TypeBuilder<ViewportFitter>& type);

  /// Width over height of the area the camera keeps.
  static constexpr float kPortraitAspect = 0.5625f;

  void Fit();

 protected:
  void Start() override;
};

/// Scales a size with the screen height.
class ScreenScaledLayout : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScreenScaledLayout>& type);

  /// Layout settings kept for the scenes that set them; the scaled size does not read them.
  int columnWidth = 30;
  int rowHeight = 40;
  float spacing = 30;
  int padding = 10;
  std::array<Vector3, 4> points = {Vector3(1, 1, 0), Vector3(2, 2, 0), Vector3(3, 2, 0), Vector3(4, 1, 0)};
  int baseSize = 30;
  /// The screen height, in pixels, at which the size is `baseSize`.
  float referenceHeight = 768;

  /// `baseSize` scaled by the screen height, truncated towards zero.
  int GetScaledSize() const;

  /// Texts shared by every layout of the running world; created empty, with room for three.
  static std::vector<std::string>& SharedLabels();
};

/// Stands in a scene for an instance of a prefab, made when it starts or when first asked for.
class PrefabSlot : public Behaviour {
 public:
  static void Describe(TypeBuilder<PrefabSlot>& type);

  /// The name of an instance that stays under its slot.
  static constexpr char kKeptInstanceName[] = "Instance";
  /// Appended to the prefab's name for the copies of `SpawnAtPose`.
  static constexpr char kPosedSuffix[] = " (Posed)";

  Ref<GameObject> prefab;
  /// False: the instance takes the slot's place, and the slot is destroyed. True: it stays under the slot.
  bool keepSlot = false;
  Ref<GameObject> instance;

  void Spawn();
  /// Spawns first when there is no instance yet; null when there is no prefab either.
  Ref<GameObject> GetInstance();
  /// A further copy at the slot's world pose, as its child; `instance` does not change.
  Ref<GameObject> SpawnAtPose();
  /// The instance's component of type T, spawning it first; null when the instance has none. Without a
  /// prefab there is no instance, which is a `NullError`.
  template <class T>
  Ref<T> GetInstanceComponent() {
    const Ref<GameObject> made = GetInstance();
    if (!made) throw NullError("The prefab slot on " + GetGameObject().Name() + " has no instance");
    return made->GetComponent<T>();
  }

 protected:
  void Start() override;
};

/// Makes the UI graphic beside it fade out and in again, for ever.
class AlphaPulse : public Behaviour {
 public:
  static void Describe(TypeBuilder<AlphaPulse>& type);

  static constexpr float kHalfPeriodSeconds = 1;

 protected:
  void Start() override;
};

}  // namespace util
