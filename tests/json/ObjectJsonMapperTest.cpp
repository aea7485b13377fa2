/*
 * Tests the mapper that turns described objects into JSON values and back, using the token codec
 * for the text. Record gathers one member for each kind of conversion, and Shape with its two
 * derived classes shows how a tag in the JSON picks the class to create. The tests first make a
 * full round trip checked by Python, then look at the marks that steer writing, at lenient
 * reading, at the errors and their logged context, and at the lookups behind it all.
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/Describe.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "json/JsonOracle.h"
#include "support/WorldTest.h"
#include "util/json/ObjectJsonMapper.h"
#include "util/text/TimeUtil.h"

namespace util {

// Has no enumerator for 0. Unknown names fall back to the first one, so they give Bronze, which is
// 1.
enum class Rank { Bronze = 1, Silver = 2, Gold = 3 };
void Describe(base::TypeBuilder<Rank>& type) {
  type.Enumerator("Bronze", Rank::Bronze).Enumerator("Silver", Rank::Silver).Enumerator("Gold", Rank::Gold);
}

enum class ShapeKind { Circle = 4, Square = 5 };
void Describe(base::TypeBuilder<ShapeKind>& type) {
  type.Enumerator("Circle", ShapeKind::Circle).Enumerator("Square", ShapeKind::Square);
}

// The mark names "kind" as the member that carries the class tag and ShapeKind as its enumeration.
// No field holds the tag: it is written from the class of the object and read to choose one.
struct Shape : base::SharedObject {
  static void Describe(base::TypeBuilder<Shape>& type) {
    type.Field("size", &Shape::size)
        .With(JsonMemberAttribute("size"))
        .With(JsonOptionalAttribute{})
        .Mark(JsonTypeKeyAttribute{"kind", &base::TypeOf<ShapeKind>(), true});
  }
  float size = 0;
};

// Tagged Circle, the first enumerator of ShapeKind, so it is also the class created when the JSON
// has no "kind".
struct Circle : Shape {
  static void Describe(base::TypeBuilder<Circle>& type) {
    type.Base<Shape>()
        .Field("radius", &Circle::radius)
        .With(JsonMemberAttribute("radius"))
        .With(JsonOptionalAttribute{})
        .Mark(JsonTypeTagAttribute(ShapeKind::Circle), false);
  }
  double radius = 0;
};

// Counts its read callbacks. The counter is not described, so it never reaches the JSON.
struct Square : Shape, IJsonReadCallback {
  static void Describe(base::TypeBuilder<Square>& type) {
    type.Base<Shape>().Base<IJsonReadCallback>().Mark(JsonTypeTagAttribute(ShapeKind::Square), false);
  }
  void OnJsonRead() override { ++reads; }
  int reads = 0;
};

struct Extra : base::SharedObject {
  static void Describe(base::TypeBuilder<Extra>& type) {
    type.Field("note", &Extra::note).With(JsonMemberAttribute("note")).With(JsonOptionalAttribute{});
  }
  // This initial value shows in the tests that an Extra was created, and that a missing "note"
  // leaves the field as it was.
  std::string note = "default";
};

struct Record : base::SharedObject {
  // Members are written in the order given here, which the Python script checks. Those without the
  // optional mark must be present when reading: scores, rank, until, shape, title and label. The
  // last field has no JSON member name and therefore stays out of the JSON both ways.
  static void Describe(base::TypeBuilder<Record>& type) {
    type.Field("scores", &Record::scores)
        .With(JsonMemberAttribute("scores"))
        .Field("rank", &Record::rank)
        .With(JsonMemberAttribute("rank"))
        .Field("until", &Record::until)
        .With(JsonMemberAttribute("until"))
        .Field("secret", &Record::secret)
        .With(JsonMemberAttribute("secret"))
        .With(JsonConditionalAttribute{})
        .With(JsonOptionalAttribute{})
        .Field("shape", &Record::shape)
        .With(JsonMemberAttribute("shape"))
        .Field("title", &Record::title)
        .With(JsonMemberAttribute("title"))
        .Field("label", &Record::label)
        .With(JsonMemberAttribute("label"))
        .Field("extra", &Record::extra)
        .With(JsonMemberAttribute("extra"))
        .With(JsonOptionalAttribute{.createWhenMissing = true})
        .Field("masked", &Record::masked)
        .With(JsonMemberAttribute("masked"))
        .With(JsonOptionalAttribute{})
        .Field("wait", &Record::wait)
        .With(JsonMemberAttribute("Wait", "wait"))
        .With(JsonOptionalAttribute{})
        .Field("ratio", &Record::ratio)
        .With(JsonMemberAttribute("ratio"))
        .With(JsonOptionalAttribute{})
        .Field("big", &Record::big)
        .With(JsonMemberAttribute("big"))
        .With(JsonOptionalAttribute{})
        .Field("unmapped", &Record::unmapped);
  }
  std::vector<int> scores;
  Rank rank = Rank::Silver;
  base::DateTime until;
  // Appears in the JSON only while a write scope has its flag set.
  std::string secret;
  base::Shared<Shape> shape;
  // Written as an object of four texts, or as a bare string when its plain flag is set; reading
  // accepts both forms.
  TextVariants title;
  std::string label;
  // A missing key creates a default Extra, while an explicit null leaves the pointer empty.
  base::Shared<Extra> extra;
  base::Shared<MaskedInt> masked;
  // Stored as a number of seconds under "wait".
  base::TimeSpan wait;
  double ratio = 0;
  std::int64_t big = 0;
  int unmapped = 0;
};

namespace {

using base::Value;

class ObjectJsonMapperTest : public WorldTest {
 protected:
  // No field names Circle or Square; they are reached through their tags alone, so they have to be
  // registered before a shape is read.
  ObjectJsonMapperTest() { base::RegisterTypes<Record, Circle, Square, Extra, Rank, ShapeKind>(); }

  // Goes through two stages, text to a value tree and the tree to a Record, so a failure may come
  // from either.
  static base::Shared<Record> Read(std::string_view text) {
    return ObjectJsonMapper::FromJsonValueOf<base::Shared<Record>>(JsonTokenCodec::Deserialize(text));
  }

  static std::string Write(const base::Shared<Record>& record) {
    return JsonTokenCodec::Serialize(ObjectJsonMapper::ToJsonValue(Value(record), nullptr));
  }

  // Holds just the six required members; the tests add others before the closing brace.
  static constexpr std::string_view kMinimal =
      R"({"scores":[],"rank":"Gold","until":0,"shape":{"size":1},"title":"t","label":"l"})";
};

TEST_F(ObjectJsonMapperTest, ADescribedRecordRoundTripsAndPythonSeesItsKeysAndTypes) {
  const auto record = base::MakeShared<Record>();
  record->scores = {3, -1, 2147483647};
  record->rank = Rank::Gold;
  // About 7.26 thousand million seconds after 1970, more than 32 bits can count.
  record->until = base::DateTime(2199, 12, 31);
  record->secret = "hidden";
  auto circle = base::MakeShared<Circle>();
  circle->size = 1.5f;
  circle->radius = 0.1;
  record->shape = circle;
  record->title.second = "b";
  record->title.text = "main";
  record->title.first = "a";
  record->title.third = "c";
  record->label = "plain";
  record->wait = base::TimeSpan(0, 1, 30);
  record->ratio = 0.25;
  record->big = std::int64_t{1} << 53;

  std::string text;
  {
    // Covers only this one write. The comparison at the end of the test runs outside the scope, so
    // neither text there contains the secret.
    const JsonWriteScope withSecrets(true);
    text = Write(record);
  }
  // Besides the values, the script checks types: scores and times must be JSON integers, without a
  // fraction. The kind is the number 4, not the name, and the unset masked pointer is written as 0
  // while the unset extra is null.
  const char* script = R"(import json, sys, datetime
d = json.loads(sys.argv[1])
assert list(d) == ['scores', 'rank', 'until', 'secret', 'shape', 'title', 'label', 'extra', 'masked', 'wait', 'ratio', 'big'], list(d)
assert d['scores'] == [3, -1, 2147483647] and all(type(s) is int for s in d['scores'])
assert d['rank'] == 'Gold'
assert type(d['until']) is int and d['until'] == (datetime.datetime(2199, 12, 31) - datetime.datetime(1970, 1, 1)).total_seconds()
assert d['secret'] == 'hidden'
assert d['shape'] == {'size': 1.5, 'radius': 0.1, 'kind': 4}, d['shape']
assert d['title'] == {'second': 'b', 'text': 'main', 'first': 'a', 'third': 'c'}
assert d['extra'] is None and d['masked'] == 0 and d['wait'] == 90 and d['ratio'] == 0.25 and d['big'] == 2**53
)";
  std::string printed;
  EXPECT_EQ(RunPython({"-c", script, text}, &printed), 0) << printed << text;

  const base::Shared<Record> back = Read(text);
  EXPECT_EQ(back->scores, record->scores);
  EXPECT_EQ(back->rank, Rank::Gold);
  EXPECT_EQ(back->until, base::DateTime(2199, 12, 31));
  EXPECT_EQ(back->secret, "hidden");
  // The field is declared as Shape, so a Circle here proves that kind 4 chose the class.
  ASSERT_TRUE(back->shape.As<Circle>());
  EXPECT_EQ(back->shape.As<Circle>()->radius, 0.1);
  EXPECT_EQ(back->shape->size, 1.5f);
  EXPECT_EQ(back->title, record->title);
  EXPECT_EQ(back->wait, base::TimeSpan(0, 1, 30));
  EXPECT_EQ(back->big, record->big);
  EXPECT_FALSE(back->extra);  // present as null, so not created
  EXPECT_EQ(Write(back), Write(record));
}

TEST_F(ObjectJsonMapperTest, WritesByTheMarks) {
  const base::Shared<Record> record = Read(kMinimal);
  record->until = util::TimeZoneUtil::Epoch().AddSeconds(10);
  // Turns the title into a bare string instead of an object of four members.
  record->title.plain = true;
  record->shape = base::MakeShared<Square>();
  const std::string text = Write(record);
  EXPECT_EQ(text,
            R"({"scores":[],"rank":"Gold","until":10,"shape":{"size":0,"kind":5},"title":"t","label":"l",)"
            R"("extra":{"note":"default"},"masked":0,"wait":0,"ratio":0,"big":0})");
  // The earliest date would be a huge negative count; it is written as 0, so it reads back as the
  // epoch and not as itself.
  record->until = base::DateTime::MinValue();
  EXPECT_TRUE(base::ContainsText(Write(record), R"("until":0,)"));
  EXPECT_EQ(Read(Write(record))->until, util::TimeZoneUtil::Epoch());
  const base::Shared<Record> square = Read(text);
  // The callback runs once for the object that was read, and writing does not call it.
  EXPECT_EQ(square->shape.As<Square>()->reads, 1);
}

TEST_F(ObjectJsonMapperTest, ReadsLeniently) {
  // An unknown rank name gives the first enumerator, but an unknown number such as 7 is kept. A
  // time of -1.0004 seconds comes out as -1000 milliseconds. The kind may be a name or a number,
  // even 5.0. Elements are converted one by one, so [1,2.5,"3",true] becomes 1, 2, 3, 1. The big
  // value is 2^53 + 1, which a double cannot hold, so it must stay an integer all the way.
  const struct {
    std::string_view change;
    std::function<void(const Record&)> check;
  } cases[] = {
      {R"("rank":"Platinum")", [](const Record& r) { EXPECT_EQ(r.rank, Rank::Bronze); }},
      {R"("rank":7)", [](const Record& r) { EXPECT_EQ(static_cast<int>(r.rank), 7); }},
      {R"("until":-1.0004)",
       [](const Record& r) { EXPECT_EQ(r.until, TimeZoneUtil::Epoch().AddMilliseconds(-1000)); }},
      {R"("until":"86400")", [](const Record& r) { EXPECT_EQ(r.until, base::DateTime(1970, 1, 2)); }},
      {R"("shape":{"kind":"Square"})", [](const Record& r) { EXPECT_TRUE(r.shape.As<Square>()); }},
      {R"("shape":{"kind":5.0})", [](const Record& r) { EXPECT_TRUE(r.shape.As<Square>()); }},
      {R"("label":{"text":"main","first":"a"})", [](const Record& r) { EXPECT_EQ(r.label, "main"); }},
      {R"("title":{"text":"main","first":"a"})", [](const Record& r) { EXPECT_EQ(r.title.text, "main"); }},
      {R"("scores":[1,2.5,"3",true])",
       [](const Record& r) { EXPECT_EQ(r.scores, (std::vector<int>{1, 2, 3, 1})); }},
      {R"("ratio":"0.5","big":9007199254740993)",
       [](const Record& r) {
         EXPECT_EQ(r.ratio, 0.5);
         EXPECT_EQ(r.big, 9007199254740993);
       }},
      {R"("extra":{})", [](const Record& r) { EXPECT_EQ(r.extra->note, "default"); }},
  };
  for (const auto& [change, check] : cases) {
    std::string text(kMinimal);
    // Inserts the change before the closing brace. Where the key is already there, the codec lets
    // the later one win, so the change replaces the minimal value.
    text.insert(text.size() - 1, "," + std::string(change));
    check(*Read(text));
  }
  const base::Shared<Record> minimal = Read(kMinimal);
  EXPECT_TRUE(minimal->shape.As<Circle>());  // no kind: the enumeration's first value
  EXPECT_EQ(minimal->extra->note, "default");
  EXPECT_TRUE(minimal->secret.empty());
  // A value that is no object at all gives null instead of throwing.
  EXPECT_TRUE(ObjectJsonMapper::FromJsonValue(base::TypeOf<base::Shared<Record>>(), Value(std::string("x")))
                  .IsNull());
}

TEST_F(ObjectJsonMapperTest, RefusesWhatDoesNotFitAndLogsTheContext) {
  // A null for the required list counts as missing. 1e10 is a valid number but too large for an
  // int. A label given as an object needs "first" beside "text".
  const struct {
    std::string_view text;
    std::string_view error;
  } cases[] = {
      {R"({"rank":"Gold","until":0,"shape":{},"title":"t","label":"l"})",
       "scores is missing from the JSON of a Record"},
      {R"({"scores":null,"rank":"Gold","until":0,"shape":{},"title":"t","label":"l"})", "scores is missing"},
      {R"({"scores":[1e10],"rank":"Gold","until":0,"shape":{},"title":"t","label":"l"})", "does not fit"},
      {R"({"scores":["x"],"rank":"Gold","until":0,"shape":{},"title":"t","label":"l"})", "no number"},
      {R"({"scores":[],"rank":"Gold","until":0,"shape":{},"title":"t","label":7})", "string"},
      {R"({"scores":[],"rank":"Gold","until":0,"shape":{},"title":"t","label":{"text":"m"}})",
       "first is missing"},
  };
  for (const auto& [text, error] : cases) {
    // Set up before the read, since the message is logged while the error is on its way out. It
    // must contain the context pushed below.
    const ExpectedError logged("While reading JSON: {\"at\":1}");
    JsonMap context;
    context.Set("at", Value(std::int64_t{1}));
    ObjectJsonMapper::PushContext(Value(std::move(context)));
    try {
      Read(text);
      ADD_FAILURE() << text;
    } catch (const base::Error& failure) {
      EXPECT_TRUE(base::ContainsText(failure.what(), error)) << text << ": " << failure.what();
    }
    // Nothing is left to pop after the failed read, so this context cannot be attached to a later
    // error.
    EXPECT_TRUE(ObjectJsonMapper::PopContext().IsNull());
  }
  // An unknown tag is an error, unlike a missing one, which selects the first class.
  const ExpectedError unknownTag("No class is tagged 9 of ShapeKind");
  EXPECT_THROW(Read(R"({"scores":[],"rank":"Gold","until":0,"shape":{"kind":9},"title":"t","label":"l"})"),
               base::RangeError);
}

TEST_F(ObjectJsonMapperTest, FamiliesAndEnumerationsAreFoundByTag) {
  // Types are compared by address, as there is one Type object for each class.
  EXPECT_EQ(&JsonTypeTagMap::Find(base::TypeOf<ShapeKind>(), 5), &base::TypeOf<Square>());
  EXPECT_THROW(JsonTypeTagMap::Find(base::TypeOf<ShapeKind>(), 6), base::RangeError);
  EXPECT_EQ(JsonTypeTagMap::ClassesOf(base::TypeOf<ShapeKind>()),
            (std::vector<const base::Type*>{&base::TypeOf<Circle>(), &base::TypeOf<Square>()}));
  EXPECT_EQ(ObjectJsonMapper::ParseEnumName(base::TypeOf<Rank>(), "Silver"), 2);
  // Names are case-sensitive: "silver" is unknown and falls back to 1, the first enumerator.
  EXPECT_EQ(ObjectJsonMapper::ParseEnumName(base::TypeOf<Rank>(), "silver"), 1);
  // Record describes 13 fields, and the one without a JSON name is left out.
  EXPECT_EQ(ObjectJsonMapper::GetMembers(base::TypeOf<Record>()).size(), 12u);
  // Both calls return the same list, so it is built once and kept rather than made anew for each
  // object.
  EXPECT_EQ(&ObjectJsonMapper::GetMembers(base::TypeOf<Record>()),
            &ObjectJsonMapper::GetMembers(base::TypeOf<Record>()));
  EXPECT_EQ(JsonWriteScope::Current().Flag(), false);
  {
    const JsonWriteScope outer(true);
    EXPECT_TRUE(JsonWriteScope::Current().Flag());
  }
  // Leaving the inner block restores the earlier flag, so a scope cannot affect writes that come
  // after it.
  EXPECT_FALSE(JsonWriteScope::Current().Flag());
}

}  // namespace
}  // namespace util
