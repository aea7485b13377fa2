/*
 * Checks how blackboard variables are found, converted, bound to members, saved and loaded. The
 * fixture puts a blackboard and a Lamp on one object; Bound makes a parameter that looks its
 * variable up by name, and BoundTo makes a variable that stands for a member of the object's
 * components. Tests write on one path and read on another, such as the board or the lamp itself,
 * so a lost or wrongly converted value shows. An ExpectedError is set up ahead of the step that
 * has to report it.
 */
#include "GraphTest.h"
#include "engine/assets/Instantiate.h"
#include "engine/prefs/PlayerPrefs.h"

namespace graph {
namespace {

// Gives one field three names: "level" and "left" both lead to oil, but "left" has no setter and
// so cannot be written.
class Lamp : public Behaviour {
 public:
  static constexpr int kWicks = 3;
  static void Describe(TypeBuilder<Lamp>& type) {
    type.Base<Behaviour>()
        .Field("oil", &Lamp::oil)
        .Property(
            "level", [](Lamp& lamp) { return lamp.oil; }, [](Lamp& lamp, int level) { lamp.oil = level; })
        .Property("left", [](Lamp& lamp) { return lamp.oil; })
        .Constant("wicks", &kWicks)
        .StaticProperty("frame", &Time::FrameCount);
  }
  int oil = 1;
};

class BlackboardTest : public GraphTest {
 protected:
  // The members below are built before this body runs, so the registration serves the later
  // lookups by name, such as "Lamp.oil".
  BlackboardTest() { RegisterTypes<Lamp>(); }

  template <class T>
  BoundParameterOf<T> Bound(std::string name, T local = {}) {
    BoundParameterOf<T> parameter = local;
    parameter.SetName(std::move(name));
    parameter.SetBlackboard(board);
    return parameter;
  }

  BlackboardVariableOf<int> BoundTo(const std::string& path) {
    const auto variable = board.AddVariableOf<int>(path);
    variable->SetPropertyPath(path);
    variable->InitializePropertyBinding(board.GetGameObject(), false);
    return variable;
  }

  BlackboardComponent& board = Spawn<BlackboardComponent>();
  // Has to be declared after board, since members are built in this order.
  Lamp& lamp = board.GetGameObject().AddComponent<Lamp>();
};

TEST_F(BlackboardTest, AParameterFindsCreatesOrIgnoresItsVariable) {
  auto none = Bound<int>("", 4);
  none.SetValue(5);
  // Without a name there is no variable to write to: the 5 is dropped and the local 4 stays.
  EXPECT_EQ(none.GetValue(), 4);

  auto writer = Bound<int>("gold", 4);
  const auto reader = Bound<float>("gold", 4);
  // A named parameter whose variable does not exist yet reads as 0, not as its local 4. The first
  // write creates the variable, and this earlier reader then finds it.
  EXPECT_EQ(reader.GetValue(), 0);
  writer.SetValue(7);
  EXPECT_EQ(reader.GetValue(), 7);
  EXPECT_EQ(board.GetVariableValueOf<int>("gold"), 7);
  // A boxed value has to be of the parameter's own type; unlike the typed read above, it is not
  // converted.
  EXPECT_THROW(writer.SetBoxed(1.5f), CastError);
  EXPECT_THROW(writer.SetBoxed({}), NullError);

  // The id is what counts: the name matches no variable, yet "gold" is found.
  BoundParameterOf<int> byId;
  byId.SetName("oldName");
  byId.variableId = board.FindVariable("gold")->Id();
  byId.SetBlackboard(board);
  EXPECT_EQ(byId.GetValue(), 7);
}

TEST_F(BlackboardTest, ValuesAreConvertedOnTheWay) {
  board.GetTransform().SetPosition({1, 2, 3});
  board.CreateVariable("self", board.GetGameObject());
  board.CreateVariable("count", 1);
  EXPECT_EQ(Bound<Vector3>("self").GetValue(), Vector3(1, 2, 3));
  EXPECT_EQ(Bound<Ref<Lamp>>("self").GetValue(), lamp);
  EXPECT_TRUE(Bound<bool>("self").GetValue());
  // An object has no conversion to Vector2, so the parameter stays unbound.
  EXPECT_FALSE(Bound<Vector2>("self").Variable());

  Bound<float>("count").SetValue(2.5f);
  // The variable keeps its type int, so the 2.5 was cut to 2 on the way in.
  EXPECT_EQ(Bound<std::string>("count").GetValue(), "2");
  EXPECT_THROW(Bound<std::string>("count").SetValue("many"), FormatError);
  Bound<Vector3>("self").SetValue({});
  // Writing a position must not replace the object that the variable holds.
  EXPECT_EQ(board.GetValue("self"), Value(board.GetGameObject()));
}

TEST_F(BlackboardTest, AWrongTypeOrNameIsReportedAndChangesNothing) {
  board.CreateVariable("speed", 2.f);
  // Each of the four errors belongs to one call below, and 2 has to be left at the end. Names are
  // case-sensitive, so "Speed" is unknown.
  const ExpectedError write("cannot be written to the variable \"speed\"");
  const ExpectedError read("\"speed\" is no Integer");
  const ExpectedError missing("no variable \"Speed\"");
  const ExpectedError twice("of another type");
  EXPECT_FALSE(board.AssignValue("speed", "fast"));
  EXPECT_EQ(board.GetVariableValueOf<int>("speed"), 0);
  EXPECT_EQ(board.GetVariableValueOf<float>("Speed"), 0);
  EXPECT_FALSE(board.CreateVariable("speed", TypeOf<Vector2>()));
  EXPECT_EQ(board.GetVariableValueOf<float>("speed"), 2);
  EXPECT_TRUE(board.AssignValue("new", 1)->createdOnWrite);
}

TEST_F(BlackboardTest, GlobalBlackboardsAreReachedByNameAndAreUnique) {
  auto& global = GlobalBlackboardComponent::Create();
  Bound<int>("Global/day").SetValue(3);
  EXPECT_EQ(global.GetValue("day"), Value(3));

  const Ref<GlobalBlackboardComponent> twin = Instantiate(global);
  RunFrames();
  // The copy carries a name that is already taken, so it is gone after a frame while the original
  // stays.
  EXPECT_FALSE(twin);
  EXPECT_EQ(GlobalBlackboardComponent::FindByName("Global"), global);

  const ExpectedError error("missing blackboard \"Other\"");
  Bound<int>("Other/day").SetValue(3);
}

TEST_F(BlackboardTest, AVariableStandsForAMember) {
  BoundTo("Lamp.oil").SetValue(5);
  EXPECT_EQ(BoundTo("Lamp.level").GetValue(), 5);
  EXPECT_EQ(BoundTo("Lamp.wicks").GetValue(), 3);
  RunFrames(2);
  EXPECT_EQ(BoundTo("Lamp.frame").GetValue(), 2);

  for (const auto& [path, reason] : {std::pair("Lamp.left", "read-only"),
                                     {"Lamp.glass", "no property or field"},
                                     {"Torch.oil", "no class \"Torch\""},
                                     {"Camera.cullingMask", "has no Camera"}}) {
    // Scoped to one round, so each path has to fail for its own reason.
    const ExpectedError error(reason);
    BoundTo(path).SetValue(9);
  }
  EXPECT_EQ(lamp.oil, 5);
}

TEST_F(BlackboardTest, AWatchedWriteReachesAMemberThatChangedMeanwhile) {
  const auto level = BoundTo("Lamp.level");
  level->valueChanged += [] { WorldState<Lab>().trace += "!"; };
  level.SetValue(5);
  level.SetValue(5);
  lamp.oil = 8;
  level.SetValue(5);
  EXPECT_EQ(lamp.oil, 5);
  // The second 5 changes nothing and is silent. The third is compared with the member, now 8, and
  // not with the last value written, so it is announced and stored.
  EXPECT_EQ(TakeTrace(), "!!");
}

TEST_F(BlackboardTest, LoadingMergesIntoTheVariablesThatParametersAreBoundTo) {
  auto path = Bound<std::vector<Vector2>>("path");
  path.SetValue({{1, 2}});
  board.CreateVariable("lamp", lamp);
  BoundTo("Lamp.level").SetValue(6);
  board.SaveToPreferences();
  EXPECT_TRUE(PlayerPrefs::HasKey("Object Blackboard"));

  path.SetValue({});
  lamp.oil = 0;
  board.DeleteVariable("lamp");
  board.CreateVariable("other", GameObject::Create());
  // A save under another key must not touch the first one, which is loaded below.
  board.SaveToPreferences("second");
  EXPECT_FALSE(board.LoadFromPreferences("never"));
  {
    const ExpectedError error("JSON text");
    EXPECT_FALSE(board.MergeFromJson("{\"variables\": "));
  }

  ASSERT_TRUE(board.LoadFromPreferences());
  // The parameter was bound before the load, so the variable must have been filled in place and
  // not replaced.
  EXPECT_EQ(path.GetValue(), (std::vector<Vector2>{{1, 2}}));
  EXPECT_EQ(board.GetVariableValueOf<Ref<Lamp>>("lamp"), lamp);
  // Loading a bound variable also writes its saved value to the member.
  EXPECT_EQ(lamp.oil, 6);
  EXPECT_FALSE(board.FindVariable("other"));
}

}  // namespace
}  // namespace graph
