#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "mobile/hubs/HubsFixture.h"

namespace mobile {

/// A world of 1280 x 720 inside an editor, so that the service log writes, with clicks on drawn controls.
class PanelTest : public HubsTest {
 protected:
  PanelTest() {
    engine::Application::SetEditor(true);
    engine::Screen::SetResolution(1280, 720);
  }

  /// The control with that label in the last frame.
  static std::optional<engine::GuiControl> Drawn(std::string_view label) {
    for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
      if (control.text == label) return control;
    }
    return std::nullopt;
  }

  /// A press and a release of the left button on the control, a frame each.
  void ClickGui(std::string_view label) {
    RunFrames(1);
    const std::optional<engine::GuiControl> control = Drawn(label);
    ASSERT_TRUE(control) << label;
    engine::InputQueue::MoveMouse(engine::GuiPass::ScreenPointOf(*control));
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
};

}  // namespace mobile
