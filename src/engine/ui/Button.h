#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// The tints of a widget's graphic.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = {0.92f, 0.92f, 0.92f};
  Color pressedColor = {0.75f, 0.75f, 0.75f};
  Color disabledColor = {0.6f, 0.6f, 0.6f, 0.6f};
  Color selectedColor = {0.96f, 0.96f, 0.96f};
};

void Describe(TypeBuilder<ColorBlock>& type);

/// Base of the widgets: it follows the pointer, and tints a graphic to show it.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// It is interactable, and so are the canvas groups above it.
  bool IsInteractable() const;
  /// Makes this the event system's selected object, shown in the selected tint while nothing else shows.
  /// Nothing happens without an event system.
  void Select();
  bool IsSelected() const;
  /// The graphic on its own object unless the prefab names another.
  Ref<Graphic> TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

 protected:
  void OnEnable() override { ShowState(); }
  void OnDisable() override;

  /// The event is the left button's, and the widget can be used.
  bool Accepts(const PointerEventData& event) const;
  bool IsPressed() const { return pressed; }

 private:
  void ShowState();

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  bool hovered = false;
  bool pressed = false;
};

/// A call that a prefab binds to a widget: a described method of a component on `target`.
struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
};

void Describe(TypeBuilder<PersistentCall>& type);

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  void OnPointerClick(PointerEventData& event) override;

  /// Raised after the prefab's calls.
  Event<> onClick;

 private:
  std::vector<PersistentCall> clickCalls;
};

}  // namespace engine
