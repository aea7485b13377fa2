#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

// The screen captures that hand their picture to the phone's image cache: each waits for the end of the
// frame, takes the screen into a new texture, hands it over under the one cache group and image key with its
// own extra text, and destroys the texture. The owner starts them with `StartCoroutine`.
namespace mobile::ScreenCaptures {

inline constexpr std::string_view kCacheGroup = "captures";
inline constexpr std::string_view kImageKey = "screen";
inline constexpr std::string_view kExtraE1 = "first";
inline constexpr std::string_view kExtraE2 = "second";
inline constexpr std::string_view kExtraE3 = "third";
inline constexpr std::string_view kExtraE4 = "social";

engine::Routine CaptureToCache1(engine::Behaviour& owner);
engine::Routine CaptureToCache2(engine::Behaviour& owner);
engine::Routine CaptureToCache3(engine::Behaviour& owner);
engine::Routine CaptureToCache4(engine::Behaviour& owner);
/// The same hand-over as the first capture, for another caller.
engine::Routine CaptureToCache5(engine::Behaviour& owner);

}  // namespace mobile::ScreenCaptures
