#pragma once

#include <array>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"
#include "engine/motion/Tween.h"

namespace engine {
class Renderer;
}

namespace game {

class AssetPreloadBatch;
class BattleTransitionPanel;
class TimelinePlayer;

/// The root of the battle scene: it preloads what a battle needs and starts it, films the field, and is the
/// way to the battle screen. `GameRoot::GetUiRootHolder` finds it.
class BattleSceneView : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BattleSceneView>& type);

  /// In the battle screen's canvas; zero without one.
  Vector3 WorldToUiPoint(Vector3 worldPosition) const;
  static Ref<Camera> GetUiCamera();
  void InitCamera();
  void ShowCellMarker(bool show, Cell cell);
  /// Adds a character's sounds and skill effects to what is loaded before the battle.
  void PreloadUnit(int characterId);

  // The camera

  /// Shots 1 to 6 glide, ten times those cut, and 0 is none.
  void PlayCameraShot(UnitModel& unit, int code);
  /// Closes in on a body part, or comes back from it. Answers the seconds that takes.
  float FocusUnit(bool enter, const FieldObstacle& part, UnitActor& actor);
  Tween FocusUnitQuick(UnitModel& unit);
  Tween ReturnCameraHome(float seconds, Callback<> onDone = {});
  /// Keeps the overlays in front of a camera that goes to `target`.
  Tween MoveFollowObject(Vector3 target, float seconds);
  /// Does nothing while the camera moves.
  void ShakeCamera();

  // Overlays

  Tween ShowFadeOverlay();
  Tween HideFadeOverlay();
  Tween FlashScreen();

  // What the two cameras show

  void ShowOnlyOverlayLayer();
  void RestoreSceneLayers();
  void HideSceneUi();
  void ShowSceneUi();
  /// Leaves only the units and their effects.
  void EnterCloseUpLayers();
  void ExitCloseUpLayers();
  static void SetUiCameraExtraLayers(bool on);
  void SetCameraClearMode(bool solid);

  Ref<Camera> sceneCamera;
  Vector3 cameraHome{0, 9.44f, -9.9f};
  /// In degrees, with the camera at home.
  float baseFieldOfView = 0;
  bool inCameraShot = false;
  bool uiHiddenForCloseUp = false;
  /// Blocks input on the field while the action stack runs.
  bool hudFlag = false;

  Ref<BattleTransitionPanel> hudPanel;
  Ref<GameObject> hudPanelObject;
  /// The parent of floating numbers.
  Ref<GameObject> hudChildB;
  /// The parent of wave banners.
  Ref<GameObject> hudChildC;

  /// The scenery that would stand in the way of a shot.
  Ref<GameObject> shotHiddenObject;
  Ref<TimelinePlayer> timelinePlayer;
  Shared<AssetPreloadBatch> preloadBatch;
  /// By row: where the party marches in from, and where it marches off to.
  std::array<Ref<Transform>, 4> anchorsA;
  std::array<Ref<Transform>, 4> anchorsB;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRootReady();
  void PreloadStage(const StageConfigRow& stage);
  void OnPreloadDone();
  void LeaveUnbegun();
  void FindAnchors();
  void FindHud();
  /// Answers the zoom's tween.
  Tween GlideCamera(Vector3 target, float fieldOfView, float seconds);

  Ref<Renderer> cellMarker;
  Ref<SpriteRenderer> fadeOverlay;
  Ref<SpriteRenderer> flashOverlay;
  Ref<GameObject> followObject;
  Ref<GameObject> hudCanvasObject;
  Vector3 savedCameraPosition;
};

}  // namespace game
