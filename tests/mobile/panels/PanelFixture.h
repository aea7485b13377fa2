#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "base/Value.h"
#include "engine/application/Application.h"
#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "support/WorldTest.h"

namespace mobile {

/// A world at a screen tall enough for every button of a test panel, with the service log open and kept.
class PanelFixture : public WorldTest {
 protected:
  PanelFixture() {
    RegisterMobileTypes();
    engine::Screen::SetResolution(1334, 1000);
    engine::Application::SetEditor(true);
  }

  /// The controls of the last frame that show the text.
  static std::vector<engine::GuiControl> Drawn(std::string_view text) {
    std::vector<engine::GuiControl> found;
    for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
      if (control.text == text) found.push_back(control);
    }
    return found;
  }

  /// Clicks the first button of the last frame with the label, and lets the click arrive.
  void Click(std::string_view label) {
    const std::vector<engine::GuiControl> found = Drawn(label);
    ASSERT_FALSE(found.empty()) << "no control shows \"" << label << "\"";
    engine::InputQueue::MoveMouse(engine::GuiPass::ScreenPointOf(found.front()));
    engine::InputQueue::Press(engine::KeyCode::Mouse0);
    engine::InputQueue::Release(engine::KeyCode::Mouse0);
    RunFrames(2);
  }

  /// Hands the text to the method of the named object, as the phone hands its answers.
  static void Deliver(std::string_view object, std::string_view method, std::string_view text) {
    engine::GameObject::Find(object)->SendMessage(method, base::Value(std::string(text)));
  }

  /// How many of the lines hold the text.
  static int Count(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  /// The lines logged since the last call.
  std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  base::LogSink sink{[this](base::LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

}  // namespace mobile
