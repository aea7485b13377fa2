/*
 * Runs one tween as a component, from reading its settings to removing itself. `Awake` reads the
 * argument table, and `Start` begins the tween at once or after its delay. `BeginTween` settles
 * conflicts with other tweens on the object and picks the pair of prepare and apply methods for
 * the kind. Update or fixed update then steps it until the pass is finished, and `CompleteTween`
 * ends it or starts another pass. `ended` marks a tween that is being removed, and `running` one
 * whose pass is under way; the methods test them because callbacks and conflicts can end a tween
 * midway.
 */
#include "tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WorldState.h"
#include "tween/TweenDefaults.h"
#include "tween/TweenTexts.h"
#include "tween/ValueKinds.h"

namespace tween {

using namespace TweenTexts;
using engine::GameObject;

namespace {

// The names by which `StartRoutineNamed` picks a routine.
constexpr std::string_view kWaitDelay = "WaitDelay";
constexpr std::string_view kRestartAfterDelay = "RestartAfterDelay";

// A setting given as a member of its enumeration, or as a member name in any case. Anything else is warned
// about and gives `failed`.
template <class Enumeration>
Enumeration ReadEnumeration(const base::Value* setting, Enumeration absent, Enumeration failed, int count,
                            const char* (*name)(Enumeration), std::string_view what) {
  // Absent and unreadable are kept apart because a caller may want different results for them, as
  // the colour property does.
  if (!setting || setting->IsNull()) return absent;
  const base::Value& value = *setting;
  // A member is taken without a range check; `BeginTween` later refuses an ease that has no curve.
  if (value.Is<Enumeration>()) return value.As<Enumeration>();
  if (value.Is<std::string>()) {
    // Both sides are lowered, so that the case of the given name does not matter.
    const std::string given = base::ToLower(value.As<std::string>());
    for (int member = 0; member < count; ++member) {
      if (base::ToLower(name(static_cast<Enumeration>(member))) == given)
        return static_cast<Enumeration>(member);
    }
  }
  base::Log::Warning("A tween's {} \"{}\" is not one that it knows; it uses the default", what,
                     value.ToString());
  return failed;
}

// Absent or null gives `fallback`; throws `CastError` for a value of another type.
template <class T>
T ValueOr(const base::Value* value, T fallback) {
  return value && !value->IsNull() ? value->As<T>() : fallback;
}

const char* LoopKindName(LoopKind kind) {
  // Indexed by the enumeration's value, so the order here must follow `LoopKind`, and the length
  // must match the count given to `ReadEnumeration`.
  constexpr const char* kNames[] = {"None", "Restart", "BackAndForth"};
  const int value = static_cast<int>(kind);
  return value >= 0 && value < 3 ? kNames[value] : "";
}

const char* SpaceName(engine::Space value) {
  return value == engine::Space::World ? "World" : value == engine::Space::Self ? "Self" : "";
}

}  // namespace

TweenRegistry& TweenRegistry::Current() { return engine::WorldState<TweenRegistry>(); }

void TweenEngine::Describe(engine::TypeBuilder<TweenEngine>& type) { type.Base<engine::Behaviour>(); }

void TweenEngine::Awake() {
  cachedTransform = &GetTransform();
  ReadArguments();
  // The reading from which the first real-time step is measured.
  lastRealTime = engine::Time::RealtimeSinceStartup();
}

TweenEngine::WakeSettings TweenEngine::FindWakeSettings(const ArgumentTable& table) {
  // The switch below sorts keys by length. If a key's text changed length it would land in the
  // wrong case and go unread without a word, so the build stops here instead.
  static_assert(TextId.size() == 2 && TextKind.size() == 4 && TextName.size() == 4 && TextEase.size() == 4 &&
                TextLoop.size() == 4 && TextDelay.size() == 5 && TextSpace.size() == 5 &&
                TextLocal.size() == 5 && TextMethod.size() == 6 && TextTarget.size() == 6 &&
                TextDuration.size() == 8 && TextRealTime.size() == 8 && TextColorProperty.size() == 13);
  WakeSettings found;
  // Gives the field of `found` that belongs to a key, or null for keys that are not needed on
  // waking.
  const auto slot = [&found](std::string_view key) -> const base::Value** {
    switch (key.size()) {
      case 2: return key == TextId ? &found.id : nullptr;
      case 4:
        return key == TextKind   ? &found.kind
               : key == TextName ? &found.name
               : key == TextEase ? &found.ease
               : key == TextLoop ? &found.loop
                                 : nullptr;
      case 5:
        return key == TextDelay   ? &found.delay
               : key == TextSpace ? &found.space
               : key == TextLocal ? &found.local
                                  : nullptr;
      case 6: return key == TextMethod ? &found.method : key == TextTarget ? &found.target : nullptr;
      case 8: return key == TextDuration ? &found.duration : key == TextRealTime ? &found.realTime : nullptr;
      case 13: return key == TextColorProperty ? &found.colorProperty : nullptr;
      default: return nullptr;
    }
  };
  // Keys are unique within a table, so each slot is met at most once.
  for (const auto& [key, value] : table.Entries()) {
    // The fields point into the table's own entries, so they must be used before the table
    // changes.
    if (const base::Value** setting = slot(key)) *setting = &value;
  }
  return found;
}

// The launch in progress, or null. Its owner is compared before use, so a tween that wakes on
// another object meanwhile still searches for its own table.
thread_local const TweenEngine::Launching* TweenEngine::launching = nullptr;

void TweenEngine::ReadArguments() {
  WakeSettings found;
  if (launching && launching->owner == &GetGameObject()) {
    // The table that a search would find first: the newest, registered by the launch that adds this tween.
    arguments = *launching->table;
    found = launching->settings;
  } else {
    const base::Handle own = GetGameObject().GetHandle();
    for (const TablePtr& table : TweenRegistry::Current().tables) {
      // Matches on the object that the table was made for; the first match in the registry is
      // taken.
      if (table->Get(TextTarget).AsHandle() == own) {
        arguments = table;
        break;
      }
    }
    if (!arguments) {
      base::Log::Error("The tween on {} finds no settings of its own and removes itself",
                       GetGameObject().Path());
      // Set along with the request to destroy, so that `Start` does not begin a tween without
      // arguments.
      ended = true;
      engine::Destroy(this);
      return;
    }
    found = FindWakeSettings(*arguments);
  }
  const TweenDefaults& defaults = TweenDefaults::Defaults();
  ArgumentTable::TextIn(found.id);
  // Without an id in the table the member keeps the value it had.
  if (found.id) tweenId = *found.id;
  kindName = ArgumentTable::TextIn(found.kind);
  hasName = found.name != nullptr;
  if (hasName) tweenName = ArgumentTable::TextIn(found.name);
  methodName = ArgumentTable::TextIn(found.method);
  // From here on, a null or absent setting takes the world's default, while a value of the wrong
  // type throws.
  duration = ValueOr<float>(found.duration, defaults.duration);
  // The object's own parts asked directly, which is what its component search does for one object.
  physicsDriven = std::ranges::any_of(GetGameObject().Components(), [](engine::Component* part) {
    // A rigid body on the object moves the stepping from `Update` to `FixedUpdate` and makes
    // position and rotation steps go through the body.
    return engine::detail::CastByClass<engine::Rigidbody>(*part) != nullptr;
  });
  delay = ValueOr<float>(found.delay, defaults.delay);
  // No setting gives the world's default, but an unknown one gives `Color`.
  colorProperty =
      ReadEnumeration(found.colorProperty, static_cast<ColorProperty>(defaults.colorProperty),
                      ColorProperty::Color, kColorPropertyCount, ColorPropertyName, "colour property");
  loopKind = ReadEnumeration(found.loop, LoopKind::None, LoopKind::None, 3, LoopKindName, "loop");
  const auto defaultEase = static_cast<EaseKind>(defaults.easeKind);
  easeKind =
      ReadEnumeration(found.ease, defaultEase, defaultEase, kEaseKindCount, Ease::EaseKindName, "ease");
  const auto defaultSpace = static_cast<engine::Space>(defaults.space);
  space = ReadEnumeration(found.space, defaultSpace, defaultSpace, 2, SpaceName, "space");
  useLocal = ValueOr<bool>(found.local, defaults.useLocal);
  useRealTime = ValueOr<bool>(found.realTime, defaults.useRealTime);
  // Last, once `easeKind` is known.
  SelectEase();
}

void TweenEngine::Start() {
  if (!ended) StartCoroutine(StartRoutine());
}

engine::Routine TweenEngine::StartRoutine() {
  if (delay > 0) {
    // The wait begins the tween itself, so that a pause can stop it and the resume start what is left of it.
    delayLeft = delay;
    // Tells `WaitDelay` to begin the tween when the wait is over; the flag is cleared there before
    // it does.
    resumeAfterDelay = true;
    StartDelayWait();
    co_return;
  }
  BeginTween();
}

engine::Routine TweenEngine::WaitDelay() {
  delayStartTime = engine::Time::Now();
  // Waits for `delayLeft` and not `delay`, which makes the same routine serve a first wait and a
  // resumed one.
  co_await engine::WaitForSeconds(delayLeft);
  delayLeft = 0;
  if (resumeAfterDelay) {
    resumeAfterDelay = false;
    BeginTween();
  }
}

engine::Routine TweenEngine::RestartAfterDelay() {
  // Each further pass waits for the whole delay again. With none there is no wait, and the next
  // pass begins within this call.
  if (delay > 0) {
    delayStartTime = engine::Time::Now();
    co_await engine::WaitForSeconds(delay);
  }
  // Makes `BeginTween` keep the start and end already prepared. Prepared again after a forward
  // pass, a move by 10 from 0 would run from 10 to 20 and not back to 0.
  targetsReady = true;
  BeginTween();
}

// Only the first delay's routine is kept in `delayWait`. A name that is neither of the two starts
// nothing.
void TweenEngine::StartRoutineNamed(std::string_view name) {
  if (name == kWaitDelay) {
    delayWait = StartCoroutine(WaitDelay());
  } else if (name == kRestartAfterDelay) {
    StartCoroutine(RestartAfterDelay());
  }
}

void TweenEngine::StartDelayWait() { StartRoutineNamed(kWaitDelay); }

void TweenEngine::OnEnable() {
  // Enabling also happens without a pause before it, and then there is nothing to resume.
  if (!paused) return;
  paused = false;
  // A tween paused during its delay waits only for the rest of it; one paused during a pass simply
  // goes on stepping.
  if (delayInterrupted && delayLeft > 0) {
    delayInterrupted = false;
    resumeAfterDelay = true;
    StartDelayWait();
  }
}

void TweenEngine::BeginTween() {
  if (ended) return;
  // Raised for each pass, since loops come back through here as well.
  RaiseCallback(Callback::Start);
  if (!targetsReady) {
    // Conflicts come before preparation, so that a tween being replaced has ended before the start
    // values are read. This tween may itself be the one that ends, hence the test that follows.
    ResolveConflicts();
    if (ended) return;
    try {
      PrepareKind();
    } catch (const base::Error& failure) {
      // A setting of the wrong type: the tween ends rather than stay registered with nothing to run.
      return Refuse(failure.what());
    }
    if (ended) return;
    if (!applyStep) return Refuse("its kind and method select nothing");
    // Punches bring their own curve and a one-shot has nothing to ease, so these two may lack an
    // ease function.
    if (!easeFunction && kindName != TextPunch && kindName != TextOneShot) {
      return Refuse(fmt::format("its ease {} is no curve", static_cast<int>(easeKind)));
    }
  }
  if (kindName == TextOneShot) PlayOneShot();
  // Set last, because `Step` and `LateUpdate` do nothing until then.
  running = true;
}

void TweenEngine::Update() {
  // Together with `FixedUpdate` this gives one stepping source per tween: a physics-driven one
  // moves only at the fixed rate.
  if (!physicsDriven) Step();
}

void TweenEngine::FixedUpdate() {
  if (physicsDriven) Step();
}

void TweenEngine::Step() {
  if (!running || ended) return;
  // Completes at once, which also keeps `AdvanceProgress` from dividing by zero.
  if (duration <= 0) {
    progress = reversed ? 0.0f : 1.0f;
    CompleteTween();
  } else if (!PassFinished()) {
    StepTween();
  } else {
    CompleteTween();
  }
}

// Applies before advancing, so the first step of a pass shows its very beginning and the update
// callback finds the object at the value just applied.
void TweenEngine::StepTween() {
  (this->*applyStep)();
  RaiseCallback(Callback::Update);
  AdvanceProgress();
}

void TweenEngine::AdvanceProgress() {
  if (useRealTime) {
    const double now = engine::Time::RealtimeSinceStartup();
    // Real time is counted as the difference between two readings, so the last reading must be
    // replaced on each step.
    elapsed += static_cast<float>(now - lastRealTime);
    lastRealTime = now;
  } else {
    elapsed += engine::Time::DeltaTime();
  }
  progress = elapsed / duration;
  // A reversed pass runs from 1 down to 0: after a quarter of the duration, progress is 0.75.
  if (reversed) progress = 1 - progress;
}

void TweenEngine::CompleteTween() {
  running = false;
  // The last advance usually overshoots, so progress is set to the nearer end: 1.02 becomes 1, and
  // -0.02 in a reversed pass becomes 0.
  progress = progress > 0.5f ? 1.0f : 0.0f;
  (this->*applyStep)();
  // A value tween reaches its receiver through the update callback, so the final value has to be
  // reported too.
  if (kindName == TextValue) RaiseCallback(Callback::Update);
  if (loopKind == LoopKind::None) {
    // Ended first, so its table has left the registry by the time the receiver hears of it. The
    // callback still works because `arguments` stays set.
    EndTween();
    RaiseCallback(Callback::Complete);
  } else {
    // Reported before the next pass can begin, which it does at once when there is no delay.
    RaiseCallback(Callback::Complete);
    // The complete callback may have ended the tween, which must then not loop.
    if (!ended) RestartLoop();
  }
}

void TweenEngine::RestartLoop() {
  switch (loopKind) {
    case LoopKind::Restart:
      // Applied at progress 0 straight away, so the object is back at its start during the delay
      // and not only after it.
      elapsed = 0;
      progress = 0;
      (this->*applyStep)();
      StartRoutineNamed(kRestartAfterDelay);
      break;
    case LoopKind::BackAndForth:
      // The object stays where it is. `progress` is already at the end from which the next pass
      // runs, so its first step causes no jump.
      reversed = !reversed;
      elapsed = 0;
      StartRoutineNamed(kRestartAfterDelay);
      break;
    case LoopKind::None: break;
  }
}

void TweenEngine::ResolveConflicts() {
  for (const base::Ref<TweenEngine>& other : GetGameObject().GetComponents<TweenEngine>()) {
    if (other->kindName == TextValue) return;
    // Also passes over this tween itself, which is not running yet.
    if (!other->running || other->ended || other->kindName != kindName) continue;
    // The same kind with another method counts as no conflict, and both go on.
    if (other->methodName != methodName) return;
    // With other settings the running tween gives way to this one. With the same settings this one
    // ends and the running one carries on undisturbed.
    if (!other->arguments || !SameSettings(*other->arguments)) {
      other->EndTween();
      return;
    }
    EndTween();
  }
}

bool TweenEngine::SameSettings(const ArgumentTable& other) const {
  // Equal counts together with each key being found in the other table mean the same set of keys.
  if (other.Count() != arguments->Count()) return false;
  for (const auto& [key, value] : arguments->Entries()) {
    if (!other.Contains(key)) return false;
    // Ids are not compared, so two launches that differ only in their id count as the same.
    if (key != TextId && !(other.Get(key) == value)) return false;
  }
  return true;
}

// Remembers which keys the table has. `arguments` must not be null, which callers check first. The
// revision belongs to all tables together, so a change of keys elsewhere causes a harmless
// re-read, and the pointer comparison catches a different table.
const TweenEngine::KeyFacts& TweenEngine::Facts() {
  // The table itself is read only when some table's keys have changed, so that a frame of many tweens does
  // not visit every table.
  if (factsTable != arguments.get() || factsRevision != ArgumentTable::KeysRevision()) {
    const ArgumentTable& table = *arguments;
    keyFacts = {.onStart = table.Contains(TextOnStart),
                .onUpdate = table.Contains(TextOnUpdate),
                .onComplete = table.Contains(TextOnComplete),
                .childTween = table.Contains(TextChildTween),
                .lookTarget = table.Contains(TextLookTarget)};
    factsTable = &table;
    factsRevision = ArgumentTable::KeysRevision();
  }
  return keyFacts;
}

void TweenEngine::RaiseCallback(Callback callback) {
  if (!arguments) return;
  const KeyFacts& facts = Facts();
  const bool named = callback == Callback::Start    ? facts.onStart
                     : callback == Callback::Update ? facts.onUpdate
                                                    : facts.onComplete;
  // A table marked as a child tween raises no callbacks, even if it names them.
  if (!named || facts.childTween) return;
  const std::string_view callbackKey = callback == Callback::Start    ? TextOnStart
                                       : callback == Callback::Update ? TextOnUpdate
                                                                      : TextOnComplete;
  // The receiver and the parameter have keys made from the callback's own key and a suffix.
  const std::string receiverKey = std::string(callbackKey) + std::string(TextTarget);
  base::Ref<GameObject> receiver = GetGameObject();
  if (arguments->Contains(receiverKey)) {
    const auto given = arguments->Get(receiverKey).TryAs<base::Ref<GameObject>>();
    // A receiver that is given but empty, or not an object, means no call at all; the tween's own
    // object does not step in.
    if (!given || !*given) return;
    receiver = *given;
  }
  const base::Value& method = arguments->Get(callbackKey);
  if (!method.Is<std::string>()) {
    base::Log::Error("The tween callback \"{}\" on {} must name a method; the tween removes itself",
                     callbackKey, GetGameObject().Path());
    ended = true;
    running = false;
    engine::Destroy(this);
    return;
  }
  const base::Value parameter = arguments->Get(std::string(callbackKey) + std::string(TextParamsSuffix));
  // A receiver without such a method is not an error.
  receiver->SendMessage(method.As<std::string>(), parameter, engine::SendMessageOptions::DontRequireReceiver);
}

// Marks the tween first, so that nothing steps it while it waits to be destroyed. `CompleteTween`
// goes on using the object after this returns.
void TweenEngine::EndTween() {
  ended = true;
  running = false;
  auto& tables = TweenRegistry::Current().tables;
  for (auto table = tables.begin(); table != tables.end(); ++table) {
    // The table is found by id, and the loop stops right after erasing it because the iterator is
    // no longer valid.
    if (ArgumentTable::TextIn(&(*table)->Get(TextId)) == TweenId()) {
      tables.erase(table);
      break;
    }
  }
  engine::Destroy(this);
}

void TweenEngine::PrepareKind() {
  struct Choice {
    std::string_view kind;
    std::string_view method;
    void (TweenEngine::*prepare)();
    ApplyStep apply;
  };
  // Each row ties a kind and method to the method that fills the tween's values and the one that
  // applies them; the two must agree on what they store. Moves by and add share a pair, while the
  // rotations differ in their unit.
  static const Choice kChoices[] = {
      {TextValue, TextFloat, &TweenEngine::PrepareValueFloat, &TweenEngine::ApplyValueFloat},
      {TextValue, TextVector2, &TweenEngine::PrepareValueVector2, &TweenEngine::ApplyValueVector2},
      {TextValue, TextVector3, &TweenEngine::PrepareValueVector3, &TweenEngine::ApplyValueVector3},
      {TextValue, TextColor, &TweenEngine::PrepareValueColor, &TweenEngine::ApplyValueColor},
      {TextValue, TextRect, &TweenEngine::PrepareValueRect, &TweenEngine::ApplyValueRect},
      {TextColor, TextTo, &TweenEngine::PrepareColor, &TweenEngine::ApplyColor},
      {TextAudio, TextTo, &TweenEngine::PrepareAudio, &TweenEngine::ApplyAudio},
      {TextMove, TextTo, &TweenEngine::PrepareMoveTo, &TweenEngine::ApplyMoveTo},
      {TextMove, TextBy, &TweenEngine::PrepareMoveBy, &TweenEngine::ApplyMoveBy},
      {TextMove, TextAdd, &TweenEngine::PrepareMoveBy, &TweenEngine::ApplyMoveBy},
      {TextRotate, TextTo, &TweenEngine::PrepareRotateTo, &TweenEngine::ApplyRotateTo},
      {TextRotate, TextAdd, &TweenEngine::PrepareRotateAdd, &TweenEngine::ApplyRotateBy},
      {TextRotate, TextBy, &TweenEngine::PrepareRotateBy, &TweenEngine::ApplyRotateBy},
      {TextScale, TextTo, &TweenEngine::PrepareScaleTo, &TweenEngine::ApplyScale},
      {TextScale, TextBy, &TweenEngine::PrepareScaleBy, &TweenEngine::ApplyScale},
      {TextScale, TextAdd, &TweenEngine::PrepareScaleAdd, &TweenEngine::ApplyScale},
      {TextLook, TextTo, &TweenEngine::PrepareLookTo, &TweenEngine::ApplyLookTo},
      {TextPunch, TextPosition, &TweenEngine::PreparePunchPosition, &TweenEngine::ApplyPunchPosition},
      {TextPunch, TextRotation, &TweenEngine::PreparePunchRotation, &TweenEngine::ApplyPunchRotation},
      {TextPunch, TextScale, &TweenEngine::PreparePunchScale, &TweenEngine::ApplyPunchScale},
      {TextShake, TextPosition, &TweenEngine::PrepareShakePosition, &TweenEngine::ApplyShakePosition},
      {TextShake, TextRotation, &TweenEngine::PrepareShakeRotation, &TweenEngine::ApplyShakeRotation},
      {TextShake, TextScale, &TweenEngine::PrepareShakeScale, &TweenEngine::ApplyShakeScale},
  };
  if (kindName == TextOneShot) {
    // Any method: the clip plays at the start of each pass, and there is nothing to step.
    PrepareOneShot();
    if (!ended) applyStep = &TweenEngine::ApplyNothing;
    return;
  }
  // Tested before the table, whose plain move-to row would otherwise match as well.
  if (kindName == TextMove && methodName == TextTo && arguments->Contains(TextPath)) {
    PrepareMoveOnPath();
    if (!ended) applyStep = &TweenEngine::ApplyMoveOnPath;
    return;
  }
  for (const Choice& choice : kChoices) {
    // If no row matches, `applyStep` stays unset and `BeginTween` refuses the tween.
    if (choice.kind != kindName || choice.method != methodName) continue;
    (this->*choice.prepare)();
    // A prepare method can refuse the tween, and then no step is selected.
    if (!ended) applyStep = choice.apply;
    return;
  }
}

// Logs the reason and ends the tween but cannot stop its caller, which has to return or test
// `ended` itself.
void TweenEngine::Refuse(std::string_view why) {
  base::Log::Error("The {} tween on {} cannot run: {}", kindName, GetGameObject().Path(), why);
  EndTween();
}

}  // namespace tween
