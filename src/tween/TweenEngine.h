#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tween/ArgumentTable.h"
#include "tween/Ease.h"
#include "tween/Paths.h"
#include "tween/ValueKinds.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace tween {

// What happens at the end of a pass.
enum class LoopKind { None, Restart, BackAndForth };

// The tables of the tweens that have been launched and have not ended, newest first, and the screen-fade
// object. One per world.
struct TweenRegistry {
  std::deque<TablePtr> tables;
  base::Ref<engine::GameObject> fadeObject;

  static TweenRegistry& Current();
};

// One tween: it animates one property of its object from the settings of its argument table. Launch it with
// the launch calls (`TweenValue` and the rest); it finds its table in the registry when it wakes, waits its
// delay, runs its passes and ends itself. Callbacks go out by name through `GameObject::SendMessage`.
class TweenEngine : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TweenEngine>& type);

  TweenEngine() = default;
  // Keeps the given table; the launch path does not use this, since its components find their tables in the
  // registry.
  explicit TweenEngine(TablePtr table) : arguments(std::move(table)) {}

  // Argument tables.

  // See `ArgumentTable::Hash`.
  static TablePtr Hash(std::span<const base::Value> items) { return ArgumentTable::Hash(items); }
  // See `ArgumentTable::Normalised`.
  static TablePtr NormaliseArguments(ArgumentTable& table) { return table.Normalised(); }
  // Registers the table, giving it an id and an owner when it has none, and adds a tween to the target.
  // Throws `CastError` for settings of the wrong type and `ArgumentError` for a duration that is no finite
  // number; then nothing is registered.
  static void Launch(engine::GameObject& target, TablePtr table);
  // A random id in its canonical text form, from the world's seeded generator.
  static std::string NewTweenId();

  // Launch calls. Each normalises the caller's table first and launches a copy with lower-case keys.

  // Needs `TextOnUpdate`, `TextFrom` and `TextTo`; the method follows the type of the from value.
  static void TweenValue(engine::GameObject& target, ArgumentTable& table);

  // Moves, turns and scales. The to-calls take a vector or a transform under their own key; the add- and
  // by-calls an amount (by-turns count whole turns, by-scales multiply). A short form takes the value and a
  // duration in seconds.
  // Along a path instead when the table has `TextPath`.
  static void TweenPositionTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenPositionTo(engine::GameObject& target, engine::Vector3 position, float duration);
  static void TweenPositionAdd(engine::GameObject& target, ArgumentTable& table);
  static void TweenPositionAdd(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenPositionBy(engine::GameObject& target, ArgumentTable& table);
  static void TweenPositionBy(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenScaleTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenScaleTo(engine::GameObject& target, engine::Vector3 scale, float duration);
  static void TweenScaleAdd(engine::GameObject& target, ArgumentTable& table);
  static void TweenScaleAdd(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenScaleBy(engine::GameObject& target, ArgumentTable& table);
  static void TweenScaleBy(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenRotationTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenRotationTo(engine::GameObject& target, engine::Vector3 angles, float duration);
  static void TweenRotationAdd(engine::GameObject& target, ArgumentTable& table);
  static void TweenRotationAdd(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenRotationBy(engine::GameObject& target, ArgumentTable& table);
  static void TweenRotationBy(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenFacingTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenFacingTo(engine::GameObject& target, engine::Vector3 point, float duration);
  static void TweenShakePosition(engine::GameObject& target, ArgumentTable& table);
  static void TweenShakePosition(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenShakeRotation(engine::GameObject& target, ArgumentTable& table);
  static void TweenShakeRotation(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenShakeScale(engine::GameObject& target, ArgumentTable& table);
  static void TweenShakeScale(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenPunchPosition(engine::GameObject& target, ArgumentTable& table);
  static void TweenPunchPosition(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenPunchRotation(engine::GameObject& target, ArgumentTable& table);
  static void TweenPunchRotation(engine::GameObject& target, engine::Vector3 amount, float duration);
  static void TweenPunchScale(engine::GameObject& target, ArgumentTable& table);
  static void TweenPunchScale(engine::GameObject& target, engine::Vector3 amount, float duration);
  // Colours of every material of the object's renderer, else of its light, and of every descendant's unless
  // `TextIncludeChildren` is false. The from-calls set the given colour at once and tween back.
  static void TweenColorTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenColorTo(engine::GameObject& target, engine::Color color, float duration);
  static void TweenColorFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenColorFrom(engine::GameObject& target, engine::Color color, float duration);
  static void TweenAlphaTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenAlphaTo(engine::GameObject& target, float alpha, float duration);
  static void TweenAlphaFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenAlphaFrom(engine::GameObject& target, float alpha, float duration);
  // Volume and pitch of the object's audio source, or of the one under `TextAudioSource`.
  static void TweenAudioTo(engine::GameObject& target, ArgumentTable& table);
  static void TweenAudioTo(engine::GameObject& target, float volume, float pitch, float duration);
  static void TweenAudioFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenAudioFrom(engine::GameObject& target, float volume, float pitch, float duration);
  // Plays the clip once per pass; a pass lasts as long as the clip plays at the source's pitch.
  static void PlayClipOnce(engine::GameObject& target, ArgumentTable& table);
  static void PlayClipOnce(engine::GameObject& target, base::Ref<engine::AudioClip> clip, float delay);

  // The alpha of the screen-fade object (see `Fade::CreateFade`); logs an error when there is none.
  static void TweenScreenFadeTo(ArgumentTable& table);
  static void TweenScreenFadeTo(float amount, float duration);
  static void TweenScreenFadeFrom(ArgumentTable& table);
  static void TweenScreenFadeFrom(float amount, float duration);

  // Immediate steps: called once a frame, each moves its property a frame's smoothing toward the target, over
  // a smoothing time of the table's duration times the default update time.
  static void SmoothColor(engine::GameObject& target, ArgumentTable& table);
  static void SmoothColor(engine::GameObject& target, engine::Color color, float duration);
  static void SmoothAlpha(engine::GameObject& target, ArgumentTable& table);
  static void SmoothAlpha(engine::GameObject& target, float alpha, float duration);
  static void SmoothAudio(engine::GameObject& target, ArgumentTable& table);
  static void SmoothAudio(engine::GameObject& target, float volume, float pitch, float duration);
  static void SmoothScale(engine::GameObject& target, ArgumentTable& table);
  static void SmoothScale(engine::GameObject& target, engine::Vector3 scale, float duration);
  // Without `TextRotation` the target is no turn at all.
  static void SmoothRotation(engine::GameObject& target, ArgumentTable& table);
  static void SmoothRotation(engine::GameObject& target, engine::Vector3 angles, float duration);
  static void SmoothPosition(engine::GameObject& target, ArgumentTable& table);
  static void SmoothPosition(engine::GameObject& target, engine::Vector3 position, float duration);
  // Turns toward `TextLookTarget`, about `TextAxis` alone when it names one.
  static void SmoothFacing(engine::GameObject& target, ArgumentTable& table);
  static void SmoothFacing(engine::GameObject& target, engine::Vector3 point, float duration);

  // The from-calls put the object at the given value at once and tween it back to where it was. A path
  // from-call runs the path and then on to the object's place, unless the path ends there.
  static void TweenPositionFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenPositionFrom(engine::GameObject& target, engine::Vector3 position, float duration);
  static void TweenRotationFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenRotationFrom(engine::GameObject& target, engine::Vector3 angles, float duration);
  static void TweenScaleFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenScaleFrom(engine::GameObject& target, engine::Vector3 scale, float duration);
  // Turns the object to face the look target at once, and back to its bearing over the tween.
  static void TweenFacingFrom(engine::GameObject& target, ArgumentTable& table);
  static void TweenFacingFrom(engine::GameObject& target, engine::Vector3 point, float duration);

  // A relative move of nothing, at once.
  static void ZeroMove(engine::GameObject& target);

  // Stopping, pausing, resuming and counting. A kind query matches the start of a tween's kind text followed
  // by its method text, in any case; a name matches exactly.

  static void Stop(engine::GameObject& target);
  static void StopTree(engine::GameObject& target, bool includeChildren);
  static void StopKind(engine::GameObject& target, std::string_view query);
  static void StopKindTree(engine::GameObject& target, std::string_view query, bool includeChildren);
  // A null name matches the tweens without one.
  static void StopByName(engine::GameObject& target, const std::string* name);
  static void StopByNameTree(engine::GameObject& target, const std::string* name, bool includeChildren);
  // Ends every registered tween and empties the registry.
  static void StopAll();
  static void StopKindAll(std::string_view query);
  static void StopByNameAll(const std::string* name);
  // A pause keeps what is left of a delay under way; the tween begins that much after the resume.
  static void Pause(engine::GameObject& target);
  static void PauseTree(engine::GameObject& target, bool includeChildren);
  static void PauseKind(engine::GameObject& target, std::string_view query);
  static void PauseKindTree(engine::GameObject& target, std::string_view query, bool includeChildren);
  static void PauseAll();
  static void PauseKindAll(std::string_view query);
  static void Resume(engine::GameObject& target);
  static void ResumeTree(engine::GameObject& target, bool includeChildren);
  static void ResumeKind(engine::GameObject& target, std::string_view query);
  static void ResumeKindTree(engine::GameObject& target, std::string_view query, bool includeChildren);
  static void ResumeAll();
  static void ResumeKindAll(std::string_view query);
  // Registered tables, those whose component a callback error removed included.
  static int CountAll();
  static int CountKindAll(std::string_view query);
  // Tween components on the object, those ended in this frame included.
  static int Count(const engine::GameObject& target);
  static int CountKind(const engine::GameObject& target, std::string_view query);

  // The curve of `easeKind`, bound as `easeFunction`, and its share where it has one.
  void SelectEase() {
    easeFunction = Ease::SelectEase(easeKind);
    easeShare = Ease::SelectShare(easeKind);
  }

  const std::string& TweenId() const { return ArgumentTable::TextIn(&tweenId); }
  const std::string& KindName() const { return kindName; }
  const std::string& MethodName() const { return methodName; }
  bool IsRunning() const { return running; }
  bool IsPaused() const { return paused; }
  bool IsEnded() const { return ended; }
  float Duration() const { return duration; }
  float Progress() const { return progress; }
  const TablePtr& Arguments() const { return arguments; }
  // The pose before and after the latest step of a move or turn.
  engine::Vector3 StepStart() const { return stepStart; }
  engine::Vector3 StepEnd() const { return stepEnd; }

 private:
  using ApplyStep = void (TweenEngine::*)();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // Moving tweens with a look target keep turning toward it.
  void LateUpdate() override;
  void OnEnable() override;

  // Normalises the caller's table, converts a transform under `convertedKey`, and launches the copy.
  static void LaunchKind(engine::GameObject& target, ArgumentTable& table, std::string_view kind,
                         std::string_view method, std::string_view convertedKey, bool linearByDefault);
  static void LaunchColor(engine::GameObject& target, ArgumentTable& table, bool from);
  static void LaunchColorOn(engine::GameObject& target, const TablePtr& table, bool from);
  static void LaunchPunch(engine::GameObject& target, ArgumentTable& table, std::string_view method);

  // The settings that a tween reads when it wakes, found in one pass over its table: null where absent.
  struct WakeSettings {
    const base::Value* id = nullptr;
    const base::Value* target = nullptr;
    const base::Value* kind = nullptr;
    const base::Value* method = nullptr;
    const base::Value* name = nullptr;
    const base::Value* duration = nullptr;
    const base::Value* delay = nullptr;
    const base::Value* colorProperty = nullptr;
    const base::Value* loop = nullptr;
    const base::Value* ease = nullptr;
    const base::Value* space = nullptr;
    const base::Value* local = nullptr;
    const base::Value* realTime = nullptr;
  };
  static WakeSettings FindWakeSettings(const ArgumentTable& table);
  // Reads every setting that the component reads when it wakes, so that one of the wrong type throws before
  // anything is registered. Gives what it found, which the table's next change leaves pointing nowhere.
  static WakeSettings CheckSettings(const ArgumentTable& table);
  // Throws `ArgumentError` for a duration that is no finite number.
  static void CheckDuration(float duration);
  // A short form's launch: its table holds the value, the duration, the kind and the method, whose settings
  // need no looking for.
  static void LaunchShortForm(engine::GameObject& target, std::string_view key, engine::Vector3 value,
                              float duration, std::string_view kind, std::string_view method);
  // Registers a table whose settings have been checked, giving it an id and an owner when it has none, and
  // adds a tween to the target.
  static void Register(engine::GameObject& target, TablePtr table, const WakeSettings& checked);
  // What a launch has found of the table it registered, lent to the tween that wakes inside the launch's
  // `AddComponent` so that it neither searches the registry nor reads the table's keys again. `owner` is the
  // object that the table's target names.
  struct Launching {
    const TablePtr* table = nullptr;
    const engine::GameObject* owner = nullptr;
    WakeSettings settings;
  };
  // Launches run on their world's thread; null outside a launch.
  static thread_local const Launching* launching;

  // Lifecycle.
  void ReadArguments();
  engine::Routine StartRoutine();
  engine::Routine WaitDelay();
  engine::Routine RestartAfterDelay();
  // Starts one of the routines by its method name, keeping the delay wait's handle so that a pause can stop
  // it.
  void StartRoutineNamed(std::string_view name);
  void StartDelayWait();
  void BeginTween();
  void Step();
  void StepTween();
  void AdvanceProgress();
  void CompleteTween();
  void RestartLoop();
  void ResolveConflicts();
  bool SameSettings(const ArgumentTable& other) const;
  enum class Callback { Start, Update, Complete };
  void RaiseCallback(Callback callback);
  // Which of the keys that every frame asks about the table has; read again only after its keys change.
  struct KeyFacts {
    bool onStart = false;
    bool onUpdate = false;
    bool onComplete = false;
    bool childTween = false;
    bool lookTarget = false;
  };
  const KeyFacts& Facts();
  void EndTween();
  // Logs the failure of a kind's preparation and ends the tween.
  void Refuse(std::string_view why);
  bool PassFinished() const { return reversed ? progress <= 0 : progress >= 1; }
  float Eased(float start, float end) const { return easeFunction(start, end, progress); }

  // Control.
  void PauseThis();
  void ResumeThis();
  bool MatchesKind(std::string_view query) const;

  // Kinds.
  void PrepareKind();
  void PrepareValueFloat();
  void PrepareValueVector2();
  void PrepareValueVector3();
  void PrepareValueColor();
  void PrepareValueRect();
  void ApplyValueFloat();
  void ApplyValueVector2();
  void ApplyValueVector3();
  void ApplyValueColor();
  void ApplyValueRect();
  // Sets the duration from a speed key, if there is one, for a value that changes by `distance`.
  void UseSpeed(float distance);
  void UseVectorSpeed();
  engine::Vector3 EasedVector(engine::Vector3 start, engine::Vector3 end) const;
  // Adds the amount, or the per-axis keys, times `unit`.
  void AddOffset(engine::Vector3& end, float unit) const;
  void OrientTowardEnd();
  // Records the step's pose before and after; a physics-driven tween puts the transform back and lets its
  // body take the new pose in the next fixed step.
  void HandOverPosition(engine::Vector3 before);
  void HandOverRotation(engine::Vector3 before);
  // Runs the move with the object turned to `angles` when the tween has a look target.
  void GuardRotation(engine::Vector3 angles, void (TweenEngine::*move)());
  void TranslateByDelta();
  void TranslateByPunch();
  void PunchOffsets();
  void DrawShake();
  void ShakePlace();
  void PrepareTurnBy(float unit);
  void PrepareMoveOnPath();
  void ApplyMoveOnPath();
  void PrepareColor();
  void ApplyColor();
  void PrepareAudio();
  void ApplyAudio();
  void PrepareOneShot();
  void ApplyNothing();
  void PlayOneShot();
  void PrepareMoveTo();
  void ApplyMoveTo();
  void PrepareMoveBy();
  void ApplyMoveBy();
  void PrepareRotateTo();
  void ApplyRotateTo();
  void PrepareRotateAdd();
  void PrepareRotateBy();
  void ApplyRotateBy();
  void PrepareScaleTo();
  void PrepareScaleBy();
  void PrepareScaleAdd();
  void ApplyScale();
  void PrepareLookTo();
  void ApplyLookTo();
  void PreparePunchPosition();
  void ApplyPunchPosition();
  void PreparePunchRotation();
  void ApplyPunchRotation();
  void PreparePunchScale();
  void ApplyPunchScale();
  void PrepareShakePosition();
  void ApplyShakePosition();
  void PrepareShakeRotation();
  void ApplyShakeRotation();
  void PrepareShakeScale();
  void ApplyShakeScale();

  // What a frame's step of a running tween reads comes first, together, so that a frame of many tweens
  // reads few lines of each; what the late update reads of a tween without a look target (whether it runs,
  // and what it knows of its table's keys) comes before the rest.
  bool running = false;
  // Ended by a stop, a conflict, a failed preparation or a callback error: nothing more of it runs.
  bool ended = false;
  bool reversed = false;
  bool useLocal = false;
  bool physicsDriven = false;
  bool useRealTime = false;
  KeyFacts keyFacts;
  unsigned factsRevision = 0;
  const ArgumentTable* factsTable = nullptr;
  TablePtr arguments;
  float duration = 0;
  float elapsed = 0;
  float progress = 0;
  ApplyStep applyStep = nullptr;
  EaseFunction easeFunction = nullptr;
  EaseShare easeShare = nullptr;
  // The object's own transform, which lives as long as the object and so as long as this component: held
  // bare, so that a step does not look up whether it still lives.
  engine::Transform* cachedTransform = nullptr;
  double lastRealTime = 0;
  engine::Vector3 stepStart;
  engine::Vector3 stepEnd;
  // A kind's poses (start, end, current and the like), kept in place: no kind needs more than five.
  std::array<engine::Vector3, 5> vectors{};

  // The id's text as the table holds it, shared rather than copied.
  base::Value tweenId;
  std::string kindName;
  std::string methodName;
  EaseKind easeKind = EaseKind::QuadIn;
  // The configured wait before the first pass and before each loop pass.
  float delay = 0;
  // What is left of the delay wait under way, which a pause shortens.
  float delayLeft = 0;
  LoopKind loopKind = LoopKind::None;
  bool paused = false;
  std::string tweenName;
  bool hasName = false;
  double delayStartTime = 0;
  bool targetsReady = false;
  bool resumeAfterDelay = false;
  // A pause stopped the first delay wait; enabling starts what is left of it.
  bool delayInterrupted = false;
  engine::Space space = engine::Space::Self;
  std::vector<float> floats;
  std::vector<engine::Vector2> vector2s;
  std::vector<engine::Rect> rects;
  // One row per material: start, end and current colour.
  std::vector<std::array<engine::Color, 3>> colors;
  std::shared_ptr<PathSpline> path;
  ColorProperty colorProperty = ColorProperty::Color;
  base::Ref<engine::AudioSource> audioSource;
  engine::Coroutine delayWait;
};

}  // namespace tween
