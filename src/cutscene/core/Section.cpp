/*
 * Gives each new section its own identifier, resolves its colour and counts its loops. `TryLoop`
 * uses up one loop per call until `loopCount` is reached, and `ResetLoops` starts the count again.
 */
#include "cutscene/core/Section.h"

#include "base/Describe.h"
#include "base/Guid.h"
#include "cutscene/core/SequencerUtil.h"

namespace cutscene {

void Describe(TypeBuilder<SectionExitMode>& type) {
  type.Enumerator("Continue", SectionExitMode::Continue)
      .Enumerator("Loop", SectionExitMode::Loop)
      .Enumerator("Custom", SectionExitMode::Custom);
}

void Section::Describe(TypeBuilder<Section>& type) {
  type.Field("uid", &Section::uid)
      .Field("name", &Section::name)
      .Field("time", &Section::time)
      .Field("exitMode", &Section::exitMode)
      .Field("loopCount", &Section::loopCount)
      .Field("color", &Section::color)
      .Field("flag", &Section::flag);
}

Section::Section(std::string name, float time)
    : uid(Guid::NewGuid().ToString()), name(std::move(name)), time(time) {}

Color Section::GetColor() const { return ColorUtil::VisibleOr(color, kDefaultColor); }

bool Section::TryLoop() {
  // Unlimited loops are not counted, so the counter cannot creep up to `kIntMax`, the mark that
  // `DisableLoops` leaves.
  if (loopCount <= 0 && loopCounter != kIntMax) return true;
  // With a `loopCount` of 2, two calls after a reset succeed and the third fails.
  if (loopCounter >= loopCount) return false;
  ++loopCounter;
  return true;
}

std::string Section::ToString() const { return fmt::format("Section \"{}\" at {} s", name, time); }

}  // namespace cutscene
