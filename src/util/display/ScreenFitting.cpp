/*
 * Components that adapt cameras and sizes to the screen, put prefab instances in the place of
 * slots, and pulse a graphic. The camera size is recomputed each frame, whereas the viewport is
 * fitted at the start or when `Fit` is called. A slot remembers its main instance in `instance`,
 * which keeps `Start` from making a second one.
 */
#include "util/display/ScreenFitting.h"

#include "base/Describe.h"
#include "engine/assets/Instantiate.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"

namespace util {
namespace {

constexpr std::size_t kSharedLabelRoom = 3;

struct SharedLayoutLabels {
  SharedLayoutLabels() { labels.reserve(kSharedLabelRoom); }
  std::vector<std::string> labels;
};

float ScreenHeight() { return static_cast<float>(Screen::Height()); }

}  // namespace

void PixelPerfectCamera::Describe(TypeBuilder<PixelPerfectCamera>& type) {
  type.Base<Behaviour>()
      .Field("targetCamera", &PixelPerfectCamera::targetCamera)
      .Field("pixelsPerUnit", &PixelPerfectCamera::pixelsPerUnit)
      .Method("Apply", &PixelPerfectCamera::Apply);
}

// Replaces whatever `targetCamera` was set to before.
void PixelPerfectCamera::Awake() { targetCamera = GetComponent<Camera>(); }

// Every frame, so that the size follows a window that the player resizes.
void PixelPerfectCamera::Update() { Apply(); }

// The orthographic size is half the visible height: 768 pixels at 100 per unit are 7.68 units, so
// the size is 3.84.
void PixelPerfectCamera::Apply() { targetCamera->SetOrthographicSize(ScreenHeight() / pixelsPerUnit * 0.5f); }

void ViewportFitter::Describe(TypeBuilder<ViewportFitter>& type) {
  type.Base<Behaviour>().Method("Fit", &ViewportFitter::Fit);
}

void ViewportFitter::Start() { Fit(); }

void ViewportFitter::Fit() {
  Camera& camera = *GetComponent<Camera>();
  Rect area = camera.GetRect();
  // Above 1 the screen is wider than 9:16, below 1 it is narrower.
  const float shape = static_cast<float>(Screen::Width()) / ScreenHeight() / kPortraitAspect;
  if (shape < 1) {
    // Too narrow, so bars go above and below: 1080 by 2400 gives a shape of 0.8, thus height 0.8
    // at y 0.1. The width stays as the camera had it.
    area.height = shape;
    area.y = (1 - shape) * 0.5f;
  } else {
    // Too wide, so bars go left and right: 900 by 1280 gives a shape of 1.25, thus width 0.8 at x
    // 0.1. At exactly 1 the width is full and x is 0.
    area.width = 1 / shape;
    area.x = (1 - 1 / shape) * 0.5f;
  }
  camera.SetRect(area);
}

void ScreenScaledLayout::Describe(TypeBuilder<ScreenScaledLayout>& type) {
  type.Base<Behaviour>()
      .Field("columnWidth", &ScreenScaledLayout::columnWidth)
      .Field("rowHeight", &ScreenScaledLayout::rowHeight)
      .Field("spacing", &ScreenScaledLayout::spacing)
      .Field("padding", &ScreenScaledLayout::padding)
      .Field("baseSize", &ScreenScaledLayout::baseSize)
      .Field("referenceHeight", &ScreenScaledLayout::referenceHeight)
      .Method("GetScaledSize", &ScreenScaledLayout::GetScaledSize);
}

int ScreenScaledLayout::GetScaledSize() const {
  // With the default settings, a height of 1080 gives 1080 / 768 * 30 = 42.19, so 42.
  return static_cast<int>(ScreenHeight() / referenceHeight * static_cast<float>(baseSize));
}

std::vector<std::string>& ScreenScaledLayout::SharedLabels() {
  return WorldState<SharedLayoutLabels>().labels;
}

void PrefabSlot::Describe(TypeBuilder<PrefabSlot>& type) {
  type.Base<Behaviour>()
      .Field("prefab", &PrefabSlot::prefab)
      .Field("keepSlot", &PrefabSlot::keepSlot)
      .Field("instance", &PrefabSlot::instance)
      .Method("Spawn", &PrefabSlot::Spawn)
      .Method("GetInstance", &PrefabSlot::GetInstance)
      .Method("SpawnAtPose", &PrefabSlot::SpawnAtPose);
}

void PrefabSlot::Start() {
  // An instance that was assigned or already asked for is kept.
  if (!instance && prefab) Spawn();
}

void PrefabSlot::Spawn() {
  GameObject& copy = Instantiate(*prefab, &GetTransform());
  instance = &copy;
  if (keepSlot) {
    copy.SetName(kKeptInstanceName);
    return;
  }
  copy.SetName(prefab->Name());
  // Moves the copy out from under the slot first, or it would be destroyed along with it.
  copy.GetTransform().SetParent(GetTransform().Parent(), true);
  // Comes last, because it destroys the object that this component belongs to.
  DestroyImmediate(&GetGameObject());
}

Ref<GameObject> PrefabSlot::GetInstance() {
  if (!instance && prefab) Spawn();
  return instance;
}

Ref<GameObject> PrefabSlot::SpawnAtPose() {
  Transform& slot = GetTransform();
  // `prefab` must be set: unlike `GetInstance`, this does not test for it.
  GameObject& copy = Instantiate(*prefab, slot.Position(), slot.Rotation(), &slot);
  // Drops the prefab's own scale, so the copy follows the slot's scale alone.
  copy.GetTransform().SetLocalScale(Vector3::One());
  copy.SetName(prefab->Name() + kPosedSuffix);
  return &copy;
}

void AlphaPulse::Describe(TypeBuilder<AlphaPulse>& type) { type.Base<Behaviour>(); }

void AlphaPulse::Start() {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  if (!graphic) return;
  // Each loop runs the other way from the one before, so a full cycle out and back takes two half
  // periods, 2 seconds.
  Tweens::Fade(*graphic, 0, kHalfPeriodSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

}  // namespace util
