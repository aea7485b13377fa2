/*
 * Registers the sequencer's classes and the importer that turns a cutscene file into a prefab.
 * RegisterCutsceneTypes hands the classes over in batches by subject, then ties FileKind::Cutscene
 * to ImportCutscene. That function builds the object tree from the file's JSON and accepts it only
 * with a CutscenePlayer on the root. A new clip or track class has to be registered as well before
 * files can name it.
 */
#include "cutscene/CutsceneTypes.h"

#include "base/ContentFormat.h"
#include "base/Describe.h"
#include "cutscene/camera/CameraShotClip.h"
#include "cutscene/camera/CameraTrack.h"
#include "cutscene/clips/AnimatorClips.h"
#include "cutscene/clips/ControlClips.h"
#include "cutscene/clips/EnvironmentClips.h"
#include "cutscene/clips/EventClips.h"
#include "cutscene/clips/FaceClips.h"
#include "cutscene/clips/HierarchyClips.h"
#include "cutscene/clips/MaterialClips.h"
#include "cutscene/clips/MovementClips.h"
#include "cutscene/clips/NestedClips.h"
#include "cutscene/clips/ObjectStateClips.h"
#include "cutscene/clips/OverlayClips.h"
#include "cutscene/clips/ParticleSystemClip.h"
#include "cutscene/clips/PlacementClips.h"
#include "cutscene/clips/RendererClips.h"
#include "cutscene/clips/TransformClips.h"
#include "cutscene/core/AnimatorIKForwarder.h"
#include "cutscene/core/CutscenePlayer.h"
#include "cutscene/core/CutsceneTriggers.h"
#include "cutscene/tracks/AnimatorParametersTrack.h"
#include "cutscene/tracks/AnimatorTrack.h"
#include "cutscene/tracks/AudioTrack.h"
#include "cutscene/tracks/BezierPath.h"
#include "cutscene/tracks/BlendShapeRig.h"
#include "cutscene/tracks/Groups.h"
#include "cutscene/tracks/LegacyAnimationTrack.h"
#include "cutscene/tracks/SimpleTracks.h"
#include "cutscene/tracks/VideoTrack.h"
#include "engine/assets/Importers.h"
#include "engine/assets/Prefab.h"

namespace cutscene {
namespace {

/// A prefab whose root carries the cutscene.
Object& ImportCutscene(const AssetSource& source) {
  // Kept in a variable because both the build and the error report below need the document.
  const Json document = source.ParseJson();
  GameObject& root = BuildPrefab(source.name, document);
  // The player is looked up on the built object and not in the JSON, so this test cannot come
  // before the build. A player on a child does not count.
  if (!root.GetComponent<CutscenePlayer>()) {
    // Destroyed before the failure is reported, so that a rejected file leaves no object tree
    // behind.
    DestroyImmediate(root);
    document.Fail("a cutscene file has a CutscenePlayer at its root");
  }
  return root;
}

}  // namespace

// The classes listed here bring a static Describe, as CameraTrack and CameraShotClip do, that
// names their base, fields and properties. Their headers are all included above because the
// templates need the complete classes.
void RegisterCutsceneTypes() {
  // The frame of a cutscene: the player and the groups that it moves the time over.
  RegisterTypes<CutscenePlayer, ActorGroup, DirectorGroup>();
  // These work together: a CameraTrack holds CameraShotClips, each clip points to a ShotCamera,
  // DirectorCamera shows that shot, and CutsceneOverlay draws the fades, dissolves and letterbox
  // over it.
  RegisterTypes<DirectorCamera, GameCameraProxy, ShotCamera, CameraTrack, CameraShotClip, CutsceneOverlay>();
  RegisterTypes<ActorTrackA, ActorTrackB, DirectorTrack, ActorPropertiesTrack, DirectorPropertiesTrack>();
  RegisterTypes<AudioTrack, ActorAudioTrack, DirectorAudioTrack, AudioClip>();
  RegisterTypes<PlaybackSpeedClip, LogClip, PauseClip, MarkerClip>();
  RegisterTypes<MaterialColorTweenClip, MaterialFloatTweenClip, MaterialTextureTransformClip>();
  RegisterTypes<MoveToClip, MoveLocalByClip, RotateToClip, RotateLocalByClip, ScaleToClip, ScaleByClip,
                OrbitClip>();
  RegisterTypes<OverlayTextClip, SubtitleClip, OverlayImageClip, LetterboxClip, ScreenFadeClip>();
  // The actor message clips further down are types of their own, so a new kind of message may need
  // an entry in both batches.
  RegisterTypes<EventClip, MessageClip, BoolMessageClip, FloatMessageClip, IntMessageClip, ObjectMessageClip,
                StringMessageClip>();
  RegisterTypes<AnimatorIKForwarder, AnimatorParametersTrack, BezierPath, ParticleSystemClip,
                SubCutsceneClip>();
  RegisterTypes<CutsceneSequencePlayer, CutscenePlayTrigger, CutsceneStartTrigger, CutsceneEnterTrigger,
                CutsceneStopTrigger, CutsceneEnterStopTrigger>();
  RegisterTypes<AmbientLightClip, FogClip, GravityClip, TimeScaleClip, SlowMotionClip, MixerSnapshotClip>();
  // Animators and faces.
  RegisterTypes<AnimatorTrack, AnimatorClip, LegacyAnimationTrack, LegacyAnimationClip>();
  RegisterTypes<AnimatorActionClip, AnimatorBlendedActionClip, AnimatorIKClip, AnimatorBoolClip,
                AnimatorFloatClip, AnimatorIntClip, AnimatorLayerWeightClip, AnimatorTriggerClip,
                AnimatorCrossFadeClip, AnimatorIKGoalClip, AnimatorLookAtClip>();
  RegisterTypes<BlendShapeRig, BlendShapeWeightClip, BlendShapeGroupClip, HeadLookClip>();
  // Objects, movement, drawing, placement and hierarchy.
  RegisterTypes<ActiveStateKeeperClip, SetActorActiveClip, SetActorActiveTimedClip, ComponentEnableClip,
                RendererSortingOffsetClip, ActorMessageClip, ActorBoolMessageClip, ActorFloatMessageClip,
                ActorIntMessageClip, ActorObjectMessageClip, ActorStringMessageClip, ActorPropertiesClip>();
  RegisterTypes<PathPointClip, PathFollowClip, NavMeshMoveClip>();
  RegisterTypes<MaterialOffsetScrollClip, MaterialSwapClip, MaterialTextureSwapClip, SpriteSortingClip,
                SpriteStateClip, SpriteFramesClip>();
  RegisterTypes<LookAtClip, FollowTransformClip, SetTransformClip, SnapToGroundClip>();
  RegisterTypes<AttachObjectClip, InstantiateObjectClip, SpawnPrefabClip, SetParentClip, TemporaryParentClip,
                DestroyObjectsClip, DeactivateObjectsClip, ActivateObjectsClip>();
  RegisterTypes<VideoTrack, VideoClip, SubSceneClip>();
  // An import builds its prefab from the types above, so they have to be known before the first
  // cutscene file is read.
  RegisterImporter(FileKind::Cutscene, ImportCutscene);
}

}  // namespace cutscene
