#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "base/Describe.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

/// A test in a running world with an empty data folder and a clock that moves with the frames.
class WorldTest : public testing::Test {
 protected:
  WorldTest();

  /// Quits, and starts a new world on the same data folder.
  void Restart();

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Runs frames until the condition holds; false when it does not within `seconds` of game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  /// The same for what takes real time, such as the network: it lets other threads work between the frames.
  [[nodiscard]] bool RunUntilReally(const std::function<bool()>& condition, float seconds = 30);

  /// A new scene object with one component.
  template <class T>
  T& Spawn(std::string name = "Object", base::Ref<engine::Transform> parent = nullptr) {
    return engine::GameObject::Create(std::move(name), parent).AddComponent<T>();
  }

  TempFolder dataFolder;
  /// What the next `Restart` starts with.
  engine::WorldSettings settings;
  std::optional<engine::World> world;
};
