// The commands that animators put into the names of animation events. docs/content.md lists them.

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/ActorHelpers.h"
#include "battle/actors/HitNumberPopup.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectsManager.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/Rows.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

// Shared by IndexAnimationEvents and OnAnimationEvent, so the assets listed beforehand and the
// effects spawned go by the same test.
constexpr char kEffectCommand[] = "effect";
constexpr int kPartBrokenText = 80200012;
/// A skill's `cameraCode` times this is the same shot as a cut.
constexpr int kCutFactor = 10;

// Compares the whole name, unlike most commands, which may stand anywhere in it.
bool IsHitEvent(std::string_view name) { return name == "hit" || name == "strike"; }

/// An effect that such a loop spawns stays, and is not spawned again in the next round.
bool IsPose(std::string_view animation) {
  return ContainsText(animation, "idle") || ContainsText(animation, "stand");
}

// The command is word 0 and the channels are words 1 to 3, on a scale of 0 to 255:
// selfTint_255_51_0 gives (1, 0.2, 0), fully opaque.
Color ParseTint(const std::vector<std::string>& words) {
  const auto channel = [&](int index) { return ParseFloat(At(words, index)) / 255; };
  return {channel(1), channel(2), channel(3), 1};
}

// Targets without a unit or without an actor on the field are left out. With no skill running the
// list is empty, so the target commands do nothing.
std::vector<Ref<UnitActor>> TargetActors() {
  std::vector<Ref<UnitActor>> actors;
  if (const Shared<BattleSkill> skill = UnitActor::GetCurrentSkill()) {
    for (const SkillTarget& target : skill->targets) {
      if (const Ref<UnitModel> unit = UnitOf(target); unit && unit->view) actors.push_back(unit->view);
    }
  }
  return actors;
}

}  // namespace

// Null outside a battle and between batches, so callers must test it.
Shared<BattleSkill> UnitActor::GetCurrentSkill() {
  const Ref<BattleController> battle = Root().GetGameplayController();
  return battle && battle->currentBatch ? battle->currentBatch->current : nullptr;
}

// Reads what the loaded skeleton offers: durations, events, hit counts and the assets of its
// effects. It has to run again for each new skeleton, since the waits in this class depend on the
// durations stored here.
void UnitActor::IndexAnimationEvents() {
  if (!unit) return;
  hitEventCounts.Clear();
  animationEvents.Clear();
  for (const Shared<const Animation>& animation : skeleton->State()->Data().animations) {
    // Creates the entry even for an animation without events, so GetAnimationEvents gives an empty
    // list for it and null for an unknown name.
    std::vector<AnimationEvent>& events = animationEvents.GetOrAdd(animation->name);
    // Stored under the animation's name, where GetNamedValue finds it for timed steps such as
    // transformations, breaking parts and ghosts.
    unit->SetNamedValue(animation->name, animation->duration);
    for (const AnimationEvent& event : animation->events) {
      events.push_back(event);
      if (IsHitEvent(event.name)) {
        ++hitEventCounts.GetOrAdd(animation->name);
      } else if (ContainsText(event.name, kEffectCommand)) {
        // Kept from earlier skeletons too: the list only grows.
        std::vector<std::string>& assets = eventAssets.GetOrAdd(animation->name);
        // Word 1 is the effect's row id: effect_1203_hand looks up row 1203. An id without a row
        // is skipped.
        const auto row = ConfigTables::FindRow<EffectRow>(ParseInt(At(Split(event.name, '_'), 1)));
        if (row) assets.push_back(row->prefabPath);
      }
    }
  }
  for (auto& [name, events] : animationEvents) {
    // Sorted so that readers of the list meet the events in the order they will happen.
    SortBy(events, &AnimationEvent::time);
  }
}

// Points into the map, which IndexAnimationEvents clears, so it must not be kept across a change
// of skeleton.
const std::vector<AnimationEvent>* UnitActor::GetAnimationEvents(const std::string& animation) const {
  return animationEvents.Find(animation);
}

std::vector<std::string> UnitActor::GetAnimationAssets(const std::string& animation) const {
  return eventAssets.GetOr(animation);
}

int UnitActor::GetHitEventCount(const std::string& animation) const {
  return hitEventCounts.GetOr(animation);
}

// Splits the name at underscores and runs the first command it contains. The match is by
// substring, so the order of the tests decides for a name that holds two of them. What matches
// none is compared as a whole name in RunFixedCommand.
void UnitActor::OnAnimationEvent(TrackEntry& entry, const AnimationEvent& event) {
  const EventWords words = Split(event.name, '_');
  const auto says = [&](std::string_view command) { return ContainsText(event.name, command); };

  if (says("skin")) {
    SetSkin(At(words, 1));
    // Shows something only while ShowPartBreaking has left a caption.
    ShowPendingCaption();
  } else if (says(kEffectCommand)) {
    SpawnEventEffect(entry.GetAnimation().name, words);
  } else if (says("ghostPrepare")) {
    PrepareGhost(words.back());
  } else if (says("ghostPlay")) {
    PlayGhost(entry.TrackIndex(), At(words, 1), At(words, 2));
  } else if (says("sound")) {
    // A word that is not a number plays nothing.
    if (const std::optional<int> soundId = TryParseInt(At(words, 1))) PlaySound(*soundId);
  } else if (says("targetSpeed")) {
    for (const Ref<UnitActor>& target : TargetActors()) target->TrySetTimeScale(ParseFloat(At(words, 1)));
  } else if (says("targetTint")) {
    const Color tint = ParseTint(words);
    for (const Ref<UnitActor>& target : TargetActors()) target->SetTint(tint.r, tint.g, tint.b);
  } else if (says("selfTint")) {
    const Color tint = ParseTint(words);
    SetTint(tint.r, tint.g, tint.b);
  } else if (says("emblem")) {
    // Only the number 1 shows the emblem; another number, or no number, hides it.
    UiUtil::SetActiveIfChanged(emblem, TryParseInt(At(words, 1)) == 1);
  } else {
    RunFixedCommand(event.name);
  }
}

void UnitActor::ShowPendingCaption() {
  // The caption is taken further down, once there is a popup, so it stays pending if none could be
  // had.
  const Ref<HitNumberPopup> popup = pendingCaption.empty() ? nullptr : GameplayModel::SpawnOverheadBar();
  if (!popup) return;
  popup->Bind(kPartBrokenText, *unit, 0, std::exchange(pendingCaption, {}));
  popup->Refresh(0, 0);
  popup->Show();
}

void UnitActor::SpawnEventEffect(const std::string& animation, const EventWords& words) {
  const int rowId = ParseInt(At(words, 1));
  const std::string bone = words.size() > 2 ? words[2] : "";
  const auto isTheSame = [&](const Shared<EffectInstance>& effect) {
    // The name ends in the bone because OnEventEffectCreated added it, which tells two copies of
    // one effect on different bones apart. An effect still loading has no instance and does not
    // match.
    return effect->row->id == rowId && effect->instance && ContainsText(effect->instance->Name(), bone);
  };
  // A pose repeats its events each round. Outside poses, each event spawns a new effect.
  if (IsPose(animation) && std::ranges::any_of(attachedEffects, isTheSame)) return;

  const auto effect = MakeShared<EffectInstance>(rowId, effectHolder, unit, unit);
  // Set before Spawn, so the callback is in place whenever the prefab arrives.
  effect->onLoaded = {this, &UnitActor::OnEventEffectCreated};
  // The mark by which SetAttachedEffectsActive finds pose effects.
  if (IsPose(animation)) effect->userValue = kPoseEffect;
  if (!bone.empty()) effect->followBone = bone;
  Root().GetEffectsManager()->Spawn(effect);
}

void UnitActor::OnEventEffectCreated(EffectInstance& effect) {
  effect.instance->SetName(effect.instance->Name() + effect.followBone);
  // Looping effects are listed so that ClearEffects can dismiss them; others are left to end by
  // themselves.
  if (effect.Loops()) attachedEffects.push_back(SharedFrom(effect));
}

/// The key is the ghost's opacity too.
void UnitActor::PrepareGhost(const std::string& key) {
  // A key of 0.5 gives a ghost at half opacity, and PlayGhost must then name the same 0.5 to find
  // it.
  GameObject& ghost = CopySkeleton(*ghostHolder, Color::White().WithAlpha(ParseFloat(key)));
  ghost.SetActive(false);
  ghosts.Set(key, ghost);
}

// The ghost must have been prepared under this key. It is played once and removed after the
// animation's stored duration.
void UnitActor::PlayGhost(int track, const std::string& animation, const std::string& key) {
  PlaySkeletonAnimation(ghosts.Get(key), track, animation, false);
  StartTrackedCoroutine(GhostHide(key, unit->GetNamedValue(animation)));
}

// Takes the key by value, because the event's words are gone when the wait ends.
Routine UnitActor::GhostHide(std::string key, float seconds) {
  co_await WaitForSeconds(seconds);
  DestroyDetached(ghosts.GetOr(key));
  ghosts.Remove(key);
}

// Commands without parameters, matched by the whole name. An unknown name does nothing, so events
// meant for others, such as hits, pass through here without effect.
void UnitActor::RunFixedCommand(std::string_view command) {
  const Shared<BattleSkill> skill = GetCurrentSkill();
  if (command == "jumpToTarget") {
    // With several targets the actor goes to the first.
    const Ref<UnitModel> target = skill && !skill->targets.empty() ? UnitOf(skill->targets.front()) : nullptr;
    if (target) StandOnCellOf(*target);
  } else if (command == "backToCell") {
    StandOnCellOf(*unit);
  } else if (command == "spotlightTargets") {
    if (skill) Battle().SpotlightUnits(skill->targets, unit, true, true);
  } else if (command == "spotlightSelf") {
    if (skill) Battle().SpotlightUnits({}, unit, true, true);
  } else if (command == "showLayers") {
    SetEffectLayersShown(true);
    ApplyGridOrder();
  } else if (command == "hideLayers") {
    SetEffectLayersShown(false);
  } else if (command == "flash") {
    Root().GetUiRootHolder()->FlashScreen();
  } else if (command == "shake") {
    Root().GetUiRootHolder()->ShakeCamera();
  }
}

/// Only the actor goes there, and the camera of a running skill with it.
void UnitActor::StandOnCellOf(UnitModel& other) {
  // Moves the object alone and leaves currentCell as it was, which is how backToCell finds the way
  // home.
  MoveUnder(GetGameObject(), GameplayModel::GetObjectAtCell(other.currentCell));
  if (const Shared<BattleSkill> skill = GetCurrentSkill()) {
    // A cameraCode of 3 asks for shot 30, the cut version, to go with the actor's sudden move.
    Root().GetUiRootHolder()->PlayCameraShot(other, kCutFactor * skill->GetVisualRow()->cameraCode);
  }
}

void UnitActor::SetEffectLayersShown(bool shown) {
  if (!effectHolder) return;
  std::vector<Ref<Transform>> objects = effectHolder->GetTransform().Children();
  // Children doesn't include the holder itself, so it is added to be switched along with them.
  objects.push_back(effectHolder->GetTransform());
  for (const Ref<Transform>& object : objects) {
    LayerSwitcher& switcher = object->GetGameObject().GetOrAddComponent<LayerSwitcher>();
    shown ? switcher.Restore(LayerName::Field) : switcher.SwitchTo(LayerName::Marked);
  }
}

}  // namespace game
