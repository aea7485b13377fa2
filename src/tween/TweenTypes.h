#pragma once

namespace tween {

// Makes the tween components known by name, to scenes and to messages.
void RegisterTweenTypes();

}  // namespace tween
