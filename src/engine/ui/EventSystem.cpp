/*
 * Turns mouse state into pointer events once per frame step. The first enabled event system picks
 * the input module beside it, which refreshes the data of three buttons, casts one ray and then
 * sends hover, press, drag, release and scroll events. A press stores its targets in the button's
 * data, and later drag and release steps work from those, not from what is under the pointer by
 * then. Events go to the nearest suitable object at or above the hit.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/input/Input.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

constexpr int kButtonCount = 3;

void ProcessCurrent() {
  const auto system = EventSystem::Current();
  auto* module = system ? FindEnabled<StandaloneInputModule>(system->GetGameObject()) : nullptr;
  if (module) module->Process(system->pixelDragThreshold);
}

struct PointerState {
  // The array index is the button number throughout. Buttons 0, 1 and 2 get the pointer ids -1, -2
  // and -3.
  PointerState() {
    for (int i = 0; i < kButtonCount; ++i) {
      buttons[i].button = static_cast<PointerEventData::InputButton>(i);
      buttons[i].pointerId = -1 - i;
    }
    World::Current().On(FrameStep::PointerEvents) += &ProcessCurrent;
  }

  std::vector<Ref<EventSystem>> systems;
  std::array<PointerEventData, kButtonCount> buttons;
  /// What the pointer is over, and its ancestors.
  std::vector<Ref<GameObject>> hovered;
};

Ref<GameObject> ParentOf(const GameObject& object) {
  const auto parent = object.GetTransform().Parent();
  return parent ? &parent->GetGameObject() : nullptr;
}

/// The nearest object at or above `hit` with an enabled handler that `wants` the event.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> hit, auto wants) {
  // An inactive object is passed over but the climb goes on. Once one handler on an object has
  // agreed, the others on it are not asked.
  for (; hit; hit = ParentOf(*hit)) {
    bool found = false;
    ForEachEnabled<Handler>(*hit, [&](Handler& handler) { found = found || wants(handler); });
    if (found && hit->ActiveInHierarchy()) return hit;
  }
  return nullptr;
}

template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> hit) {
  return FindHandler<Handler>(hit, [](Handler&) { return true; });
}

/// Calls the handlers that `target` has now. One that fails, or destroys another, does not stop the rest.
template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*method)(PointerEventData&), PointerEventData& event) {
  // A null target is allowed, so callers pass on the result of a search unchecked.
  if (!target || !target->ActiveInHierarchy()) return;
  std::vector<Ref<Handler>> handlers;
  ForEachEnabled<Handler>(*target, [&](Handler& handler) { handlers.emplace_back(handler); });
  for (const auto& handler : handlers) {
    if (handler) Guard(*handler.Target(), [&] { (*handler.*method)(event); });
  }
}

void Hover(std::vector<Ref<GameObject>>& hovered, PointerEventData& event) {
  std::vector<Ref<GameObject>> now;
  for (auto object = event.pointerCurrentRaycast.gameObject; object; object = ParentOf(*object))
    now.push_back(object);
  // The new list is stored before anything is sent. Moving from button A to button B in panel P
  // turns {A, P} into {B, P}: A gets the exit, then B the enter, and P hears nothing. With no hit,
  // everything in the old list gets an exit.
  const auto before = std::exchange(hovered, now);
  for (const auto& object : before) {
    if (!Contains(now, object)) Send(object, &IPointerExitHandler::OnPointerExit, event);
  }
  for (const auto& object : now) {
    if (!Contains(before, object)) Send(object, &IPointerEnterHandler::OnPointerEnter, event);
  }
}

void Press(PointerEventData& event) {
  const Ref<GameObject> hit = event.pointerCurrentRaycast.gameObject;
  event.pressPosition = event.position;
  event.delta = Vector2::Zero();
  event.pointerPressRaycast = event.pointerCurrentRaycast;
  event.pressEventCamera = event.pointerCurrentRaycast.camera;
  event.dragging = false;
  event.useDragThreshold = true;

  const auto pressed = FindHandler<IPointerDownHandler>(hit);
  event.pointerClick = FindClickHandler(hit);
  // Without a handler for the press, the click target stands in, so that it still gets the
  // pointer-up event. The press itself is sent to `pressed` alone.
  event.pointerPress = pressed ? pressed : event.pointerClick;
  Send(pressed, &IPointerDownHandler::OnPointerDown, event);

  // A handler whose `TakesDrag` says no leaves the drag to an ancestor.
  event.pointerDrag = FindHandler<IDragHandler>(hit, std::mem_fn(&IDragHandler::TakesDrag));
  Send(event.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void Drag(PointerEventData& event, float threshold) {
  if (!event.pointerDrag || event.delta == Vector2::Zero()) return;
  if (!event.dragging) {
    // Measured from where the press began, not from the last frame. With a threshold of 10, a
    // pointer 6 away does nothing and one 12 away starts the drag, however many frames it took.
    if (event.useDragThreshold && Vector2::Distance(event.position, event.pressPosition) < threshold) return;
    Send(event.pointerDrag, &IBeginDragHandler::OnBeginDrag, event);
    event.dragging = true;
    // When another object takes the drag, such as a scrolling list around a button, the pressed
    // one gets its pointer-up now and loses its click. Clearing both keeps `Release` from sending
    // them again.
    if (event.pointerPress != event.pointerDrag) {
      Send(event.pointerPress, &IPointerUpHandler::OnPointerUp, event);
      event.pointerPress = event.pointerClick = nullptr;
    }
  }
  Send(event.pointerDrag, &IDragHandler::OnDrag, event);
}

void Release(PointerEventData& event) {
  Send(event.pointerPress, &IPointerUpHandler::OnPointerUp, event);
  // A click needs the same click handler under the pointer at release as at press. Two nulls also
  // match, and `Send` ignores them.
  if (event.pointerClick == FindClickHandler(event.pointerCurrentRaycast.gameObject)) {
    Send(event.pointerClick, &IPointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) Send(event.pointerDrag, &IEndDragHandler::OnEndDrag, event);
  // Clearing `pointerDrag` is what stops `Drag` while no button is held.
  event.pointerPress = event.pointerClick = event.pointerDrag = nullptr;
  event.dragging = false;
}

bool AnyButtonChanged() {
  for (int i = 0; i < kButtonCount; ++i) {
    if (Input::GetMouseButtonDown(i) || Input::GetMouseButtonUp(i)) return true;
  }
  return false;
}

}  // namespace

Ref<GameObject> FindClickHandler(Ref<GameObject> hit) { return FindHandler<IPointerClickHandler>(hit); }

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Base<Behaviour>().Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
  const auto& systems = WorldState<PointerState>().systems;
  return systems.empty() ? nullptr : systems.front();
}

// Appended at the end, so a system that is disabled and enabled again queues behind the others.
void EventSystem::OnEnable() { WorldState<PointerState>().systems.emplace_back(this); }

void EventSystem::OnDisable() { std::erase(WorldState<PointerState>().systems, this); }

void StandaloneInputModule::Describe(TypeBuilder<StandaloneInputModule>& type) { type.Base<Behaviour>(); }

void StandaloneInputModule::Process(float dragThreshold) {
  auto& state = WorldState<PointerState>();
  for (PointerEventData& event : state.buttons) {
    // The delta needs the old position, so it comes first. This runs before the early return
    // below, or the next delta would span several frames.
    event.delta = Input::MousePosition() - event.position;
    event.position = Input::MousePosition();
    event.scrollDelta = Input::MouseScrollDelta();
  }
  PointerEventData& left = state.buttons.front();
  const bool scrolled = left.scrollDelta != Vector2::Zero();
  // A button held still can be skipped too, as `Drag` does nothing without movement.
  if (left.delta == Vector2::Zero() && !scrolled && !AnyButtonChanged()) return;

  // A miss gives an empty result rather than the last hit, so `Hover` can send the exits.
  const RaycastResult hit = Picking::HitAt(left.position).value_or(RaycastResult());
  for (PointerEventData& event : state.buttons) event.pointerCurrentRaycast = hit;
  Hover(state.hovered, left);
  // This order handles a press and release within one frame. `Press` zeroes the delta, so the
  // `Drag` right after it does nothing.
  for (int i = 0; i < kButtonCount; ++i) {
    if (Input::GetMouseButtonDown(i)) Press(state.buttons[i]);
    Drag(state.buttons[i], dragThreshold);
    if (Input::GetMouseButtonUp(i)) Release(state.buttons[i]);
  }
  if (scrolled) Send(FindHandler<IScrollHandler>(hit.gameObject), &IScrollHandler::OnScroll, left);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) { type.Base<Behaviour>(); }

void EventTrigger::Execute(EventTriggerType eventId, PointerEventData& event) const {
  // Walks a copy, because a callback may change `triggers`; the change counts from the next event.
  for (const Entry& entry : std::vector(triggers)) {
    if (entry.eventId == eventId) entry.callback(event);
  }
}

}  // namespace engine
