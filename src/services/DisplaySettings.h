#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/render/Screen.h"

/// The sizes and window modes that a settings screen offers. Both lists are made once.
namespace game::DisplaySettings {

/// Such as "1280 x 720", by width and then by height.
const std::vector<std::string>& GetResolutionList();
/// Full screen, then windowed.
const std::vector<FullScreenMode>& GetWindowModeList();
std::vector<FullScreenMode> BuildWindowModeList();

int GetMaxResolutionIndex();
/// Both give -1, with an error line, when the list lacks what the screen has now.
int GetCurrentResolutionIndex();
int GetCurrentModeIndex();

/// Does nothing for an index outside its list.
void Apply(int resolutionIndex, int modeIndex);
/// Without a mode, the present one stays.
void SetResolution(int width, int height, std::optional<FullScreenMode> mode = {});
void LogScreenInfo();

}  // namespace game::DisplaySettings
