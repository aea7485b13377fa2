/*
 * Runs dialogue graphs written as JSON and compares the spoken lines, actions and final result
 * with an expected trace. DialogueTest stands in for a view: it records a requested line and keeps
 * the callback that lets the dialogue go on. DialogueViewTest builds a real view from labels, an
 * image and a button, and drives it with frames, keys and clicks. TraceResult closes the trace
 * with "+" for success or "-" for failure, so "a-" is the line a followed by a failed end.
 */
#include "GraphTest.h"
#include "engine/input/Input.h"
#include "graph/dialogue/DialogueNodes.h"
#include "graph/dialogue/DialogueView.h"

namespace graph {
namespace {

// The text goes into the JSON unescaped, so it must not contain quotes or backslashes. The nodes
// in next become the exits, in order.
std::string Say(std::string_view text, const std::vector<std::string>& next = {}) {
  return NodeJson("SayNode", fmt::format(R"("statement": "{}")", text), next);
}

// The extra fields follow the node list directly, so they have to begin with a comma.
Graph& Dialogue(const std::string& nodes, std::string_view more = "") {
  const std::string json = fmt::format(R"({{"graphType": "DialogueTree", "nodes": [{}]{}}})", nodes, more);
  return ImportGraph({"Test", "Test.graph.json", json});
}

/// Traces the lines, and answers each in the next frame.
class DialogueTest : public GraphTest {
 protected:
  DialogueTest() {
    DialogueTree::SubtitlesRequested() += ValuesOnly([this](const SubtitlesRequest& request) {
      WorldState<Lab>().trace += request.line->GetText();
      speaker = request.speaker->SpeakerName();
      // Kept instead of called, so a test decides when the line is over.
      answer = request.onShown;
    });
  }

  std::string Play(DialogueOwner& owner) {
    owner.StartDialogue(TraceResult());
    for (int i = 0; i < 8; ++i) {
      RunFrames();
      // The answer is emptied before the call, because the call may request the next line and
      // store a new answer, which clearing afterwards would lose. The eight rounds go on after the
      // dialogue has ended, so calling an empty callback has to do nothing.
      std::exchange(answer, {})();
    }
    return TakeTrace();
  }

  Callback<> answer;
  std::string speaker;
};

TEST_F(DialogueTest, FlowNodesPickTheExit) {
  const auto branch = [](std::string_view script) { return "\"condition\": " + IsJson(script); };
  const auto act = [](std::string_view script) { return "\"action\": " + ActJson("!", script); };
  // A false branch without a second exit ends in success. The list of conditions may be one
  // shorter than the exits, and the extra exit is then the "else"; without it the dialogue fails,
  // as does a choice with no available option. Jump targets stand beside the jump in the node
  // list, not below it.
  const std::pair<std::string, std::string> cases[] = {
      {NodeJson("BranchOnConditionNode", branch("F"), {Say("a"), Say("b")}), "b+"},
      {NodeJson("BranchOnConditionNode", branch("F"), {Say("a")}), "+"},
      {NodeJson("FirstTrueConditionNode", "\"conditions\": [" + IsJson("F") + "]", {Say("a"), Say("b")}),
       "b+"},
      {NodeJson("FirstTrueConditionNode", "\"conditions\": [" + IsJson("F") + "]", {Say("a")}), "-"},
      {NodeJson("RunActionNode", act("RS"), {Say("a")}), "!!a+"},
      {NodeJson("RunActionNode", act("F"), {Say("a")}), "!-"},
      {Say("a", {NodeJson("EndDialogueNode", R"("finalStatus": "Failure")")}), "a-"},
      {NodeJson("JumpToNode", R"("target": "far")") + "," +
           NodeJson("SayNode", R"("$id": "far", "statement": "b")"),
       "b+"},
      {NodeJson("JumpToNodeById", R"("targetId": "u")") + "," +
           NodeJson("SayNode", R"("uid": "u", "statement": "b")"),
       "b+"},
      {NodeJson("ChoiceNode", R"("options": [{"condition": )" + IsJson("F") + "}]", {Say("a")}), "-"},
  };
  for (const auto& [nodes, expected] : cases)
    EXPECT_EQ(Play(SpawnOwner<DialogueOwner>(Dialogue(nodes))), expected) << nodes;

  // Set up after the loop, so it covers the one play that has no target.
  const ExpectedError error("it has no node to jump to");
  EXPECT_EQ(Play(SpawnOwner<DialogueOwner>(Dialogue(NodeJson("JumpToNode", "")))), "-");
}

TEST_F(DialogueTest, LinesShowVariables) {
  GlobalBlackboardComponent::Create().CreateVariable("day", 12);
  Graph& asset = Dialogue(Say("[gold]/[gold] [Global/day] [luck] [note] [open"),
                          R"(, "localBlackboard": {"variables": {"gold": 2.5, "note": "[gold]"}})");
  // The unknown name luck loses its brackets, an inserted value is not expanded again, and an
  // unclosed bracket stays as it is.
  EXPECT_EQ(Play(SpawnOwner<DialogueOwner>(asset)), "2.5/2.5 12 luck [gold] [open+");
  EXPECT_EQ(speaker, "Object");
}

TEST_F(DialogueTest, ANestedDialogueGetsSpeakersAndValuesAndChoosesTheExit) {
  // The inner graph knows its speaker by the id g and its variable by the id n1. The outer node
  // maps these to h and to coins, so Host speaks and [n] becomes 7.
  Graph& inner = Dialogue(NodeJson("SayNode", R"("speaker": "Guest", "statement": "[n]")",
                                   {NodeJson("EndDialogueNode", R"("finalStatus": "Failure")")}),
                          R"(, "settings": {"speakers": [{"name": "Guest", "id": "g"}]},
                               "localBlackboard": {"variables": {"n": {"type": "int", "id": "n1"}}})");
  auto& owner = SpawnOwner<DialogueOwner>(Dialogue(
      NodeJson("NestedDialogueNode",
               R"("speakerMapping": {"g": "h"}, "variableMapping": {"n1": {"$var": "coins"}})",
               {Say("won"), Say("lost")}),
      R"(, "settings": {"speakers": [{"name": "Host", "id": "h"}]}, "localBlackboard": {"variables": {"coins": 7}})"));
  owner.graph->PrimeNode().As<NestedDialogueNode>()->SetNestedGraph(inner);
  auto& host = Spawn<DialogueSpeaker>();
  host.speakerName = "Oda";
  owner.BindSpeaker("Host", host);

  owner.StartDialogue(TraceResult());
  // The first line is requested during StartDialogue itself, so no frame is needed before this
  // check.
  EXPECT_EQ(speaker, "Oda");
  EXPECT_EQ(DialogueTree::PreviousDialogue(), owner.graph);
  // Ends the inner dialogue with Failure, which selects the second exit, "lost", and makes the
  // outer dialogue current again. The outer one still ends in success.
  answer();
  EXPECT_EQ(DialogueTree::CurrentDialogue(), owner.graph);
  answer();
  EXPECT_EQ(TakeTrace(), "7lost+");
}

TEST_F(DialogueTest, APauseHoldsTheActionAndALateAnswerSkipsNothing) {
  auto& owner = SpawnOwner<DialogueOwner>(Dialogue(
      NodeJson("RunActionNode", "\"action\": " + ActJson("!", "RS"), {Say("a", {Say("b", {Say("c")})})})));
  owner.StartDialogue();
  owner.PauseDialogue();
  RunFrames(3);
  // The action needs a second run to finish, and three paused frames must not give it one.
  EXPECT_EQ(TakeTrace(), "!");

  // Starting again resumes: the action finishes and the line a is requested.
  owner.StartDialogue();
  const Callback<> beforeThePause = answer;
  owner.PauseDialogue();
  owner.StartDialogue();
  answer();
  // This answer belongs to the first showing of a. By now b is on show, and c must not be
  // requested because of it.
  beforeThePause();
  EXPECT_EQ(TakeTrace(), "!aab");
}

class DialogueViewTest : public GraphTest {
 protected:
  DialogueViewTest() {
    // A null parent puts the part directly under the view.
    const auto part = [this](std::string name, Ref<Transform> parent) -> GameObject& {
      return GameObject::Create(std::move(name), parent ? parent : view.GetTransform());
    };
    view.subtitlesGroup = part("Subtitles", nullptr).GetRectTransform();
    view.speechText = part("Speech", view.subtitlesGroup).AddComponent<TextLabel>();
    view.nameText = part("Name", view.subtitlesGroup).AddComponent<TextLabel>();
    view.portraitImage = part("Portrait", view.subtitlesGroup).AddComponent<Image>();
    view.waitIndicator = part("More", view.subtitlesGroup).GetRectTransform();
    view.optionsGroup = part("Options", nullptr).GetRectTransform();
    // Serves as the template for the buttons of a choice; its height of 40 sets their spacing.
    view.optionButton = part("Option", view.optionsGroup).AddComponent<Button>();
    view.optionButton->GetRectTransform().SetSizeDelta({200, 40});
    part("Label", view.optionButton->GetTransform()).AddComponent<TextLabel>();
  }

  void Start(const std::string& nodes) {
    SpawnOwner<DialogueOwner>(Dialogue(nodes)).StartDialogue(TraceResult());
  }
  std::vector<Ref<Button>> Buttons() const { return view.optionsGroup->GetComponentsInChildren<Button>(); }
  const std::string& Speech() const { return view.speechText->GetText(); }

  DialogueView& view = Spawn<DialogueView>();
};

TEST_F(DialogueViewTest, ALineIsTypedByCharactersAndLingers) {
  RunFrames();
  // The first character takes three bytes in UTF-8, so typing by bytes would show a broken one.
  Start(Say("好a."));
  RunFrames(4);
  EXPECT_EQ(Speech(), "好");
  RunSeconds(0.4f);
  EXPECT_EQ(Speech(), "好a");
  RunSeconds(1.3f);
  EXPECT_EQ(Speech(), "好a.");
  // The whole text is visible, but the line has not been answered yet; that comes within the next
  // 0.3 s.
  EXPECT_EQ(TakeTrace(), "");
  RunSeconds(0.3f);
  EXPECT_EQ(TakeTrace(), "+");
  EXPECT_FALSE(view.subtitlesGroup->GetGameObject().ActiveSelf());
}

TEST_F(DialogueViewTest, OneKeyShowsTheWholeLineAndAnotherGoesOn) {
  // The first flag lets a key complete the text, the second makes the view wait for another key
  // before it goes on.
  view.skipOnInput = view.waitForInput = true;
  const auto pressAKey = [this] {
    InputQueue::Press(KeyCode::Space);
    RunFrames();
    InputQueue::Release(KeyCode::Space);
    // The extra frames would reveal one press being counted as two.
    RunFrames(10);
  };
  Start(Say("A line that would take a while"));
  pressAKey();
  EXPECT_EQ(Speech(), "A line that would take a while");
  EXPECT_TRUE(view.waitIndicator->GetGameObject().ActiveSelf());
  EXPECT_EQ(TakeTrace(), "");
  pressAKey();
  EXPECT_EQ(TakeTrace(), "+");
}

TEST_F(DialogueViewTest, AChoiceOffersWhatIsAvailableAndTakesTheLastWhenTimeIsUp) {
  // The label goes into the trace and tells which exit was taken.
  const auto exit = [](std::string_view label) {
    return NodeJson("RunActionNode", "\"action\": " + ActJson(label, "S"));
  };
  const std::string choice =
      NodeJson("ChoiceNode",
               R"("availableTime": 2, "options": [{"statement": "x"}, {"condition": )" + IsJson("F") +
                   R"(}, {"statement": "z"}])",
               {exit("x"), exit("y"), exit("z")});
  Start(choice);
  ASSERT_EQ(Buttons().size(), 2u);
  EXPECT_EQ(view.optionsGroup->SizeDelta().y, 100);
  // The second button sits one button height below the first.
  EXPECT_EQ(Buttons()[1]->GetTransform().LocalPosition().y, -40);
  EXPECT_EQ(Buttons()[1]->GetComponentInChildren<TextLabel>()->GetText(), "z");
  Buttons()[0]->onClick();
  // Runs past the 2 s limit to show that the timer does not choose again after a click.
  RunSeconds(3);
  EXPECT_EQ(TakeTrace(), "x+");

  Start(choice);
  RunSeconds(1);
  // Half of the 2 s are over, so the buttons have faded to about half.
  EXPECT_NEAR(Buttons()[0]->GetComponentInChildren<CanvasRenderer>()->GetAlpha(), 0.5, 0.02);
  RunSeconds(1.1f);
  // The option in the middle is unavailable, yet z still leads to the third exit: exits follow the
  // options, not the buttons shown.
  EXPECT_EQ(TakeTrace(), "z+");
  // The template is left; the buttons made for the choice are gone.
  EXPECT_EQ(view.optionsGroup->ChildCount(), 1);
}

}  // namespace
}  // namespace graph
