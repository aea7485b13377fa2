#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace engine {
class VideoPlayer;
}

namespace game {

/// Moves its object along z by as much as the root canvas is lower than the reference screen.
class UiRootHeightOffset : public Behaviour {
 public:
  static constexpr float kBaseHeight = 750;

  /// Takes the present position as that for the reference screen.
  void CaptureOrigin();
  /// Notes the new height, if there is one.
  bool HasRootHeightChanged();
  void ApplyOffset();

 protected:
  void Awake() override { CaptureOrigin(); }
  void Update() override;

 private:
  Vector3 origin;
  float lastHeight = kBaseHeight;
};

/// Turns an object about z in jerks, like a waiting mark: at most one step a frame.
class StepRotator : public Behaviour {
 public:
  static void Describe(TypeBuilder<StepRotator>& type);

  void ResetTimer() { lastStepTime = Time::Now(); }

  Ref<Transform> target;
  float interval = 0;   ///< In seconds.
  float stepAngle = 0;  ///< In degrees.

 protected:
  void Start() override { ResetTimer(); }
  void Update() override;

 private:
  double lastStepTime = 0;
};

/// Reports every press of the left mouse button, wherever it lands.
class VideoClickNotifier : public Behaviour {
 public:
  /// With the object's video player, or null.
  Callback<Ref<VideoPlayer>> onPressed;

 protected:
  void Update() override;
};

namespace ObjectUtil {

inline bool IsNull(const Ref<Object>& object) { return !object; }
/// Keeps the empty parts. Throws `ArgumentError` for an empty separator.
std::vector<std::string> SplitByFirstChar(std::string_view text, std::string_view separator);

}  // namespace ObjectUtil
}  // namespace game
