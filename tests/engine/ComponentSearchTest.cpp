#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// An interface that lies after the component in its implementers, so that finding it moves the pointer.
struct Tagged {
  virtual ~Tagged() = default;
  virtual int Tag() const = 0;
  int padding[3] = {};
};

struct Counted {
  virtual ~Counted() = default;
  virtual int Count() const = 0;
};

/// Many classes, so that the searches meet more than a handful of them.
template <int N>
struct Numbered : Component, Tagged {
  int Tag() const override { return N; }
};

template <int N>
struct NumberedAndCounted : Numbered<N>, Counted {
  int Count() const override { return 100 + N; }
};

struct Plain : Component {};

class ComponentSearchTest : public WorldTest {};

template <int... N>
void AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
  (object.AddComponent<Numbered<N>>(), ...);
}

template <int... N>
void AddCounted(GameObject& object, std::integer_sequence<int, N...>) {
  (object.AddComponent<NumberedAndCounted<N + 100>>(), ...);
}

template <int First, int... N>
void AddNumberedFrom(GameObject& object, std::integer_sequence<int, N...>) {
  (object.AddComponent<Numbered<First + N>>(), ...);
  (object.AddComponent<NumberedAndCounted<First + 1000 + N>>(), ...);
}

// Each object holds classes of its own; every search runs twice, since the second finds what the first
// learnt of each class.
TEST_F(ComponentSearchTest, InterfacesAreFoundAtTheirOwnPlaceInEveryClass) {
  GameObject& root = GameObject::Create("Root");
  GameObject& numbered = GameObject::Create("Numbered", root.GetTransform());
  GameObject& counted = GameObject::Create("Counted", numbered.GetTransform());
  GameObject& plain = GameObject::Create("Plain", counted.GetTransform());
  plain.AddComponent<Plain>();
  AddNumbered(numbered, std::make_integer_sequence<int, 40>());
  AddCounted(counted, std::make_integer_sequence<int, 20>());

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    std::vector<int> tags;
    for (const Ref<Tagged>& found : root.GetComponentsInChildren<Tagged>()) tags.push_back(found->Tag());
    std::vector<int> expected;
    for (int n = 0; n < 40; ++n) expected.push_back(n);
    for (int n = 100; n < 120; ++n) expected.push_back(n);
    EXPECT_EQ(tags, expected);

    std::vector<int> counts;
    for (const Ref<Counted>& found : root.GetComponentsInChildren<Counted>())
      counts.push_back(found->Count());
    ASSERT_EQ(counts.size(), 20u);
    EXPECT_EQ(counts.front(), 200);
    EXPECT_EQ(counts.back(), 219);

    const Ref<Counted> firstCounted = plain.GetComponentInParent<Counted>();
    ASSERT_TRUE(firstCounted);
    EXPECT_EQ(firstCounted->Count(), 200);
    const Ref<Tagged> nearestTag = plain.GetComponentInParent<Tagged>();
    ASSERT_TRUE(nearestTag);
    EXPECT_EQ(nearestTag->Tag(), 100);
    EXPECT_FALSE(numbered.GetComponent<Counted>());
    EXPECT_TRUE(numbered.GetComponentInChildren<Plain>());
    EXPECT_FALSE(plain.GetComponentInParent<Plain>() != plain.GetComponent<Plain>());
    EXPECT_EQ(root.GetComponentsInChildren<Numbered<7>>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Numbered<107>>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<NumberedAndCounted<107>>().front()->Tag(), 107);
  }
}

// More pairs of classes than a thread keeps: the casts that take an earlier pair's place must still answer
// each class as `dynamic_cast` does, where the interface lies and whether it is there at all.
TEST_F(ComponentSearchTest, CastsStayRightWhenTheCacheOfClassesOverflows) {
  GameObject& object = GameObject::Create("Many");
  AddNumberedFrom<1000>(object, std::make_integer_sequence<int, 150>());
  AddNumberedFrom<1150>(object, std::make_integer_sequence<int, 150>());
  object.AddComponent<Plain>();

  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    int tagged = 0, counted = 0, plain = 0;
    for (Component* component : object.Components()) {
      ASSERT_EQ(detail::CastByClass<Tagged>(*component), dynamic_cast<Tagged*>(component));
      ASSERT_EQ(detail::CastByClass<Counted>(*component), dynamic_cast<Counted*>(component));
      ASSERT_EQ(detail::CastByClass<const Plain>(*component), dynamic_cast<const Plain*>(component));
      ASSERT_EQ(detail::CastByClass<Numbered<1005>>(*component), dynamic_cast<Numbered<1005>*>(component));
      tagged += detail::CastByClass<Tagged>(*component) != nullptr;
      counted += detail::CastByClass<Counted>(*component) != nullptr;
      plain += detail::CastByClass<Plain>(*component) != nullptr;
    }
    EXPECT_EQ(tagged, 600);
    EXPECT_EQ(counted, 300);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(object.GetComponents<Counted>().size(), 300u);
  }
}

// The first few components lie in the object itself and the rest elsewhere: taking one out, on either side
// of that line, keeps the others in the order they were added, and the transform first.
TEST_F(ComponentSearchTest, TakingOutAComponentKeepsTheOthersInOrder) {
  const auto tags = [](const GameObject& object) {
    std::vector<int> found;
    for (const Ref<Tagged>& each : object.GetComponents<Tagged>()) found.push_back(each->Tag());
    return found;
  };
  GameObject& few = GameObject::Create("Few");
  AddNumbered(few, std::make_integer_sequence<int, 3>());
  GameObject& many = GameObject::Create("Many");
  AddNumbered(many, std::make_integer_sequence<int, 7>());

  DestroyImmediate(few.GetComponent<Numbered<1>>());
  DestroyImmediate(many.GetComponent<Numbered<1>>());
  DestroyImmediate(many.GetComponent<Numbered<5>>());
  few.AddComponent<Numbered<9>>();
  many.AddComponent<Numbered<9>>();

  EXPECT_EQ(tags(few), (std::vector<int>{0, 2, 9}));
  EXPECT_EQ(tags(many), (std::vector<int>{0, 2, 3, 4, 6, 9}));
  for (const GameObject* object : {&few, &many}) {
    EXPECT_EQ(object->Components().front(), &object->GetTransform());
    EXPECT_EQ(object->GetComponent<Tagged>()->Tag(), 0);
    EXPECT_FALSE(object->GetComponent<Numbered<1>>());
  }
  EXPECT_EQ(few.Components().size(), 4u);
  EXPECT_EQ(many.Components().size(), 7u);
}

}  // namespace
}  // namespace engine
