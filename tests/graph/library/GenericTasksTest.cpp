/*
 * Runs the tasks that carry a value type in their name, such as AddListElement<string>, on
 * blackboard variables of that type. Lists and dictionaries are edited through actions and then
 * read back from the blackboard, so both the status and the stored value are checked. The event
 * tests send graph events through a router or ring a component's own event, and look at which
 * conditions hold and what they save.
 */
#include "TaskLibraryTest.h"
#include "graph/services/EventRouter.h"

namespace graph {
namespace {

using GenericTasksTest = TaskLibraryTest;
using Texts = std::vector<std::string>;

TEST_F(GenericTasksTest, ListsOfEachTypeAreEditedAndIndexesOutsideThemFail) {
  agent.AddVariableWithValue("list", Texts{"a", "b"});
  agent.AddVariableWithValue("got", std::string());
  agent.AddVariableWithValue("index", 0);
  // A piece of JSON that points at the variable, spliced into the tasks below so that they all
  // work on the same list.
  const auto list = Var("list");
  // One edit, the status it should give and the whole list after it.
  struct Step {
    std::string json;
    Status status;
    Texts after;
  };
  // The order matters, as each step starts from the list the one before left. Inserting at index 3
  // into three elements already fails, so an insert cannot append. A failed step leaves the list
  // as it was.
  const Step steps[] = {
      {R"("AddListElement<string>", "targetElement": "c")", Status::Success, {"a", "b", "c"}},
      {R"("InsertListElement<string>", "targetElement": "x", "targetIndex": 3)",
       Status::Failure,
       {"a", "b", "c"}},
      {R"("InsertListElement<string>", "targetElement": "x", "targetIndex": 0)",
       Status::Success,
       {"x", "a", "b", "c"}},
      {R"("RemoveListElement<string>", "targetElement": "b")", Status::Success, {"x", "a", "c"}},
      {R"("SetListElement<string>", "index": -1, "newValue": "y")", Status::Failure, {"x", "a", "c"}},
      {R"("SetListElement<string>", "index": 2, "newValue": "y")", Status::Success, {"x", "a", "y"}},
      {R"("GetListElement<string>", "index": 3, "saveAs": {"$var": "got"})",
       Status::Failure,
       {"x", "a", "y"}},
  };
  for (const Step& step : steps) {
    // The step's text begins with the quoted type name, so it completes the "$type" entry and adds
    // its own fields.
    const auto action = Load(R"({"$type": )" + step.json + R"(, "targetList": )" + list + "}");
    EXPECT_EQ(Tick(*action), step.status) << step.json;
    EXPECT_EQ(Variable<Texts>("list"), step.after) << step.json;
  }
  Tick(*Load(R"({"$type": "GetListElementIndex<string>", "targetList": )" + list +
             R"(, "targetElement": "y", "saveIndexAs": {"$var": "index"}})"));
  EXPECT_EQ(Variable<int>("index"), 2);
  // The earlier search left 2 in the variable, so -1 shows that a miss is written too and does not
  // keep the old index.
  Tick(*Load(R"({"$type": "GetListElementIndex<string>", "targetList": )" + list +
             R"(, "targetElement": "q", "saveIndexAs": {"$var": "index"}})"));
  EXPECT_EQ(Variable<int>("index"), -1);
  EXPECT_TRUE(Check(*Load<ConditionTask>(R"({"$type": "ListContainsElement<string>", "targetList": )" + list +
                                         R"(, "checkElement": "a"})")));
  // An empty list has nothing to pick from, so the action fails.
  agent.AddVariableWithValue("empty", std::vector<float>{});
  EXPECT_EQ(Tick(*Load(R"({"$type": "PickRandomListElement<float>", "targetList": {"$var": "empty"}})")),
            Status::Failure);
}

TEST_F(GenericTasksTest, DictionariesReplaceKeysAndAMissingOneFails) {
  agent.AddVariableWithValue("prices", OrderedMap<std::string, int>{});
  agent.AddVariableWithValue("price", 0);
  // Doubled braces are how fmt writes a single one, and the two plain pairs take the key and the
  // value.
  const auto set = [&](std::string_view key, int value) {
    return Tick(
        *Load(fmt::format(R"({{"$type": "SetDictionaryElement<int>", "dictionary": {{"$var": "prices"}},
                                      "key": "{}", "value": {}}})",
                          key, value)));
  };
  EXPECT_EQ(set("bow", 5), Status::Success);
  // The second value for the same key replaces the first without an error, so reading "bow" gives
  // 9 and not 5.
  EXPECT_EQ(set("bow", 9), Status::Success);
  const auto get = [&](std::string_view key) {
    return Tick(
        *Load(fmt::format(R"({{"$type": "GetDictionaryElement<int>", "dictionary": {{"$var": "prices"}},
                                      "key": "{}", "saveAs": {{"$var": "price"}}}})",
                          key)));
  };
  EXPECT_EQ(get("bow"), Status::Success);
  EXPECT_EQ(Variable<int>("price"), 9);
  EXPECT_EQ(get("axe"), Status::Failure);
  // Here the variable itself is missing, so there is no dictionary to write to.
  EXPECT_EQ(
      Tick(*Load(R"({"$type": "SetDictionaryElement<int>", "dictionary": {"$var": "nothing"}, "key": "a"})")),
      Status::Failure);
}

TEST_F(GenericTasksTest, ComponentsAreFoundByClassAndObjectsCompareByEngineEquality) {
  agent.AddVariableWithValue("found", Ref<Component>());
  // The class asked for is the base Component, so a component of a derived class is a valid find.
  const auto get = Load(R"({"$type": "GetComponentOfType<Component>", "saveAs": {"$var": "found"}})");
  EXPECT_EQ(Tick(*get, agent.GetTransform()), Status::Success);
  EXPECT_TRUE(Variable<Ref<Component>>("found"));

  GameObject& doomed = GameObject::Create("Doomed");
  agent.AddVariableWithValue("a", Ref<GameObject>(doomed));
  agent.AddVariableWithValue("b", Ref<GameObject>());
  const auto equal = Load<ConditionTask>(
      R"({"$type": "CheckValuesEqual<GameObject>", "valueA": {"$var": "a"}, "valueB": {"$var": "b"}})");
  EXPECT_FALSE(Check(*equal));
  // After this "a" still refers to the destroyed object, and such a reference counts as equal to
  // the empty one in "b".
  DestroyImmediate(&doomed);
  EXPECT_TRUE(Check(*equal));
}

TEST_F(GenericTasksTest, TypedGraphEventsAreMatchedByNameAndValue) {
  BehaviourTreeOwner& owner = agent.GetGameObject().AddComponent<BehaviourTreeOwner>();
  agent.AddVariableWithValue("saved", Vector3());
  const auto value =
      Load<ConditionTask>(R"({"$type": "CheckGraphEventValue<int>", "eventName": "Hit", "checkValue": 3})");
  const auto save = Load<ConditionTask>(
      R"({"$type": "CheckGraphEventSave<Vector3>", "eventName": "hit", "saveAs": {"$var": "saved"}})");
  // Both conditions are checked once with the owner as agent, so they are listening before the
  // first event goes out.
  EXPECT_FALSE(Check(*value, owner));
  EXPECT_FALSE(Check(*save, owner));
  EventRouter& router = *EventRouter::Of(owner);
  // The name differs in case and still matches, but the value 2 is not the 3 that the first
  // condition waits for.
  router.Dispatch(EventRouter::kCustomEventMessage, GraphEvent{"HIT", Value(2)});
  EXPECT_FALSE(Check(*value, owner));
  // Another type of value is still the event, but stores nothing.
  EXPECT_TRUE(Check(*save, owner));
  EXPECT_EQ(Variable<Vector3>("saved"), Vector3());
  router.Dispatch(EventRouter::kCustomEventMessage, GraphEvent{"hit", Value(3)});
  EXPECT_TRUE(Check(*value, owner));
  // This time the value has the type the condition stores, so it reaches the variable.
  router.Dispatch(EventRouter::kCustomEventMessage, GraphEvent{"hit", Value(Vector3(1, 2, 3))});
  EXPECT_TRUE(Check(*save, owner));
  EXPECT_EQ(Variable<Vector3>("saved"), Vector3(1, 2, 3));
}

/// A component whose event carries a number, as game code has them.
class Bell final : public Behaviour {
 public:
  // Makes the event known under the name "rung", which the conditions give as eventName.
  static void Describe(TypeBuilder<Bell>& type) { type.Base<Behaviour>().EventField("rung", &Bell::rung); }
  Event<int> rung;
};

TEST_F(GenericTasksTest, EventsOfAClassAreHeardByValueAndTheirValuesSaved) {
  RegisterTypes<Bell>();
  Bell& bell = Spawn<Bell>("Bell");
  agent.AddVariableWithValue("times", 0);
  const auto three = Load<ConditionTask>(
      R"({"$type": "CheckDelegateEventValue<int>", "targetType": "Bell", "eventName": "rung", "checkValue": 3})");
  const auto save = Load<ConditionTask>(
      R"({"$type": "CheckDelegateEventSave<int>", "targetType": "Bell", "eventName": "rung",
          "saveAs": {"$var": "times"}})");
  // These first checks attach the conditions to the bell, so they must come before it rings.
  EXPECT_FALSE(Check(*three, bell));
  EXPECT_FALSE(Check(*save, bell));
  // One ring reaches both conditions: 2 is not the 3 that the first wants, while the second takes
  // any number and saves it.
  bell.rung(2);
  EXPECT_FALSE(Check(*three, bell));
  EXPECT_TRUE(Check(*save, bell));
  EXPECT_EQ(Variable<int>("times"), 2);
  bell.rung(3);
  EXPECT_TRUE(Check(*three, bell));

  // A name the class does not have is reported when the condition is checked, and the check gives
  // false.
  const ExpectedError error("no event \"tolled\"");
  EXPECT_FALSE(
      Check(*Load<ConditionTask>(
                R"({"$type": "CheckDelegateEventSave<int>", "targetType": "Bell", "eventName": "tolled"})"),
            bell));
}

}  // namespace
}  // namespace graph
