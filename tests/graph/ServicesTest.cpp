/*
 * Checks the services around the graphs: calling methods by reflection, finding stored members
 * again, routing engine messages, the update host with its threads, logging, text helpers, and
 * arithmetic and drawing helpers. Winch is the shared subject of the reflection and routing tests,
 * because it describes a property, a method with a default argument, a routine and a former name.
 * The tests do not depend on one another; those that look Winch up by name or send it messages
 * register it first. Results that arrive through callbacks go into the lab's trace, as in the
 * graph tests.
 */
#include "GraphTest.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/services/Drawing.h"
#include "graph/services/EventRouter.h"
#include "graph/services/FrameworkLog.h"
#include "graph/services/FrameworkText.h"
#include "graph/services/Operations.h"
#include "graph/services/UpdateLoopHost.h"

namespace graph {
namespace {

using ServicesTest = GraphTest;

// Counts its turns, so that a call can be recognised by the number it leaves behind. What Describe
// lists is what reflection can find: the former name, the accessors of the property, and the two
// methods.
class Winch : public Behaviour {
 public:
  static void Describe(TypeBuilder<Winch>& type) {
    type.Base<Behaviour>()
        .Mark(PreviousNamesAttribute{{"old::Crank"}})
        .Property(
            "turns", [](Winch& winch) { return winch.turns; },
            [](Winch& winch, int turns) { winch.turns = turns; })
        .Method("Wind", &Winch::Wind)
        .With(DefaultArgumentsAttribute{{10}})
        .Method("OnMouseDown", &Winch::OnMouseDown);
  }

  int Wind(int times, int length) { return turns += times * length; }
  Routine OnMouseDown() {
    // The wait puts the increment into a later frame, which lets a test tell a routine that was
    // started from one that ran to its end.
    co_await NextFrame();
    ++turns;
  }

  int turns = 0;
};

TEST_F(ServicesTest, AWrappedMethodSurvivesStoringAndWritesItsResult) {
  auto& board = Spawn<BlackboardComponent>();
  const auto made =
      ReflectedMethodWrapper::CreateForMethod(ReflectionUtil::GetMethod(TypeOf<Winch>(), "Wind"), board);
  // Slot 0 of the parameters is the return value, and the arguments follow. Naming the slot binds
  // it to a blackboard variable, to which the call then writes.
  made->ParameterArray()[0]->SetName("result");
  made->ParameterArray()[1]->SetBoxed(2);

  // The clone goes through the stored form, so it has to be bound to the blackboard again before
  // its named parameter can reach a variable.
  const auto wrapper = GraphSerializer::Clone(made);
  wrapper->RebindParameters(board);
  EXPECT_FALSE(wrapper->MemberChanged());
  // The member is known by now but there is no instance to call it on; Init supplies one.
  EXPECT_THROW(wrapper->Call(), NullError);
  wrapper->Init(Spawn<Winch>());
  // times is the stored 2 and length the default 10, so turns goes from 0 to 2 * 10 = 20.
  EXPECT_EQ(wrapper->Call(), Value(20));
  EXPECT_EQ(board.GetValue("result"), Value(20));
}

TEST_F(ServicesTest, AStoredMemberIsFoundAgainAfterTheProgramHasChanged) {
  RegisterTypes<Winch>();
  // Gives the signature of the member that a stored reference leads to, "none" if there is none,
  // and a leading "? " if only the fallback found it.
  const auto found = [](std::string_view member, std::string_view parameters) -> std::string {
    const auto ref = GraphSerializer::Deserialize<Shared<SerializedMemberRef>>(
        fmt::format(R"({{"member": "{}", "parameters": "{}"}})", member, parameters));
    if (!ref->GetMember()) return "none";
    return (ref->ResolvedByFallback() ? "? " : "") + ReflectionUtil::MethodSignature(*ref->GetMember());
  };
  EXPECT_EQ(found("old::Crank|Wind|int", "int|int"), "Wind (Integer, Integer) : Integer");
  // A changed namespace is no fallback, and a property's setter can be stored like a method, here
  // under the name set_turns.
  EXPECT_EQ(found("moved::Winch|set_turns|void", "int"), "Set Turns (Integer) : void");
  // When the parameters or the return type do not fit, a method of the same name is still taken,
  // but marked as a guess.
  EXPECT_EQ(found("Winch|Wind|int", "float"), "? Wind (Integer, Integer) : Integer");
  EXPECT_EQ(found("Winch|Wind|void", "int|int"), "? Wind (Integer, Integer) : Integer");
  EXPECT_EQ(found("Winch", ""), "none");

  const ExpectedError error("no type named \"Pulley\"");
  EXPECT_EQ(found("Pulley|Wind", ""), "none");
  EXPECT_EQ(found("Pulley|Wind", ""), "none");
  // Two lookups of the same missing type make one report, so that a graph with many such
  // references does not flood the log.
  EXPECT_EQ(error.Count(), 1);
  // The stored spelling of a list is mapped to the vector of references that the program itself
  // uses.
  EXPECT_EQ(ReflectionUtil::ResolveType("List<engine::GameObject>"), &TypeOf<std::vector<Ref<GameObject>>>());
}

TEST_F(ServicesTest, AnEngineMessageStartsAListenersRoutine) {
  RegisterTypes<Winch>();
  auto& router = Spawn<EventRouter>();
  auto& winch = Spawn<Winch>();
  // The message is named twice on purpose: a second subscription must not start a second routine,
  // which would leave turns at 2.
  router.Subscribe(winch, {"OnMouseDown", "OnMouseDown"});
  router.GetGameObject().SendMessage("OnMouseDown");
  // The routine has started but stands at its wait, so nothing has been counted yet.
  EXPECT_EQ(winch.turns, 0);
  RunFrames(2);
  EXPECT_EQ(winch.turns, 1);
}

/// An agent whose one state walks 2 units forward a second, as root motion.
Animator& Walker(std::string name) {
  // The linear keys go from z = 0 to z = 2 within one second, so a quarter of a second covers 0.5.
  AnimationClip& walk = ReadAnimationClip("Walk", Json::Parse(R"({"wrapMode": "Loop", "root": [
      {"property": "z", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}]})"));
  Animator& animator = GameObject::Create(std::move(name)).AddComponent<Animator>();
  animator.applyRootMotion = true;
  animator.SetController(ReadAnimatorController(
      "Walker",
      Json::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})"),
      [&](std::string_view) { return Ref<AnimationClip>(walk); }));
  return animator;
}

TEST_F(ServicesTest, ARouterKeepsTheBuiltInRootMotionUntilSomethingHasListenedForTheMove) {
  RegisterTypes<Winch>();
  Animator& alone = Walker("Alone");
  auto& aloneRouter = alone.GetGameObject().AddComponent<EventRouter>();
  Animator& heard = Walker("Heard");
  auto& heardRouter = heard.GetGameObject().AddComponent<EventRouter>();
  auto& winch = Spawn<Winch>();
  // The name is written in lower case to show that listening ignores case. The listener is gone
  // again before the first advance, so what is tested is the lasting effect of having had one.
  heardRouter.AddListener("onanimatormove", winch);
  heardRouter.UnsubscribeAll(winch);

  alone.Advance(0.25f);
  heard.Advance(0.25f);
  EXPECT_NEAR(alone.GetTransform().Position().z, 0.5f, 1e-5f);
  EXPECT_NEAR(heard.DeltaPosition().z, 0.5f, 1e-5f);
  // The movement is still computed, as DeltaPosition shows, but no longer applied: after the first
  // listener, moving the object is left to whoever handles the message.
  EXPECT_EQ(heard.GetTransform().Position().z, 0);
  EXPECT_EQ(aloneRouter.GetAnimator(), Ref<Animator>(alone));
}

TEST_F(ServicesTest, ARouterRemembersThatItsObjectHadNoAnimator) {
  auto& router = Spawn<EventRouter>();
  EXPECT_FALSE(router.GetAnimator());
  router.GetGameObject().AddComponent<Animator>();
  // The first lookup is remembered even when it finds nothing, so an animator that is added later
  // stays unseen by this router.
  EXPECT_FALSE(router.GetAnimator());
}

TEST_F(ServicesTest, ThereIsOneHostAndItBringsBackTheResultsOfThreads) {
  const Ref<UpdateLoopHost> host = UpdateLoopHost::Current();
  const Ref<GameObject> second = GameObject::Create();
  second->AddComponent<UpdateLoopHost>();
  // Adding a second host destroys the object that carries it, at once, and the first host stays
  // current.
  EXPECT_FALSE(second);
  EXPECT_EQ(UpdateLoopHost::Current(), host);

  const auto aborted = UpdateLoopHost::RunOnThread([] {}, [] { ADD_FAILURE(); });
  aborted->Abort();
  UpdateLoopHost::RunThreadOf(
      std::multiplies<int>(), [](int product) { WorldState<Lab>().trace = std::to_string(product); }, 6, 7);
  // Threads need real time, not simulated frames. Both must be over before the frames below, which
  // give a wrongly kept callback of the aborted thread its chance to run.
  ASSERT_TRUE(RunUntilReally([&] { return !WorldState<Lab>().trace.empty() && !aborted->IsAlive(); }));
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "42");
}

TEST_F(ServicesTest, ALogListenerSwallowsAllButExceptions) {
  // Returning true claims the message. The plain error is then kept from the log, while the
  // exception reaches both the listener and the log, where it is expected.
  FrameworkLog::AddListener([](const LogMessage& message) {
    WorldState<Lab>().trace += message.text;
    return true;
  });
  const ExpectedError error("thrown");
  FrameworkLog::Error("taken ", LogTag::kExecution);
  FrameworkLog::Exception(StateError("thrown"), LogTag::kExecution);
  EXPECT_EQ(TakeTrace(), "taken thrown");
}

TEST_F(ServicesTest, TextsAreMadeReadableAndSearchable) {
  using namespace FrameworkText;
  EXPECT_EQ(ReadableIdentifier("m_openUIPanel"), "Open UI Panel");
  // The limit includes the dots: 10 characters are 7 of the text and 3 dots. With a limit of 3
  // there is no room for any text, and the whole is returned.
  EXPECT_EQ(Truncate("twelve chars", 10), "twelve ...");
  EXPECT_EQ(Truncate("twelve chars", 3), "twelve chars");
  // Letters are counted from 0, so 26 is the first number past the alphabet and is given as
  // digits.
  EXPECT_EQ(AlphabetLetter(26), "26");
  EXPECT_EQ(TextBetween("a<b>c<d>", "<", ">"), "b");
  // The query names the category's part first, then the name's; the reversed query below does not
  // match.
  EXPECT_TRUE(SearchMatches("cam.field", "Field Of View", "Camera"));
  EXPECT_FALSE(SearchMatches("field cam", "Field Of View", "Camera"));
  EXPECT_TRUE(SearchMatches("*", "×"));
  EXPECT_FLOAT_EQ(SearchScore("move", "Move Unit"), 0.5f / 8);
}

TEST_F(ServicesTest, DelimitedTokensAreFilledInOncePerTokenAndAgainInWhatWasPutIn) {
  using FrameworkText::ReplaceDelimited;
  // Records each question to the callback, which shows both the order of filling and that the
  // repeated "[a]" is asked for once.
  std::vector<std::string> asked;
  const auto fill = [&](const std::string& inside) {
    asked.push_back(inside);
    if (inside == "outer") return std::string("<[inner]>");
    if (inside == "self") return std::string("[self][self]");
    return ToUpper(inside);
  };
  // The value for "outer" brings in "[inner]", which is filled in after the tokens of the original
  // text. "[open" has no closing delimiter and stays as it is.
  EXPECT_EQ(ReplaceDelimited("[a] and [a], [b] [outer] [open", '[', ']', fill), "A and A, B <INNER> [open");
  EXPECT_THAT(asked, testing::ElementsAre("a", "b", "outer", "inner"));
  // A value that brings its own token back ends, with a warning, instead of growing for ever.
  EXPECT_THAT(ReplaceDelimited("[self]", '[', ']', fill), testing::StartsWith("[self]"));
}

TEST_F(ServicesTest, CodesCompareAndOperate) {
  EXPECT_TRUE(CompareFloats(1, 1.05f, ComparisonCode::Equal, 0.1f));
  EXPECT_FALSE(CompareFloats(1, 1.05f, ComparisonCode::Equal, 0.01f));
  // A code outside the enumeration compares as true instead of throwing.
  EXPECT_TRUE(CompareInts(1, 2, static_cast<ComparisonCode>(7)));
  // Assigning ignores the last argument: the result is 2, not 2 * 0.5.
  EXPECT_EQ(OperateFloats(9, 2, OperationCode::Assign, 0.5f), 2);
  // Here the last argument scales the divisor: x is 4 / (1 * 2) = 2, y is 6 / (3 * 2) = 1, z is 8
  // / (2 * 2) = 2.
  EXPECT_EQ(OperateVectors({4, 6, 8}, {1, 3, 2}, OperationCode::Divide, 2), Vector3(2, 1, 2));
  EXPECT_THROW(OperateInts(1, 0, OperationCode::Divide), RangeError);
}

TEST_F(ServicesTest, ColoursCurvesAndRectangles) {
  // Reading takes the digits without "#", whereas writing adds it and uses capitals, so the two
  // are not direct inverses.
  EXPECT_EQ(GraphColorUtil::ColorToHex(GraphColorUtil::HexToColor("ff8000")), "#FF8000");
  EXPECT_THROW(GraphColorUtil::HexToColor("#ff8000"), FormatError);
  // Without tangents the curve is the straight line y = 0, so the points lie 9 and 11 away, on
  // either side of the tolerance.
  EXPECT_TRUE(CurveUtil::IsPointOnCurve({0, 0}, {100, 0}, {}, {50, 9}));
  EXPECT_FALSE(CurveUtil::IsPointOnCurve({0, 0}, {100, 0}, {}, {50, 11}));
  const auto tangents = CurveUtil::ConnectionTangents({10, 5}, {110, 0}, {0, 0, 10, 10}, {100, 0, 20, 20},
                                                      0.5f, CurveUtil::TangentMode::BySide);
  // The start lies on the right edge of its rectangle and leaves along x; the end lies on the edge
  // at y = 0 of its own and leaves towards negative y.
  EXPECT_EQ(tangents.start, Vector2(50, 0));
  EXPECT_EQ(tangents.end, Vector2(0, -25));
  // x = -5 is outside the first rectangle and is clamped to its edge, giving 100. y = 5 is
  // halfway, giving 100 + 0.5 * 50 = 125.
  EXPECT_EQ(RectUtil::TransformPoint({-5, 5}, {0, 0, 10, 10}, {100, 100, 50, 50}), Vector2(100, 125));
}

}  // namespace
}  // namespace graph
