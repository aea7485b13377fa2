/*
 * Turns SDL's key, mouse button, wheel and text events into calls on the `InputQueue`, translating
 * SDL's codes into `KeyCode` on the way.
 */
#include "engine/render/backend/WindowEvents.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// SDL numbers character keys by their ASCII code up to Delete (127), and `KeyCode` takes these as
// they are: 'a' is 97 in both. Keys without a character have far larger codes and need the table;
// those it lacks give `None`.
KeyCode KeyOf(SDL_Keycode key) {
  if (key <= SDLK_DELETE) return static_cast<KeyCode>(key);
  // Both sides must number F1 to F12 in one run: F3 becomes `KeyCode::F1` + 2.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
  switch (key) {
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
  }
}

// SDL counts left, middle, right, but here the right button is `Mouse1` and the middle one
// `Mouse2`, so the number cannot simply be shifted.
KeyCode KeyOfButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
    default: return KeyCode::None;
  }
}

}  // namespace

void QueueKeysAndWheel(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return InputQueue::Press(KeyOf(event.key.keysym.sym));
    case SDL_KEYUP: return InputQueue::Release(KeyOf(event.key.keysym.sym));
    case SDL_MOUSEBUTTONDOWN: return InputQueue::Press(KeyOfButton(event.button.button));
    case SDL_MOUSEBUTTONUP: return InputQueue::Release(KeyOfButton(event.button.button));
    case SDL_MOUSEWHEEL: return InputQueue::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT: return InputQueue::TypeText(event.text.text);
  }
}

}  // namespace engine
