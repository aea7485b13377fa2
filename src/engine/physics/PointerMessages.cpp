/*
 * Turns the mouse into messages for game objects, once in each pointer step of the frame. A ray
 * from the main camera picks the object under the pointer, and two references remember the last
 * such object and the one that the button went down on. Comparing them with the new pick decides
 * which messages go out.
 */
#include "engine/physics/PointerMessages.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class PointerMessages : public Tracked {
 public:
  PointerMessages() { World::Current().On(FrameStep::PointerEvents).Add({this, &PointerMessages::Run}); }

 private:
  static constexpr int kButton = 0;

  static Ref<GameObject> Pointed() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    if (const auto hit = Physics::Raycast(ray)) return hit->collider->GetGameObject();
    // A ray of no length tests the one point where the camera's ray starts. It is reached only
    // when no 3D collider was hit.
    if (const auto hit = Physics2D::Raycast(ray.origin, {0, 0})) return hit->collider->GetGameObject();
    return nullptr;
  }

  static void Tell(const Ref<GameObject>& object, const char* message) {
    if (!object || !object->ActiveInHierarchy()) return;
    Guard(*object, [&] { object->SendMessage(message, {}, SendMessageOptions::DontRequireReceiver); });
  }

  void Run() {
    const Ref<GameObject> now = Pointed();
    // Going straight from one object to another sends the exit to the old one first, then the
    // enter to the new one. Either may be null.
    if (now != hovered) {
      Tell(hovered, "OnMouseExit");
      hovered = now;
      Tell(hovered, "OnMouseEnter");
    }
    Tell(hovered, "OnMouseOver");
    if (Input::GetMouseButtonDown(kButton) && hovered) {
      pressed = hovered;
      Tell(pressed, "OnMouseDown");
    }
    if (!pressed) return;
    if (Input::GetMouseButtonUp(kButton)) {
      // Cleared before the messages go out, so the press is over whatever their handlers do; the
      // local copy still names the object for both messages.
      const Ref<GameObject> released = std::exchange(pressed, nullptr);
      Tell(released, "OnMouseUp");
      // A click: let go over what was pressed.
      if (released == hovered) Tell(released, "OnMouseUpAsButton");
    } else if (Input::GetMouseButton(kButton)) {
      Tell(pressed, "OnMouseDrag");
    }
  }

  Ref<GameObject> hovered;
  Ref<GameObject> pressed;
};

}  // namespace

void Physics::StartPointerMessages() { WorldState<PointerMessages>(); }

}  // namespace engine
