#pragma once

#include <vector>

#include "engine/ui/PointerEvents.h"

namespace engine {

/// Pointer events are sent while there is an enabled one with an input module beside it.
class EventSystem : public Behaviour {
 public:
  static void Describe(TypeBuilder<EventSystem>& type);

  /// The enabled one that came first, or null.
  static Ref<EventSystem> Current();

  /// How far the pointer moves before a press becomes a drag.
  float pixelDragThreshold = 10;

  /// The object that a widget's `Select` chose last; null when none is, or it is gone.
  Ref<GameObject> CurrentSelectedGameObject() const { return selected; }
  void SetSelectedGameObject(Ref<GameObject> object) { selected = object; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> selected;
};

/// Turns the mouse into pointer events.
class StandaloneInputModule : public Behaviour {
 public:
  static void Describe(TypeBuilder<StandaloneInputModule>& type);

  /// Sends the events of this frame. A mouse at rest casts no ray.
  void Process(float dragThreshold);
};

/// The object that would get a click on `hit`: itself or an ancestor; or null.
Ref<GameObject> FindClickHandler(Ref<GameObject> hit);

enum class EventTriggerType {
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Scroll = 7,
  BeginDrag = 13,
  EndDrag = 14,
};

/// Hands pointer events to callbacks, for an object without a class of its own.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  struct Entry {
    EventTriggerType eventId;
    Callback<PointerEventData&> callback;
  };

  static void Describe(TypeBuilder<EventTrigger>& type);

  void OnPointerDown(PointerEventData& event) override { Execute(EventTriggerType::PointerDown, event); }
  void OnPointerUp(PointerEventData& event) override { Execute(EventTriggerType::PointerUp, event); }
  void OnPointerClick(PointerEventData& event) override { Execute(EventTriggerType::PointerClick, event); }
  void OnBeginDrag(PointerEventData& event) override { Execute(EventTriggerType::BeginDrag, event); }
  void OnDrag(PointerEventData& event) override { Execute(EventTriggerType::Drag, event); }
  void OnEndDrag(PointerEventData& event) override { Execute(EventTriggerType::EndDrag, event); }
  void OnScroll(PointerEventData& event) override { Execute(EventTriggerType::Scroll, event); }

  std::vector<Entry> triggers;

 private:
  void Execute(EventTriggerType eventId, PointerEventData& event) const;
};

}  // namespace engine
