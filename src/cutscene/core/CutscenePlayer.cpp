/*
 * Runs a cutscene's clock: starts and stops a play, moves the current time by the frame's delta
 * and samples the cutscene there. Play sets the range, direction and wrap mode, and then each
 * frame goes through Advance to Step, or only samples again while paused. Stopping clears the
 * active state first, then seeks according to the stop mode and tells listeners last. The
 * direction decides which end of the range counts as the goal, so remaining time and stop modes
 * both depend on it.
 */
#include "cutscene/core/CutscenePlayer.h"

#include "base/Describe.h"
#include "cutscene/tracks/Groups.h"
#include "engine/application/Debug.h"

namespace cutscene {
namespace {

constexpr float kShortestLength = 0.1f;
constexpr float kShortestView = 0.25f;

struct PlayEvents {
  Event<CutscenePlayer&> started;
  Event<CutscenePlayer&> stopped;
};

}  // namespace

void Describe(TypeBuilder<CutsceneUpdateMode>& type) {
  type.Enumerator("Scaled", CutsceneUpdateMode::Scaled)
      .Enumerator("Fixed", CutsceneUpdateMode::Fixed)
      .Enumerator("Unscaled", CutsceneUpdateMode::Unscaled);
}

void Describe(TypeBuilder<CutsceneWrapMode>& type) {
  type.Enumerator("Once", CutsceneWrapMode::Once)
      .Enumerator("Loop", CutsceneWrapMode::Loop)
      .Enumerator("PingPong", CutsceneWrapMode::PingPong);
}

void Describe(TypeBuilder<CutsceneStopMode>& type) {
  type.Enumerator("Complete", CutsceneStopMode::Complete)
      .Enumerator("Rewind", CutsceneStopMode::Rewind)
      .Enumerator("Hold", CutsceneStopMode::Hold)
      .Enumerator("CompleteAndReset", CutsceneStopMode::CompleteAndReset);
}

void CutscenePlayer::Describe(TypeBuilder<CutscenePlayer>& type) {
  type.Base<Behaviour>()
      .Field("updateMode", &CutscenePlayer::updateMode)
      .Field("defaultWrapMode", &CutscenePlayer::defaultWrapMode)
      .Field("defaultStopMode", &CutscenePlayer::defaultStopMode)
      .Field("playbackSpeed", &CutscenePlayer::playbackSpeed)
      .Field("deactivateOtherRootObjects", &CutscenePlayer::deactivateOtherRootObjects)
      .Field("activeLayers", &CutscenePlayer::activeLayers)
      .Field("groups", &CutscenePlayer::groups)
      .Field("length", &CutscenePlayer::length)
      .Field("viewTimeMin", &CutscenePlayer::viewTimeMin)
      .Field("viewTimeMax", &CutscenePlayer::viewTimeMax)
      .Method("PlayDefault", &CutscenePlayer::PlayDefault)
      .Method("Stop", &CutscenePlayer::Stop)
      .Method("Skip", &CutscenePlayer::Skip)
      .Method("Rewind", &CutscenePlayer::Rewind)
      .Method("Pause", &CutscenePlayer::Pause)
      .Method("Resume", &CutscenePlayer::Resume);
}

// Shared by the players of a world; the argument tells which one started.
Event<CutscenePlayer&>& CutscenePlayer::Started() { return WorldState<PlayEvents>().started; }
Event<CutscenePlayer&>& CutscenePlayer::Stopped() { return WorldState<PlayEvents>().stopped; }

void CutscenePlayer::Awake() {
  // Puts the stored length through the setter, which raises it to the minimum.
  SetLength(length);
  ValidateDirectables();
  RegisterByName();
  if (const Ref<DirectorGroup> director = GetDirectorGroup()) {
    director->SectionReached += {this, &CutscenePlayer::OnSectionReached};
  }
}

void CutscenePlayer::OnDestroy() {
  if (isActive) StopWithMode(CutsceneStopMode::Rewind);
  StopAllCoroutines();
  // Cleared again because the stop above runs the finish callback, which may have started a new
  // play.
  isActive = false;
  UnregisterByName();
  TellAll(&IDirectable::CutsceneDestroyed);
}

// Written as a comparison so that a NaN also ends up as the shortest length.
void CutscenePlayer::SetLength(float value) { length = value > kShortestLength ? value : kShortestLength; }

void CutscenePlayer::SetViewTimeMin(float value) {
  // Keeps at least 0.25 between the two ends: with a maximum of 10, a value of 12 becomes 9.75.
  // While the maximum is not above 0, the call does nothing.
  if (viewTimeMax > 0) viewTimeMin = std::min(value, viewTimeMax - kShortestView);
}

void CutscenePlayer::SetViewTimeMax(float value) {
  viewTimeMax = std::max({value, viewTimeMin + kShortestView, 0.f});
}

float CutscenePlayer::GetRemainingTime() const {
  // Reaches 0 or less once the time is at or past the end that the direction leads to.
  return IsForward() ? playTimeEnd - currentTime : currentTime - playTimeStart;
}

void CutscenePlayer::Play(float start, float end, CutsceneWrapMode wrapMode, Callback<> onFinished,
                          PlayDirection direction) {
  if (start > end && direction != PlayDirection::Backward) {
    Debug::LogError("A cutscene cannot play forward from after its end", GetGameObject());
    return;
  }
  // A paused play takes over only the new direction; the range, wrap mode and callback passed in
  // are dropped.
  if (isPaused) {
    Debug::LogWarning("The cutscene was paused, and only resumes", GetGameObject());
    playDirection = direction;
    isPaused = false;
    return;
  }
  if (isActive) {
    Debug::LogWarning("The cutscene is playing already", GetGameObject());
    return;
  }

  // The last play's start must not hold up the new end.
  SetPlayTimeStart(0);
  SetPlayTimeEnd(end);
  SetPlayTimeStart(start);
  SetCurrentTime(start);
  currentWrapMode = wrapMode;
  playDirection = direction;
  // This is what starts a backward play at the far end: for PlayReverse(2, 6) the time is first 2,
  // nothing remains, and it moves to 6.
  if (GetRemainingTime() <= 0) SetCurrentTime(IsForward() ? playTimeStart : playTimeEnd);

  isActive = true;
  if (onFinished) {
    // A new callback replaces what was listening. Without one, existing listeners stay for this
    // play, and StopWithMode empties the list at its end.
    Finished.Clear();
    Finished += std::move(onFinished);
  }
  Resample();
  SendGlobalMessage(CutsceneMessage::kStarted, this);
  Started()(*this);
}

void CutscenePlayer::PlayFromWithCallback(float start, Callback<> onFinished) {
  Play(start, length, defaultWrapMode, std::move(onFinished));
}

void CutscenePlayer::PlayReverse(float start, float end) {
  Play(start, end, CutsceneWrapMode::Once, {}, PlayDirection::Backward);
}

void CutscenePlayer::StopWithMode(CutsceneStopMode mode) {
  if (!isActive) {
    Debug::LogWarning("The cutscene is not playing, so it cannot be stopped", GetGameObject());
    return;
  }
  // Has to come before SeekForStop: in CompleteAndReset, ResetWithoutUndo would otherwise find the
  // cutscene active and stop it a second time.
  isActive = false;
  isPaused = false;
  SeekForStop(mode);
  SendGlobalMessage(CutsceneMessage::kStopped, this);
  Stopped()(*this);
  // Taken out first: the callback may play the cutscene again, with a callback of its own.
  std::exchange(Finished, {})();
}

void CutscenePlayer::SeekForStop(CutsceneStopMode mode) {
  // For a range of 2 to 6, Complete seeks 6 and Rewind seeks 2 when running forward, and the other
  // way round when running backward. A PingPong play on its way back counts as backward.
  const float origin = IsForward() ? playTimeStart : playTimeEnd;
  const float goal = IsForward() ? playTimeEnd : playTimeStart;
  switch (mode) {
    case CutsceneStopMode::Complete: return Seek(goal);
    case CutsceneStopMode::Rewind: return Seek(origin);
    case CutsceneStopMode::Hold: return Resample();
    case CutsceneStopMode::CompleteAndReset: Seek(goal); return ResetWithoutUndo();
  }
}

void CutscenePlayer::Skip() {
  if (isActive) {
    StopWithMode(CutsceneStopMode::Complete);
  } else {
    // Without a play there is no range, so this goes to the end of the whole cutscene.
    Seek(length);
  }
}

void CutscenePlayer::Rewind() {
  if (isActive) {
    StopWithMode(CutsceneStopMode::Rewind);
  } else {
    Seek(0);
  }
}

void CutscenePlayer::ResetWithoutUndo() {
  if (isActive) StopWithMode(CutsceneStopMode::Hold);
  // Writes both times directly in place of a seek, so the move itself undoes nothing in the scene.
  currentTime = previousTime = IsForward() ? 0 : length;
}

void CutscenePlayer::Update() {
  // Update and FixedUpdate share the modes between them, so that a frame's time is never counted
  // twice.
  if (updateMode == CutsceneUpdateMode::Scaled) Advance(Time::DeltaTime());
  if (updateMode == CutsceneUpdateMode::Unscaled) Advance(Time::UnscaledDeltaTime());
}

void CutscenePlayer::FixedUpdate() {
  if (updateMode == CutsceneUpdateMode::Fixed) Advance(Time::FixedDeltaTime());
}

void CutscenePlayer::Advance(float deltaTime) {
  if (!isActive) return;
  if (isPaused) {
    // Sampling goes on during a pause, at a time that stands still.
    Resample();
  } else {
    Step(deltaTime);
  }
}

void CutscenePlayer::Step(float deltaTime) {
  const float step = deltaTime * playbackSpeed;
  SetCurrentTime(IsForward() ? currentTime + step : currentTime - step);

  switch (currentWrapMode) {
    case CutsceneWrapMode::Once:
      // Only Once ends by itself here; the other modes turn the time round and go on.
      if (GetRemainingTime() <= 0) return Stop();
      break;
    case CutsceneWrapMode::Loop:
      // Playing 0 to 10 with a step of 0.02, the time goes from 10 to 0.02. Landing on exactly 0
      // would meet the next condition and send it back to the end.
      if (currentTime >= playTimeEnd) SetCurrentTime(playTimeStart + step);
      if (currentTime <= playTimeStart) SetCurrentTime(playTimeEnd - step);
      break;
    case CutsceneWrapMode::PingPong:
      if (currentTime >= playTimeEnd) {
        SetCurrentTime(playTimeEnd - step);
        // At a negative speed Forward lowers the time, so it is then the direction that leads away
        // from the end.
        playDirection = playbackSpeed >= 0 ? PlayDirection::Backward : PlayDirection::Forward;
      }
      if (currentTime <= playTimeStart) {
        SetCurrentTime(playTimeStart + step);
        playDirection = playbackSpeed < 0 ? PlayDirection::Backward : PlayDirection::Forward;
      }
      break;
  }
  Resample();
}

void CutscenePlayer::SendGlobalMessage(const std::string& message, const Value& value) {
  // Receivers are optional, so objects without a handler for the message are passed over. The
  // cutscene's own object comes first, then the actors, then the listeners.
  GetGameObject().SendMessage(message, {}, SendMessageOptions::DontRequireReceiver);
  for (const Ref<GameObject>& actor : GetAffectedActors()) {
    if (actor) actor->SendMessage(message, {}, SendMessageOptions::DontRequireReceiver);
  }
  GlobalMessageSent(message, value);
}

}  // namespace cutscene
