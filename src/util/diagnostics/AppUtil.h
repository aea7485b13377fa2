#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace util {

namespace AppUtil {

void Quit();
std::string Identifier();

}  // namespace AppUtil

/// The helpers are linked into the program, so both have one name and version.
namespace BuildInfo {

/// The folder that holds the content folder.
std::filesystem::path DataFolder();
std::string EntryName();
std::string EntryVersion();
inline std::string LibraryName() { return EntryName(); }
inline std::string LibraryVersion() { return EntryVersion(); }

}  // namespace BuildInfo

namespace ScreenUtil {

/// The window waits for the display in any case, so this can only slow it down.
void SetFrameRate(int framesPerSecond);
/// In pixels from the bottom left. ".png" is appended to the path.
void CaptureRegionToPng(const std::filesystem::path& path, int x, int y, int width, int height);
engine::Rect NormalizedToScreenRect(float x, float y, float width, float height);
/// The whole screen for one view, else a quarter, in reading order. Throws unless `index` is below `count`.
engine::Rect SplitViewport(int index, int count);

}  // namespace ScreenUtil

namespace ProcessRunner {

/// Runs a program in its own folder, without a shell, waits for it, and logs what it wrote. The arguments are
/// separated by spaces, outside double quotes. Throws `IoError` when it cannot be started.
void Run(const std::filesystem::path& program, std::string_view arguments = {});

}  // namespace ProcessRunner
}  // namespace util
