/*
 * Builds pictures of the world on demand. `CaptureScreen` finds the drawables once, lets each
 * camera draw them into the screen or its target texture, and then draws the overlay on the
 * screen. `DrawCamera` handles one camera: background, drawables in order, then image effects. The
 * screenshot functions paint the finished picture with a rasterizer that lives in the world state
 * and so outlasts a single call.
 */
#include "engine/render/Capture.h"

#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/Rasterizer.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

struct CaptureState {
  Event<DrawContext&> overlayDrawn;
  /// Kept for the art that it has already drawn.
  Rasterizer rasterizer;
};

using Drawables = std::vector<Ref<Drawable>>;

// Ranks compare by layer, then order, then negated depth, so the farthest comes first: looking
// along +z, objects at z 10 and z 3 get -10 and -3. Without a camera `forward` is zero and depth
// decides nothing.
void DrawInOrder(const Drawables& drawables, DrawContext& context) {
  struct Entry {
    std::tuple<int, int, float> rank;
    Ref<Drawable> drawable;
  };
  const Camera* camera = context.GetCamera();
  const Vector3 forward = camera ? camera->GetTransform().Forward() : Vector3::Zero();
  std::vector<Entry> entries;
  for (const Ref<Drawable>& drawable : drawables) {
    if (const auto order = drawable ? drawable->OrderIn(camera) : std::nullopt) {
      entries.push_back(
          {{order->sortingLayerId, order->sortingOrder, -Vector3::Dot(order->position, forward)}, drawable});
    }
  }
  SortBy(entries, &Entry::rank);
  for (const Entry& entry : entries) {
    // Checked again because drawing an earlier entry may have destroyed this one.
    if (entry.drawable) Guard(*entry.drawable.Target(), [&] { entry.drawable->Draw(context); });
  }
}

// Effects form a chain: each reads a copy of the picture so far, and its output becomes the next
// one's input. An effect that leaves its destination without content changes nothing. They work on
// the whole picture, including what earlier cameras drew there.
void ApplyImageEffects(const Camera& camera, Picture& picture) {
  for (const Ref<Behaviour>& behaviour : camera.GetComponents<Behaviour>()) {
    const Ref<ImageEffect> effect = behaviour.As<ImageEffect>();
    if (!effect || !behaviour->Enabled()) continue;
    RenderTexture& source = RenderTexture::Create(picture.width, picture.height);
    RenderTexture& destination = RenderTexture::Create(picture.width, picture.height);
    source.SetContent(std::make_shared<Picture>(picture));
    Guard(*behaviour, [&] { effect->OnRenderImage(source, destination); });
    if (destination.Content()) picture = *destination.Content();
    DestroyImmediate(source);
    DestroyImmediate(destination);
  }
}

void DrawCamera(const Camera& camera, const Drawables& drawables, Picture& picture) {
  if (camera.PixelRect().IsEmpty()) return;
  // With other clear flags the camera draws over what the picture already holds.
  if (camera.ClearFlags() == CameraClearFlags::Skybox ||
      camera.ClearFlags() == CameraClearFlags::SolidColor) {
    // Only a texture can be see-through.
    const Color background =
        camera.TargetTexture() ? camera.BackgroundColor() : camera.BackgroundColor().WithAlpha(1);
    DrawContext(picture).DrawQuad(camera.PixelRect(), {}, {}, {.tint = background});
  }
  DrawContext context(picture, camera);
  DrawInOrder(drawables, context);
  ApplyImageEffects(camera, picture);
}

// The texture and the caller share this picture, so whatever is drawn into it later shows in the
// texture.
std::shared_ptr<Picture> BlankPictureFor(RenderTexture& target) {
  const auto picture = std::make_shared<Picture>(Picture{target.Width(), target.Height()});
  target.SetContent(picture);
  return picture;
}

}  // namespace

Picture CaptureScreen() {
  const Drawables drawables = FindObjectsOfType<Drawable>();
  Picture screen{Screen::Width(), Screen::Height()};
  std::unordered_map<Ref<RenderTexture>, std::shared_ptr<Picture>> targets;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera) continue;
    const Ref<RenderTexture> target = camera->TargetTexture();
    // Only the first camera of a target blanks it; later ones add to the same picture.
    if (target && !targets.contains(target)) targets[target] = BlankPictureFor(*target);
    DrawCamera(*camera, drawables, target ? *targets[target] : screen);
  }
  DrawContext overlay(screen);
  DrawInOrder(drawables, overlay);
  RaiseGuarded(OnOverlayDrawn(), overlay);
  return screen;
}

// The camera must have a target texture.
void CaptureTarget(Camera& camera) {
  DrawCamera(camera, FindObjectsOfType<Drawable>(), *BlankPictureFor(*camera.TargetTexture()));
}

Event<DrawContext&>& OnOverlayDrawn() { return WorldState<CaptureState>().overlayDrawn; }

Bitmap TakeScreenshot() {
  Rasterizer& rasterizer = WorldState<CaptureState>().rasterizer;
  rasterizer.EndFrame();
  return rasterizer.Paint(CaptureScreen(), Color::Black());
}

void SaveScreenshot(const std::filesystem::path& file) { WriteFile(file, TakeScreenshot().EncodePng()); }

}  // namespace engine
