#pragma once

// Clips that drive other cutscene content in step with their own.

#include <optional>
#include <vector>

#include "cutscene/core/CutsceneClip.h"
#include "engine/assets/SceneManager.h"

namespace cutscene {

class CutscenePlayer;

/// Plays another cutscene of the scene over and over for the clip's length, only by seeking it, and keeps its
/// camera track quiet meanwhile so that the outer cutscene keeps the camera. Outside the clip the nested
/// cutscene rests at its start or its end.
class SubCutsceneClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SubCutsceneClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  /// Refuses a nested cutscene that leads back, through its own nested cutscenes, to this clip's.
  bool IsValid() const override;
  std::string Info() const override;
  /// The nested cutscene's object, when valid.
  Ref<GameObject> Actor() const override;

  /// 0 when the clip is not valid.
  float NestedLength() const;
  float NestedPlaybackSpeed() const;

  Ref<CutscenePlayer> cutscene;
  /// Seconds of the clip before the nested cutscene's start.
  float delay = 0;

 private:
  void OnAfterValidate() override;
  void OnEnter() override;
  void OnReverseEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;

  bool LeadsBackToOwner() const;
  /// A seek that the nested cutscene would send back up the chain is ignored, with a line in the log.
  void SeekNested(float time);
  void SilenceCamera();
  void RestoreCamera();

  float length = 1;
  bool cameraTrackWasActive = false;
};

/// Loads a scene beside the present ones for the clip's length, moves its root objects by an offset, and
/// drives the cutscenes on them in step with its own time; then unloads it. Without a length the scene is
/// loaded for good, and only a rewind before the clip unloads it.
class SubSceneClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SubSceneClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  bool IsValid() const override { return !scenePath.empty(); }

  float TimeOffset() const { return timeOffset; }
  void SetTimeOffset(float value) { timeOffset = value; }
  /// Invalid while nothing has been asked for.
  const Scene& LoadedScene() const { return scene; }
  /// The cutscenes on the scene's roots, once it has loaded and been set up.
  const std::optional<std::vector<Ref<CutscenePlayer>>>& Cutscenes() const { return cutscenes; }

  /// `Scenes/NAME.scene.json`.
  std::string scenePath;
  /// An offset for every root object of the scene, in `space`.
  Vector3 position;
  Vector3 eulerAngles;
  TransformSpace space = TransformSpace::CutsceneSpace;
  bool playCutscenes = true;

 private:
  void OnEnter() override;
  void OnReverseEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;

  void Load();
  void Unload();
  void SetUpRoots();
  void StopCutscenes(bool skip);

  float length = 5;
  /// The nested cutscenes run at the clip's time less this.
  float timeOffset = 0;
  Scene scene;
  std::optional<std::vector<Ref<CutscenePlayer>>> cutscenes;
  bool isTemporary = false;
  bool isLoading = false;
};

}  // namespace cutscene
