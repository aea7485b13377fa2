/*
 * Turns moves of the playback time into enter, update, exit and reverse calls on a directable. A
 * trigger acts only when it flips `triggered`, so repeating it at the same times does nothing, and
 * `StartTimePointer::Update` does the sampling in between.
 */
#include "cutscene/core/TimePointers.h"

#include "cutscene/core/DirectableExtensions.h"

namespace cutscene {

using DirectableExtensions::GetLength;

float ITimePointer::Local(float time) const { return DirectableExtensions::ToLocalTime(*target, time); }

void StartTimePointer::TriggerForward(float currentTime, float /*previousTime*/) {
  if (triggered || currentTime < Time()) return;
  triggered = true;
  target->Enter();
  target->Update(Local(currentTime), 0);
}

void StartTimePointer::TriggerBackward(float currentTime, float previousTime) {
  // Time 0 counts as before the start, or a directable that starts at 0 would stay entered when
  // playback returns there.
  if (!triggered || !(currentTime < Time() || currentTime <= 0)) return;
  triggered = false;
  target->Update(0, Local(previousTime));
  target->Reverse();
}

void StartTimePointer::Update(float currentTime, float previousTime) {
  const float start = Time();
  if (start <= currentTime && currentTime < target->EndTime() && currentTime > 0 &&
      currentTime < RootLength()) {
    // A target that was moved since its last update is updated across the shift.
    const float shift = start - lastTargetStartTime;
    // If the start moved from 2 to 3 and the previous time was 4, this gives 1 + (4 - 3) = 2, the
    // local time from before the move.
    target->Update(Local(currentTime), Clamp(shift + (previousTime - start), 0, GetLength(*target)));
    lastTargetStartTime = Time();
  }
  target->TimelineSampled(currentTime, previousTime);
}

void EndTimePointer::TriggerForward(float currentTime, float previousTime) {
  if (triggered) return;
  // Lets a directable from 8 to 12 exit in a cutscene of length 10, before its own end.
  const bool cutShort = currentTime == RootLength() && target->StartTime() < RootLength();
  if (!(currentTime >= Time() || cutShort)) return;
  triggered = true;
  target->Update(GetLength(*target), Local(previousTime));
  target->Exit();
}

void EndTimePointer::TriggerBackward(float currentTime, float /*previousTime*/) {
  // Without the last check, a directable cut short at the cutscene's end would be entered again at
  // that same time, which is still below its own end.
  if (!triggered || !(currentTime < Time() || currentTime <= 0) || currentTime == RootLength()) return;
  triggered = false;
  target->ReverseEnter();
  target->Update(Local(currentTime), GetLength(*target));
}

void EndTimePointer::Update(float /*currentTime*/, float /*previousTime*/) {
  throw StateError("An end pointer takes no updates");
}

}  // namespace cutscene
