#include "app/Player.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "core/GameTypes.h"
#include "engine/application/Application.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/ShippedFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/backend/Window.h"

namespace app {
namespace {

constexpr char kWindowTitle[] = "Lanternwatch";
constexpr int kFirstScene = 0;
constexpr int kUsualFrameRate = 60;
/// Blocks from this size up, such as bitmaps, are mapped on their own and given back whole when freed.
constexpr int kLargeBlock = 256 * 1024;

/// The system's message window does not wrap its lines, and a long one can run off the screen.
constexpr size_t kMessageLineWidth = 96;

std::string WrapLines(std::string_view text) {
  std::string wrapped;
  size_t lineStart = 0;
  size_t lastSpace = std::string_view::npos;
  for (const char letter : text) {
    if (letter == '\n') {
      lineStart = wrapped.size() + 1;
      lastSpace = std::string_view::npos;
    } else if (letter == ' ') {
      lastSpace = wrapped.size();
    }
    wrapped += letter;
    if (wrapped.size() - lineStart > kMessageLineWidth && lastSpace != std::string_view::npos) {
      wrapped[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string_view::npos;
    }
  }
  return wrapped;
}

std::unique_ptr<Window> OpenWindow() {
  try {
    return std::make_unique<Window>(kWindowTitle);
  } catch (const IoError& failure) {
    throw IoError(
        fmt::format("{}. Without a display, play a script: --headless --script FILE", failure.what()));
  }
}

}  // namespace

Player::Player(Options givenOptions) : options(std::move(givenOptions)), dataFolder(options.dataFolder) {
  // Otherwise the allocator raises the bound past each large block freed, and the bitmaps of textures that
  // come and go are taken from the heap, which keeps their memory long after.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  game::RegisterGameTypes();
  try {
    UpdateShippedFiles(options.contentFolder, options.dataFolder);
    if (!options.headless) window = OpenWindow();
  } catch (const std::exception& failure) {
    CannotStart(failure.what());
    return;
  }
  Start();
}

Player::~Player() = default;

void Player::ShowMessageWindow(const Options& options, const std::string& message, bool isError) {
  const std::string text = fmt::format("{}\n\nThe game keeps its save, settings and log in {}", message,
                                       options.dataFolder.string());
  engine::ShowMessageWindow(kWindowTitle, WrapLines(text), isError);
}

void Player::Start() {
  try {
    world.emplace(WorldSettings{.dataFolder = options.dataFolder,
                                .contentFolder = options.contentFolder,
                                .seed = options.seed,
                                .startDate = options.now,
                                .scripted = options.script.has_value()});
    // A damaged preferences file that cannot be set aside stops the game here, rather than in its first
    // scene.
    PlayerPrefs::Load();
  } catch (const std::exception& failure) {
    world.reset();
    return CannotStart(failure.what());
  }
  if (window) AudioSystem::Current().OpenDevice();
  hasScene = false;
  frameStart = RealClock::now();
  frameDue = frameStart;
}

void Player::CannotStart(std::string_view reason) {
  exitCode = EXIT_FAILURE;
  const std::string message = fmt::format("The game cannot start: {}", reason);
  // The log is open by now: the reason goes there, and to standard error.
  Log::Error("{}", message);
  if (ShowsMessageWindows(options)) ShowMessageWindow(options, message, /*isError=*/true);
}

void Player::ShowMessagesForPlayer() {
  const std::vector<std::string> messages = Application::TakeMessagesForPlayer();
  if (!ShowsMessageWindows(options)) return;
  const bool failed = world->IsQuitRequested() && world->ExitCode() != 0;
  for (const std::string& message : messages) ShowMessageWindow(options, message, failed);
}

void Player::Quit() {
  if (world && options.now) options.now = world->GetClock().UtcNow();
  world.reset();
}

void Player::Restart() {
  Quit();
  Start();
}

Shared<AsyncOperation> Player::LoadScene(std::string name) {
  hasScene = true;
  return SceneManager::LoadSceneAsync(std::move(name));
}

void Player::RunFrame() {
  if (!std::exchange(hasScene, true)) SceneManager::LoadScene(kFirstScene);
  float seconds = World::kDefaultFrameSeconds;
  bool shown = true;
  if (window) {
    const float lasted = IsLaunching() ? TakeLaunchStep(shown) : KeepPace();
    // A script gets the same game with a window as without.
    if (!options.script) seconds = lasted;
    if (!window->PumpEvents()) return Quit();
  }
  world->RunFrame(seconds);
  if (window && shown) window->Present();
  ShowMessagesForPlayer();
  GiveBackFreedMemory();
  if (world->IsQuitRequested()) {
    exitCode = world->ExitCode();
    Quit();
  }
}

void Player::GiveBackFreedMemory() {
  // The scene that went leaves its memory in free blocks all over the heap, and the allocator hands back to
  // the system only what lies at its end unless it is asked to.
  const int scene = SceneManager::GetActiveScene().handle;
  if (std::exchange(activeScene, scene) != scene) malloc_trim(0);
}

bool Player::IsLaunching() { return SceneManager::GetActiveScene().buildIndex == kFirstScene; }

Player::RealClock::duration Player::FramePeriod() {
  const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kUsualFrameRate;
  return std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(1.0 / rate));
}

float Player::KeepPace() {
  const RealClock::duration period = FramePeriod();
  // A frame more than a step late starts a new count, rather than hurrying the frames after it.
  frameDue = std::max(frameDue + period, RealClock::now() - period);
  std::this_thread::sleep_until(frameDue);
  return EndFrame(RealClock::now());
}

float Player::TakeLaunchStep(bool& shown) {
  const RealClock::time_point now = RealClock::now();
  shown = now >= frameDue;
  if (shown) frameDue = now + FramePeriod();
  return EndFrame(now);
}

float Player::EndFrame(RealClock::time_point now) {
  return std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
}

}  // namespace app
