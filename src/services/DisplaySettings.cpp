/*
 * Builds the sizes and window modes for a settings screen, reports which of them the screen has
 * now, and applies a chosen pair. Both lists live in one `Choices`, so an index taken from a
 * getter fits what `Apply` looks up. Sizes are compared by their text, which holds width and
 * height alone.
 */
#include "services/DisplaySettings.h"

#include "base/Collections.h"
#include "base/Describe.h"

namespace game::DisplaySettings {
namespace {

std::string TextOf(Resolution size) { return fmt::format("{} x {}", size.width, size.height); }

std::string NameOf(FullScreenMode mode) {
  return TypeOf<FullScreenMode>().EnumeratorName(static_cast<int>(mode));
}

// The order of the fields matters: `resolutionTexts` is made from `sizes`, so index i means the
// same size in both.
struct Choices {
  // Resolutions with equal width and height have the same text and become one entry.
  std::vector<Resolution> sizes = OrderBy(Distinct(Screen::Resolutions(), TextOf),
                                          [](Resolution size) { return std::pair(size.width, size.height); });
  std::vector<std::string> resolutionTexts = Select(sizes, TextOf);
  std::vector<FullScreenMode> windowModes = BuildWindowModeList();
};

}  // namespace

const std::vector<std::string>& GetResolutionList() { return WorldState<Choices>().resolutionTexts; }

const std::vector<FullScreenMode>& GetWindowModeList() { return WorldState<Choices>().windowModes; }

std::vector<FullScreenMode> BuildWindowModeList() {
  return {FullScreenMode::FullScreenWindow, FullScreenMode::Windowed};
}

// Gives -1 for an empty list.
int GetMaxResolutionIndex() { return Count(GetResolutionList()) - 1; }

int GetCurrentResolutionIndex() {
  const std::string size = TextOf({Screen::Width(), Screen::Height()});
  const int index = IndexOf(GetResolutionList(), size);
  if (index < 0) Log::Error("The size {} is not among those offered", size);
  return index;
}

int GetCurrentModeIndex() {
  const int index = IndexOf(GetWindowModeList(), Screen::GetFullScreenMode());
  if (index < 0)
    Log::Error("The window mode {} is not among those offered", NameOf(Screen::GetFullScreenMode()));
  return index;
}

void Apply(int resolutionIndex, int modeIndex) {
  const Choices& choices = WorldState<Choices>();
  // Both indices must fit before anything changes: a good size with mode -1, as
  // `GetCurrentModeIndex` may give, leaves the size alone too.
  if (!HasIndex(choices.sizes, resolutionIndex) || !HasIndex(choices.windowModes, modeIndex)) return;
  const Resolution size = choices.sizes[resolutionIndex];
  SetResolution(size.width, size.height, choices.windowModes[modeIndex]);
}

// Takes sizes that the list lacks as well.
void SetResolution(int width, int height, std::optional<FullScreenMode> mode) {
  const FullScreenMode chosen = mode.value_or(Screen::GetFullScreenMode());
  Log::Info("Changing the screen to {}, {}", TextOf({width, height}), NameOf(chosen));
  Screen::SetResolution(width, height, chosen);
}

void LogScreenInfo() {
  const FullScreenMode mode = Screen::GetFullScreenMode();
  Log::Info("Display: {}", TextOf(Screen::CurrentResolution()));
  Log::Info("Window: {}", TextOf({Screen::Width(), Screen::Height()}));
  Log::Info("Mode: {} ({}), full screen: {}", static_cast<int>(mode), NameOf(mode), Screen::FullScreen());
}

}  // namespace game::DisplaySettings
