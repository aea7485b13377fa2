#include <gmock/gmock.h>

#include "base/Collections.h"
#include "base/Describe.h"

namespace base {
namespace {

enum class Mood { Calm, Wild = 4 };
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

  std::vector<Value> arguments{3, "hare"};
  type.FindMethod("Feed")->Invoke(*wolf, arguments);
  type.FindEvent("fed")->Unsubscribe(*wolf, token);
  type.FindMethod("Feed")->Invoke(*wolf, arguments);

  EXPECT_EQ(arguments[0].As<int>(), 1);
  EXPECT_THAT(wolf->meals, testing::ElementsAre("hare", "hare"));
  EXPECT_THAT(*heard, testing::ElementsAre(2));
  EXPECT_THROW(type.FindMethod("Feed")->Invoke(*wolf), ArgumentError);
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
  held = nullptr;
  EXPECT_FALSE(speaker);
  EXPECT_FALSE(held.As<Shared<Cub>>());
}

}  // namespace
}  // namespace base
