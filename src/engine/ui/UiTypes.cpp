/*
 * Passes the interface's types to `RegisterTypes` in one call, from canvases and graphics through
 * layout and input to controls. `TextGraphic`, the base that `Text` and `TextLabel` share, is not
 * in the list, while both of them are.
 */
#include "engine/ui/UiTypes.h"

#include "base/Describe.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RegisterUiTypes() {
  RegisterTypes<Canvas, CanvasScaler, CanvasGroup, CanvasRenderer, Mask>();
  RegisterTypes<Image, RawImage, Font, Text, TextLabel, Shadow>();
  RegisterTypes<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
                AspectRatioFitter>();
  RegisterTypes<EventSystem, StandaloneInputModule, EventTrigger, GraphicRaycaster, PhysicsRaycaster>();
  RegisterTypes<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, Dropdown, InputField>();
}

}  // namespace engine
