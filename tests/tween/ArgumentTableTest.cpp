/*
 * Checks how a tween's settings are gathered from a flat list of alternating keys and values, and
 * how the resulting table behaves. Hash builds the table and turns down malformed lists;
 * Normalised then works on that table, converting its numbers in place and returning a second
 * table with lower-case keys. One test holds the key texts to lower case and to being distinct.
 * The last runs a table through growth, removal, copies and moves and compares its entries in
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "support/ExpectedError.h"
#include "tween/ArgumentTable.h"
#include "tween/TweenTexts.h"

using namespace tween;
using namespace tween::TweenTexts;
using base::Value;

namespace {

std::string Key(std::string_view text) { return std::string(text); }

}  // namespace

TEST(ArgumentTableTest, PairsBecomeEntriesWithTheirKeysAsGiven) {
  // Four items make two entries: items 0 and 2 are keys, items 1 and 3 their values.
  const std::vector<Value> items{Key("Duration"), 2.0, Key(TextDelay), 1};
  const TablePtr table = ArgumentTable::Hash(items);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Count(), 2u);
  EXPECT_TRUE(table->Contains("Duration"));
  // Hash keeps the capital D and lookup is case-sensitive, so the lower-case key finds nothing in
  // a table that is not normalised.
  EXPECT_FALSE(table->Contains(TextDuration));
  EXPECT_TRUE(table->Get("absent").IsNull());
}

TEST(ArgumentTableTest, AnOddNumberOfItemsLogsOneErrorAndGivesNothing) {
  ExpectedError error("in pairs");
  const std::vector<Value> items{Key(TextDuration), 2.0, Key(TextDelay)};
  // A list of odd length is reported through the log and a null table, not by an exception as for
  // the bad pairs of the next test.
  EXPECT_EQ(ArgumentTable::Hash(items), nullptr);
  EXPECT_EQ(error.Count(), 1);
}

TEST(ArgumentTableTest, RepeatedKeysNullValuesAndKeysThatAreNoTextsAreRefused) {
  // One list for each refusal: the same key twice, a null value, and a number where the key
  // belongs. Each has an even length, so it gets past the pairing check.
  const std::vector<std::vector<Value>> cases{
      {Key(TextDelay), 1, Key(TextDelay), 2},
      {Key(TextDelay), Value()},
      {3, 1},
  };
  for (const auto& items : cases) EXPECT_THROW(ArgumentTable::Hash(items), base::ArgumentError);
}

TEST(ArgumentTableTest, NormalisingTurnsNumbersToFloatsInPlaceAndLowerCasesOnlyTheCopy) {
  const std::vector<Value> items{Key("DURATION"), 3, Key(TextDelay), 0.5, Key(TextName), Key("Walk")};
  const TablePtr given = ArgumentTable::Hash(items);
  const TablePtr copy = given->Normalised();
  // The integer 3 was stored as given; the call above rewrote it as 3.0f in the original table
  // too, so a caller sees its own table changed.
  EXPECT_TRUE(given->Get("DURATION").Is<float>());
  EXPECT_EQ(given->Get("DURATION").As<float>(), 3.0f);
  EXPECT_FALSE(given->Contains(TextDuration));
  EXPECT_EQ(copy->Get(TextDuration).As<float>(), 3.0f);
  EXPECT_EQ(copy->Get(TextDelay).As<float>(), 0.5f);
  // Lower-casing touches keys only: the text value keeps its capital W.
  EXPECT_EQ(copy->Get(TextName).As<std::string>(), "Walk");
}

TEST(ArgumentTableTest, KeysThatClashOnceLowerCasedAreADuplicate) {
  // To Hash these are two different keys; they become the same one only in Normalised, which
  // refuses to choose between 1 and 2.
  const std::vector<Value> items{Key("Delay"), 1, Key(TextDelay), 2};
  EXPECT_THROW(ArgumentTable::Hash(items)->Normalised(), base::ArgumentError);
}

TEST(ArgumentTableTest, TheKeyTextsAreLowerCaseAndTheCompositeKeysCollideWithNone) {
  const std::vector<std::string_view> keys{TextId,
                                           TextTarget,
                                           TextKind,
                                           TextMethod,
                                           TextName,
                                           TextDuration,
                                           TextDelay,
                                           TextEase,
                                           TextLoop,
                                           TextColorProperty,
                                           TextSpace,
                                           TextLocal,
                                           TextRealTime,
                                           TextOnStart,
                                           TextOnUpdate,
                                           TextOnComplete,
                                           TextChildTween,
                                           TextLookTarget,
                                           TextPath,
                                           TextFrom,
                                           TextTo,
                                           TextSpeed,
                                           TextAudioSource,
                                           TextAudioClip,
                                           TextVolume,
                                           TextPitch,
                                           TextColor,
                                           TextRed,
                                           TextGreen,
                                           TextBlue,
                                           TextAlphaChannel,
                                           TextAmount,
                                           TextAlpha,
                                           TextX,
                                           TextY,
                                           TextZ,
                                           TextAxis,
                                           TextUp,
                                           TextOrientToPath,
                                           TextLookAhead,
                                           TextJoinFromCurrent,
                                           TextIncludeChildren,
                                           TextLookTime,
                                           TextPosition,
                                           TextRotation,
                                           TextScale};
  std::vector<std::string> all(keys.begin(), keys.end());
  for (const auto callback : {TextOnStart, TextOnUpdate, TextOnComplete}) {
    all.push_back(std::string(callback) + std::string(TextParamsSuffix));
    // Each callback yields two composite keys, so six are added. They share a table with the plain
    // keys, where two settings under one text could not be told apart.
    all.push_back(std::string(callback) + std::string(TextTarget));
  }
  for (const auto& key : all) {
    for (const char c : key) EXPECT_FALSE(c >= 'A' && c <= 'Z') << key;
  }
  // adjacent_find compares neighbours only, so equal texts must first be sorted together.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_EQ(std::string(TextOnUpdate) + std::string(TextParamsSuffix), TextOnUpdateParams);
  const std::vector<std::string_view> selectors{TextMove,  TextRotate,  TextPunch,   TextShake, TextLook,
                                                TextAudio, TextOneShot, TextValue,   TextBy,    TextAdd,
                                                TextFloat, TextVector2, TextVector3, TextRect};
  for (const auto selector : selectors) EXPECT_EQ(std::find(keys.begin(), keys.end(), selector), keys.end());
}

// Twelve settings outgrow the room kept in place; removal, copies and moves keep the rest in order, both
// while the entries lie in place and once they have moved out.
TEST(ArgumentTableTest, TablesKeepTheirEntriesInOrderThroughGrowthRemovalCopiesAndMoves) {
  for (const int given : {5, 12}) {
    ArgumentTable table;
    for (int i = 0; i < given; ++i) table.Add("k" + std::to_string(i), i);
    EXPECT_TRUE(table.Remove("k2"));
    // For five entries this is 0 1 3 4: removal closes the gap without moving the last entry into
    // it.
    std::vector<int> expected;
    for (int i = 0; i < given; ++i) {
      if (i != 2) expected.push_back(i);
    }
    const auto values = [](const ArgumentTable& of) {
      std::vector<int> found;
      for (const auto& [key, value] : of.Entries()) {
        EXPECT_EQ(key, "k" + std::to_string(value.As<int>()));
        found.push_back(value.As<int>());
      }
      return found;
    };
    ArgumentTable copied = table;
    EXPECT_EQ(values(copied), expected);
    ArgumentTable moved = std::move(copied);
    EXPECT_EQ(values(moved), expected);
    // The target has just been moved from, so this also checks that such a table can be assigned
    // to again.
    copied = moved;
    // Here the target still holds entries, which the move has to replace.
    moved = std::move(table);
    EXPECT_EQ(values(copied), expected);
    EXPECT_EQ(values(moved), expected);
    // The key was removed earlier, so Set adds it anew and the count returns from given - 1 to
    // given.
    moved.Set("k2", 20);
    EXPECT_EQ(moved.Get("k2").As<int>(), 20);
    EXPECT_EQ(moved.Count(), static_cast<size_t>(given));
  }
}
