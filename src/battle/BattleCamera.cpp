// The scene view's camera: its shots, its overlays, and the layers that it shows.

#include <array>

#include "battle/BattleSceneView.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Raycasters.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

// One framing of a unit. The offset goes through the actor's transform, and the zoom is added to
// the base field of view, so a negative one moves in closer.
struct CameraShot {
  int code;
  /// From the actor. An x that turns is as written for a unit that faces right.
  Vector3 offset;
  bool turnsWithUnit;
  /// In degrees of the field of view, when it glides and when it cuts.
  float glideZoom;
  float cutZoom;
};

// Codes must stay below 10: a listed 10 would be taken for the cut of shot 1.
constexpr std::array kShots{
    CameraShot{1, {0.1f, 1, -12}, false, -2, -2},        CameraShot{2, {2.07f, 0.8f, -17}, true, -2, -2},
    CameraShot{3, {0.2f, 1.01f, -20.5f}, false, -2, -2}, CameraShot{4, {1.6f, 0.9f, -15.7f}, true, -2, -5},
    CameraShot{5, {3.9f, 1.74f, -15.99f}, true, 10, 10}, CameraShot{6, {3.31f, 1, -20.5f}, true, -7, -7},
};
/// A shot's code times this is the same shot as a cut.
constexpr int kCut = 10;
constexpr float kShotSeconds = 0.5f;

constexpr Vector3 kFocusOffset{0, 1.59f, -15.84f};
constexpr float kFocusZoom = -6;
/// Just behind the actor in focus.
constexpr int kFocusMarkerOrder = 6000;

constexpr float kShakeSeconds = 0.3f;
constexpr Vector3 kShakeStrength{0.2f, 0.2f, 0};
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 40;

constexpr int kFadeOrder = 7;
constexpr float kFadeSeconds = 1.5f;
constexpr float kFlashSeconds = 0.7f;
constexpr Color kOpaqueTint{1, 1, 1, 1};
constexpr Color kClearTint{1, 1, 1, 0};

constexpr int kUiMask = LayerMask::Of(LayerMask::kUiLayer);
constexpr int kSceneryMask = LayerMask::Of(8);
constexpr int kSceneMask = kSceneryMask | LayerMask::Of(10) | LayerMask::Of(13);
constexpr int kVictoryMask = LayerMask::Of(15);
constexpr int kExtraUiMask = LayerMask::Of(11) | LayerMask::Of(16);

// Changes only the bits in the mask and leaves the camera's other layers as they are. Without a
// camera it does nothing.
void ShowLayers(const Ref<Camera>& camera, int mask, bool shown) {
  if (camera) camera->SetCullingMask(shown ? camera->CullingMask() | mask : camera->CullingMask() & ~mask);
}

// Runs when a tween ends. A faded overlay is clear by then, while a flash is at full tint and so
// vanishes at once.
Callback<> Hiding(const Ref<SpriteRenderer>& overlay) {
  return {overlay, [overlay] { UiUtil::SetActiveIfChanged(overlay->GetGameObject(), false); }};
}

}  // namespace

Ref<Camera> BattleSceneView::GetUiCamera() { return UIPanelManager::GetUiCamera(); }

// Must run before any shot, since each zoom is added to the field of view stored here. The scenery
// layer is added to the raycaster's mask, which keeps the layers it had.
void BattleSceneView::InitCamera() {
  shotHiddenObject = FindChildComponentByName(*Battle().sceneRoot, "ShotHiddenObject");
  sceneCamera->GetComponent<PhysicsRaycaster>()->eventMask |= kSceneryMask;
  baseFieldOfView = UiUtil::GetFieldOfViewForAspect();
  sceneCamera->SetFieldOfView(baseFieldOfView);
}

// Position and zoom run side by side for the same time, but only the zoom's tween is returned, so
// a caller that waits on it waits for both.
Tween BattleSceneView::GlideCamera(Vector3 target, float fieldOfView, float seconds) {
  Tweens::LocalMove(sceneCamera->GetTransform(), target, seconds);
  return Tweens::FieldOfView(*sceneCamera, fieldOfView, seconds);
}

void BattleSceneView::PlayCameraShot(UnitModel& unit, int code) {
  if (code == 0) return;
  UiUtil::SetActiveIfChanged(shotHiddenObject, false);
  inCameraShot = true;
  // Code 4 finds shot 4 and glides to it with a zoom of -2; code 40 finds the same shot through 4
  // * 10 and cuts to it with -5.
  const CameraShot* shot = FindIf(
      kShots, [=](const CameraShot& listed) { return listed.code == code || listed.code * kCut == code; });
  if (!shot) return;

  Vector3 offset = shot->offset;
  // Mirrors the shot for a unit that is turned round: shot 2 then stands at x -2.07 instead of
  // 2.07.
  if (shot->turnsWithUnit && !unit.IsFacingDefault()) offset.x = -offset.x;
  const Vector3 target = unit.view->GetTransform().TransformPoint(offset);
  if (code == shot->code) {
    GlideCamera(target, baseFieldOfView + shot->glideZoom, kShotSeconds);
  } else {
    sceneCamera->GetTransform().SetLocalPosition(target);
    sceneCamera->SetFieldOfView(baseFieldOfView + shot->cutZoom);
  }
  // The follow object glides even when the camera cuts.
  MoveFollowObject(target, kShotSeconds);
}

// The follow object moves by the camera's distance from home, so passing cameraHome itself brings
// it back to zero.
Tween BattleSceneView::MoveFollowObject(Vector3 target, float seconds) {
  return Tweens::LocalMove(followObject->GetTransform(), target - cameraHome, seconds);
}

// The shot counts as over from the start of the way back, but the hidden object returns only on
// arrival, just before onDone. The returned tween is that of the follow object.
Tween BattleSceneView::ReturnCameraHome(float seconds, Callback<> onDone) {
  inCameraShot = false;
  Tweens::LocalMove(sceneCamera->GetTransform(), cameraHome, seconds)
      .OnComplete({this, [this, onDone] {
                     UiUtil::SetActiveIfChanged(shotHiddenObject, true);
                     onDone();
                   }});
  Tweens::FieldOfView(*sceneCamera, baseFieldOfView, seconds);
  return MoveFollowObject(cameraHome, seconds);
}

// Returns how long the move takes. The draw order changes at the end of the move both ways: the
// actor is raised once the camera has arrived, and goes back to its grid order once the camera is
// home.
float BattleSceneView::FocusUnit(bool enter, const FieldObstacle& part, UnitActor& actor) {
  DispatchEvent(EventName::BattleExtraToggleEvent, {enter});
  if (!enter) {
    UiUtil::SetActiveIfChanged(cellMarker->GetGameObject(), false);
    ReturnCameraHome(kShotSeconds, {&actor, &UnitActor::ApplyGridOrder});
    return kShotSeconds;
  }

  UiUtil::SetActiveIfChanged(shotHiddenObject, false);
  const Vector3 target = actor.GetAttachTransform(part).TransformPoint(kFocusOffset);
  GlideCamera(target, baseFieldOfView + kFocusZoom, kShotSeconds);
  // The actor may be gone by the time the move ends, so it is held as a Ref and tested.
  const auto spotlight = [this, focused = Ref(actor)] {
    if (focused) focused->ApplyTopOrder();
    cellMarker->SetSortingOrder(kFocusMarkerOrder);
    UiUtil::SetActiveIfChanged(cellMarker->GetGameObject(), true);
  };
  Tweens::Move(sceneCamera->GetTransform(), target, kShotSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, spotlight});
  return kShotSeconds;
}

// Moves the camera as FocusUnit does, but sends no event and leaves the draw order and the marker
// alone.
Tween BattleSceneView::FocusUnitQuick(UnitModel& unit) {
  UiUtil::SetActiveIfChanged(shotHiddenObject, false);
  const Vector3 target = unit.view->GetTransform().TransformPoint(kFocusOffset);
  return GlideCamera(target, baseFieldOfView + kFocusZoom, kShotSeconds);
}

void BattleSceneView::ShakeCamera() {
  Transform& camera = sceneCamera->GetTransform();
  // During another move, or another shake, the position saved below would be a passing one, and
  // the camera would be put back there at the end.
  if (Tweens::IsTweening(camera)) return;
  savedCameraPosition = camera.LocalPosition();
  Tweens::ShakePosition(camera, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness)
      .OnComplete({this, [this] { sceneCamera->GetTransform().SetLocalPosition(savedCameraPosition); }});
}

Tween BattleSceneView::ShowFadeOverlay() {
  UiUtil::SetActiveIfChanged(fadeOverlay->GetGameObject(), true);
  fadeOverlay->SetSortingOrder(kFadeOrder);
  // A fade-out that is still running would pull the colour the other way and switch the overlay
  // off when done.
  Tweens::Kill(*fadeOverlay);
  return Tweens::Color(*fadeOverlay, kOpaqueTint, kFadeSeconds);
}

Tween BattleSceneView::HideFadeOverlay() {
  Tweens::Kill(*fadeOverlay);
  return Tweens::Color(*fadeOverlay, kClearTint, kFadeSeconds).OnComplete(Hiding(fadeOverlay));
}

Tween BattleSceneView::FlashScreen() {
  // Starts from clear each time, because the last flash left the overlay at full tint.
  flashOverlay->SetColor(kClearTint);
  flashOverlay->GetGameObject().SetActive(true);
  return Tweens::Color(*flashOverlay, kOpaqueTint, kFlashSeconds).OnComplete(Hiding(flashOverlay));
}

void BattleSceneView::ShowOnlyOverlayLayer() { sceneCamera->SetCullingMask(kVictoryMask); }

// Sets the whole mask instead of adding bits, so it undoes both ShowOnlyOverlayLayer and the
// hidden scenery of a close-up.
void BattleSceneView::RestoreSceneLayers() { sceneCamera->SetCullingMask(kSceneMask); }

void BattleSceneView::HideSceneUi() {
  ShowLayers(GetUiCamera(), kUiMask, false);
  DispatchEvent(EventName::UiHiddenEvent);
}

void BattleSceneView::ShowSceneUi() {
  DispatchEvent(EventName::UiShownEvent);
  ShowLayers(GetUiCamera(), kUiMask, true);
}

void BattleSceneView::EnterCloseUpLayers() {
  // Set before anything is hidden, and cleared by ExitCloseUpLayers only after all is shown again,
  // so the flag covers both changes completely.
  uiHiddenForCloseUp = true;
  ShowLayers(sceneCamera, kSceneryMask, false);
  HideSceneUi();
  DispatchEvent(EventName::UiHiddenEvent);
}

void BattleSceneView::ExitCloseUpLayers() {
  DispatchEvent(EventName::UiShownEvent);
  RestoreSceneLayers();
  ShowSceneUi();
  uiHiddenForCloseUp = false;
}

void BattleSceneView::SetUiCameraExtraLayers(bool on) { ShowLayers(GetUiCamera(), kExtraUiMask, on); }

void BattleSceneView::SetCameraClearMode(bool solid) {
  sceneCamera->SetClearFlags(solid ? CameraClearFlags::SolidColor : CameraClearFlags::Depth);
  sceneCamera->SetBackgroundColor(solid ? Color::Black() : Color::White());
}

}  // namespace game
