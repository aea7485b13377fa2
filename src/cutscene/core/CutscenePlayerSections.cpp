/*
 * Maps sections to times and back, for playing, jumping and looping. The sections belong to the
 * first director group, which is looked up anew on each call; without one the queries come back
 * empty. A section stores just its start, so its end is derived from the one that follows. The
 * play methods pass such a range to Play, while the jumps merely set the time and leave the
 * sampling to the next Seek. OnSectionReached decides, on arrival at a section, whether the one
 * before it repeats.
 */
#include "base/Collections.h"
#include "cutscene/camera/CameraTrack.h"
#include "cutscene/core/CutscenePlayer.h"
#include "cutscene/tracks/Groups.h"
#include "engine/application/Debug.h"

namespace cutscene {
namespace {

// Takes the first match in list order, so any further director group or camera track is ignored.
template <class T>
Ref<T> FirstOfKind(const auto& directables) {
  for (const auto& directable : directables) {
    if (const Ref<T> match = directable.template As<T>()) return match;
  }
  return nullptr;
}

}  // namespace

Ref<DirectorGroup> CutscenePlayer::GetDirectorGroup() const { return FirstOfKind<DirectorGroup>(groups); }

Ref<CameraTrack> CutscenePlayer::GetCameraTrack() const {
  const Ref<DirectorGroup> director = GetDirectorGroup();
  return director ? FirstOfKind<CameraTrack>(director->Tracks()) : nullptr;
}

Shared<Section> CutscenePlayer::GetSectionByName(std::string_view name) const {
  const Ref<DirectorGroup> director = GetDirectorGroup();
  return director ? director->GetSectionByName(name) : nullptr;
}

Shared<Section> CutscenePlayer::GetSectionByUid(std::string_view uid) const {
  const Ref<DirectorGroup> director = GetDirectorGroup();
  return director ? director->GetSectionByUid(uid) : nullptr;
}

std::vector<Shared<Section>> CutscenePlayer::GetSections() const {
  const Ref<DirectorGroup> director = GetDirectorGroup();
  return director ? director->sections : std::vector<Shared<Section>>();
}

std::vector<std::string> CutscenePlayer::GetSectionNames() const {
  return Select(GetSections(), [](const Shared<Section>& section) { return section->name; });
}

float CutscenePlayer::GetSectionLength(std::string_view name) const {
  const Shared<Section> section = GetSectionByName(name);
  return section ? SectionEnd(*section) - section->time : -1;
}

// With sections at 5 and 12 and a length of 20, the first ends at 12 and the second at 20, which
// makes them 7 and 8 long.
float CutscenePlayer::SectionEnd(const Section& section) const {
  const Ref<DirectorGroup> director = GetDirectorGroup();
  const Shared<Section> next = director ? director->GetSectionAfter(section.time) : nullptr;
  return next ? next->time : length;
}

bool CutscenePlayer::CheckSection(const Shared<Section>& section) const {
  if (!section) Debug::LogError("The cutscene has no such section", GetGameObject());
  return static_cast<bool>(section);
}

bool CutscenePlayer::SetTimeToSection(const Shared<Section>& section) {
  if (!CheckSection(section)) return false;
  // previousTime stays as it was, so the next Seek still sees the whole stretch that was jumped
  // over.
  SetCurrentTime(section->time);
  return true;
}

bool CutscenePlayer::PlayFromSection(const Shared<Section>& section, std::optional<CutsceneWrapMode> wrapMode,
                                     Callback<> onFinished) {
  if (!CheckSection(section)) return false;
  Play(section->time, length, wrapMode.value_or(defaultWrapMode), std::move(onFinished));
  return true;
}

bool CutscenePlayer::PlayFromSection(std::string_view name, std::optional<CutsceneWrapMode> wrapMode,
                                     Callback<> onFinished) {
  return PlayFromSection(GetSectionByName(name), wrapMode, std::move(onFinished));
}

bool CutscenePlayer::PlaySection(const Shared<Section>& section, std::optional<CutsceneWrapMode> wrapMode,
                                 Callback<> onFinished) {
  if (!CheckSection(section)) return false;
  Play(section->time, SectionEnd(*section), wrapMode.value_or(defaultWrapMode), std::move(onFinished));
  return true;
}

bool CutscenePlayer::PlaySection(std::string_view name, std::optional<CutsceneWrapMode> wrapMode,
                                 Callback<> onFinished) {
  return PlaySection(GetSectionByName(name), wrapMode, std::move(onFinished));
}

Shared<Section> CutscenePlayer::JumpToAdjacentSection() {
  Shared<Section> adjacent;
  if (const Ref<DirectorGroup> director = GetDirectorGroup()) {
    // At 7, between sections at 5 and 12, a forward play goes to 12 and a backward one to 5.
    adjacent = IsForward() ? director->GetSectionAfter(currentTime) : director->GetSectionBefore(currentTime);
  }
  const float timelineEnd = IsForward() ? length : 0;
  SetCurrentTime(adjacent ? adjacent->time : timelineEnd);
  return adjacent;
}

Shared<Section> CutscenePlayer::SkipSection(bool jump) {
  const Ref<DirectorGroup> director = GetDirectorGroup();
  const Shared<Section> present = director ? director->GetSectionBefore(currentTime) : nullptr;
  // Before the first section there is nothing to skip, and the time stays put even with `jump`.
  if (!present) return nullptr;
  // Has to come before the jump: on arrival at the next section, OnSectionReached would otherwise
  // send a looping section back to its start.
  present->DisableLoops();
  return jump ? JumpToAdjacentSection() : present;
}

void CutscenePlayer::OnSectionReached(Shared<Section> section) {
  // Seeking through sections while no play is running neither loops nor announces them.
  if (!isActive) return;
  const Shared<Section> ended = GetDirectorGroup()->GetSectionBefore(section->time);
  // When a looping section at 5 is followed by one at 12, reaching 12 seeks back to 5, and the
  // section at 12 is not announced. TryLoop stands last so that it is asked only of sections set
  // to loop; once it refuses, the play moves on.
  if (ended && ended->exitMode == SectionExitMode::Loop && ended->TryLoop()) return Seek(ended->time);
  SendGlobalMessage(CutsceneMessage::kSectionReached, section);
  SectionReached(section);
}

}  // namespace cutscene
