/*
 * Stops, pauses, resumes and counts tweens, chosen by object, subtree or kind, or all at once;
 * stopping can also go by name. The per-object functions walk the tween components of one object,
 * the Tree forms run them over a hierarchy through OverTree, and the All forms over the owners
 * that RegisteredOwners finds in the current registry. That helper also drops tables whose owner
 * is gone, so the registry-wide counts call it first. Count and CountKind look at components
 * instead and do not consult the registry.
 */
#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using namespace TweenTexts;
using engine::GameObject;

namespace {

// Whether the start of kind followed by method is the query, in any case.
bool KindMatches(std::string_view kind, std::string_view method, std::string_view query) {
  const std::string both = base::ToLower(std::string(kind) + std::string(method));
  // Kind "move" with method "to" gives "moveto": the queries "MOVE" and "movet" match, "to" does
  // not, and an empty query matches any tween.
  return query.size() <= both.size() && both.compare(0, query.size(), base::ToLower(query)) == 0;
}

// A null query picks the tweens that have no name, not all of them.
bool NameMatches(bool hasName, const std::string& name, const std::string* query) {
  return query ? hasName && name == *query : !hasName;
}

std::vector<base::Ref<TweenEngine>> TweensOf(const GameObject& target) {
  return target.GetComponents<TweenEngine>();
}

// Each live owner once, in registry order, dropping the tables of owners that are gone.
std::vector<base::Ref<GameObject>> RegisteredOwners() {
  auto& tables = TweenRegistry::Current().tables;
  // The purge comes first: after it each table left names a live owner, which the As below relies
  // on.
  std::erase_if(tables, [](const TablePtr& table) {
    const auto owner = table->Get(TextTarget).TryAs<base::Ref<GameObject>>();
    return !owner || !*owner;
  });
  std::vector<base::Ref<GameObject>> owners;
  for (const TablePtr& table : tables) {
    const auto owner = table->Get(TextTarget).As<base::Ref<GameObject>>();
    // An object with three tweens has three tables but is listed once, since one call on it
    // already covers all its tweens.
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
  }
  return owners;
}

// The target, then each child's subtree, depth first.
template <class Action>
void OverTree(GameObject& target, bool includeChildren, const Action& action) {
  action(target);
  if (!includeChildren) return;
  // The children are collected before any is visited, so the action may change the hierarchy
  // without disturbing this walk; one destroyed meanwhile is skipped below.
  std::vector<base::Ref<GameObject>> children;
  for (const auto& child : target.GetTransform().Children()) children.emplace_back(child->GetGameObject());
  for (const auto& child : children) {
    if (child) OverTree(*child, true, action);
  }
}

}  // namespace

bool TweenEngine::MatchesKind(std::string_view query) const {
  return KindMatches(kindName, methodName, query);
}

void TweenEngine::PauseThis() {
  if (delayWait && delayWait.IsRunning()) {
    // With 2 seconds left, a wait begun at 10.0 and paused at 10.5 leaves 1.5. The wait is then
    // stopped, so a second pause does not subtract that time again.
    delayLeft -= static_cast<float>(engine::Time::Now() - delayStartTime);
    delayWait.Stop();
    delayInterrupted = true;
  }
  paused = true;
  SetEnabled(false);
}

// Undoes just the switch-off: this body neither clears paused nor restarts a wait that PauseThis
// stopped.
void TweenEngine::ResumeThis() { SetEnabled(true); }

void TweenEngine::Stop(GameObject& target) {
  for (const auto& tween : TweensOf(target)) tween->EndTween();
}

void TweenEngine::StopTree(GameObject& target, bool includeChildren) {
  OverTree(target, includeChildren, Stop);
}

void TweenEngine::StopKind(GameObject& target, std::string_view query) {
  for (const auto& tween : TweensOf(target)) {
    if (tween->MatchesKind(query)) tween->EndTween();
  }
}

void TweenEngine::StopKindTree(GameObject& target, std::string_view query, bool includeChildren) {
  OverTree(target, includeChildren, [&](GameObject& object) { StopKind(object, query); });
}

void TweenEngine::StopByName(GameObject& target, const std::string* name) {
  for (const auto& tween : TweensOf(target)) {
    if (NameMatches(tween->hasName, tween->tweenName, name)) tween->EndTween();
  }
}

void TweenEngine::StopByNameTree(GameObject& target, const std::string* name, bool includeChildren) {
  OverTree(target, includeChildren, [&](GameObject& object) { StopByName(object, name); });
}

void TweenEngine::StopAll() {
  for (const auto& owner : RegisteredOwners()) Stop(*owner);
  // Any table still registered after the owners' tweens were ended is dropped here, so CountAll
  // gives 0 straight away.
  TweenRegistry::Current().tables.clear();
}

void TweenEngine::StopKindAll(std::string_view query) {
  for (const auto& owner : RegisteredOwners()) {
    // The owners were listed before any tween was ended, so each is tested again on its turn.
    if (owner) StopKind(*owner, query);
  }
}

void TweenEngine::StopByNameAll(const std::string* name) {
  for (const auto& owner : RegisteredOwners()) {
    if (owner) StopByName(*owner, name);
  }
}

void TweenEngine::Pause(GameObject& target) {
  for (const auto& tween : TweensOf(target)) tween->PauseThis();
}

void TweenEngine::PauseTree(GameObject& target, bool includeChildren) {
  OverTree(target, includeChildren, Pause);
}

void TweenEngine::PauseKind(GameObject& target, std::string_view query) {
  for (const auto& tween : TweensOf(target)) {
    if (tween->MatchesKind(query)) tween->PauseThis();
  }
}

void TweenEngine::PauseKindTree(GameObject& target, std::string_view query, bool includeChildren) {
  OverTree(target, includeChildren, [&](GameObject& object) { PauseKind(object, query); });
}

void TweenEngine::PauseAll() {
  for (const auto& owner : RegisteredOwners()) Pause(*owner);
}

void TweenEngine::PauseKindAll(std::string_view query) {
  for (const auto& owner : RegisteredOwners()) PauseKind(*owner, query);
}

void TweenEngine::Resume(GameObject& target) {
  for (const auto& tween : TweensOf(target)) tween->ResumeThis();
}

void TweenEngine::ResumeTree(GameObject& target, bool includeChildren) {
  OverTree(target, includeChildren, Resume);
}

void TweenEngine::ResumeKind(GameObject& target, std::string_view query) {
  for (const auto& tween : TweensOf(target)) {
    if (tween->MatchesKind(query)) tween->ResumeThis();
  }
}

void TweenEngine::ResumeKindTree(GameObject& target, std::string_view query, bool includeChildren) {
  OverTree(target, includeChildren, [&](GameObject& object) { ResumeKind(object, query); });
}

void TweenEngine::ResumeAll() {
  for (const auto& owner : RegisteredOwners()) Resume(*owner);
}

void TweenEngine::ResumeKindAll(std::string_view query) {
  for (const auto& owner : RegisteredOwners()) ResumeKind(*owner, query);
}

int TweenEngine::CountAll() {
  // Called for its purge; the list is not needed. The size then counts tweens, not owners: two on
  // one object give 2.
  RegisteredOwners();
  return static_cast<int>(TweenRegistry::Current().tables.size());
}

int TweenEngine::CountKindAll(std::string_view query) {
  RegisteredOwners();
  return static_cast<int>(std::count_if(TweenRegistry::Current().tables.begin(),
                                        TweenRegistry::Current().tables.end(), [&](const TablePtr& table) {
                                          // Kind and method come from the table here, and a table
                                          // lacking either contributes an empty text instead of
                                          // throwing.
                                          return KindMatches(table->GetOr<std::string>(TextKind, ""),
                                                             table->GetOr<std::string>(TextMethod, ""),
                                                             query);
                                        }));
}

int TweenEngine::Count(const GameObject& target) { return static_cast<int>(TweensOf(target).size()); }

int TweenEngine::CountKind(const GameObject& target, std::string_view query) {
  const auto tweens = TweensOf(target);
  return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                        [&](const auto& tween) { return tween->MatchesKind(query); }));
}

}  // namespace tween
