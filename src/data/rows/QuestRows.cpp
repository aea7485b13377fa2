/*
 * Describes the rows of quests, timed events, the reward pass, sign-in rewards and player levels
 * to a `TypeBuilder`. Every method takes in the `ConfigRow` fields before its own. The marks show
 * how the rows hang together: offer groups point at quests, and activity tasks point at their
 * timed event. Fields whose text mixes keywords and numbers, or whose meaning depends on another
 * row, stay unmarked.
 */
#include "data/rows/QuestRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

void QuestDataRow::Describe(TypeBuilder<QuestDataRow>& type) {
  type.Base<ConfigRow>();
  type.Field("sortOrder", &QuestDataRow::sortOrder);
  type.Field("category", &QuestDataRow::category);
  type.Field("prerequisite", &QuestDataRow::prerequisite);
  type.Field("triggerKey", &QuestDataRow::triggerKey);
  type.Field("targetCount", &QuestDataRow::targetCount);
  type.Field("rewards", &QuestDataRow::rewards).With(RowIdMark{});
  type.Field("keepWhenClaimed", &QuestDataRow::keepWhenClaimed);
  type.Field("link", &QuestDataRow::link);
  // The `WaveRow`s are in the `CharacterDataE` table. The text lists the candidates, of which one
  // is drawn for the stage.
  type.Field("branchWaveIds", &QuestDataRow::branchWaveIds).With(RowIdMark{DataTableName::CharacterDataE});
  type.Field("channelList", &QuestDataRow::channelList);
}

void OfferGroupRow::Describe(TypeBuilder<OfferGroupRow>& type) {
  type.Base<ConfigRow>();
  type.Field("sortOrder", &OfferGroupRow::sortOrder);
  // The quests are in the `Offer` table, because `QuestDataRow` is an alias of `OfferRow`.
  type.Field("mainOfferId", &OfferGroupRow::mainOfferId).With(RowIdMark{DataTableName::Offer});
  type.Field("subOfferIds", &OfferGroupRow::subOfferIds).With(RowIdMark{DataTableName::Offer});
  type.Field("bannerSprite", &OfferGroupRow::bannerSprite);
}

void TimedEventRow::Describe(TypeBuilder<TimedEventRow>& type) {
  type.Base<ConfigRow>();
  type.Field("layout", &TimedEventRow::layout);
  type.Field("showDates", &TimedEventRow::showDates);
  type.Field("listed", &TimedEventRow::listed);
  type.Field("tabOrder", &TimedEventRow::tabOrder);
  type.Field("tabIcon", &TimedEventRow::tabIcon);
  type.Field("subtitleTextId", &TimedEventRow::subtitleTextId).With(TextIdMark{});
  type.Field("bannerSprite", &TimedEventRow::bannerSprite);
  type.Field("button1TextId", &TimedEventRow::button1TextId).With(TextIdMark{});
  type.Field("button1Action", &TimedEventRow::button1Action);
  type.Field("button1Link", &TimedEventRow::button1Link);
  type.Field("button2TextId", &TimedEventRow::button2TextId).With(TextIdMark{});
  type.Field("button2Action", &TimedEventRow::button2Action);
  type.Field("button2Link", &TimedEventRow::button2Link);
  // One mark covers a text of four text ids, `a|b|c|d`, while the int fields above hold a single
  // id each.
  type.Field("textIds", &TimedEventRow::textIds).With(TextIdMark{});
  type.Field("spriteList", &TimedEventRow::spriteList);
  type.Field("link", &TimedEventRow::link);
}

void ActivityTaskRow::Describe(TypeBuilder<ActivityTaskRow>& type) {
  type.Base<ConfigRow>();
  // Ties the task to its event: `TimedEventRow` is an alias of `StoreDataBRow`, hence the
  // `StoreDataB` table. Tasks hold the event's id; the event keeps no list of its tasks.
  type.Field("activityId", &ActivityTaskRow::activityId).With(RowIdMark{DataTableName::StoreDataB});
  // Left unmarked because its meaning depends on the event: it can be a chapter id, a quest id or
  // several shop ids.
  type.Field("target", &ActivityTaskRow::target);
  // The threshold is the last part between `*` signs, so `5*100` asks for 100 points.
  type.Field("condition", &ActivityTaskRow::condition);
  type.Field("rewards", &ActivityTaskRow::rewards).With(RowIdMark{});
  type.Field("link", &ActivityTaskRow::link);
  type.Field("sortOrder", &ActivityTaskRow::sortOrder);
}

void ActivityChoiceRow::Describe(TypeBuilder<ActivityChoiceRow>& type) {
  type.Base<ConfigRow>();
  type.Field("optionValue", &ActivityChoiceRow::optionValue);
}

void PassLevelRow::Describe(TypeBuilder<PassLevelRow>& type) {
  type.Base<ConfigRow>();
  type.Field("level", &PassLevelRow::level);
  type.Field("pointsToNext", &PassLevelRow::pointsToNext);
  // A cost, though it has the same `item*count` form and the same mark as the two rewards below.
  type.Field("levelPrice", &PassLevelRow::levelPrice).With(RowIdMark{});
  type.Field("freeRewards", &PassLevelRow::freeRewards).With(RowIdMark{});
  type.Field("premiumRewards", &PassLevelRow::premiumRewards).With(RowIdMark{});
}

void LoginRewardRow::Describe(TypeBuilder<LoginRewardRow>& type) {
  type.Base<ConfigRow>();
  type.Field("day", &LoginRewardRow::day);
  // Only the first pair counts: `a*2|b*1` gives two of a.
  type.Field("dailyReward", &LoginRewardRow::dailyReward).With(RowIdMark{});
  type.Field("milestoneReward", &LoginRewardRow::milestoneReward).With(RowIdMark{});
}

void PlayerLevelRow::Describe(TypeBuilder<PlayerLevelRow>& type) {
  type.Base<ConfigRow>();
  // Rows are found by position, not by this value, so level 12 must be the twelfth row. A gap or a
  // swap in the table would give the levels after it the wrong row.
  type.Field("level", &PlayerLevelRow::level);
  type.Field("staminaCap", &PlayerLevelRow::staminaCap);
  type.Field("levelUpBonus", &PlayerLevelRow::levelUpBonus);
  type.Field("unlockTextId", &PlayerLevelRow::unlockTextId).With(TextIdMark{});
  type.Field("nextUnlockTextId", &PlayerLevelRow::nextUnlockTextId).With(TextIdMark{});
}

}  // namespace game
