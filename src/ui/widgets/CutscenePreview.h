#pragma once

#include "core/Game.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

/// A cutscene played into a raw image, as shops and galleries preview one. There is one preview at a time:
/// starting one releases the one before, whichever screen started it.
namespace CutscenePreview {

/// Takes over the loaded prefab instance: its cutscene plays from the start to its end and over again, and
/// the director's render camera draws into the image's render texture. An instance without a cutscene stays
/// the preview all the same, and shows nothing.
void Play(GameObject& instance, const Ref<RawImage>& target);
/// Stops the preview's cutscene and destroys the instance at once. Nothing when there is none.
void Release();
/// The instance that is previewed now, or null.
Ref<GameObject> Current();
/// Prefabs cannot hold a render texture, so an image that shows previews is given one of its own size.
void EnsureTarget(const Ref<RawImage>& image);
/// The image's texture when it is a render texture, else null.
Ref<RenderTexture> TargetOf(const Ref<RawImage>& image);

}  // namespace CutscenePreview

}  // namespace game
