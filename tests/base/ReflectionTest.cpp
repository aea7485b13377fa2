/*
 * Checks the runtime type descriptions: sample types are described through TypeBuilder, and their
 * members are then found by name and read, written or called on boxed arguments. Animal, Wolf and
 * Cub cover inheritance, fields, marks and events, while Reader covers how a text argument reaches
 * its parameter. The first test registers Cub before looking it up by name; the others go straight
 * through TypeOf. The last test covers the conversion rules of Value itself.
 */
#include <gmock/gmock.h>

#include "base/Collections.h"
#include "base/Describe.h"

namespace base {
namespace {

enum class Mood { Calm, Wild = 4 };
// An enum cannot have member functions, so its description is a free function beside it, where the
// structs use a static member.
void Describe(TypeBuilder<Mood>& type) { type.Enumerator("Calm", Mood::Calm).Enumerator("Wild", Mood::Wild); }

struct Note {
  std::string text;
};

struct Speaker {
  virtual ~Speaker() = default;
  virtual int Volume() const = 0;
};

struct Wolf;

struct Animal : SharedObject {
  static void Describe(TypeBuilder<Animal>& type);
  // The bowl is taken by reference, so the caller sees it shrink, and the event is raised last
  // with the new amount: a bowl of 3 raises 2.
  void Feed(int& bowl, const std::string& food) { bowl -= 1, meals.push_back(food), fed(bowl); }

  Weak<Wolf> hunter;
  Mood mood = Mood::Calm;
  std::vector<std::string> meals;
  OrderedMap<std::string, int> friends;
  Event<int> fed;
};

// The interface comes first, so that the `Animal` part does not lie at the object's address.
struct Wolf : Speaker, Animal {
  static void Describe(TypeBuilder<Wolf>& type) {
    type.Base<Animal>().Base<Speaker>().Property("volume", &Wolf::Volume);
  }
  int Volume() const override { return 11; }
};

// Adds no description of its own, so whatever the test finds through this type comes from its
// ancestors.
struct Cub : Wolf {};

void Animal::Describe(TypeBuilder<Animal>& type) {
  type.Mark(Note{"alive"})
      .Field("hunter", &Animal::hunter)
      .Field("mood", &Animal::mood)
      .Field("meals", &Animal::meals)
      .Field("friends", &Animal::friends)
      .Method("Feed", &Animal::Feed)
      .EventField("fed", &Animal::fed);
}

TEST(Reflection, ASubclassIsMadeByNameAndHasItsAncestorsMembers) {
  RegisterTypes<Animal, Cub>();
  const Type& type = *Type::Find("Cub");
  const Value cub = type.Create();
  // The place refers to the object inside the box, so a field set through it is seen by whoever
  // shares that object.
  const Place place = Place::In(cub);

  type.FindField("mood")->Set(place, Mood::Wild);
  EXPECT_EQ(cub.As<Shared<Animal>>()->mood, Mood::Wild);
  EXPECT_EQ(type.FindField("mood")->Get(place).ToString(), "Wild");
  EXPECT_EQ(type.FindProperty("volume")->Get(place).As<int>(), 11);
  EXPECT_EQ(type.FindField("friends")->type->kind, TypeKind::Map);
  EXPECT_EQ(type.FindMark<Note>()->text, "alive");
  EXPECT_TRUE(TypeOf<Speaker>().IsAssignableFrom(type));
  EXPECT_FALSE(type.IsAssignableFrom(TypeOf<Animal>()));
}

TEST(Reflection, ABoxedCallWritesBackAndRaisesEvents) {
  const Shared<Wolf> wolf = MakeShared<Wolf>();
  const Type& type = TypeOf<Wolf>();
  const auto heard = MakeShared<std::vector<int>>();
  const Value token = type.FindEvent("fed")->Subscribe(
      *wolf,
      ValuesOnly([heard](const std::vector<Value>& arguments) { heard->push_back(arguments[0].As<int>()); }));

  // The same list serves both calls. The first takes the bowl from 3 to 2 and is heard; the second
  // takes it from 2 to 1 after the handler has gone.
  std::vector<Value> arguments{3, "hare"};
  type.FindMethod("Feed")->Invoke(*wolf, arguments);
  type.FindEvent("fed")->Unsubscribe(*wolf, token);
  type.FindMethod("Feed")->Invoke(*wolf, arguments);

  EXPECT_EQ(arguments[0].As<int>(), 1);
  EXPECT_THAT(wolf->meals, testing::ElementsAre("hare", "hare"));
  EXPECT_THAT(*heard, testing::ElementsAre(2));
  EXPECT_THROW(type.FindMethod("Feed")->Invoke(*wolf), ArgumentError);
}

// Records what each kind of text parameter was handed, and where its characters lay.
struct Reader : SharedObject {
  static void Describe(TypeBuilder<Reader>& type) {
    type.Method("View", &Reader::View)
        .Method("Constant", &Reader::Constant)
        .Method("OptionalView", &Reader::OptionalView)
        .Method("Optional", &Reader::Optional)
        .Method("Own", &Reader::Own);
  }
  void View(std::string_view text) { Saw(text); }
  void Constant(const std::string& text) { Saw(text); }
  void OptionalView(std::optional<std::string_view> text) {
    if (text)
      Saw(*text);
    else
      seen = "(none)", at = nullptr;
  }
  // Here value_or makes a temporary string, so the address noted is not the argument's own.
  void Optional(const std::optional<std::string>& text) { Saw(text.value_or("(none)")); }
  void Own(std::string text) { Saw(text); }
  // The address is only compared, never read through, because the characters may be gone once the
  // call returns.
  void Saw(std::string_view text) { seen = std::string(text), at = text.data(); }

  std::string seen;
  const char* at = nullptr;
};

TEST(Reflection, ATextParameterThatOnlyReadsBorrowsTheArgumentsString) {
  const Shared<Reader> reader = MakeShared<Reader>();
  const Type& type = TypeOf<Reader>();
  // Returns the argument after the call, so that a test can compare its string with what the
  // reader saw. That works only while the returned Value refers to the same string as the one
  // passed.
  const auto call = [&](std::string_view method, Value argument) {
    std::vector<Value> arguments{std::move(argument)};
    type.FindMethod(method)->Invoke(*reader, arguments);
    return arguments[0];
  };
  const auto characters = [](const Value& text) {
    return static_cast<const std::string*>(text.Address())->data();
  };
  // For each method: whether it reads the argument's own characters, and what it sees when handed
  // a null Value.
  struct Case {
    std::string_view method;
    bool lends;
    std::string_view null;
  };
  for (const Case& c :
       {Case{"View", true, ""}, Case{"Constant", true, ""}, Case{"OptionalView", true, "(none)"},
        Case{"Optional", false, "(none)"}, Case{"Own", false, ""}}) {
    SCOPED_TRACE(c.method);
    // A short text would lie inside the string object itself and move along with it; this one is
    // kept on the heap, so its address tells whether it was borrowed.
    const Value text = call(c.method, "a long enough text that no string keeps in place");
    EXPECT_EQ(reader->seen, "a long enough text that no string keeps in place");
    EXPECT_EQ(reader->at == characters(text), c.lends);
    EXPECT_EQ(text.As<std::string>(), "a long enough text that no string keeps in place");
    call(c.method, Value());
    EXPECT_EQ(reader->seen, c.null);
    EXPECT_THROW(call(c.method, 7), CastError);
  }
  // What the description reports is unchanged: a view travels as a string, an optional view as an optional
  // one.
  EXPECT_EQ(type.FindMethod("View")->parameters[0].type, &TypeOf<std::string>());
  EXPECT_EQ(type.FindMethod("Constant")->parameters[0].type, &TypeOf<std::string>());
  EXPECT_EQ(type.FindMethod("OptionalView")->parameters[0].type, &TypeOf<std::optional<std::string>>());
  EXPECT_FALSE(type.FindMethod("OptionalView")->parameters[0].byReference);
}

TEST(Value, TestsTypesExactlyButKnowsAnObjectsBases) {
  EXPECT_THROW(Value(1).As<float>(), CastError);
  EXPECT_THROW(Value(Mood::Wild).As<int>(), CastError);
  EXPECT_THROW(Value().As<int>(), CastError);
  EXPECT_FALSE(Value(1) == Value(1.0f));
  EXPECT_TRUE(Value("a") == Value(std::string("a")));
  EXPECT_EQ(Value(3.0f).ToString(), "3");

  Value held = MakeShared<Wolf>();
  const Ref<Speaker> speaker = held.As<Ref<Speaker>>();
  EXPECT_EQ(speaker->Volume(), 11);
  EXPECT_THROW(held.As<Shared<Cub>>(), CastError);
  // This drops the only owner, so the Ref turns false. The empty box then gives an empty
  // Shared<Cub>, although the same conversion threw while a Wolf was inside.
  held = nullptr;
  EXPECT_FALSE(speaker);
  EXPECT_FALSE(held.As<Shared<Cub>>());
}

}  // namespace
}  // namespace base
