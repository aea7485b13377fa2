#pragma once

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
#include "tween/ValueKinds.h"

namespace engine {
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

  // The curve of `easeKind`, bound as `easeFunction`.
  void SelectEase() { easeFunction = Ease::SelectEase(easeKind); }

  const std::string& TweenId() const { return tweenId; }
  const std::string& KindName() const { return kindName; }
  const std::string& MethodName() const { return methodName; }
  bool IsRunning() const { return running; }
  bool IsPaused() const { return paused; }
  bool IsEnded() const { return ended; }
  float Duration() const { return duration; }
  float Progress() const { return progress; }
  const TablePtr& Arguments() const { return arguments; }

 private:
  using ApplyStep = void (TweenEngine::*)();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnEnable() override;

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
  void RaiseCallback(std::string_view callbackKey);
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

  std::string tweenId;
  std::string kindName;
  std::string methodName;
  EaseKind easeKind = EaseKind::QuadIn;
  float duration = 0;
  // The configured wait before the first pass and before each loop pass.
  float delay = 0;
  // What is left of the delay wait under way, which a pause shortens.
  float delayLeft = 0;
  LoopKind loopKind = LoopKind::None;
  bool running = false;
  bool paused = false;
  // Ended by a stop, a conflict, a failed preparation or a callback error: nothing more of it runs.
  bool ended = false;
  std::string tweenName;
  bool hasName = false;
  float elapsed = 0;
  float progress = 0;
  double delayStartTime = 0;
  bool useLocal = false;
  bool targetsReady = false;
  bool reversed = false;
  bool resumeAfterDelay = false;
  // A pause stopped the first delay wait; enabling starts what is left of it.
  bool delayInterrupted = false;
  bool physicsDriven = false;
  TablePtr arguments;
  engine::Space space = engine::Space::Self;
  EaseFunction easeFunction = nullptr;
  ApplyStep applyStep = nullptr;
  std::vector<float> floats;
  std::vector<engine::Vector2> vector2s;
  std::vector<engine::Vector3> vectors;
  std::vector<engine::Rect> rects;
  // One row per material: start, end and current colour.
  std::vector<std::array<engine::Color, 3>> colors;
  ColorProperty colorProperty = ColorProperty::Color;
  double lastRealTime = 0;
  bool useRealTime = false;
  base::Ref<engine::Transform> cachedTransform;
  engine::Coroutine delayWait;
};

}  // namespace tween
