// Tasks that play clips on the legacy animation component, a sound at the agent, and load scenes.

#include <algorithm>
#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/application/Debug.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

/// Takes the clip into the component's states under its own name, as the whole clip.
void AddClip(LegacyAnimation& animation, const Ref<AnimationClip>& clip) {
  // The legacy component plays only clips marked as legacy. The mark is set on the clip itself, so
  // other holders of the clip see it too.
  clip->legacy = true;
  animation.AddClip(*clip, clip->Name());
}

enum class PlayDirection { Forward, Backward, Toggle };
void Describe(TypeBuilder<PlayDirection>& type) {
  type.Enumerator("Forward", PlayDirection::Forward)
      .Enumerator("Backward", PlayDirection::Backward)
      .Enumerator("Toggle", PlayDirection::Toggle);
}

/// What the clip tasks share: the clip, which joins the component's states as soon as the task starts, and
/// the task's text.
class LegacyClipTask : public ActionTaskOf<LegacyAnimation> {
 public:
  std::string InfoText() const override { return "Anim " + animationClip.DisplayText(); }

 protected:
  std::optional<std::string> InitHook() override {
    // A missing clip does not fail the init; the tasks test for it again when they execute.
    if (const Ref<AnimationClip> clip = animationClip.GetValue()) AddClip(*Agent(), clip);
    return std::nullopt;
  }

  BoundParameterOf<Ref<AnimationClip>> animationClip;
};

/// A missing clip fails.
class PlayAnimationClipAdvanced final : public LegacyClipTask {
 public:
  static void Describe(TypeBuilder<PlayAnimationClipAdvanced>& type) {
    // The base named here is ActionTask, not LegacyClipTask, so the shared `animationClip` has to
    // be listed by each derived class.
    type.Base<ActionTask>()
        .Field("animationClip", &PlayAnimationClipAdvanced::animationClip)
        .Field("animationWrap", &PlayAnimationClipAdvanced::animationWrap)
        .Field("blendMode", &PlayAnimationClipAdvanced::blendMode)
        .Field("playbackSpeed", &PlayAnimationClipAdvanced::playbackSpeed)
        .Field("crossFadeTime", &PlayAnimationClipAdvanced::crossFadeTime)
        .Field("playDirection", &PlayAnimationClipAdvanced::playDirection)
        .Field("mixTransformName", &PlayAnimationClipAdvanced::mixTransformName)
        .Field("animationLayer", &PlayAnimationClipAdvanced::animationLayer)
        .Field("queueAnimation", &PlayAnimationClipAdvanced::queueAnimation)
        .Field("waitActionFinish", &PlayAnimationClipAdvanced::waitActionFinish)
        .TransientField("direction", &PlayAnimationClipAdvanced::direction);
  }

 private:
  void ExecuteHook() override {
    const Ref<AnimationClip> clip = animationClip.GetValue();
    if (!clip) return EndAction(false);
    // Toggle flips the sign left by the previous run, while the other two modes overwrite it.
    if (playDirection == PlayDirection::Toggle) direction = -direction;
    if (playDirection == PlayDirection::Backward) direction = -1;
    if (playDirection == PlayDirection::Forward) direction = 1;
    LegacyAnimation& animation = *Agent();
    // The parameter may give another clip than it did at init, so the clip is added again before
    // its state is looked up and dereferenced.
    AddClip(animation, clip);
    // Kept for UpdateHook, which must follow the state started here even if the parameter changes
    // meanwhile.
    clipName = clip->Name();
    LegacyAnimationState& state = *animation.GetState(clipName);
    if (const Ref<Transform> mixing = FindMixingTransform()) state.AddMixingTransform(*mixing, true);
    state.layer = animationLayer.GetValue();
    // The sign comes from the direction alone: backward at a playback speed of 1.5 gives -1.5.
    state.speed = static_cast<float>(direction) * playbackSpeed;
    // Picks the end to start from: forward, 1 becomes -1 and is clamped to 0, the clip's
    // beginning; backward, -1 becomes 1, its end.
    state.SetNormalizedTime(Mathf::Clamp01(static_cast<float>(-direction)));
    state.wrapMode = animationWrap;
    state.blendMode = blendMode;
    if (queueAnimation) {
      // A queued clip waits for the others to complete, the other branch fades at once. Either way
      // only clips on the same layer are stopped.
      animation.CrossFadeQueued(clipName, crossFadeTime, QueueMode::CompleteOthers, PlayMode::StopSameLayer);
    } else {
      animation.CrossFade(clipName, crossFadeTime, PlayMode::StopSameLayer);
    }
    // Without waiting the task ends here while the clip plays on; otherwise UpdateHook ends it.
    if (!waitActionFinish) EndActionSuccess();
  }

  void UpdateHook() override {
    const LegacyAnimationState* state = Agent()->GetState(clipName);
    // Ends one cross-fade before the clip does, which leaves that time for a following clip to
    // fade in. A clip of 2 seconds at speed 2 with a fade of 0.25 ends the task after 2 / 2 - 0.25
    // = 0.75 seconds. A state that has disappeared ends it with success as well.
    if (!state || ElapsedTime() >= state->Length() / playbackSpeed - crossFadeTime) EndActionSuccess();
  }

  Ref<Transform> FindMixingTransform() const {
    const std::string wanted = mixTransformName.GetValue();
    // No name means no mixing transform, and the clip then drives the whole hierarchy.
    if (wanted.empty()) return nullptr;
    Transform& self = Agent()->GetTransform();
    // The agent's own transform is tried before those below it, and among equal names the first
    // one found wins.
    if (self.Name() == wanted) return self;
    for (const Ref<Transform>& each : self.GetComponentsInChildren<Transform>()) {
      if (each->Name() == wanted) return each;
    }
    // A wrong name is not a failure: after the warning the clip plays unmixed.
    Debug::LogWarning(fmt::format("The mixing transform \"{}\" is not below {}", wanted, self.Name()), &self);
    return nullptr;
  }

  WrapMode animationWrap = WrapMode::Default;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;
  float playbackSpeed = 1;
  float crossFadeTime = 0.25f;
  PlayDirection playDirection = PlayDirection::Forward;
  BoundParameterOf<std::string> mixTransformName;
  BoundParameterOf<int> animationLayer;
  bool queueAnimation = false;
  bool waitActionFinish = true;
  std::string clipName;
  // Starts at -1 so that the first Toggle plays forward and the second backward. It has to survive
  // from one run to the next for that.
  int direction = -1;
};

/// The clip that a `PlayAnimationClip` last started on each component. A destroyed key matches no live one.
struct LastPlayedClips {
  // World state rather than a task's field, so that separate tasks on the same component see each
  // other's last clip.
  std::unordered_map<Ref<LegacyAnimation>, Ref<AnimationClip>> byComponent;
};

// Starts a clip only if it differs from the one this class last started on the component, so that
// running the task again does not fade the same clip in anew. Clips started by
// PlayAnimationClipAdvanced are not recorded.
class PlayAnimationClip final : public LegacyClipTask {
 public:
  static void Describe(TypeBuilder<PlayAnimationClip>& type) {
    type.Base<ActionTask>()
        .Field("animationClip", &PlayAnimationClip::animationClip)
        .Field("crossFadeTime", &PlayAnimationClip::crossFadeTime)
        .Field("animationWrap", &PlayAnimationClip::animationWrap)
        .Field("waitActionFinish", &PlayAnimationClip::waitActionFinish);
  }

 private:
  void ExecuteHook() override {
    const Ref<AnimationClip> clip = animationClip.GetValue();
    if (!clip) return EndAction(false);
    LegacyAnimation& animation = *Agent();
    // The reference points into the map, and a component seen for the first time gets an empty
    // entry, which fails the test below.
    Ref<AnimationClip>& last = WorldState<LastPlayedClips>().byComponent[Ref<LegacyAnimation>(animation)];
    if (last && last.Get() == clip.Get()) return EndActionSuccess();
    // Writes through the reference, so the map itself now names this clip.
    last = clip;
    AddClip(animation, clip);
    // The state exists only once AddClip has run, so this line has to follow it.
    animation.GetState(clip->Name())->wrapMode = animationWrap;
    animation.CrossFade(clip->Name(), crossFadeTime);
    if (!waitActionFinish) EndActionSuccess();
  }

  void UpdateHook() override {
    const Ref<AnimationClip> clip = animationClip.GetValue();
    // The clip is read from the parameter each tick, and a clip that has gone ends the wait with
    // success. With a length of 2 and a fade of 0.25 the task ends after 1.75 seconds. Under the
    // default Loop wrap that is one pass, and nothing here stops the clip from looping on.
    if (!clip || ElapsedTime() >= clip->length - crossFadeTime) EndActionSuccess();
  }

  float crossFadeTime = 0.25f;
  WrapMode animationWrap = WrapMode::Loop;
  bool waitActionFinish = true;
};

// Plays a sound at the place where the agent stands when the task starts; the sound does not
// follow the agent afterwards. A missing clip fails.
class PlayClipAtAgentPosition final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<PlayClipAtAgentPosition>& type) {
    type.Base<ActionTask>()
        .Field("audioClip", &PlayClipAtAgentPosition::audioClip)
        .Field("volume", &PlayClipAtAgentPosition::volume)
        .Field("waitActionFinish", &PlayClipAtAgentPosition::waitActionFinish);
  }
  std::string InfoText() const override { return "Play sound " + audioClip.DisplayText(); }

 private:
  void ExecuteHook() override {
    const Ref<AudioClip> clip = audioClip.GetValue();
    if (!clip) return EndAction(false);
    AudioSource::PlayClipAtPoint(*clip, Agent()->Position(), volume);
    if (!waitActionFinish) EndActionSuccess();
  }

  void UpdateHook() override {
    const Ref<AudioClip> clip = audioClip.GetValue();
    // Reached only when waiting was asked for. Losing the clip during the wait counts as success.
    if (!clip || ElapsedTime() >= clip->Length()) EndActionSuccess();
  }

  BoundParameterOf<Ref<AudioClip>> audioClip;
  float volume = 1;
  bool waitActionFinish = false;
};

// The graph's own choice of mode, translated to the engine's calls in ExecuteHook.
enum class SceneLoadMode { Single, Additive };
void Describe(TypeBuilder<SceneLoadMode>& type) {
  type.Enumerator("Single", SceneLoadMode::Single).Enumerator("Additive", SceneLoadMode::Additive);
}

/// Succeeds once it has asked; the scene loads in a later frame.
class LoadSceneByName final : public ActionTask {
 public:
  static void Describe(TypeBuilder<LoadSceneByName>& type) {
    type.Base<ActionTask>()
        .Field("sceneName", &LoadSceneByName::sceneName)
        .Field("mode", &LoadSceneByName::mode);
  }
  std::string InfoText() const override { return fmt::format("Load scene '{}'", sceneName.DisplayText()); }

 private:
  void ExecuteHook() override {
    // Additive keeps the loaded scenes and loads in the background; Single replaces them. A value
    // other than Additive takes the Single path.
    if (mode.GetValue() == SceneLoadMode::Additive) {
      SceneManager::LoadSceneAsync(sceneName.GetValue(), LoadSceneMode::Additive);
    } else {
      SceneManager::LoadScene(sceneName.GetValue());
    }
    EndActionSuccess();
  }

  BoundParameterOf<std::string> sceneName;
  BoundParameterOf<SceneLoadMode> mode;
};

}  // namespace

// The task classes live in the unnamed namespace, where no other file can name them, so a new one
// has to be added to this list.
void detail::RegisterAnimationClipTasks() {
  RegisterTypes<PlayDirection, PlayAnimationClipAdvanced, PlayAnimationClip, PlayClipAtAgentPosition,
                SceneLoadMode, LoadSceneByName>();
}

}  // namespace graph
