/*
 * Answers questions about the picture's size, the window mode and the sleep timeout from one
 * ScreenState held in the world state. The getters read that state on each call and keep no copy.
 * SetResolution touches no window itself: it writes the request into the state and raises
 * `requestPending`.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/scene/WorldState.h"

namespace engine::Screen {
namespace {

constexpr Resolution kCommonSizes[] = {{1024, 576},  {1280, 720},  {1600, 900},
                                       {1920, 1080}, {2560, 1440}, {3840, 2160}};

ScreenState& State() { return WorldState<ScreenState>(); }

}  // namespace

int Width() { return State().size.width; }

int Height() { return State().size.height; }

Vector2 Size() { return Vector2(Width(), Height()); }

Resolution CurrentResolution() { return State().display; }

// The default and the display's own size are listed unconditionally; only the common sizes must
// fit the display. A 1920 by 1080 display gives 1024x576, 1280x720, 1334x750, 1600x900 and
// 1920x1080.
std::vector<Resolution> Resolutions() {
  const Resolution display = State().display;
  std::vector<Resolution> sizes = {kDefaultResolution, display};
  for (const Resolution size : kCommonSizes) {
    if (size.width <= display.width && size.height <= display.height) sizes.push_back(size);
  }
  // Sorting brings equal sizes together, which `std::unique` needs because it drops only
  // neighbouring repeats.
  std::ranges::sort(sizes, {}, [](Resolution size) { return std::pair(size.width, size.height); });
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

void SetResolution(int width, int height, FullScreenMode mode) {
  if (width < 1 || height < 1) throw base::ArgumentError("A resolution needs a width and a height above 0");
  ScreenState& state = State();
  // `size` changes at once, so Width() and Height() give the new numbers while the request is
  // still pending.
  state.size = state.requested = {width, height};
  state.mode = mode;
  state.requestPending = true;
}

FullScreenMode GetFullScreenMode() { return State().mode; }

bool FullScreen() {
  return State().mode == FullScreenMode::ExclusiveFullScreen ||
         State().mode == FullScreenMode::FullScreenWindow;
}

int SleepTimeout() { return State().sleepTimeout; }

void SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

}  // namespace engine::Screen

namespace engine {

void Describe(base::TypeBuilder<FullScreenMode>& type) {
  type.Enumerator("ExclusiveFullScreen", FullScreenMode::ExclusiveFullScreen)
      .Enumerator("FullScreenWindow", FullScreenMode::FullScreenWindow)
      .Enumerator("MaximizedWindow", FullScreenMode::MaximizedWindow)
      .Enumerator("Windowed", FullScreenMode::Windowed);
}

}  // namespace engine
