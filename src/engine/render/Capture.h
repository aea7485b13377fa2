#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

// Nothing draws in the course of a frame. The window, or whoever wants a screenshot, asks for a picture here.

namespace engine {

/// The world as it is now: every camera from the lowest depth up, then the overlay. Cameras with a target
/// texture draw into that on the way.
Picture CaptureScreen();

/// Replaces the content of the camera's target texture with what the camera sees.
void CaptureTarget(Camera& camera);

/// Raised when the overlay is drawn, for what goes on top of everything.
Event<DrawContext&>& OnOverlayDrawn();

/// These need no display.
Bitmap TakeScreenshot();
/// Writes a PNG file. Throws `IoError`.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace engine
