#pragma once

#include "engine/EngineTypes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {

/// An overlay canvas on a screen of 400 by 300, where a unit is a pixel, and a mouse.
class CanvasTest : public WorldTest {
 protected:
  CanvasTest() {
    RegisterEngineTypes();
    Screen::SetResolution(400, 300);
    Spawn<EventSystem>().GetGameObject().AddComponent<StandaloneInputModule>();
  }

  /// `members` are those of the canvas's prefab: its children, and any further components.
  void Build(std::string_view members) {
    const std::string text =
        fmt::format(R"({{"rect": "size 1 1", "Canvas": {{}}, "GraphicRaycaster": {{}}, {}}})", members);
    root = Instantiate(ParsePrefab("Canvas", text));
    RunFrames();
  }

  template <class T = RectTransform>
  T& At(std::string_view path) {
    return *root->GetTransform().Find(path)->GetComponent<T>();
  }

  /// Left, bottom, width and height on the screen, to the nearest tenth.
  std::array<float, 4> Place(std::string_view path) {
    const Rect rect = RectTransformUtility::ScreenRect(At(path));
    const auto tidy = [](float value) { return std::round(value * 10) / 10; };
    return {tidy(rect.x), tidy(rect.y), tidy(rect.width), tidy(rect.height)};
  }

  std::string HitAt(float x, float y) {
    const auto hit = Picking::HitAt({x, y});
    return hit ? hit->gameObject->Name() : "";
  }

  void MoveTo(float x, float y) {
    InputQueue::MoveMouse({x, y});
    RunFrames();
  }
  void PressAt(float x, float y) {
    MoveTo(x, y);
    InputQueue::Press(KeyCode::Mouse0);
    RunFrames();
  }
  void Release() {
    InputQueue::Release(KeyCode::Mouse0);
    RunFrames();
  }
  void ClickAt(float x, float y) {
    PressAt(x, y);
    Release();
  }
  void Click(std::string_view path) {
    const Vector2 middle = RectTransformUtility::ScreenRect(At(path)).Center();
    ClickAt(middle.x, middle.y);
  }

  /// Everything that the event is raised with from now on.
  template <class T>
  auto Record(Event<T>& event) {
    const auto heard = std::make_shared<std::vector<std::decay_t<T>>>();
    event += ValuesOnly([heard](T value) { heard->push_back(value); });
    return heard;
  }

  Ref<GameObject> root;
};

}  // namespace engine
