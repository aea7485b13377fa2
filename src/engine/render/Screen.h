#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class FullScreenMode {
  ExclusiveFullScreen = 0,
  FullScreenWindow = 1,
  MaximizedWindow = 2,
  Windowed = 3
};

void Describe(base::TypeBuilder<FullScreenMode>& type);

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

/// The picture that the player sees, without the bars that a window of another shape puts around it.
namespace Screen {

inline constexpr Resolution kDefaultResolution = {1334, 750};
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;

/// In pixels.
int Width();
int Height();
Vector2 Size();

/// The size of the display that the window is on.
Resolution CurrentResolution();
/// The sizes to offer the player, smallest first.
std::vector<Resolution> Resolutions();
/// Also sets the shape that the picture keeps when the player resizes the window.
void SetResolution(int width, int height, FullScreenMode mode = FullScreenMode::Windowed);
FullScreenMode GetFullScreenMode();
bool FullScreen();

int SleepTimeout();
void SetSleepTimeout(int seconds);

}  // namespace Screen

/// What `Screen` and the window tell each other. The game goes through `Screen`.
struct ScreenState {
  Resolution size = Screen::kDefaultResolution;
  Resolution requested = Screen::kDefaultResolution;
  FullScreenMode mode = FullScreenMode::Windowed;
  /// Set until the window has taken on `requested` and `mode`.
  bool requestPending = false;
  Resolution display = {1920, 1080};
  int sleepTimeout = Screen::kSystemSleepSetting;
};

}  // namespace engine
