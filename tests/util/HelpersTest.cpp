/*
 * Pins the edge cases of the list, sequence and dictionary helpers: what they give for an empty
 * collection, an empty function, a null, a duplicate or a tie. Inputs are small literals, and a
 * test compares either the returned value or the container that was changed in place. Lazy
 * sequences are first walked into a vector, because they read their source as they go. Shared
 * objects are compared by identity, so two separately made tokens are different elements.
 */
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "util/UtilTest.h"
#include "util/collections/DictionaryHelpers.h"
#include "util/collections/ListHelpers.h"
#include "util/collections/SequenceHelpers.h"

namespace util {
namespace {

using HelpersTest = UtilTest;
using namespace CollectionText;
using Strings = std::vector<std::string>;

// Describe declares the base class to the type system. Coin derives from Token but is not exactly
// a Token, a difference on which the class searches below depend.
struct Token : SharedObject {
  static void Describe(TypeBuilder<Token>& type) { type.Base<SharedObject>(); }
};
struct Coin : Token {
  static void Describe(TypeBuilder<Coin>& type) { type.Base<Token>(); }
};

// Uses a plain range loop, which needs just begin and end, so lazy ranges can be compared like
// ordinary lists.
template <class Range>
Strings Walked(const Range& range) {
  Strings out;
  for (const auto& element : range) out.push_back(element);
  return out;
}

TEST_F(HelpersTest, ListTestsAndSearchesTreatAnEmptyTestAsFalse) {
  const std::function<bool(const int&)> none;
  const std::function<bool(const int&)> even = [](const int& n) { return n % 2 == 0; };
  // An empty function gives false even for an empty list, while a real test on an empty list gives
  // true. The function is therefore considered before the elements.
  EXPECT_FALSE(EnumerableUtil::AllMatch(std::vector<int>(), none));
  EXPECT_TRUE(EnumerableUtil::AllMatch(std::vector<int>(), even));
  EXPECT_FALSE(EnumerableUtil::AnyMatch(std::vector{1, 3}, even));
  EXPECT_EQ(EnumerableUtil::FindFirst(std::vector{1, 4, 6}, even), 4);
  EXPECT_EQ(EnumerableUtil::IndexWhere(std::vector<int>(), none), -1);
  EXPECT_EQ(EnumerableUtil::IndexWhere(std::vector{1, 4}, even), 1);
  // IndexWhere treats an empty function differently: an empty list gives -1, but an element to be
  // tested makes it throw.
  EXPECT_THROW(EnumerableUtil::IndexWhere(std::vector{1}, none), NullError);

  const Shared<Token> token = MakeShared<Token>();
  const Shared<Token> coin = MakeShared<Coin>();
  const std::vector<Shared<Token>> tokens = {coin, token};
  // The coin comes first but is skipped, since its class is a derived one. A null element is not
  // skipped and throws, as the next check shows.
  EXPECT_EQ(EnumerableUtil::FindByExactClass(tokens, TypeOf<Token>()), token);
  EXPECT_THROW(EnumerableUtil::FindByExactClass(std::vector<Shared<Token>>{nullptr, token}, TypeOf<Token>()),
               NullError);

  const std::vector<int> three = {1, 2, 3};
  EXPECT_FALSE(EnumerableUtil::IsValidIndex(&three, -1));
  EXPECT_TRUE(EnumerableUtil::IsValidIndex(&three, 2));
  const ExpectedError invalid(InvalidListMessage);
  // A null list gives false and logs one error instead of throwing. The type is spelled out
  // because it cannot be deduced from nullptr.
  EXPECT_FALSE(EnumerableUtil::IsValidIndex<std::vector<int>>(nullptr, 0));
  EXPECT_EQ(invalid.Count(), 1);

  std::vector<int> live = {1, 2};
  // The walk also visits elements added on the way: 1 adds 3 and 2 adds 4, then 3 and 4 add
  // nothing, so it ends. The element is taken by value because push_back may move the storage.
  EnumerableUtil::ForEachInListLive(live, [&](int n) {
    if (n < 3) live.push_back(n + 2);
  });
  EXPECT_THAT(live, ElementsAre(1, 2, 3, 4));
  // The change of size is noticed and thrown before the clearing step, so the list keeps its three
  // remaining elements.
  EXPECT_THROW(EnumerableUtil::ForEachThenClear(live, [&](int) { live.pop_back(); }), StateError);
  EXPECT_EQ(live.size(), 3u);
  int sum = 0;
  EnumerableUtil::ForEachThenClear(live, [&](int n) { sum += n; });
  EXPECT_EQ(sum, 6);
  EXPECT_TRUE(live.empty());

  Random::InitState(3);
  const std::vector<int> empty;
  const float next = Random::Value();
  // Seeding again makes the next draw repeat the number kept above, unless the two calls on the
  // empty list use one up.
  Random::InitState(3);
  EXPECT_EQ(EnumerableUtil::RandomItem(empty), 0);
  EXPECT_EQ(EnumerableUtil::RandomElement(empty), 0);
  EXPECT_EQ(Random::Value(), next) << "an empty list draws no number";
}

TEST_F(HelpersTest, ListsGrowToTheirIndexesAndCompareAsSetsOrSequences) {
  std::vector<std::string> five = {"a", "b", "c", "d", "e"};
  EnumerableUtil::Resize(five, 2);
  EXPECT_THAT(five, ElementsAre("a", "b"));
  EnumerableUtil::Resize(five, 4, std::string("x"));
  EXPECT_THAT(five, ElementsAre("a", "b", "x", "x"));
  EXPECT_THROW(EnumerableUtil::Resize(five, -1), RangeError);

  std::vector<Shared<Token>> slots;
  // Reading past the end grows the list: index 2 of an empty list makes three null slots.
  EXPECT_EQ(EnumerableUtil::GetAt(slots, 2), nullptr);
  EXPECT_EQ(slots.size(), 3u);
  // A null slot is filled with a new object. The second call finds it there and returns the same
  // one.
  const auto made = EnumerableUtil::GetOrCreateAt(slots, 1);
  EXPECT_TRUE(made);
  EXPECT_EQ(EnumerableUtil::GetOrCreateAt(slots, 1), made);
  EXPECT_EQ(EnumerableUtil::PadWithNew(slots, 5), 5);
  // Padding makes a separate object for each slot instead of repeating one.
  EXPECT_NE(slots[3], slots[4]);
  EXPECT_THROW(EnumerableUtil::SetAt(slots, -1, made), RangeError);

  const Shared<Token> a = MakeShared<Token>(), b = MakeShared<Token>();
  const std::vector aab = {a, a, b}, abb = {a, b, b};
  // As sets the two lists match, because repeats do not count. As sequences they differ in the
  // middle element.
  EXPECT_TRUE(EnumerableUtil::SameElements(aab, abb));
  EXPECT_FALSE(EnumerableUtil::SameSequence(aab, abb));
  EXPECT_TRUE(EnumerableUtil::SameSequence(aab, std::vector{a, a, b}));
  // One b in the second list takes out one b, not both.
  EXPECT_THAT(EnumerableUtil::CopyWithout(abb, std::vector{b}), ElementsAre(a, b));
  std::vector<int> collection = {1};
  // Each value is checked against the list as it grows, so the repeated 2 is added once.
  EnumerableUtil::AddAllMissing(collection, std::vector{1, 2, 2});
  EXPECT_THAT(collection, ElementsAre(1, 2));
  EXPECT_TRUE(EnumerableUtil::ContainsAll(collection, std::vector<int>()));

  std::deque<int> queue = {1, 2, 3, 4};
  EnumerableUtil::RemoveFromQueue(queue, [](int n) { return n % 2 == 0; });
  EXPECT_THAT(queue, ElementsAre(1, 3));
}

TEST_F(HelpersTest, TextsAreOpenedSeparatedAndClosed) {
  struct Case {
    std::string got, expected;
  };
  const std::vector<std::string> xy = {"x", "y"};
  // A null list and an empty one give different fixed texts in FormatList. FoldText has no such
  // case: it puts a separator before the first element too, and an empty list leaves just its
  // opening and closing signs.
  for (const Case& given : {
           Case{EnumerableUtil::FormatList(std::vector<std::string>{"x"}), "[x]"},
           Case{EnumerableUtil::FormatList(xy), "[x, y]"},
           Case{EnumerableUtil::FormatList<Strings>(nullptr), NullText},
           Case{EnumerableUtil::FormatList(Strings()), EmptyText},
           Case{EnumerableUtil::FormatCollection(xy), "(x, y)"},
           Case{EnumerableUtil::FoldText(xy), "((, x, y)"},
           Case{EnumerableUtil::FoldText(Strings()), "(()"},
           Case{DictionaryUtil::JoinPairs(std::map<int, std::string>{{1, "a"}}), "1: a"},
           Case{DictionaryUtil::JoinPairs(std::map<int, std::string>{{1, "a"}, {2, "b"}}), "1: a; 2: b"},
       }) {
    EXPECT_EQ(given.got, given.expected);
  }
}

TEST_F(HelpersTest, LazySequencesReadTheirSourceAsTheyGo) {
  const Strings abc = {"a", "b", "c"};
  EXPECT_THAT(Walked(EnumerableUtil::AllButLast(abc)), ElementsAre("a", "b"));
  EXPECT_THAT(Walked(EnumerableUtil::AllButLast(Strings{"a"})), IsEmpty());
  EXPECT_THAT(Walked(EnumerableUtil::AllButFirst(abc)), ElementsAre("b", "c"));
  EXPECT_THAT(Walked(EnumerableUtil::RotateLeft(abc)), ElementsAre("b", "c", "a"));
  EXPECT_THAT(Walked(EnumerableUtil::RotateRight(abc)), ElementsAre("c", "a", "b"));
  EXPECT_THAT(Walked(EnumerableUtil::RotateLeft(Strings())), IsEmpty());
  // Making the range succeeds even for an empty source. The exception comes from begin, when the
  // last element is needed first; rotating left has no such need and gives an empty walk.
  const auto emptyRight = EnumerableUtil::RotateRight(Strings());
  EXPECT_THROW(emptyRight.begin(), StateError);

  Strings growing = {"a", "b"};
  const auto rotated = EnumerableUtil::RotateLeft(growing);
  growing.push_back("c");
  EXPECT_THAT(Walked(rotated), ElementsAre("b", "c", "a")) << "made before the change, walked after it";

  const Shared<Token> token = MakeShared<Token>();
  const Shared<Token> coin = MakeShared<Coin>();
  const std::vector<Shared<Token>> tokens = {token, nullptr, coin};
  EXPECT_EQ(std::ranges::distance(EnumerableUtil::FilterByClass<Coin>(tokens)), 1);
  EXPECT_EQ(std::ranges::distance(EnumerableUtil::NonNull(tokens)), 2);
  // Just the given token is left out. The null counts as an element, so two remain.
  EXPECT_EQ(std::ranges::distance(EnumerableUtil::AllExcept(tokens, token)), 2);

  const std::vector<Value> values = {Value(1), Value(2), Value(std::string("three"))};
  // The position is shared between copies of the function, so a step taken through one moves them
  // all. The direct call below uses up the 1.
  auto at = std::make_shared<size_t>(0);
  auto walk = std::make_shared<std::function<std::optional<Value>()>>([values, at]() -> std::optional<Value> {
    return *at < values.size() ? std::optional(values[(*at)++]) : std::nullopt;
  });
  (*walk)();
  const auto typed = EnumerableUtil::AsTyped<int>(walk);
  auto step = typed.begin();
  EXPECT_EQ(*step, 2) << "a typed walk goes on from where its walk stands";
  // Conversion happens while stepping, not while reading, so the text "three" already throws here.
  EXPECT_THROW(++step, CastError);
}

TEST_F(HelpersTest, FoldsAndRangesDecideTiesAndBounds) {
  EXPECT_TRUE(EnumerableUtil::IsWithin(5, 5, 9));
  EXPECT_FALSE(EnumerableUtil::IsStrictlyBetween(5, 5, 9));
  int asked = 0;
  // Compares by tens, so 11 and 12 tie, and counts how often it is asked. An empty list or a
  // single element must not ask at all.
  const auto byTens = [&](int a, int b) { return ++asked, a / 10 - b / 10; };
  EXPECT_EQ(EnumerableUtil::LeastByComparer(std::vector<int>(), byTens), 0);
  EXPECT_EQ(EnumerableUtil::LeastByComparer(std::vector{7}, byTens), 7);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(EnumerableUtil::LeastByComparer(std::vector{21, 11, 12, 30}, byTens), 12)
      << "ties go to the later";
  // The comparer is three-way: it returns a negative, zero or positive number, not a bool as
  // std::sort expects.
  EXPECT_THAT(EnumerableUtil::SortedCopy(std::vector{3, 1, 2}, [](int a, int b) { return a - b; }),
              ElementsAre(1, 2, 3));
  EXPECT_EQ(EnumerableUtil::ToSet(std::vector{1, 1, 2}).size(), 2u);
  std::vector<std::string> indexed;
  EnumerableUtil::ForEachWithIndex(
      Strings{"a", "b"}, [&](const std::string& s, int i) { indexed.push_back(s + std::to_string(i)); });
  EXPECT_THAT(indexed, ElementsAre("a0", "b1"));
}

TEST_F(HelpersTest, DictionaryHelpersWalkTestAndMerge) {
  using Map = std::map<std::string, int>;
  const Map empty;
  EXPECT_TRUE(DictionaryUtil::AllPairs<Map>(empty, [](const auto&) { return false; }));
  // An empty function gives false even on an empty map, where a real test gives true.
  EXPECT_FALSE(DictionaryUtil::AllPairs<Map>(empty, nullptr));
  EXPECT_EQ(DictionaryUtil::CountPairs<Map>(Map{{"a", 1}}, nullptr), 0);
  EXPECT_EQ(DictionaryUtil::FirstPairWhere<Map>(empty, nullptr), (std::pair<std::string, int>()));

  Map map = {{"a", 1}, {"b", 2}};
  DictionaryUtil::AddIfAbsent(map, "a", 5);
  DictionaryUtil::AddIfAbsent(map, "c", 3);
  EXPECT_EQ(DictionaryUtil::GetValueOrDefault(map, "a", 9), 1);
  EXPECT_EQ(DictionaryUtil::GetValueOrDefault(map, "z", 9), 9);

  auto walker = DictionaryUtil::Pairs(map);
  EXPECT_TRUE(walker.MoveNext());
  int looped = 0;
  // The walker stands on "a", so the loop adds just 2 + 3 = 5. It works on its own position, which
  // is why Current still gives "a" afterwards.
  for (const auto& pair : walker) looped += pair.second;
  EXPECT_EQ(looped, 5) << "a loop goes on from the walker's place";
  EXPECT_EQ(walker.Current().first, "a") << "and leaves the walker there";

  const auto first = std::make_shared<Map>(Map{{"a", 1}});
  // With nothing to merge, the same map comes back, not a copy, so a later change to the result
  // would also change the input.
  EXPECT_EQ(DictionaryUtil::Merge(first, {}), first);
  // A key that occurs twice is accepted when its values are equal, as "a" is here. A different
  // value, 3 against 1, throws below, and so does a null map.
  const auto merged = DictionaryUtil::Merge(first, {std::make_shared<Map>(Map{{"a", 1}, {"b", 2}})});
  EXPECT_EQ(*merged, (Map{{"a", 1}, {"b", 2}}));
  EXPECT_THROW(DictionaryUtil::Merge(first, {std::make_shared<Map>(Map{{"a", 3}})}), ArgumentError);
  EXPECT_THROW(DictionaryUtil::Merge(first, {nullptr}), ArgumentError);
}

}  // namespace
}  // namespace util
