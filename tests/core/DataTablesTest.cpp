/*
 * Covers the path from table assets to typed rows: the registry files an asset into a store under
 * its table number, the store indexes rows by id and class, and the rows' text fields go through
 * the list parsers. Most tests fill a store by hand, while the first goes through the shared one
 * behind ConfigTables.
 */
#include "data/ConfigTables.h"
#include "data/DataTable.h"
#include "data/DataTableRegistry.h"
#include "data/DataTypes.h"
#include "data/TextListParser.h"
#include "data/rows/Rows.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

template <class Row>
Shared<Row> MakeRow(int id, int quality = 0) {
  const auto row = MakeShared<Row>();
  row->id = id;
  row->quality = quality;
  return row;
}

using DataTables = WorldTest;

TEST_F(DataTables, ALookUpWantsTheExactClassAndIsSilentOnlyForZero) {
  ConfigTables::Store().AddTable<SkinRow>({MakeRow<SkinRow>(17000001)}, DataTableName::Skin);
  EXPECT_TRUE(ConfigTables::GetRow<SkinRow>(17000001));
  EXPECT_FALSE(ConfigTables::GetRow<SkinRow>(0));
  EXPECT_FALSE(ConfigTables::FindRow<ConfigRow>(17000001));

  // Each failed look-up below must report its own message and still return an empty result,
  // whereas id 0 above passes without a report.
  const ExpectedError otherClass("17000001 is a SkinRow, not a CharacterRow");
  EXPECT_FALSE(ConfigTables::GetRow<CharacterRow>(17000001));
  const ExpectedError absent("no SkinRow with id 17000002");
  EXPECT_FALSE(ConfigTables::GetRow<SkinRow>(17000002));
  const ExpectedError noTable("No table is loaded for TextRow");
  EXPECT_TRUE(ConfigTables::GetTable<TextRow>().empty());
}

TEST_F(DataTables, TheLaterOfTwoRowsWinsTheirId) {
  ConfigDataStore store;
  // Id 1 occurs twice: the row of quality 5 replaces the first one in its position, which leaves
  // two rows.
  store.AddTable<SkinRow>({MakeRow<SkinRow>(1, 1), MakeRow<SkinRow>(2), MakeRow<SkinRow>(1, 5)},
                          DataTableName::Skin);
  store.AddTable<TextRow>({MakeRow<TextRow>(2)}, DataTableName::Text);

  const RowTable<SkinRow> skins = store.TryGetTable<SkinRow>();
  ASSERT_EQ(skins.size(), 2u);
  EXPECT_EQ(skins.At(0)->quality, 5);
  EXPECT_TRUE(skins.Find(2));
  // The store's look-up by id spans tables, so the later TextRow took over id 2 there, although
  // the skin table still finds its own row 2.
  EXPECT_FALSE(store.TryGetRowAs<SkinRow>(2));
  EXPECT_TRUE(store.IsRowOfTable(2, DataTableName::Text));

  store.Clear();
  EXPECT_FALSE(store.TryGetRow(1));
  EXPECT_FALSE(store.TryGetTable<SkinRow>());
}

TEST_F(DataTables, TheRegistryFilesTablesUnderTheirNumbersAndIgnoresOtherAssets) {
  RegisterDataTypes();
  const auto tables = DataTableRegistry::All();
  ASSERT_EQ(tables.size(), 78u);
  // The table numbers must run from 0 without gaps, in the order of registration.
  for (size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(static_cast<size_t>(tables[i].table), i);
  EXPECT_EQ(Type::Find("ConditionTable")->info, &typeid(DataTable<ItemInfoRow>));

  auto& constants = ScriptableObject::CreateInstance<DataTable<ConstantRow>>();
  constants.rows = {MakeRow<ConstantRow>(94000006)};
  ConfigDataStore store;
  // A null asset and a plain game object must pass through without harm; just the third call adds
  // rows.
  DataTableRegistry::Register(nullptr, store);
  DataTableRegistry::Register(GameObject::Create(), store);
  DataTableRegistry::Register(constants, store);
  EXPECT_TRUE(store.IsRowOfTable(94000006, static_cast<DataTableName>(69)));
}

TEST(CharacterRows, AnAttributeGrowsWithTheLevel) {
  EXPECT_EQ(CharacterRow::AttributeAt("120|8.5", 1), 120);
  // Level 1 gives the base, and each further level adds the second number: 120 + 10 * 8.5 = 205.
  EXPECT_EQ(CharacterRow::AttributeAt("120|8.5", 11), 205);
  EXPECT_EQ(CharacterRow::AttributeAt("35", 40), 35);
  EXPECT_EQ(CharacterRow::AttributeAt("", 40), 0);
  EXPECT_THROW(CharacterRow::AttributeAt("120|", 1), FormatError);
}

TEST(TextLists, BadItemsAreSkippedOrReplaced) {
  using namespace TextListParser;
  // Items with a bad number, a missing part or a third part are dropped, and the later 1*3
  // replaces the value of 1*2.
  EXPECT_THAT(ParseIntPairs("1*2|3*4|x*5|6*7*8|9*|1*3"), ElementsAre(Pair(1, 3), Pair(3, 4)));
  EXPECT_THAT(ParseIntFloatPairs("1*0.5| 2 * 1e1"), ElementsAre(Pair(1, 0.5f), Pair(2, 10.f)));
  EXPECT_THAT((ParsePairs<int, int>("1*2|01*3|2*x")), ElementsAre(Pair(1, 3)));
  // A plain list turns the empty and the unreadable item into 0, so later items keep their
  // positions.
  EXPECT_THAT(ParseIntList("4||x|7"), ElementsAre(4, 0, 0, 7));
  EXPECT_THAT(ParseIntList(""), IsEmpty());
  EXPECT_THAT(ParseIntSet("3|3|x|2"), ElementsAre(3, 2));
  EXPECT_THAT(ParseIndexedInts("4||x|7"), ElementsAre(Pair(0, 4), Pair(3, 7)));
  // Here empty items are dropped before counting, so 7 has index 2 rather than 3; the unreadable x
  // still uses up an index in both variants.
  EXPECT_THAT(ParseIndexed<int>("4||x|7"), ElementsAre(Pair(0, 4), Pair(2, 7)));
  EXPECT_EQ(DecodeDigits("1Z"), 36 + 35);
  // One character that is no digit makes the whole result 0, not just its own place.
  EXPECT_EQ(DecodeDigits("1 "), 0);
}

}  // namespace
}  // namespace game
