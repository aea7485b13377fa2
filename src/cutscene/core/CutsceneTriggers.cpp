/*
 * Starts and stops cutscenes in answer to scene events: an object's start, a click, or a collider
 * entering a volume. The triggers first check their cutscene reference, logging an error with the
 * object's path when it is unset, and then call the `CutscenePlayer`. Those that play hand it a
 * callback that leads to a `FinishedEvent`. The sequence player passes `PlayNext` as its callback,
 * so each finished cutscene starts the next, with `currentIndex` and `isPlaying` carrying the
 * state between calls. The two volume triggers also use their own enabled flag as a latch against
 * repeated entry.
 */
#include "cutscene/core/CutsceneTriggers.h"

#include "base/Describe.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Primitives.h"

namespace cutscene {
namespace {

constexpr char kMissingCutscene[] = "No cutscene is set";

template <class T>
T& CreateOn(std::string name) {
  return GameObject::Create(std::move(name)).AddComponent<T>();
}

/// A trigger volume that reacts to `other`: false, after an error, when there is no cutscene to act on.
bool Accepts(const Behaviour& trigger, const Ref<CutscenePlayer>& cutscene, bool requireTag,
             const std::string& requiredTag, const Collider& other) {
  if (!cutscene) {
    Log::Error("{}: {}", trigger.GetGameObject().Path(), kMissingCutscene);
    return false;
  }
  // A tag is compared only when one is both required and given: with `Player` required, a collider
  // tagged `Enemy` is turned away without a log line, while an empty `requiredTag` lets in every
  // collider.
  return !requireTag || requiredTag.empty() || other.GetGameObject().Tag() == requiredTag;
}

bool HasCutscene(const Behaviour& trigger, const Ref<CutscenePlayer>& cutscene) {
  if (!cutscene) Log::Error("{}: {}", trigger.GetGameObject().Path(), kMissingCutscene);
  return bool(cutscene);
}

// Reuses a box that the object already has, and turns that one into a trigger too.
void MakeTriggerVolume(GameObject& object) { object.GetOrAddComponent<BoxCollider>().isTrigger = true; }

}  // namespace

void FinishedEvent::Raise() const {
  for (const PersistentCall& call : calls) {
    if (call.target) call.target->SendMessage(call.method);
  }
  listeners();
}

void Describe(TypeBuilder<FinishedEvent>& type) { type.Field("calls", &FinishedEvent::calls); }

void CutsceneSequencePlayer::Describe(TypeBuilder<CutsceneSequencePlayer>& type) {
  type.Base<Behaviour>()
      .Field("playOnStart", &CutsceneSequencePlayer::playOnStart)
      .Field("cutscenes", &CutsceneSequencePlayer::cutscenes)
      .Field("onFinished", &CutsceneSequencePlayer::onFinished)
      .Method("Play", &CutsceneSequencePlayer::Play)
      .Method("Stop", &CutsceneSequencePlayer::Stop);
}

CutsceneSequencePlayer& CutsceneSequencePlayer::Create() {
  return CreateOn<CutsceneSequencePlayer>("Cutscene Sequence");
}

void CutsceneSequencePlayer::Start() {
  if (playOnStart) Play();
}

void CutsceneSequencePlayer::Play() {
  if (isPlaying) {
    Log::Warning("{}: the sequence is playing already", GetGameObject().Path());
    return;
  }
  if (cutscenes.empty()) {
    Log::Error("{}: the sequence has no cutscenes", GetGameObject().Path());
    return;
  }
  isPlaying = true;
  currentIndex = 0;
  PlayNext();
}

// Runs once from `Play` and again at the end of each cutscene. With entries A, missing, C: the
// first call starts A and leaves the index at 1; the second logs entry 1, starts C and leaves 3;
// the third finds nothing left and raises `onFinished`.
void CutsceneSequencePlayer::PlayNext() {
  while (isPlaying && currentIndex < static_cast<int>(cutscenes.size())) {
    // The index moves on before `PlayAll`, so a callback that came at once would already see the
    // next entry, and `currentIndex - 1` names the one that plays.
    const Ref<CutscenePlayer> next = cutscenes[currentIndex++];
    if (next) return next->PlayAll({this, &CutsceneSequencePlayer::PlayNext});
    Log::Error("{}: entry {} of the sequence is missing, so it is skipped", GetGameObject().Path(),
               currentIndex - 1);
  }
  isPlaying = false;
  onFinished.Raise();
}

void CutsceneSequencePlayer::Stop() {
  if (!isPlaying) return;
  // Cleared before the cutscene is stopped, so that the `PlayNext` its end calls skips the loop
  // and goes straight to `onFinished` instead of starting the next entry.
  isPlaying = false;
  if (const Ref<CutscenePlayer> current = cutscenes[currentIndex - 1]) current->Stop();
}

void CutscenePlayTrigger::Describe(TypeBuilder<CutscenePlayTrigger>& type) {
  type.Base<Behaviour>()
      .Field("cutscene", &CutscenePlayTrigger::cutscene)
      .Field("onFinished", &CutscenePlayTrigger::onFinished)
      .Method("OnMouseUpAsButton", &CutscenePlayTrigger::OnMouseUpAsButton);
}

CutscenePlayTrigger& CutscenePlayTrigger::Create() {
  GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
  cube.SetName("Cutscene Play Trigger");
  return cube.AddComponent<CutscenePlayTrigger>();
}

void CutscenePlayTrigger::Awake() {
  // Any kind of collider will do; a box is added only when there is none.
  if (!GetComponent<Collider>()) GetGameObject().AddComponent<BoxCollider>();
}

void CutscenePlayTrigger::OnMouseUpAsButton() {
  if (HasCutscene(*this, cutscene)) cutscene->PlayAll({this, &CutscenePlayTrigger::OnFinished});
}

void CutsceneStartTrigger::Describe(TypeBuilder<CutsceneStartTrigger>& type) {
  type.Base<Behaviour>()
      .Field("cutscene", &CutsceneStartTrigger::cutscene)
      .Field("onFinished", &CutsceneStartTrigger::onFinished);
}

CutsceneStartTrigger& CutsceneStartTrigger::Create() {
  return CreateOn<CutsceneStartTrigger>("Cutscene Start");
}

void CutsceneStartTrigger::Start() { StartCoroutine(PlayNextFrame()); }

Routine CutsceneStartTrigger::PlayNextFrame() {
  co_await NextFrame();
  // Tested after the wait, so a cutscene set during that frame still counts.
  if (HasCutscene(*this, cutscene)) cutscene->PlayAll({this, &CutsceneStartTrigger::OnFinished});
}

void CutsceneEnterTrigger::Describe(TypeBuilder<CutsceneEnterTrigger>& type) {
  type.Base<Behaviour>()
      .Field("cutscene", &CutsceneEnterTrigger::cutscene)
      .Field("requireTag", &CutsceneEnterTrigger::requireTag)
      .Field("requiredTag", &CutsceneEnterTrigger::requiredTag)
      .Field("destroyAfterPlay", &CutsceneEnterTrigger::destroyAfterPlay)
      .Field("onFinished", &CutsceneEnterTrigger::onFinished)
      .Method("OnTriggerEnter", &CutsceneEnterTrigger::OnTriggerEnter);
}

CutsceneEnterTrigger& CutsceneEnterTrigger::Create() {
  return CreateOn<CutsceneEnterTrigger>("Cutscene Trigger");
}

void CutsceneEnterTrigger::Awake() { MakeTriggerVolume(GetGameObject()); }

void CutsceneEnterTrigger::OnTriggerEnter(Collider& other) {
  if (!Enabled() || !Accepts(*this, cutscene, requireTag, requiredTag, other)) return;
  // Switched off before playing: colliders that enter meanwhile fail the `Enabled` test, and if
  // the cutscene ended within `PlayAll`, the switch back on in `OnFinished` would not be
  // overwritten.
  SetEnabled(false);
  cutscene->PlayAll({this, &CutsceneEnterTrigger::OnFinished});
}

void CutsceneEnterTrigger::OnFinished() {
  // Raised before `Destroy`, so that the listeners run while the trigger's object is still there.
  onFinished.Raise();
  if (destroyAfterPlay) {
    Destroy(GetGameObject());
  } else {
    SetEnabled(true);
  }
}

void CutsceneStopTrigger::Describe(TypeBuilder<CutsceneStopTrigger>& type) {
  type.Base<Behaviour>()
      .Field("cutscene", &CutsceneStopTrigger::cutscene)
      .Field("stopMode", &CutsceneStopTrigger::stopMode)
      .Method("OnMouseUpAsButton", &CutsceneStopTrigger::OnMouseUpAsButton);
}

void CutsceneStopTrigger::Awake() { GetGameObject().GetOrAddComponent<BoxCollider>(); }

void CutsceneStopTrigger::OnMouseUpAsButton() {
  if (HasCutscene(*this, cutscene)) cutscene->StopWithMode(stopMode);
}

void CutsceneEnterStopTrigger::Describe(TypeBuilder<CutsceneEnterStopTrigger>& type) {
  type.Base<Behaviour>()
      .Field("cutscene", &CutsceneEnterStopTrigger::cutscene)
      .Field("requireTag", &CutsceneEnterStopTrigger::requireTag)
      .Field("requiredTag", &CutsceneEnterStopTrigger::requiredTag)
      .Field("stopMode", &CutsceneEnterStopTrigger::stopMode)
      .Method("OnTriggerEnter", &CutsceneEnterStopTrigger::OnTriggerEnter);
}

CutsceneEnterStopTrigger& CutsceneEnterStopTrigger::Create() {
  return CreateOn<CutsceneEnterStopTrigger>("Cutscene Stop Trigger");
}

void CutsceneEnterStopTrigger::Awake() { MakeTriggerVolume(GetGameObject()); }

void CutsceneEnterStopTrigger::OnTriggerEnter(Collider& other) {
  if (!Enabled() || !Accepts(*this, cutscene, requireTag, requiredTag, other)) return;
  // Nothing in this class switches it on again, so later entries are ignored until other code
  // enables it.
  SetEnabled(false);
  cutscene->StopWithMode(stopMode);
}

}  // namespace cutscene
