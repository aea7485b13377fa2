/*
 * Describes a small class family and an enum to the reflection layer, then checks that marks and
 * fields are found from the derived class upwards and that enumerators are read by name.
 */
#include "util/UtilTest.h"
#include "util/reflection/DesignerMarks.h"
#include "util/reflection/EnumUtil.h"
#include "util/reflection/TypeUtil.h"

namespace util {
namespace {

enum class Mood { Unknown = -1, Calm = 2, Cross = 5 };

// An enum can have no static member, so its description is a free function. The order deliberately
// differs from the order of the values.
void Describe(TypeBuilder<Mood>& type) {
  type.Enumerator("Unknown", Mood::Unknown).Enumerator("Cross", Mood::Cross).Enumerator("Calm", Mood::Calm);
}

struct Audible {
  virtual ~Audible() = default;
  virtual void Speak() = 0;
};

struct Animal : Tracked, Audible {
  static void Describe(TypeBuilder<Animal>& type) {
    type.Base<Audible>().Mark(IntValueAttribute{1}).Mark(MarkerAttribute());
    type.Field("legs", &Animal::legs).With(FlagAttribute());
  }
  int legs = 4;
};

struct Dog : Animal {
  static void Describe(TypeBuilder<Dog>& type) {
    type.Base<Animal>().Mark(IntValueAttribute{2});
    // With applies to the field named just before it, so tricks is flagged and bones is not.
    type.Field("bones", &Dog::bones).Field("tricks", &Dog::tricks).With(FlagAttribute());
  }
  int bones = 0;
  int tricks = 0;
};

TEST(ReflectionTest, MarksAreFoundFromTheClassUpwards) {
  const Type& dog = TypeOf<Dog>();
  EXPECT_THAT(Select(ValueCache::GetAllOfType<IntValueAttribute>(dog), &IntValueAttribute::value),
              ElementsAre(2, 1));
  EXPECT_TRUE(TypeUtil::IsDefined<MarkerAttribute>(dog, true));
  // Passing false leaves out marks that come from a base class.
  EXPECT_FALSE(TypeUtil::IsDefined<MarkerAttribute>(dog, false));
  EXPECT_THAT(Select(TypeUtil::FindFieldsWithAttribute<FlagAttribute>(dog), &Field::name),
              ElementsAre("tricks", "legs"));
  EXPECT_TRUE(ValueCache::ImplementsInterface<Audible>(dog));
  // An interface does not count as implementing itself.
  EXPECT_FALSE(ValueCache::ImplementsInterface<Audible>(TypeOf<Audible>()));
}

TEST(ReflectionTest, EnumeratorsAreReadByName) {
  EXPECT_EQ(EnumUtil::ParseOrFirst<Mood>("Cross"), Mood::Cross);
  // The case differs, so this falls back to Calm. That is neither the first one registered nor the
  // lowest signed value, but it comes first when values compare as unsigned and -1 is the largest.
  EXPECT_EQ(EnumUtil::ParseOrFirst<Mood>("cross"), Mood::Calm);
  EXPECT_EQ(PluginEnumUtil::Parse<Mood>("CROSS"), Mood::Cross);
  EXPECT_THROW(PluginEnumUtil::Parse<Mood>("Glad"), ArgumentError);
}

}  // namespace
}  // namespace util
