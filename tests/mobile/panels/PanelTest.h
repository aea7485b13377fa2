#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/application/Application.h"
#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {

/// A world inside the editor, so that the service log writes, with clicks on the immediate-mode controls by
/// label. The screen is 1280 x 720, or taller where a panel lays out more rows than that holds.
class PanelTest : public HubsTest {
 protected:
  /// Tall enough for every button of the largest test panels.
  static constexpr int kTallWidth = 1334;
  static constexpr int kTallHeight = 1000;

  explicit PanelTest(int width = 1280, int height = 720) {
    engine::Screen::SetResolution(width, height);
    engine::Application::SetEditor(true);
  }

  /// The controls of the last frame with that label.
  static std::vector<engine::GuiControl> Drawn(std::string_view label) {
    std::vector<engine::GuiControl> found;
    for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
      if (control.text == label) found.push_back(control);
    }
    return found;
  }

  /// Presses and releases the mouse on the one control with that label, then lets two frames pass.
  void Click(std::string_view label) {
    const std::vector<engine::GuiControl> drawn = Drawn(label);
    ASSERT_EQ(drawn.size(), 1u) << label;
    engine::InputQueue::MoveMouse(engine::GuiPass::ScreenPointOf(drawn[0]));
    engine::InputQueue::Press(engine::KeyCode::Mouse0);
    engine::InputQueue::Release(engine::KeyCode::Mouse0);
    RunFrames(2);
  }

  /// A press and a release of the left button on the control with that label, a frame each.
  void ClickGui(std::string_view label) {
    RunFrames(1);
    const std::vector<engine::GuiControl> drawn = Drawn(label);
    ASSERT_FALSE(drawn.empty()) << label;
    engine::InputQueue::MoveMouse(engine::GuiPass::ScreenPointOf(drawn.front()));
    engine::InputQueue::Press(engine::KeyCode::Mouse0);
    RunFrames(1);
    engine::InputQueue::Release(engine::KeyCode::Mouse0);
    RunFrames(1);
  }

  /// Delivers the text to the method of the object of that name, as the phone does.
  static void ToObject(std::string_view object, std::string_view method, const std::string& text) {
    const base::Ref<engine::GameObject> found = engine::GameObject::Find(object);
    ASSERT_TRUE(found) << object;
    found->SendMessage(method, base::Value(text));
  }

  /// How many of the lines contain the text.
  static int Count(const std::vector<std::string>& lines, std::string_view text) {
    int count = 0;
    for (const std::string& line : lines) count += line.find(text) != std::string::npos;
    return count;
  }

  /// How many of the logged lines contain the text.
  int CountLines(std::string_view text) const { return Count(lines, text); }

  /// The lines logged since the last call.
  std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

  /// "title: message" of each open popup of the game.
  static std::vector<std::string> Popups() {
    std::vector<std::string> shown;
    for (const auto& popup : engine::FindObjectsOfType<MessageDialogRunner>()) {
      shown.push_back(popup->title + ": " + popup->message);
    }
    return shown;
  }
};

}  // namespace mobile
