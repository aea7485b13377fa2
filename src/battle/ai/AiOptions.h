#pragma once

// What standing on a cell is worth to a unit, and the choice of the best cell.

#include <optional>

#include "battle/Battle.h"

namespace game {

/// All that share the highest measure, in their order.
template <class T, class Measure>
std::vector<T> WithHighest(const std::vector<T>& all, Measure measure) {
  if (all.empty()) return {};
  const auto highest = std::ranges::max(Select(all, measure));
  return Where(all, [&](const T& one) { return std::invoke(measure, one) == highest; });
}

/// One reason to stand on a cell, facing some way, or to keep off it.
class AiOption : public SharedObject {
 public:
  AiOption(Ref<UnitModel> subject, Cell cell, FacingMode kind, float score = 0)
      : subject(subject), cell(cell), kind(kind), score(score) {}

  void Scale(float factor);
  /// In rich text.
  virtual std::string ToText() const;

  Ref<UnitModel> subject;
  Cell cell;
  FacingMode kind;
  /// Negative for danger.
  float score;
  /// How the score came about.
  std::string reason;

 protected:
  std::string SkillText(std::string_view colour, const BattleSkill& skill, std::string_view detail) const;
};

using AiOptions = std::vector<Shared<AiOption>>;

void ScaleOptions(const AiOptions& options, float factor);

/// What one of the unit's own skills would hit from there.
class SkillOption final : public AiOption {
 public:
  SkillOption(UnitModel& unit, Cell cell, FacingMode kind, Shared<BattleSkill> skill, UnitList targets);
  std::string ToText() const override;

  Shared<BattleSkill> skill;
  UnitList targets;
};

/// Another unit's skill could hit it there.
class ThreatOption final : public AiOption {
 public:
  ThreatOption(UnitModel& unit, Cell cell, Shared<BattleSkill> skill, UnitModel& threat);
  std::string ToText() const override;

  Shared<BattleSkill> skill;
  Ref<UnitModel> threat;
};

/// The terrain there helps or harms.
class FieldEffectOption : public AiOption {
 public:
  FieldEffectOption(UnitModel& unit, Cell cell, Shared<BattleSkill> skill);
  std::string ToText() const override;

  Shared<BattleSkill> skill;
};

/// A field object there does.
class LinkedFieldEffectOption final : public FieldEffectOption {
 public:
  using FieldEffectOption::FieldEffectOption;
  std::string ToText() const override;
};

/// The options of one cell, summed for each way of facing.
class CellScore {
 public:
  explicit CellScore(const AiOption& first);

  /// Nothing when one asks for left and the other for right.
  static std::optional<FacingMode> CombineKinds(FacingMode stored, FacingMode incoming);
  /// Adds it to the first sum that it agrees with, and to no other.
  void Merge(const AiOption& option);
  /// The best sum; the battle's roll settles a tie.
  Shared<AiOption> ToOption() const;

  struct KindSum {
    FacingMode kind;
    float score;
  };
  std::vector<KindSum> byKind;
  Ref<UnitModel> subject;
  Cell cell;
};

/// The options of one decision.
class AiOptionSet {
 public:
  /// The best option of each cell; the payload of `EventName::CellScores`.
  using Ranking = OrderedMap<Cell, Shared<AiOption>>;

  void Clear();
  /// Leaves out those that score 0.
  void Add(const AiOptions& more);
  /// Null when there is no option. The battle's roll settles a tie.
  Shared<AiOption> PickBest();

  void PublishRanking() const;
  // To the default log channel.
  void DumpCell(Cell cell) const;
  void DumpAll() const;

 private:
  AiOptions options;
  OrderedMap<Cell, CellScore> byCell;
  Ranking ranked;
};

}  // namespace game
