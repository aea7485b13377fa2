/*
 * Provides the fixtures that the tests of the screens build on. AtTitleTest launches the game and
 * waits for the title, and AtHubTest goes on from there into the hub. The helpers address an
 * object by its panel's key and its own name, and clicks pass through the input queue as a
 * player's would. Time moves on when frames are run, so the helpers that act run frames
 * themselves, while those that read show the state of that moment.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/RowIds.h"
#include "core/UiState.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "support/ExpectedError.h"
#include "support/GameTest.h"
#include "ui/framework/Panel.h"

namespace game {

/// What Python's own JSON reader finds under the key in the preferences file, or "missing".
inline std::string ReadPreference(const std::string& key) {
  const std::filesystem::path file = World::Current().Settings().dataFolder / PlayerPrefs::kFileName;
  const std::string command = fmt::format(
      "python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], \"missing\"))' '{}' "
      "'{}'",
      file.string(), key);
  // Stays empty if the command cannot be started, which a caller can tell from "missing". Longer
  // values arrive in several pieces and are joined, and the line end that print adds is trimmed.
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return std::string(Trim(output));
}

/// The game shows its title. Objects are named by their panel's key and their own name.
class AtTitleTest : public LaunchTest {
 protected:
  // Set in the constructor, because SetUp already launches the game.
  AtTitleTest() { opensScreens = true; }

  void SetUp() override {
    Launch();
    AwaitPanel(PanelKey::Title);
  }

  void GoToHub() {
    // The request for the opening video goes out before the click, as the next panel awaited is
    // the hub itself.
    PlayerRequests::Request142(VideoId::Opening);
    Click(PanelKey::Title, "StartButton");
    AwaitPanel(PanelKey::Hub);
    RunSeconds(1);
  }

  // Waits until the panel is open and the manager has finished its work. It throws instead of
  // recording a failure, because Node would go on to use a panel that is not there.
  void AwaitPanel(std::string_view key) {
    if (!RunUntil([&] { return IsOpen(key) && !UIPanelManager::IsProcessing(); }))
      throw StateError(fmt::format("{} did not open", key));
    RunFrames(3);
  }

  static bool IsOpen(std::string_view key) { return static_cast<bool>(UIPanelManager::FindOpenPanel(key)); }
  // The panel must be open and have the object. Hidden objects are found too, which is what lets
  // Shows answer false for them.
  static GameObject& Node(std::string_view key, std::string_view name) {
    return *UIPanelManager::FindOpenPanel(key)->FindChildByName(name);
  }
  static bool Shows(std::string_view key, std::string_view name) {
    // A hidden parent hides the object as well, even if its own switch is on.
    return Node(key, name).ActiveInHierarchy();
  }
  static std::string TextOf(std::string_view key, std::string_view name) {
    return Node(key, name).GetComponent<TextLabel>()->GetText();
  }
  static std::string SpriteOf(std::string_view key, std::string_view name) {
    return Node(key, name).GetComponent<Image>()->GetSprite()->Name();
  }
  static void Fire(std::string_view eventName, const EventArgs& args = {}) {
    GameRoot::DispatchEvent(eventName, args);
  }

  void ClickAt(Vector2 point) {
    // Press and release each get frames of their own, so the game sees the button go down and come
    // up at different times.
    InputQueue::MoveMouse(point);
    InputQueue::Press(KeyCode::Mouse0);
    RunFrames(2);
    InputQueue::Release(KeyCode::Mouse0);
    RunFrames(2);
  }
  void Click(std::string_view key, std::string_view name) {
    // Frames run first, so that a layout changed just before has settled when the middle of the
    // object is read.
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(Node(key, name).GetRectTransform()).Center());
  }
};

/// A new player stands in the hub.
class AtHubTest : public AtTitleTest {
 protected:
  void SetUp() override {
    // The title has to be up before GoToHub can click its button.
    AtTitleTest::SetUp();
    GoToHub();
  }

  static void Give(int itemId, int count) {
    constexpr int kAddItem = 100;
    PlayerRequests::Request143(kAddItem, itemId, count, 0, "");
  }

  /// Whether the object shows on the screen: the picture changes when it is hidden. It is shown again after.
  static bool IsSeen(GameObject& object) {
    // No frame runs between the two pictures, so nothing else can move and cause a difference. The
    // object has to be active at the start, and one that is fully covered counts as not seen.
    const Bitmap shown = TakeScreenshot();
    object.SetActive(false);
    const Bitmap hidden = TakeScreenshot();
    object.SetActive(true);
    return !std::ranges::equal(shown.pixels, hidden.pixels, [](Color32 a, Color32 b) {
      return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    });
  }
};

}  // namespace game
