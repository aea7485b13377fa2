#include "engine/render/backend/Window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/Errors.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/backend/WindowEvents.h"
#include "engine/render/backend/WindowPainter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr Resolution kSmallestWindow = {320, 180};

/// Without a display SDL falls back on drivers that show nothing, and the game would seem to hang.
bool IsInvisibleDriver(std::string_view driver) {
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

/// A graphics card shows itself as a device node before any graphics library is loaded. Without one, SDL's
/// first choice is a graphics library that draws in software: its driver and shader compiler take more memory
/// than the game, and its threads more time than our own triangle filler behind SDL's software renderer.
bool HasGraphicsCard() {
#ifdef __linux__
  std::error_code failure;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", failure)) {
    const std::string name = node.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", failure);
#else
  return true;
#endif
}

Uint32 FullScreenFlags(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
    case FullScreenMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    default: return 0;
  }
}

void AnnounceFocus(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().AnnounceFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Current().AnnounceFocus(false);
}

/// The window may no longer show what was painted last.
bool LosesPicture(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SHOWN ||
         event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

/// The design size, or less where the display has no room for it: a window larger than the screen would hide
/// its edges, and with them buttons.
Resolution FirstSize() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return Screen::kDefaultResolution;
  return FitWithin(Screen::kDefaultResolution, {usable.w, usable.h});
}

}  // namespace

Rect Letterbox(Vector2 windowSize, Resolution shape) {
  const float zoom = std::min(windowSize.x / shape.width, windowSize.y / shape.height);
  const Vector2 size(std::max(1.f, std::round(shape.width * zoom)),
                     std::max(1.f, std::round(shape.height * zoom)));
  return {{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)}, size};
}

Resolution FitWithin(Resolution wanted, Resolution room) {
  const float zoom = std::min(
      {1.f, static_cast<float>(room.width) / wanted.width, static_cast<float>(room.height) / wanted.height});
  const auto scaled = [zoom](int length, int roomLength) {
    return std::clamp(static_cast<int>(std::lround(length * zoom)), 1, std::max(1, roomLength));
  };
  return {scaled(wanted.width, room.width), scaled(wanted.height, room.height)};
}

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a card, the window shows its pixels itself: handing them on through a graphics library would load
  // one, with its shader compiler, for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Nor is one loaded to draw. `SDL_RENDER_DRIVER`, set by the user, still wins over this hint.
  if (!HasGraphicsCard()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw IoError(fmt::format("There is no display: {}", SDL_GetError()));
  if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw IoError("There is no display");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title)
    : window(
          SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FirstSize().width,
                           FirstSize().height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          SDL_DestroyWindow) {
  if (!window) throw IoError(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
  painter = std::make_unique<WindowPainter>(*window);
  area = Letterbox(painter->OutputSize(), Screen::kDefaultResolution);
}

Window::~Window() = default;

bool Window::PumpEvents() {
  auto& screen = WorldState<ScreenState>();
  ApplyRequest(screen);
  SDL_PumpEvents();
  Measure(screen);

  bool staysOpen = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: staysOpen = false; break;
      case SDL_WINDOWEVENT:
        AnnounceFocus(event.window);
        if (LosesPicture(event.window)) painter->Repaint();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: painter->ForgetTextures(); break;
      case SDL_MOUSEMOTION: InputQueue::MoveMouse(ToScreen(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN: InputQueue::MoveMouse(ToScreen(event.button.x, event.button.y)); break;
    }
    QueueKeysAndWheel(event);
  }
  return staysOpen;
}

void Window::Present() { painter->Present(CaptureScreen(), area); }

void Window::ApplyRequest(ScreenState& screen) {
  const bool maySleep = screen.sleepTimeout != Screen::kNeverSleep;
  maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();

  if (!std::exchange(screen.requestPending, false)) return;
  SDL_SetWindowFullscreen(window.get(), 0);
  SDL_RestoreWindow(window.get());
  SDL_SetWindowSize(window.get(), screen.requested.width, screen.requested.height);
  SDL_SetWindowFullscreen(window.get(), FullScreenFlags(screen.mode));
  if (screen.mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(window.get());
}

void Window::Measure(ScreenState& screen) {
  area = Letterbox(painter->OutputSize(), screen.requested);
  // A full screen keeps the resolution that the player chose; a window's follows its size.
  screen.size =
      Screen::FullScreen() ? screen.requested : Resolution{RoundToInt(area.width), RoundToInt(area.height)};
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0) {
    screen.display = {mode.w, mode.h};
  }
}

Vector2 Window::ToScreen(int windowX, int windowY) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window.get(), &width, &height);
  const Vector2 fraction((windowX + 0.5f) / width, 1 - (windowY + 0.5f) / height);
  const Vector2 inArea = Vector2::Scale(fraction, painter->OutputSize()) - area.Position();
  return {inArea.x * Screen::Width() / area.width, inArea.y * Screen::Height() / area.height};
}

bool ShowMessageWindow(const std::string& title, const std::string& message, bool isError) {
  const Uint32 kind = isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
  return SDL_ShowSimpleMessageBox(kind, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
