/*
 * Turns the tree of directables into time-ordered lists, and runs those lists whenever the time
 * moves. Seek is the way in: it clamps the time, rebuilds the lists when the timeline is left from
 * 0, tells the directables about entering or leaving, and has Sample call the pointers. Sample
 * compares the new time with the previous one to choose the direction, then updates. Clips may
 * seek from inside a sample, so the lists, the sampling flag and the sample counter are kept in a
 * way that survives nesting.
 */
#include <ranges>

#include "base/Collections.h"
#include "base/ScopeGuard.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "cutscene/core/CutsceneGroup.h"
#include "cutscene/core/CutscenePlayer.h"
#include "cutscene/core/TimePointers.h"
#include "engine/application/Application.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace cutscene {
namespace {

using PointerList = std::vector<std::unique_ptr<ITimePointer>>;

/// A failing directable is logged, and the others still run.
void RunPointer(ITimePointer& pointer, void (ITimePointer::*call)(float, float), float current,
                float previous) {
  // A directable that is gone since the lists were built has no target, and is passed over.
  if (const Tracked* target = pointer.Target().Target()) {
    Guard(*target, [&] { (pointer.*call)(current, previous); });
  }
}

// Lists a parent ahead of its children, and takes in inactive directables too, which AddTree
// leaves out.
void ValidateTree(const Ref<IDirectable>& directable, ICutscene& cutscene, const Ref<IDirectable>& parent,
                  std::vector<Ref<IDirectable>>& all) {
  all.push_back(directable);
  directable->Validate(cutscene, parent);
  for (const Ref<IDirectable>& child : directable->Children()) ValidateTree(child, cutscene, directable, all);
}

}  // namespace

struct CutscenePlayer::Pointers {
  void AddTree(const Ref<IDirectable>& directable) {
    // Leaving here drops the whole subtree: the children of an inactive group, or of one that
    // fails to initialize, are not even asked.
    if (!directable->IsActive() || !directable->Initialize()) return;
    timePointers.push_back(std::make_unique<StartTimePointer>(directable));
    for (const Ref<IDirectable>& child : directable->Children()) AddTree(child);
    updatePointers.emplace_back(directable);
    timePointers.push_back(std::make_unique<EndTimePointer>(directable));
  }

  /// Both edges of all that takes part, by time. At equal times a parent starts before its children, and ends
  /// after them.
  PointerList timePointers;
  /// Children before their parent, so that a track sees what its clips have done.
  std::vector<StartTimePointer> updatePointers;
};

Transform& CutscenePlayer::GroupsRoot() {
  if (!groupsRoot) {
    groupsRoot = GetTransform().Find(kGroupsRootName);
    if (!groupsRoot) groupsRoot = GameObject::Create(kGroupsRootName, GetTransform()).GetTransform();
    groupsRoot->GetGameObject().SetActive(false);
  }
  return *groupsRoot;
}

void CutscenePlayer::ValidateDirectables() {
  if (GroupsRoot().Parent() != GetTransform()) GroupsRoot().SetParent(GetTransform());
  allDirectables.clear();
  for (const Ref<IDirectable>& group : LivingDirectables(groups))
    ValidateTree(group, *this, nullptr, allDirectables);
}

void CutscenePlayer::InitTimePointers() {
  auto built = std::make_shared<Pointers>();
  for (const Ref<IDirectable>& group : LivingDirectables(groups)) built->AddTree(group);
  // Equal times must keep the order in which AddTree pushed them. A track and its clip that both
  // span 2 to 5 then give track start, clip start, clip end, track end.
  SortBy(built->timePointers, [](const auto& pointer) { return pointer->Time(); });
  pointers = std::move(built);
}

void CutscenePlayer::PreInitialize() {
  // The flag stops Seek from rebuilding the lists at the start of a play, so later changes to the
  // groups do not reach them that way.
  InitTimePointers();
  preInitialized = true;
}

std::vector<float> CutscenePlayer::GetTimePointerTimes() {
  if (!pointers) InitTimePointers();
  return Select(pointers->timePointers, [](const auto& pointer) { return pointer->Time(); });
}

void CutscenePlayer::DirectablesChanged() {
  // New pointers would enter, in the middle of a play, all that has been entered already.
  if (Application::IsPlaying()) return;
  InitTimePointers();
  ResampleFromStart();
}

// With a length of 20, Seek(5) from 0 builds the lists, announces the entry and samples from 0 to
// 5. Seek(25) is then clamped to 20, samples from 5 to 20 and announces the exit. A jump straight
// from 0 to 20 samples, but announces neither.
void CutscenePlayer::Seek(float time) {
  const auto isAtEnd = [this](float moment) { return moment == 0 || moment == length; };
  const auto isInside = [this](float moment) { return moment > 0 && moment < length; };
  const auto announces = [this] { return isActive || !Application::IsPlaying(); };

  SetCurrentTime(time);
  if (isAtEnd(currentTime) && previousTime == currentTime) return;

  // For a seek from inside a sample, the seek that began the sample has done these.
  if (!isSampling) {
    if (!preInitialized && currentTime > 0 && previousTime == 0) InitTimePointers();
    if (isInside(currentTime) && isAtEnd(previousTime) && announces()) OnTimelineEntered();
  }
  if (pointers) Sample(currentTime, previousTime);
  // Reads the members afresh, since a nested seek may have moved them. If a clip seeks to the end
  // during a sample, the inner call announces the exit and sets previousTime to the end, so the
  // outer call does not announce it again.
  if (isAtEnd(currentTime) && isInside(previousTime) && announces()) OnTimelineExited();
  previousTime = currentTime;
}

void CutscenePlayer::Sample(float current, float previous) {
  const std::shared_ptr<Pointers> lists = pointers;
  // Puts back the former value and not false, so that the outer sample still counts as running
  // once a nested one has ended.
  const ScopeGuard leave([this, nested = std::exchange(isSampling, true)] { isSampling = nested; });
  const unsigned thisSample = ++samplesBegun;

  // In the running game one direction runs, or neither when the time has not moved, which leaves
  // just the updates. While authoring, both passes run.
  if (previous < current || !Application::IsPlaying()) {
    for (const auto& pointer : lists->timePointers) {
      RunPointer(*pointer, &ITimePointer::TriggerForward, current, previous);
    }
  }
  if (previous > current || !Application::IsPlaying()) {
    // Walks the list from its end, so that what was entered last is undone first.
    for (const auto& pointer : std::views::reverse(lists->timePointers)) {
      RunPointer(*pointer, &ITimePointer::TriggerBackward, current, previous);
    }
  }
  for (StartTimePointer& pointer : lists->updatePointers) {
    // After a seek from inside, `current` is out of date, and would redo what that seek has undone.
    if (samplesBegun != thisSample) break;
    RunPointer(pointer, &ITimePointer::Update, current, previous);
  }
}

void CutscenePlayer::ResampleFromStart() {
  if (Application::IsPlaying() || !pointers || currentTime <= 0 || currentTime >= length) return;
  isReSampling = true;
  // Goes back to 0 and then forward again; at 7 that is Sample(0, 7), then Sample(7, 0). Calling
  // Sample and not Seek leaves currentTime and previousTime as they are, and announces no entry or
  // exit.
  Sample(0, currentTime);
  Sample(currentTime, 0);
  isReSampling = false;
}

void CutscenePlayer::OnTimelineEntered() {
  if (deactivateOtherRootObjects) SetRootObjectsByLayer();
  CutsceneOverlay::GetInstance().SetEnabled(true);
  TellAll(&IDirectable::TimelineEntered);
}

void CutscenePlayer::OnTimelineExited() {
  RestoreRootObjects();
  CutsceneOverlay::GetInstance().SetEnabled(false);
  TellAll(&IDirectable::TimelineExited);
}

void CutscenePlayer::TellAll(void (IDirectable::*news)()) {
  // Walks a copy, because a directable may cause the list to be rebuilt while it is being told.
  for (const Ref<IDirectable>& directable : ToVector(allDirectables)) {
    if (directable) Guard(*directable.Target(), [&] { ((*directable).*news)(); });
  }
}

void CutscenePlayer::SetRootObjectsByLayer() {
  savedRootStates.clear();
  for (const Transform* root : World::Current().Roots()) {
    GameObject& object = root->GetGameObject();
    // Templates are left out, and so are roots whose persistence differs from that of the
    // cutscene's object. The cutscene's own root gets no exception, so its layer has to be in
    // activeLayers if it is to stay active.
    if (!object.IsTemplate() && object.IsPersistent() == GetGameObject().IsPersistent()) {
      savedRootStates.emplace_back(object, object.ActiveInHierarchy());
    }
  }
  // Switching starts only after all states are saved; otherwise a root that changes in response to
  // another would have the changed state recorded as its former one.
  for (const auto& [object, wasActive] : ToVector(savedRootStates)) {
    if (object) object->SetActive(LayerMask::Contains(activeLayers, object->Layer()));
  }
}

void CutscenePlayer::RestoreRootObjects() {
  for (const auto& [object, wasActive] : ToVector(savedRootStates)) {
    if (object) object->SetActive(wasActive);
  }
}

}  // namespace cutscene
