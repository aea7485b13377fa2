#include "ui/widgets/CutscenePreview.h"

#include "cutscene/camera/DirectorCamera.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/WorldState.h"
#include "engine/ui/Image.h"

namespace game::CutscenePreview {
using cutscene::CutscenePlayer;
using cutscene::CutsceneWrapMode;
using cutscene::DirectorCamera;

namespace {

struct PreviewSlot {
  Ref<GameObject> instance;
};

PreviewSlot& Slot() { return WorldState<PreviewSlot>(); }

}  // namespace

Ref<RenderTexture> TargetOf(const Ref<RawImage>& image) {
  if (!image) return nullptr;
  return image->GetTexture().As<RenderTexture>();
}

void EnsureTarget(const Ref<RawImage>& image) {
  if (!image || TargetOf(image)) return;
  const Vector2 size = image->GetRectTransform().GetRect().Size();
  image->SetTexture(
      &RenderTexture::Create(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))));
}

void Release() {
  const Ref<GameObject> instance = Slot().instance;
  Slot().instance = nullptr;
  if (!instance) return;
  if (const Ref<CutscenePlayer> player = instance->GetComponentInChildren<CutscenePlayer>(true))
    player->Stop();
  DestroyImmediate(instance);
}

void Play(GameObject& instance, const Ref<RawImage>& target) {
  if (Slot().instance != Ref<GameObject>(&instance)) Release();
  Slot().instance = &instance;
  if (const Ref<CutscenePlayer> player = instance.GetComponentInChildren<CutscenePlayer>(true))
    player->Play(0, player->Length(), CutsceneWrapMode::Loop);
  DirectorCamera::GetOrCreateRoot().GetOrCreateRenderCamera().SetTargetTexture(TargetOf(target));
}

Ref<GameObject> Current() { return Slot().instance; }

}  // namespace game::CutscenePreview
