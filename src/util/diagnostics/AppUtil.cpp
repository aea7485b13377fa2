#include "util/diagnostics/AppUtil.h"

#include "base/Files.h"
#include "engine/application/Application.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "util/Util.h"

namespace util {

namespace fs = std::filesystem;

void AppUtil::Quit() {
  Log::Warning("The game quits");
  // On Android it is for the native side to end the app.
  if (Application::Platform() == RuntimePlatform::Android) return;
  Application::Quit();
}

std::string AppUtil::Identifier() { return Application::Identifier(); }

fs::path BuildInfo::DataFolder() { return fs::absolute(Application::DataPath() / "..").lexically_normal(); }
std::string BuildInfo::EntryName() { return fs::read_symlink("/proc/self/exe").stem(); }
std::string BuildInfo::EntryVersion() { return Application::GetVersion(); }

namespace ScreenUtil {

void SetFrameRate(int framesPerSecond) { Application::SetTargetFrameRate(framesPerSecond); }

void CaptureRegionToPng(const fs::path& path, int x, int y, int width, int height) {
  const Bitmap screen = TakeScreenshot();
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > screen.width - x || height > screen.height - y) {
    throw ArgumentError("The region to capture does not lie on the screen");
  }
  Bitmap region(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) region.At(column, row) = screen.At(x + column, y + row);
  }
  WriteFile(fs::path(path).concat(".png"), region.EncodePng());
}

Rect NormalizedToScreenRect(float x, float y, float width, float height) {
  return {Vector2::Scale(Screen::Size(), {x, y}), Vector2::Scale(Screen::Size(), {width, height})};
}

Rect SplitViewport(int index, int count) {
  if (index >= count) throw ArgumentError(fmt::format("There is no view {} among {}", index, count));
  if (count == 1) return {0, 0, 1, 1};
  const int row = index / 2;
  return {index % 2 * 0.5f, 0.5f - row * 0.5f, 0.5f, 0.5f};
}

}  // namespace ScreenUtil
}  // namespace util
