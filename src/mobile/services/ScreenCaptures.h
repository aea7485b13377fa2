#pragma once

#include <string_view>

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "mobile/hubs/SdkEventHubG.h"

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
/// The name the two uploads give the picture.
inline constexpr std::string_view kUploadName = "screen.png";
inline constexpr std::string_view kStoreText = "screen";
inline constexpr std::string_view kStoreTitlePrefix = "Screen of ";
inline constexpr std::string_view kStoreDateFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view kStoreMessagePrefix = "Picture number ";
inline constexpr int64_t kStoreNumber = 20000;

engine::Routine CaptureToCache1(engine::Behaviour& owner);
engine::Routine CaptureToCache2(engine::Behaviour& owner);
engine::Routine CaptureToCache3(engine::Behaviour& owner);
engine::Routine CaptureToCache4(engine::Behaviour& owner);
/// The same hand-over as the first capture, for another caller.
engine::Routine CaptureToCache5(engine::Behaviour& owner);

/// Hands the picture to the social client's image service.
engine::Routine CaptureToUpload1(engine::Behaviour& owner);
/// Hands the picture to the facade's image upload.
engine::Routine CaptureToUpload2(engine::Behaviour& owner);
/// Stores the picture with the item hub under a dated title and a numbered message; the owner's handler is
/// subscribed to the hub's store result just before the picture goes.
engine::Routine CaptureToStore(engine::Behaviour& owner, base::Callback<const SdkBlobResult&> onStored);
/// The store's message: the prefix and a number from 1 to 9999.
std::string StoreMessage();

}  // namespace mobile::ScreenCaptures
