#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Screen.h"

struct SDL_Window;

namespace engine {

class WindowPainter;

/// Shows the message in a window of its own and waits until the player closes it. An error says that the game
/// cannot go on; otherwise it is a warning. False when there is no display to show it on.
bool ShowMessageWindow(const std::string& title, const std::string& message, bool isError);

/// The largest area of whole pixels and of the given shape in the middle of a window.
Rect Letterbox(Vector2 windowSize, Resolution shape);

/// The wanted size, shrunk as little as its shape allows to fit the room; never grown.
Resolution FitWithin(Resolution wanted, Resolution room);

/// The game's window. It may outlive a world; each frame of a running one goes `PumpEvents`, step, `Present`.
class Window {
 public:
  /// Throws `IoError` when there is no display to open it on.
  explicit Window(const std::string& title);
  ~Window();

  /// Hands the player's input to the `InputQueue`, and keeps `Screen` and the window in step. False when the
  /// player has asked to close the window.
  bool PumpEvents();
  /// Shows the world as it is now.
  void Present();

 private:
  /// Keeps SDL's video system running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void ApplyRequest(ScreenState& screen);
  void Measure(ScreenState& screen);
  Vector2 ToScreen(int windowX, int windowY) const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<WindowPainter> painter;
  /// Where the picture is, in pixels from the window's bottom left.
  Rect area;
};

}  // namespace engine
