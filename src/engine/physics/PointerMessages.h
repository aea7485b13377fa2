#pragma once

namespace engine::Physics {

/// Makes sure that the pointer messages run in this world: each frame, after input is read, the main camera's
/// ray through the pointer finds the nearest collider (3D first, then 2D), whose object gets `OnMouseEnter`,
/// `OnMouseOver` and `OnMouseExit` as the pointer comes, stays and goes, `OnMouseDown` when the left button
/// goes down on it, and then `OnMouseDrag` while the button is held and `OnMouseUp` when it is let go,
/// wherever the pointer is by then.
void StartPointerMessages();

}  // namespace engine::Physics
