#pragma once

#include <memory>
#include <string_view>

#include "cutscene/core/DirectableExtensions.h"
#include "cutscene/core/Section.h"
#include "engine/scene/LayerMask.h"

namespace engine {
class Texture2D;
}

namespace cutscene {

/// Which clock a play follows.
enum class CutsceneUpdateMode { Scaled, Fixed, Unscaled };
enum class CutsceneWrapMode { Once, Loop, PingPong };
enum class CutsceneStopMode {
  /// Jumps to where the play was heading.
  Complete,
  /// Jumps to where the play began, which undoes it.
  Rewind,
  /// Stays where it is.
  Hold,
  /// As `Complete`; then the time reads as the beginning again, with nothing undone.
  CompleteAndReset,
};
enum class PlayDirection { Forward, Backward };

void Describe(TypeBuilder<CutsceneUpdateMode>& type);
void Describe(TypeBuilder<CutsceneWrapMode>& type);
void Describe(TypeBuilder<CutsceneStopMode>& type);

/// Sent, without an argument, to a cutscene's object and to its actors.
namespace CutsceneMessage {
inline constexpr char kStarted[] = "CutsceneStarted";
inline constexpr char kStopped[] = "CutsceneStopped";
inline constexpr char kSectionReached[] = "CutsceneSectionReached";
}  // namespace CutsceneMessage

/// Plays a cutscene: moves a time over the groups, tracks and clips below it. docs/content.md says how to
/// write one.
class CutscenePlayer : public Behaviour, public ICutscene {
 public:
  using FramesCallback = Callback<const std::vector<Ref<Texture2D>>&>;

  /// The inactive child under which the groups' objects lie.
  static constexpr char kGroupsRootName[] = "Groups";

  static void Describe(TypeBuilder<CutscenePlayer>& type);

  /// Any cutscene has started, or stopped.
  static Event<CutscenePlayer&>& Started();
  static Event<CutscenePlayer&>& Stopped();

  // Playing

  /// `onFinished` runs once, when the play stops for whatever reason. While paused, this only resumes.
  void Play(float start, float end, CutsceneWrapMode wrapMode, Callback<> onFinished = {},
            PlayDirection direction = PlayDirection::Forward);
  void PlayDefault() { PlayFrom(0); }
  void PlayAll(Callback<> onFinished) { PlayFromWithCallback(0, std::move(onFinished)); }
  void PlayFrom(float start) { PlayFromWithCallback(start, {}); }
  void PlayFromWithCallback(float start, Callback<> onFinished);
  /// From `end` back to `start`.
  void PlayReverse(float start, float end);
  void PlayReverseAll() { PlayReverse(0, length); }

  void StopWithMode(CutsceneStopMode mode);
  void Stop() { StopWithMode(defaultStopMode); }
  /// To the end, with every clip on the way entered and left.
  void Skip();
  void Rewind();
  /// Stops, and sets the time back while leaving the scene as the clips have made it.
  void ResetWithoutUndo();
  void Pause() override { isPaused = true; }
  void Resume() { isPaused = false; }
  /// Lets a looping play end at its next boundary.
  void StopLooping() { currentWrapMode = CutsceneWrapMode::Once; }

  /// A play is running, although it may be paused.
  bool IsActive() const { return isActive; }
  bool IsPaused() const { return isPaused; }
  float GetRemainingTime() const;

  // Time. The setters keep each value within its bounds, and sample nothing.

  float Length() const override { return length; }
  void SetLength(float value);
  float CurrentTime() const override { return currentTime; }
  void SetCurrentTime(float value) { currentTime = Clamp(value, 0, length); }
  float PreviousTime() const override { return previousTime; }
  float PlayTimeStart() const { return playTimeStart; }
  void SetPlayTimeStart(float value) { playTimeStart = Clamp(value, 0, playTimeEnd); }
  float PlayTimeEnd() const { return playTimeEnd; }
  void SetPlayTimeEnd(float value) { playTimeEnd = Clamp(value, playTimeStart, length); }
  /// 0 freezes the play, and a negative speed runs it the other way.
  float PlaybackSpeed() const override { return playbackSpeed; }
  void SetPlaybackSpeed(float speed) override { playbackSpeed = speed; }
  /// The stretch that an editing view shows.
  float ViewTimeMin() const { return viewTimeMin; }
  void SetViewTimeMin(float value);
  float ViewTimeMax() const { return viewTimeMax; }
  void SetViewTimeMax(float value);

  // Sampling

  /// Moves the time, and calls every directable whose range the move touches.
  void Seek(float time) override;
  void Resample() { Seek(currentTime); }
  /// For authoring: replays the timeline up to where it stands. Does nothing in the running game.
  void ResampleFromStart();
  bool IsReSampling() const override { return isReSampling; }
  /// Prepares playback now and for good, in place of at the beginning of every play.
  void PreInitialize();
  /// Links up the groups, tracks and clips. Waking does so; call it again after adding any.
  void ValidateDirectables();
  /// In the running game the change takes effect with the next play from the beginning.
  void DirectablesChanged() override;
  /// The start and end of all that takes part, in order.
  std::vector<float> GetTimePointerTimes();
  Transform& GroupsRoot();

  // Sections. A cutscene without a director group has none.

  Ref<DirectorGroup> GetDirectorGroup() const;
  Ref<CameraTrack> GetCameraTrack() const;
  Shared<Section> GetSectionByName(std::string_view name) const;
  Shared<Section> GetSectionByUid(std::string_view uid) const;
  std::vector<Shared<Section>> GetSections() const;
  std::vector<std::string> GetSectionNames() const;
  /// -1 for an unknown name.
  float GetSectionLength(std::string_view name) const;

  // For a section that is not there, these log an error and answer false. Without a wrap mode, the default
  // one.
  /// The next frame samples the jump.
  bool SetTimeToSection(const Shared<Section>& section);
  bool SetTimeToSection(std::string_view name) { return SetTimeToSection(GetSectionByName(name)); }
  bool PlayFromSection(const Shared<Section>& section, std::optional<CutsceneWrapMode> wrapMode = {},
                       Callback<> onFinished = {});
  bool PlayFromSection(std::string_view name, std::optional<CutsceneWrapMode> wrapMode = {},
                       Callback<> onFinished = {});
  bool PlaySection(const Shared<Section>& section, std::optional<CutsceneWrapMode> wrapMode = {},
                   Callback<> onFinished = {});
  bool PlaySection(std::string_view name, std::optional<CutsceneWrapMode> wrapMode = {},
                   Callback<> onFinished = {});

  /// To the next section in the direction of play, which it returns; without one, to that end of the
  /// timeline.
  Shared<Section> JumpToAdjacentSection();
  Shared<Section> JumpToNextSection() { return JumpToAdjacentSection(); }
  /// Ends the looping of the present section and returns it; or, with `jump`, leaves it at once for the next.
  Shared<Section> SkipSection(bool jump);

  // Look-ups. What is not found is logged.

  /// By the name that its object had when it woke.
  static Ref<CutscenePlayer> FindByName(const std::string& name);
  static Ref<CutscenePlayer> LoadFromResources(const std::string& path);
  /// Plays a copy of the resource of that name, and destroys the copy afterwards; or else the cutscene of
  /// that name in the scene. Returns the resource, or that cutscene.
  static Ref<CutscenePlayer> PlayByName(const std::string& name, Callback<> onFinished = {});

  /// "Group/Track/Clip", or the beginning of that, whatever the letter case.
  Ref<IDirectable> FindDirectableByPath(std::string_view path) const;
  template <class T>
  Ref<T> FindDirectableByPath(std::string_view path) const {
    return DirectableExtensions::Cast<T>(FindDirectableByPath(path));
  }
  /// Only while the time stands at 0.
  void SetActorOfGroup(std::string_view groupName, Ref<GameObject> actor);
  /// One for each actor group, so some may be null.
  std::vector<Ref<GameObject>> GetAffectedActors() const;
  /// Each group, followed by its tracks, each followed by its clips.
  const std::vector<Ref<IDirectable>>& AllDirectables() const { return allDirectables; }
  std::vector<std::string> GetDirectableLabels() const;

  /// Steps through the timeline, a picture a frame, and hands over the bottom left of each.
  void CaptureFrames(int width, int height, int frameRate, FramesCallback onCaptured);

  /// The value reaches only the listeners of `GlobalMessageSent`.
  void SendGlobalMessage(const std::string& message, const Value& value = {}) override;
  GameObject& Context() const override { return GetGameObject(); }
  std::string ToString() const override { return "Cutscene " + Name(); }

  Event<Shared<Section>> SectionReached;
  Event<const std::string&, const Value&> GlobalMessageSent;
  /// Raised once, at the next stop. A callback given to `Play` replaces all that is in it.
  Event<> Finished;

  CutsceneUpdateMode updateMode = CutsceneUpdateMode::Scaled;
  CutsceneWrapMode defaultWrapMode = CutsceneWrapMode::Once;
  CutsceneStopMode defaultStopMode = CutsceneStopMode::Complete;
  /// While it runs, only those roots of the scene are active that are on `activeLayers`.
  bool deactivateOtherRootObjects = false;
  int activeLayers = LayerMask::kEverything;
  std::vector<Ref<CutsceneGroup>> groups;

  // Of the running play, or the last one.
  PlayDirection playDirection = PlayDirection::Forward;
  CutsceneWrapMode currentWrapMode = CutsceneWrapMode::Once;

 private:
  struct Pointers;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  bool IsForward() const { return playDirection == PlayDirection::Forward; }
  void Advance(float deltaTime);
  void Step(float deltaTime);
  void SeekForStop(CutsceneStopMode mode);

  void InitTimePointers();
  void Sample(float current, float previous);
  void OnTimelineEntered();
  void OnTimelineExited();
  void TellAll(void (IDirectable::*news)());
  void SetRootObjectsByLayer();
  void RestoreRootObjects();

  bool CheckSection(const Shared<Section>& section) const;
  float SectionEnd(const Section& section) const;
  void OnSectionReached(Shared<Section> section);

  void RegisterByName();
  void UnregisterByName();
  Routine CaptureRoutine(int width, int height, float step, FramesCallback onCaptured);

  float playbackSpeed = 1;
  float length = 20;
  float viewTimeMin = 0;
  float viewTimeMax = 21;

  float currentTime = 0;
  float previousTime = 0;
  float playTimeStart = 0;
  float playTimeEnd = 0;
  bool isActive = false;
  bool isPaused = false;

  Ref<Transform> groupsRoot;
  std::vector<Ref<IDirectable>> allDirectables;
  /// Null until playback is first prepared. Shared, so that a sample keeps its lists whatever a clip does.
  std::shared_ptr<Pointers> pointers;
  std::vector<std::pair<Ref<GameObject>, bool>> savedRootStates;
  bool preInitialized = false;
  bool isReSampling = false;
  /// A clip may seek from inside a sample.
  bool isSampling = false;
  unsigned samplesBegun = 0;
};

}  // namespace cutscene
