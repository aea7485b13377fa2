#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "engine/scene/World.h"

namespace engine {
class AsyncOperation;
class Window;
}  // namespace engine

namespace app {

/// Hosts the game: a world on a data folder, with or without a window.
class Player {
 public:
  /// Starts the game at its first scene. Throws when the data folder cannot be held. Where the game cannot
  /// start for another reason, such as a display or a preferences file that cannot be used, it logs why,
  /// tells the player, and does not run.
  explicit Player(Options options);
  ~Player();

  /// False once the game has quit or its window was closed.
  bool IsRunning() const { return world.has_value(); }
  /// With a window this takes as long as a frame should; without, no longer than its work.
  void RunFrame();
  /// Before the first frame, this takes the place of the game's first scene.
  Shared<AsyncOperation> LoadScene(std::string name);
  void Quit();
  /// Quits, and starts again on the same data folder. A clock that was handed in runs on.
  void Restart();
  /// Not 0 once the game has quit because it failed.
  int ExitCode() const { return exitCode; }
  /// Whether the player is shown message windows: only with a window, and never while a script plays, which
  /// nobody would be there to answer.
  static bool ShowsMessageWindows(const Options& options) { return !options.headless && !options.script; }
  /// With the data folder, where the player can look into it.
  static void ShowMessageWindow(const Options& options, const std::string& message, bool isError);

 private:
  using RealClock = std::chrono::steady_clock;

  void Start();
  void CannotStart(std::string_view reason);
  /// What the game has told the player since the last frame.
  void ShowMessagesForPlayer();
  /// The launch scene only loads, a file or a step a frame, and has nothing to animate: its frames follow
  /// each other at once, and the window shows one of them at each step of the target rate.
  static bool IsLaunching();
  static RealClock::duration FramePeriod();
  /// Sleeps off what is left of the frame, and answers how long it has lasted.
  float KeepPace();
  /// Answers how long the frame has lasted, without waiting, and whether it is time to show one.
  float TakeLaunchStep(bool& shown);
  float EndFrame(RealClock::time_point now);
  /// Once the active scene has changed.
  void GiveBackFreedMemory();

  Options options;
  DataFolder dataFolder;
  std::unique_ptr<Window> window;
  std::optional<World> world;
  bool hasScene = false;
  int exitCode = 0;
  /// The handle of the scene that was active after the last frame.
  int activeScene = 0;
  RealClock::time_point frameStart;
  /// When the frame was due to start. Frames are due at even steps of the target rate, so that one that
  /// sleeps too long is made up for by the next.
  RealClock::time_point frameDue;
};

}  // namespace app
