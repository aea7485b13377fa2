/*
 * Turns the clip's enter and leave events into calls of a derived clip's Apply and Undo, with
 * isTemporary deciding the forward exit and the return.
 */
#include "cutscene/clips/TemporaryChangeClip.h"

#include "base/Describe.h"

namespace cutscene {

void TemporaryChangeClip::Describe(TypeBuilder<TemporaryChangeClip>& type) {
  type.Base<CutsceneClip>().Field("length", &TemporaryChangeClip::length);
}

void TemporaryChangeClip::OnEnter() {
  isTemporary = Length() > 0;
  Apply();
}

void TemporaryChangeClip::OnReverseEnter() {
  if (isTemporary) Apply();
}

void TemporaryChangeClip::OnExit() {
  if (isTemporary) Undo();
}

}  // namespace cutscene
