/*
 * Holds routine and callback shapes that are sound, then at most one wrong shape, picked by a
 * MISTAKE_ macro. Without a macro only the sound ones remain to be compiled.
 */
#include "engine/scene/Behaviour.h"

namespace engine::dangling {

Routine Sound(Behaviour& /*owner*/, std::string /*text*/) { co_return; }
Routine SoundLambda() {
  return [](int) -> Routine { co_return; }(1);
}
Callback<> SoundCallback(Behaviour& owner, int count) {
  return {owner, [count] { (void)count; }};
}

#if defined(MISTAKE_ReferenceParameter)
Routine Wrong(Behaviour&, const std::string&) { co_return; }
#elif defined(MISTAKE_ViewParameter)
Routine Wrong(int, std::string_view) { co_return; }
#elif defined(MISTAKE_UntrackedOwner)
struct Plain {
  Routine Wrong() { co_return; }
  int field;
};
#elif defined(MISTAKE_CapturingRoutine)
// The closure dies with the return statement, while the suspended coroutine would still read
// seconds from it.
Routine Wrong(float seconds) {
  return [seconds]() -> Routine { co_await WaitForSeconds(seconds); }();
}
#elif defined(MISTAKE_CaptureWithoutOwner)
Callback<> Wrong(int count) {
  return [count] { (void)count; };
}
#endif

}  // namespace engine::dangling
