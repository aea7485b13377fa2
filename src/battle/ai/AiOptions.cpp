/*
 * Scores the reasons for standing on a cell and picks the best cell from them. Each kind of option
 * works out its score and a readable `reason` in its constructor. `AiOptionSet` gathers the
 * options, and `PickBest` groups them by cell into `CellScore`, which keeps sums by facing. The
 * best facing of each cell enters the ranking, and the best of the ranking is the answer.
 * `PublishRanking` sends what the last `PickBest` left, so it has to come after it.
 */
#include "battle/ai/AiOptions.h"

#include <fmt/ranges.h>

#include "battle/GameplayModel.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/EventName.h"
#include "core/LogChannels.h"
#include "core/root/GameRoot.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "services/GameSpeedControl.h"

namespace game {
namespace {

/// Values of `SkillRow::aiEffectType`.
enum EffectType { Helps = 1, Harms = 2 };

const GameSpeedControl& Tuning() { return GameRoot::Instance().GetGameSpeedControl(); }

int WeightOf(const BattleSkill& skill) { return skill.GetSkillRow()->aiWeight; }

int ValueOf(const Ref<UnitModel>& unit) { return unit->character->aiValue; }

bool PicksASide(FacingMode kind) { return kind == FacingMode::Left || kind == FacingMode::Right; }

void Dump(std::string_view heading, const AiOptions& options) {
  constexpr char kTag[] = "AiOptions";
  LogChannels::Default().Log(kTag, heading);
  for (const Shared<AiOption>& option : options) LogChannels::Default().Log(kTag, option->ToText());
  LogChannels::Default().Log(kTag, fmt::format("{} in all", options.size()));
}

}  // namespace

void AiOption::Scale(float factor) {
  score = factor * score;
  // The factor is added to the text as well, so that `reason` still multiplies out to `score`.
  // Options without a reason stay without one.
  if (!reason.empty()) reason += fmt::format(" x {}", factor);
}

void ScaleOptions(const AiOptions& options, float factor) {
  for (const Shared<AiOption>& option : options) option->Scale(factor);
}

std::string AiOption::ToText() const {
  return fmt::format("<b>{}, facing {}: {}</b>", engine::ToString(cell), static_cast<int>(kind), score);
}

std::string AiOption::SkillText(std::string_view colour, const BattleSkill& skill,
                                std::string_view detail) const {
  return fmt::format("<color={}>Skill {} at {}: {}, facing {}, {} [{}]</color>", colour, skill.skillId,
                     engine::ToString(cell), score, static_cast<int>(kind), detail, reason);
}

SkillOption::SkillOption(UnitModel& unit, Cell cell, FacingMode kind, Shared<BattleSkill> skill,
                         UnitList targets)
    : AiOption(unit, cell, kind), skill(std::move(skill)), targets(std::move(targets)) {
  // The parameters hide the members of the same name and have been moved from, so the body has to
  // go through `this->`.
  const int weight = WeightOf(*this->skill);
  const std::vector<int> values = Select(this->targets, ValueOf);
  const float eagerness = Tuning().GetValueA(unit.aiLevel1);
  // With weight 3, targets worth 2 and 4 and an eagerness of 0.5, the score is (6 + 12) x 0.5 = 9.
  // No targets gives 0, which `AiOptionSet::Add` drops.
  score = Sum(values, [=](int value) { return static_cast<float>(weight * value); }) * eagerness;
  reason = fmt::format("{} x ({}) x {}", weight, fmt::join(values, " + "), eagerness);
}

std::string SkillOption::ToText() const {
  return SkillText("green", *skill, fmt::format("hits {}", targets.size()));
}

ThreatOption::ThreatOption(UnitModel& unit, Cell cell, Shared<BattleSkill> skill, UnitModel& threat)
    : AiOption(unit, cell, FacingMode::Keep), skill(std::move(skill)), threat(threat) {
  const int weight = WeightOf(*this->skill);
  const float caution = Tuning().GetValueB(unit.aiLevel2);
  // The value is that of the unit in danger, not of the attacker. With weight 3, value 4 and
  // caution 0.5 the score is -6.
  score = -caution * static_cast<float>(weight * ValueOf(subject));
  reason = fmt::format("{} x {} x {}", weight, ValueOf(subject), -caution);
}

std::string ThreatOption::ToText() const {
  return SkillText("red", *skill, "from " + engine::ToString(threat->originCell));
}

FieldEffectOption::FieldEffectOption(UnitModel& unit, Cell cell, Shared<BattleSkill> skill)
    : AiOption(unit, cell, FacingMode::Reapply), skill(std::move(skill)) {
  const int weight = WeightOf(*this->skill);
  const int effectType = this->skill->GetSkillRow()->aiEffectType;
  // Gives 1 for `Helps`, -1 for `Harms` and 0 for any other value, which makes the score 0. With
  // weight 2 and value 5, a harmful effect scores -10.
  const int sign = (effectType == Helps) - (effectType == Harms);
  score = static_cast<float>(weight * ValueOf(subject) * sign);
  reason = fmt::format("{} x {} x {}", weight, ValueOf(subject), sign);
}

std::string FieldEffectOption::ToText() const { return SkillText("yellow", *skill, "terrain"); }

std::string LinkedFieldEffectOption::ToText() const { return SkillText("orange", *skill, "field object"); }

// `byKind` is still empty here, so `Merge` starts the first sum from this option.
CellScore::CellScore(const AiOption& first) : subject(first.subject), cell(first.cell) { Merge(first); }

std::optional<FacingMode> CellScore::CombineKinds(FacingMode stored, FacingMode incoming) {
  // A facing that picks no side gives way to the incoming one: `Keep` and `Left` make `Left`, in
  // either order.
  if (!PicksASide(stored)) return incoming;
  if (!PicksASide(incoming) || incoming == stored) return stored;
  return std::nullopt;
}

void CellScore::Merge(const AiOption& option) {
  for (KindSum& sum : byKind) {
    if (const std::optional<FacingMode> combined = CombineKinds(sum.kind, option.kind)) {
      // The sum takes over the combined facing, so once it has a side it refuses the other. A
      // `Keep` sum of -6 that meets a `Left` option of 9 becomes a `Left` sum of 3.
      sum = {*combined, sum.score + option.score};
      return;
    }
  }
  byKind.push_back({option.kind, option.score});
}

Shared<AiOption> CellScore::ToOption() const {
  // Ties are exact: sums that differ by a rounding error do not count as equal.
  const std::vector<KindSum> best = WithHighest(byKind, &KindSum::score);
  if (best.empty()) return nullptr;
  const KindSum picked = GameplayModel::ResolveThroughService(best);
  return MakeShared<AiOption>(subject, cell, picked.kind, picked.score);
}

void AiOptionSet::Clear() {
  options.clear();
  byCell.Clear();
  ranked.Clear();
}

void AiOptionSet::Add(const AiOptions& more) {
  // A cell whose options all score 0 never reaches the ranking, but one whose options cancel out
  // to 0 does.
  AddRange(options, Where(more, [](const auto& option) { return option->score != 0; }));
}

Shared<AiOption> AiOptionSet::PickBest() {
  // The sums are rebuilt from `options` on each call, so calling again after another `Add` counts
  // nothing twice. A tie is handed to the resolver anew and need not fall the same way.
  byCell.Clear();
  for (const Shared<AiOption>& option : options) {
    CellScore* known = byCell.Find(option->cell);
    known ? known->Merge(*option) : void(byCell.Add(option->cell, CellScore(*option)));
  }
  ranked.Clear();
  for (const auto& [cell, sums] : byCell) {
    if (const Shared<AiOption> option = sums.ToOption()) ranked.Add(cell, option);
  }
  // The highest score wins even when it is negative: of two cells at -3 and -8, the first is
  // chosen.
  return GameplayModel::ResolveThroughService(
      WithHighest(ranked.Values(), [](const auto& option) { return option->score; }));
}

void AiOptionSet::PublishRanking() const { GameRoot::DispatchEvent(EventName::CellScores, {Value(ranked)}); }

void AiOptionSet::DumpCell(Cell cell) const {
  // Prints the separate options, not the sums that `PickBest` compares.
  Dump("The options at " + engine::ToString(cell),
       Where(options, [=](const auto& option) { return option->cell == cell; }));
}

void AiOptionSet::DumpAll() const {
  Dump("All options", OrderBy(options, [](const auto& option) {
         return std::tuple(option->cell.x, option->cell.y, option->score);
       }));
}

}  // namespace game
