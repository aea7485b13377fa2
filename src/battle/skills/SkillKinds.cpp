/*
 * Turns a skill row into the object that carries the skill out, and gathers the asset paths a
 * skill will need. CreateSkill picks a class by the row's type code, and the class reads its
 * numbers from the row's two texts while it is built. During a cast the work arrives through hooks
 * for the first hit, the effect hit and the end of the cast. UnitSkill and CellSkill reduce the
 * effect hit to one Affect call on a unit or a cell. PushSkill keeps state between hooks: cells
 * worked out at the first hit are used at the effect hit and dropped at the end.
 */
#include "battle/skills/SkillKinds.h"

#include <array>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/HitNumberPopup.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectInstance.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/FieldCell.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/Matchup.h"
#include "battle/units/UnitLooks.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/MediaRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

using BattleHelpers::ParseIntList;
using ConfigTables::GetRow;

/// One item of `a|b|...`.
std::string Item(const std::string& text, int index) {
  return At(Split(text, ListText::ItemSeparator), index);
}

// Text that does not parse counts as 0, the same value that rows use for "none", so a mistyped id
// quietly switches its feature off.
int IntOrZero(std::string_view text) { return TryParseInt(text).value_or(0); }

float FloatOrZero(std::string_view text) { return TryParseFloat(text).value_or(0); }

/// `id|turns`: something that lasts for a while.
struct TimedRow {
  // `12|3` gives id 12 and 3 turns. A part that does not parse becomes 0.
  explicit TimedRow(const std::string& text)
      : id(IntOrZero(Item(text, 0))), turns(FloatOrZero(Item(text, 1))) {}

  int id;
  float turns;
};

// The reach is refreshed after the position is set, so that it is worked out from the new cell and
// not the one just left.
void Shift(UnitModel& unit, Cell cell, bool tween, float seconds = 0) {
  unit.SetPosition(cell, false, tween, seconds);
  unit.RefreshReach();
}

/// A skill whose effect hits work on units.
class UnitSkill : public BattleSkill {
 public:
  using BattleSkill::BattleSkill;

 protected:
  virtual void Affect(UnitModel& unit) = 0;

 private:
  // Targets that are not units are passed over without an error, unlike in CellSkill. Being final,
  // it leaves Affect as the place for subclasses to act.
  void OnEffectHitTarget(const SkillTarget& target) final {
    if (const Ref<UnitModel> unit = UnitOf(target)) Affect(*unit);
  }
};

/// A skill whose effect hits work on cells.
class CellSkill : public BattleSkill {
 public:
  using BattleSkill::BattleSkill;

 protected:
  virtual void Affect(Cell cell) = 0;

 private:
  void OnEffectHitTarget(const SkillTarget& target) final {
    // The kind is tested before std::get, so that a row set up with the wrong targets fails with
    // its skill id in the message instead of a bare variant error.
    if (!std::holds_alternative<Cell>(target))
      throw CastError(fmt::format("Skill {} must target cells", skillId));
    Affect(std::get<Cell>(target));
  }
};

/// Every ordinary skill. First: an effect row, or 0. Second: `status*stacks|...`.
class StatusSkill : public UnitSkill {
 public:
  // The effect row is fetched in the body because effectId, a member with its own initialiser, is
  // already set by then; in the call to the base constructor it would not be.
  StatusSkill(int id, SkillOwner user) : UnitSkill(id, std::move(user)) {
    effect = GetRow<SkillEffectRow>(effectId);
  }

 private:
  void OnFirstHitTarget(const SkillTarget& target) override {
    // The effect's hit context belongs to the first hit and to units alone; the statuses wait for
    // Affect. An effect id of 0 or less means that the skill has statuses only.
    if (UnitOf(target) && effectId > 0) AddHitContext(*UnitOf(target), effectId);
  }

  // Tier and guard have been tested by now, for the skill as a whole.
  void Affect(UnitModel& unit) override {
    for (const auto& [statusId, stacks] : amounts) {
      // Skipped before the row lookup below, whose result is used without a test.
      if (statusId == 0) continue;
      // The state is read again for each pair and before that pair is added, so the popup tells
      // what happened to this status and not to the skill as a whole.
      const bool isRefused = unit.HasState(UnitState::NoNewStatuses);
      if (!isRefused) unit.AddState(statusId, stacks, *this);
      // Zero or negative stacks still go to AddState but raise no popup. A refused status does
      // raise one, of the guarded kind.
      if (stacks > 0)
        Announce(unit, *GetRow<StatusRow>(statusId), isRefused ? PopupKind::Guarded : PopupKind::Status);
    }
  }

  // Shows nothing when the status has no positive display value, when the unit has no view, or
  // when no popup could be had. The popup is bound to its unit before it is filled and shown.
  static void Announce(UnitModel& unit, const StatusRow& status, int popupKind) {
    const Ref<HitNumberPopup> popup =
        status.displayValue > 0 && unit.view ? GameplayModel::SpawnOverheadBar() : nullptr;
    if (!popup) return;
    popup->Bind(popupKind, unit, status.typeCode);
    popup->Refresh(status);
    popup->Show();
  }

  int effectId = IntOrZero(row->firstParamText);
  // `5*2|7*1` makes Affect add 2 stacks of status 5 and 1 of status 7. An empty text gives an
  // empty map, and Affect then does nothing.
  OrderedMap<int, int> amounts = row->secondParamText.empty()
                                     ? OrderedMap<int, int>()
                                     : TextListParser::ParseIntPairs(row->secondParamText);
};

/// Its owner dashes to the cell. First: seconds for each cell of the way.
class MoveToCellSkill : public CellSkill {
  using CellSkill::CellSkill;

  void Affect(Cell cell) override {
    // ChooseCells has already filtered the cells by this test, but the board may have changed
    // between the choice and the hit. If the cell no longer serves, the owner stays where it is.
    if (!ownerUnit || !ownerUnit->CanTargetCell(cell)) return;
    const Cell way = ownerUnit->originCell - cell;
    // The way is counted in steps along both axes, not as a straight line. From (1, 0) to (3, 1)
    // is 2 + 1 = 3 cells, so 0.1 seconds a cell gives a dash of 0.3 seconds. With a time of 0 the
    // owner is moved without a tween.
    const float seconds = (std::abs(way.x) + std::abs(way.y)) * FloatOrZero(row->firstParamText);
    Shift(*ownerUnit, cell, seconds > 0, seconds);
  }
};

/// First: the effect row for one that is stopped short. Second: cells to push, or to pull when negative.
class PushSkill : public UnitSkill {
 public:
  using UnitSkill::UnitSkill;

  void OnCastEnd() override {
    UnitSkill::OnCastEnd();
    // The cells are good for one cast. An entry left behind could send a unit in a later cast to a
    // cell worked out for this one.
    destinations.Clear();
  }

 protected:
  /// How far along its row the unit gets.
  Cell Slide(UnitModel& unit) const {
    // A positive distance goes the way the skill faces, a negative one the opposite way. Facing
    // right with -2 pulls to the left; facing left with -2, both sides of the comparison are false
    // and the step is to the right.
    const Cell step = (distance > 0) == IsFacingRight() ? Cell::Right() : Cell::Left();
    Cell cell = unit.originCell;
    // Each cell on the way must admit the unit, so nothing is jumped over. With a distance of 3
    // and the second cell barred, the unit gets 1 cell far. A distance of 0 leaves it in place.
    for (int left = std::abs(distance); left > 0 && unit.CanTargetCell(cell + step); --left) cell += step;
    return cell;
  }

 private:
  void OnFirstHitTarget(const SkillTarget& target) override {
    const Ref<UnitModel> unit = UnitOf(target);
    if (!unit) return;
    // The end cell is fixed here, before the unit moves, because the collision test needs it now
    // and Affect needs the same answer later.
    const Cell destination = destinations.Set(unit, Slide(*unit));
    // The unit was stopped short if it covered fewer columns than the full distance: 1 of 3 is a
    // collision, 3 of 3 is not. Columns suffice, since Slide keeps to the row.
    const bool collides =
        std::abs(destination.x - unit->originCell.x) != static_cast<float>(std::abs(distance));
    if (collides && collisionEffectId > 0) AddHitContext(*unit, collisionEffectId);
  }

  void Affect(UnitModel& unit) override {
    // A unit with no stored cell falls back to its own, which the next line treats as no move, so
    // neither the shift nor the hurt animation follows.
    const Cell destination = destinations.GetOr(unit, unit.originCell);
    if (destination == unit.originCell) return;
    Shift(unit, destination, true);
    if (unit.view) unit.view->PlayHurt();
  }

  int collisionEffectId = IntOrZero(row->firstParamText);
  int distance = IntOrZero(row->secondParamText);
  // Filled at the first hit, read by Affect, emptied when the cast ends.
  OrderedMap<Ref<UnitModel>, Cell> destinations;
};

/// A push that its owner follows up.
class ChargePushSkill : public PushSkill {
  using PushSkill::PushSkill;

  // The owner follows by the same rule as the target: up to the same number of cells the same way,
  // ending before the first cell that will not admit it. If it is barred at once, nothing is
  // moved.
  void AfterEffectHitTarget(const SkillTarget&) override {
    if (ownerUnit && Slide(*ownerUnit) != ownerUnit->originCell) Shift(*ownerUnit, Slide(*ownerUnit), true);
  }
};

/// Puts the target beside its owner. First: `x|y`.
class OffsetMoveSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  void Affect(UnitModel& unit) override {
    // The offset is written for facing right and its x is mirrored for facing left. With `1|0` and
    // a cast cell of (4, 2), the target goes to (5, 2) or (3, 2).
    const Cell destination = GetCastCell() + Cell(IsFacingRight() ? offset.x : -offset.x, offset.y);
    // The move is immediate, without a tween. If the cell will not admit the target, it stays
    // where it was; no other cell is tried.
    if (unit.CanTargetCell(destination)) Shift(unit, destination, false);
  }

  Cell offset = row->firstParamText.empty() ? Cell()
                                            : Cell(FloatOrZero(Item(row->firstParamText, 0)),
                                                   FloatOrZero(Item(row->firstParamText, 1)));
};

/// Throws the target out of the area.
class RelocateSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  void Affect(UnitModel& unit) override {
    if (unit.HasState(UnitState::Immovable)) return;
    // The set is a local passed by address, so it must outlive the call below and cannot be kept
    // beyond it.
    const CellSet covered = GetWholeArea(GetCastCell(), IsFacingRight());
    Battle().RelocateUnit(unit, &covered);
  }
};

/// First: `character|turns`.
class TransformSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  void CollectKindAssets(std::vector<std::string>& paths) override {
    // The model name depends on who is hit, so the targets must be worked out before the loop.
    // This replaces whatever targets the skill held.
    ComputeArea();
    for (const SkillTarget& target : targets) {
      if (UnitOf(target)) paths.push_back(UiUtil::GetModelNameFor(shape.id, ownerUnit, UnitOf(target)));
    }
  }

  void Affect(UnitModel& unit) override {
    // The unit changes shape first, because the search for a cell must ask whether the new shape
    // fits, not the old one.
    unit.Transform(shape.id, shape.turns, AppearMotion());
    const std::optional<Cell> cell = FindPlaceableCell(unit, unit.originCell);
    if (!cell) {
      // The change is already made at this point, so it has to be undone before giving up. The
      // unit then keeps its old shape and cell.
      unit.RevertTransform();
      return Log::Error("Skill {} finds no room for the new shape", skillId);
    }
    unit.SetPosition(*cell, false);
    unit.ResetForPhase();
    unit.SetAppearance(shape.id, ownerUnit);
  }

  /// The cell itself, or else the first that will do from the nearest corner of the grid.
  static std::optional<Cell> FindPlaceableCell(UnitModel& unit, Cell near) {
    if (unit.CanTargetCell(near)) return near;
    // Counts inwards from whichever edge is nearer. For a size of 8, a unit at 2 gets 0, 1, 2 and
    // so on, while a unit at 5 gets 7, 6, 5.
    const auto fromNearEdge = [](int step, float own, int size) {
      return static_cast<float>(own < static_cast<float>(size / 2) ? step : size - 1 - step);
    };
    // One column is tried in full before the next, starting at the edge. The cell found is
    // therefore the first in this order and not the one nearest to the unit.
    for (int column = 0; column < kGridColumns; ++column) {
      for (int line = 0; line < kGridRows; ++line) {
        const Cell cell(fromNearEdge(column, near.x, kGridColumns), fromNearEdge(line, near.y, kGridRows));
        if (unit.CanTargetCell(cell)) return cell;
      }
    }
    return std::nullopt;
  }

  TimedRow shape{row->firstParamText};
};

/// First: `skill|...`, passives.
class GrantSkillsSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  void Affect(UnitModel& unit) override { unit.AddSkillsFromText(row->firstParamText); }
};

/// First: the target's new energy action, or 0 for none.
class ChargeRowSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  void Affect(UnitModel& unit) override {
    // A negative number is raised to 0 and so also means none.
    unit.currentAction = GetRow<SkillLevelRow>(std::max(IntOrZero(row->firstParamText), 0));
    if (unit.view) unit.view->UpdateCountdown();
  }
};

/// First: the energy to give.
class AddChargeSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  // The amount is added to what the unit holds at the hit, so several hits add up and a negative
  // number takes energy away.
  void Affect(UnitModel& unit) override { unit.SetEnergy(unit.GetEnergy() + IntOrZero(row->firstParamText)); }
};

class InstantKillSkill : public UnitSkill {
  using UnitSkill::UnitSkill;

  void Affect(UnitModel& unit) override {
    const bool isSpared = unit.HasState(UnitState::Invulnerable);
    if (!isSpared) {
      // The change is the unit's whole current total, 40 hit points giving -40, so it needs no
      // damage formula. It must come before CheckKill, which looks at the result.
      unit.ChangeHitPoints(-unit.GetHitPoints(), ownerUnit, true);
      CheckKill(unit);
    }
    BattleHelpers::ShowPopup(isSpared ? PopupKind::Blocked : PopupKind::Slain, unit, row->typeCode);
  }
};

/// First: `skill|...`, which its owner uses afterwards, once for each target.
class FollowUpBatchSkill : public BattleSkill {
  using BattleSkill::BattleSkill;

  // Derived from BattleSkill directly, since the kind of target does not matter here: each hit
  // only queues a batch. Without an owner there is nobody to use the skills, and nothing is
  // queued.
  void OnEffectHitTarget(const SkillTarget&) override {
    if (skillIds.empty() || !ownerUnit) return;
    Battle().PushBatch(MakeShared<ActionBatch>(
        Select(skillIds, [this](int id) { return ownerUnit->GetOrCreateSkill(id); })));
  }

  std::vector<int> skillIds = ParseIntList(row->firstParamText);
};

/// First: `character|turns`. Second: `1 for the other side|hp|attack|defence|magic defence`, as shares of its
/// owner's.
class SummonSkill : public CellSkill {
  using CellSkill::CellSkill;

  void CollectKindAssets(std::vector<std::string>& paths) override {
    paths.push_back(UiUtil::GetModelNameFor(creature.id, ownerUnit, nullptr));
  }

  void Affect(Cell cell) override {
    // With no owner to take a level from, the stage's own level is used.
    const int level = ownerUnit ? ownerUnit->GetLevel() : Battle().GetStageConfig()->level;
    const int otherSide = side == Side::Player ? Side::Enemy : Side::Player;
    UnitModel& unit = UnitModel::Create(creature.id, joinsOtherSide ? otherSide : side, nullptr, level);
    unit.SetLifetime(creature.turns);
    unit.SetSpawnTime(GameplayModel::Instance().clock);
    // The bonuses come before the hit points are filled, because the filling amount,
    // GetRoundedAttribute3, is the total that ExactHpRatio divides by. Filled earlier, the unit
    // would miss the hit points it inherits.
    unit.SetHitPointsBonus(Inherited(AttributeId::MaxHp, 0));
    unit.SetAttackBonus(Inherited(AttributeId::Attack, 1));
    unit.SetDefenceBonus(Inherited(AttributeId::Defence, 2));
    unit.SetFourthBonus(Inherited(AttributeId::MagicDefence, 3));
    unit.ChangeHitPoints(unit.GetRoundedAttribute3(), nullptr, false);

    unit.MoveTo(cell);
    unit.pendingAnimation = AppearMotion();
    unit.ResetForPhase();
    unit.SetAppearance(creature.id, ownerUnit);
    // The actor is made last, from a unit that already has its cell, appearing animation and
    // looks.
    Battle().SpawnUnitActor(unit);
  }

  // The stage's multiplier is taken out, since it is applied to the summoned unit anew.
  int Inherited(int attributeId, int index) const {
    // With a share of 0.5, an owner's attack of 300 and a stage factor of 1.5, the bonus is 0.5 *
    // 300 / 1.5 = 100. Any fraction is dropped.
    return FloorToInt(shares[index] * Matchup::AttributeOf(ownerUnit, attributeId) / SideFactor(index));
  }

  float Share(int item) const { return FloatOrZero(Item(row->secondParamText, item)); }

  // The index counts max hit points, attack, defence and magic defence from 0, as in shares.
  // Without an owner the factor is 1, so the division changes nothing.
  float SideFactor(int index) const {
    return ownerUnit ? Battle().GetStageMultiplier(index, ownerUnit->GetSide()) : 1;
  }

  TimedRow creature{row->firstParamText};
  bool joinsOtherSide = IntOrZero(Item(row->secondParamText, 0)) == 1;
  // Item 0 of the text is the side flag, so share n comes from item n + 1. Share can be called
  // while the object is still being built because it reads nothing but the base's row.
  std::array<float, 4> shares{Share(1), Share(2), Share(3), Share(4)};
};

/// First: `cell type|turns`.
class CellTypeSkill : public CellSkill {
  using CellSkill::CellSkill;

  void Affect(Cell cell) override {
    // The cell's actor is used without a test, which relies on the cell being on the grid;
    // ScanArea drops the others before they can become targets.
    GameplayModel::GetActorAtCell(cell)->ApplyTypeChange(
        {type.id, side, type.turns, GameplayModel::Instance().clock});
  }

  TimedRow type{row->firstParamText};
};

/// First: `field object|turns`.
class PlaceObjectSkill : public CellSkill {
  using CellSkill::CellSkill;

  void Affect(Cell cell) override { Battle().SpawnFieldObjectAt(object.id, cell, object.turns); }

  TimedRow object{row->firstParamText};
};

/// Replaces the stage's effects for a while. First: `effect*effect...|turns`.
class SceneEffectSkill : public BattleSkill {
  using BattleSkill::BattleSkill;

  void CollectKindAssets(std::vector<std::string>& paths) override {
    for (const int effectId : effectIds) GameplayModel::CollectEffectAsset(effectId, paths);
  }

  void OnEffectHitTarget(const SkillTarget&) override {
    BattleController& battle = Battle();
    // The old scene objects go first; cleared after the loop, the new ones could go with them.
    battle.ClearSceneObjects();
    for (int i = 0; i < Count(effectIds); ++i) {
      const auto weather =
          MakeShared<EffectInstance>(effectIds[i], GameRoot::Instance().GetUiRootHolder()->GetGameObject());
      // Registration waits for loading, because what is registered is the loaded instance.
      weather->onLoaded = {battle,
                           [](EffectInstance& loaded) { Battle().RegisterSceneObject(*loaded.instance); }};
      // All the effects share one lifetime, so only the first brings the stage's effects back. Set
      // on each, three effects would restore them three times.
      if (i == 0) weather->onFinished = {battle, &BattleController::ClearSceneObjectsAndSpawnStageEffects};
      weather->lifetime = lifetime;
      GameRoot::Instance().GetEffectsManager()->Spawn(weather);
    }
  }

  // `3*4|2` gives effects 3 and 4 with a lifetime of 2.
  std::vector<int> effectIds =
      TextListParser::ParseIntList(Item(row->firstParamText, 0), ListText::PairSeparator);
  float lifetime = FloatOrZero(Item(row->firstParamText, 1));
};

// An id without a row, such as an unused 0, or a row without a clip adds nothing, so callers pass
// ids on untested. A path already listed is not added twice.
void CollectSoundAsset(int soundId, std::vector<std::string>& paths) {
  const Shared<SoundRow> sound = ConfigTables::FindRow<SoundRow>(soundId);
  if (sound && !sound->clipName.empty()) AddUnique(paths, sound->clipName);
}

}  // namespace

// The row is used without a test, so the id must exist in the table. A new kind needs a constant
// in SkillKind, a class above and a case here.
Shared<BattleSkill> GameplayModel::CreateSkill(int skillId, SkillOwner owner) {
  switch (GetRow<SkillRow>(skillId)->typeCode) {
    case SkillKind::MoveToCell: return MakeShared<MoveToCellSkill>(skillId, owner);
    case SkillKind::Push: return MakeShared<PushSkill>(skillId, owner);
    case SkillKind::ChargePush: return MakeShared<ChargePushSkill>(skillId, owner);
    case SkillKind::Transform: return MakeShared<TransformSkill>(skillId, owner);
    case SkillKind::GrantSkills: return MakeShared<GrantSkillsSkill>(skillId, owner);
    case SkillKind::ChargeRow: return MakeShared<ChargeRowSkill>(skillId, owner);
    case SkillKind::Status: return MakeShared<StatusSkill>(skillId, owner);
    case SkillKind::OffsetMove: return MakeShared<OffsetMoveSkill>(skillId, owner);
    case SkillKind::FollowUpBatch: return MakeShared<FollowUpBatchSkill>(skillId, owner);
    case SkillKind::AddCharge: return MakeShared<AddChargeSkill>(skillId, owner);
    case SkillKind::InstantKill: return MakeShared<InstantKillSkill>(skillId, owner);
    case SkillKind::Relocate: return MakeShared<RelocateSkill>(skillId, owner);
    case SkillKind::Summon: return MakeShared<SummonSkill>(skillId, owner);
    case SkillKind::CellType: return MakeShared<CellTypeSkill>(skillId, owner);
    case SkillKind::PlaceObject: return MakeShared<PlaceObjectSkill>(skillId, owner);
    case SkillKind::SceneEffect: return MakeShared<SceneEffectSkill>(skillId, owner);
    // A type code with no case of its own gets the plain base class, without an error.
    default: return MakeShared<BattleSkill>(skillId, owner);
  }
}

void GameplayModel::CollectEffectAsset(int effectId, std::vector<std::string>& paths) {
  const Shared<EffectRow> effect = ConfigTables::FindRow<EffectRow>(effectId);
  if (effect && !effect->prefabPath.empty()) AddUnique(paths, effect->prefabPath);
}

void GameplayModel::CollectSkillAssets(int skillId, std::vector<std::string>& paths) {
  const int presentationId = GetRow<SkillRow>(skillId)->presentationId;
  // The error is logged and the list left as it was, so one bad skill does not stop
  // CollectSkillListAssets from going on to the next.
  if (presentationId <= 0) return Log::Error("Skill {} has no presentation", skillId);
  const Shared<SkillPresentationRow> presentation = GetRow<SkillPresentationRow>(presentationId);
  if (!presentation) return;

  // Ids in this list are sounds, while those in extraEvents below are effects. The two lists look
  // alike but are looked up in different tables.
  for (const SkillTimelineEvent& event : ParseList(presentation->moreEvents, presentationId))
    CollectSoundAsset(event.id, paths);
  for (const int soundId : ParseIntList(presentation->assetIds)) CollectSoundAsset(soundId, paths);
  for (const SkillTimelineEvent& event : ParseList(presentation->extraEvents, presentationId))
    CollectEffectAsset(event.id, paths);
  CollectSoundAsset(presentation->extraAssetId, paths);
  CollectEffectAsset(presentation->castEffectId, paths);
}

void GameplayModel::CollectSkillListAssets(const std::vector<int>& skillIds,
                                           std::vector<std::string>& paths) {
  for (const int skillId : skillIds) CollectSkillAssets(skillId, paths);
}

}  // namespace game
