/*
 * Ties a group's track to its clips and to its place among sibling tracks. `Validate` sets the
 * parent first, since active state, times and cutscene are all read through it, then rebuilds the
 * clip list and the layer number. Weights are left to `DirectableExtensions`, and a change of
 * `isActive` is passed on to the cutscene.
 */
#include "cutscene/core/CutsceneTrack.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/SequencerUtil.h"

namespace cutscene {

void CutsceneTrack::Describe(TypeBuilder<CutsceneTrack>& type) {
  type.Base<Behaviour>()
      .Field("name", &CutsceneTrack::name)
      .Field("color", &CutsceneTrack::color)
      .Field("isActive", &CutsceneTrack::isActive)
      .Field("isLocked", &CutsceneTrack::isLocked);
}

std::string CutsceneTrack::DirectableName() const {
  return name.empty() ? SequencerTextUtil::ToDisplayName(GetType().name) : name;
}

void CutsceneTrack::SetDirectableName(std::string value) {
  if (name == value) return;
  name = value;
  SetName(std::move(value));
}

Color CutsceneTrack::GetColor() const { return ColorUtil::VisibleOr(color, Color::White()); }

float CutsceneTrack::GetWeight(float time) const { return DirectableExtensions::GetWeight(*this, time); }
float CutsceneTrack::GetCurrentWeight() const { return DirectableExtensions::GetWeight(*this); }

void CutsceneTrack::AttachToParent(IDirectable& group) {
  parent = group;
  OnCreate();
}

std::vector<Ref<IDirectable>> CutsceneTrack::Children() const { return LivingDirectables(clips); }

void CutsceneTrack::SetActive(bool value) {
  // `std::exchange` hands back the old value, so setting the same value again notifies nobody.
  if (std::exchange(isActive, value) != value && Cutscene()) Cutscene()->DirectablesChanged();
}

void CutsceneTrack::Validate(ICutscene& /*cutscene*/, Ref<IDirectable> group) {
  parent = group;
  clips =
      OrderBy(GetComponents<CutsceneClip>(), [](const Ref<CutsceneClip>& clip) { return clip->StartTime(); });
  // `IsActive` needs a parent, so a sibling not yet attached or validated is not counted. With two
  // active tracks of this class ahead, the index is 2.
  const auto layers = Where(group->Children(), [this](const Ref<IDirectable>& track) {
    return track.Target()->GetType() == GetType() && track->IsActive();
  });
  layerOrder = IndexOf(layers, GetHandle());
  OnAfterValidate();
}

}  // namespace cutscene
