/*
 * Covers the arithmetic and look-ups that turn configured rows into player-facing values: gear
 * levels, attribute texts, prices, equipment sets, mails and service settings. The plain tests
 * work on values they build themselves. Those on GameData need a signed-in player, because prices
 * are checked against the player cache, and they add the rows that the code under test then finds
 * by id.
 */
#include <sstream>

#include "core/RowIds.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/rows/Rows.h"
#include "model/EquipmentSlotSet.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResultCode.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace GameDataUtil;

// The value is 10 at level 1 and grows by 4 per further level, so level 2 gives 14 and level 4
// gives 22.
Shared<LevelScaledValue> MakeGear(std::string bonuses) {
  const auto row = MakeShared<EquipmentRow>();
  row->baseValue = 10;
  row->perLevelValue = 4;
  row->attributeBonuses = std::move(bonuses);
  return MakeShared<LevelScaledValue>(row, 1, 1);
}

TEST(Gear, ItsBaselineTrailsByOneUpdate) {
  LevelScaledValue gear = *MakeGear("");
  gear.Update({.level = 2, .exp = 5});
  // The first update moves the baseline to its own level and experience. The second one below
  // leaves it there, so a change from level 2 to 4 can be told from the two.
  EXPECT_EQ(std::tuple(gear.baselineLevel, gear.baselineExp, gear.value, gear.isPreview),
            std::tuple(2, 5, 14, false));
  gear.Update({.level = 4, .exp = 1});
  EXPECT_EQ(std::tuple(gear.baselineLevel, gear.baselineExp, gear.value), std::tuple(2, 5, 22));
}

TEST(Gear, TheLeastBonusIgnoresPiecesWithoutOne) {
  const GearMap gear{{1, MakeGear("")}, {2, MakeGear("7*5")}, {3, MakeGear("8*1")}, {4, MakeGear("8*1|7*3")}};
  // Only pieces 2 and 4 carry attribute 7, with 5 and 3. Counting the others as 0 would make the
  // least bonus 0.
  EXPECT_EQ(MinGearBonus(gear, 7), 3);
  EXPECT_EQ(SumGearBonus(gear, 7), 8);
}

TEST(Numbers, AmountsAreWholeAndRatesPercentages) {
  // The id decides the form: 3003 and 3045 are amounts and lose their fraction, 3004 and 3016 are
  // shown times 100 with a percent sign.
  EXPECT_EQ(AttributeText(3003, 12.7f), "12");
  EXPECT_EQ(AttributeText(3045, 5.9f), "5");
  EXPECT_EQ(AttributeText(3004, 0.125f), "12.5%");
  EXPECT_EQ(AttributeText(3016, 5), "500%");
  // Unlike the amounts above, this rounds to the nearest number.
  EXPECT_EQ(IntText(12.7f), "13");
  // Level 3 is two steps above the first: 10 + 2 * 2.5 = 15. An unreadable base counts as 0, which
  // leaves one step of 2 in the next case.
  EXPECT_EQ(ParseScaledValue("10|2.5", 3), 15);
  EXPECT_EQ(ParseScaledValue("x|2", 2), 2);
  // Reading starts at offset 1 and takes the lowest byte first, so the last byte, 7f, ends up on
  // top.
  EXPECT_EQ(ReadInt64("x\x01\x02\x01\x01\x01\x01\x01\x7f", 1), 0x7f01010101010201);
  // From offset 1 only seven of the eight needed bytes remain.
  EXPECT_THROW(ReadInt64("12345678", 1), RangeError);
}

TEST(Streams, ComeBackFromTheCipherAndABadKeyIsReported) {
  const std::string key(16, 'k'), text(5000, 't');
  std::stringstream plain(text), cipher, result;
  ASSERT_TRUE(EncryptStream(key, plain, cipher));
  // 5000 bytes do not fill whole 16-byte blocks and are padded to 313 of them, which makes 5008;
  // 16 more bytes come on top.
  EXPECT_EQ(cipher.str().size(), 16u + 5008);
  ASSERT_TRUE(DecryptStream(key, cipher, result));
  EXPECT_EQ(result.str(), text);

  const ExpectedError error("Cannot encrypt");
  // A key of five bytes leads to a report and false, not to an exception.
  EXPECT_FALSE(EncryptStream("short", plain, cipher));
}

using GameData = SignedInTest;

TEST_F(GameData, APriceIsTestedForCoinsAndThenItems) {
  constexpr int kEmber = 43210001;
  PlayerDataCache::Instance()->itemsByCategory.Set(ItemCategory::Item,
                                                   {{ItemId::Coin, {.count = 100}}, {kEmber, {.count = 2}}});
  // The second case lacks both coins and items, and the coins decide the refusal. In the fourth,
  // the later amount for the same id replaces the earlier, so 1 is needed and 2 are held. The last
  // passes although the map set above holds neither id.
  const std::pair<const char*, ResultCode> cases[] = {
      {"43000001*100|43210001*2", ResultCode::Ok}, {"43000001*101|43210001*3", ResultCode::NotEnoughGold},
      {"43210001*3", ResultCode::NotEnoughItems},  {"43210001*3|43210001*1", ResultCode::Ok},
      {"43000002*999|12345*1", ResultCode::Ok},
  };
  for (const auto& [price, expected] : cases) {
    ResultCode refusal{};
    EXPECT_EQ(CheckRequirement(*GetRequirement(price), refusal), expected == ResultCode::Ok) << price;
    EXPECT_EQ(refusal, expected) << price;
  }
  EXPECT_FALSE(GetRequirement(""));
}

TEST_F(GameData, SlotsCompleteTheSetOfHighestPriority) {
  for (const auto [id, attribute, bonus] :
       {std::array{11, 3017, 8}, {12, 3017, 5}, {13, 3003, 8}, {14, 3003, -5}}) {
    auto& piece = AddRow<EquipmentPieceRow>(id);
    piece.attributeId = attribute;
    piece.bonus = static_cast<float>(bonus);
  }
  // A bar separates the slots of a set and a comma the alternatives for one slot, so set 2 accepts
  // 12 or 15 in its second place.
  for (const auto& [id, pieces] : {std::pair(1, "11|12"), {2, "11|12,15|13"}, {3, "11|12|13|14|15"}}) {
    auto& set = AddRow<EquipmentSetRow>(id);
    set.pieces = pieces;
    set.priority = id;
    set.channelList = "7";
    set.attributeBonuses = "3003*5|9999*1";
  }
  // An empty slot in the middle prevents a match, even though both pieces of set 1 are there.
  EXPECT_EQ(EquipmentSlotSet::FindSetId({11, 12, 0, 14}), 0);
  EXPECT_EQ(EquipmentSlotSet::FindSetId({11, 12, 14}), 1);

  EquipmentSlotSet slots;
  slots.SetSlots({11, 12, 13, 14});
  // Sets 1 and 2 are both complete and the higher priority wins; set 3 would also need piece 15.
  EXPECT_EQ(slots.GetSetId(), 2);
  // The 8 and 5 on attribute 3017 come to 5, not to their sum. Attribute 3003 gets 8 from piece 13
  // and 5 from the set, without a deduction for the -5 of piece 14. The set's bonus on 9999 yields
  // nothing.
  EXPECT_EQ((std::array{slots.GetBonus(3017), slots.GetBonus(3003), slots.GetBonus(9999)}),
            (std::array<float, 3>{5, 13, 0}));
  // New slots replace the old ones completely, so the set and its bonus must vanish. Slots count
  // from 0, and index 1 is now empty.
  slots.SetSlots({11});
  EXPECT_EQ(std::tuple(slots.GetSetId(), slots.GetBonus(3003), slots.HasSlot(1)), std::tuple(0, 0, false));
}

TEST_F(GameData, AMailNamesItsSenderSubjectAndSource) {
  AddRow<TextRow>(1).text = "{0}/{1}/{2}";
  const std::string text =
      FormatMailText({.kind = MailKind::Gain, .textId = 1, .extraText = "Oda", .subjectId = 40000102});
  // The sender and the subject are coloured, the subject's name comes from its row, and a source
  // that is not given reads as question marks.
  EXPECT_THAT(text, testing::MatchesRegex(R"(<color.*>Oda</color>/<color.*>\[Dawnbreaker\]</color>/\?\?\?)"));
  EXPECT_EQ(FormatMailText({.kind = MailKind::Chat, .extraText = "Hello"}), "");
}

TEST_F(GameData, TheServicesSettingsAreLookedUpByKey) {
  // Before a configuration is loaded, a look-up finds nothing rather than failing.
  EXPECT_FALSE(SettingsLookup::GetText("help"));
  LocalSettingsStore::ServiceConfiguration() =
      SettingsDocument::Parse(R"({"pairs": [{"key": "help", "value": "here"}]})");
  EXPECT_EQ(SettingsLookup::GetText("help"), "here");
  EXPECT_FALSE(SettingsLookup::GetText("other"));
}

}  // namespace
}  // namespace game
