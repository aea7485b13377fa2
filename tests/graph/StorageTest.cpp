/*
 * Checks how graphs pass between memory and JSON: storing and loading, copying, errors in the
 * text, classes that do not exist, graphs kept inside an owner, and the editing operations that
 * have to keep a graph consistent. Graphs come either from code, through NewTree and the node
 * methods, or from JSON through Import. The two ways of reading fail differently: importing throws
 * an error that names the place, while Deserialize returns false, logs the reason and leaves the
 * graph as it was. Running a graph serves here mostly to show that what was loaded still behaves.
 */
#include "GraphTest.h"
#include "base/Text.h"
#include "graph/machine/StateMachine.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/tasks/TaskPlaceholders.h"
#include "graph/tree/Composites.h"
#include "graph/tree/Decorators.h"
#include "graph/tree/Leaves.h"

namespace graph {
namespace {

using StorageTest = GraphTest;
using testing::HasSubstr;

// An empty tree that belongs to no owner. Nodes of a BehaviourTree are numbered from its prime
// node.
BehaviourTree& NewTree() { return ScriptableObject::CreateInstance<BehaviourTree>(); }

TEST_F(StorageTest, AGraphBuiltInCodeBehavesTheSameOnceStoredAndItsCopiesShareNothing) {
  BehaviourTree& built = NewTree();
  built.repeat = false;
  // Added before the root and connected last, so the order of creation differs from the order of
  // execution, and storing has to keep the latter.
  const auto late = built.AddNodeOf<ActionLeaf>();
  const auto root = built.AddNodeOf<SequenceNode>();
  // Needed because the first node added would otherwise be the prime one.
  built.SetPrimeNode(root);
  const auto act = [&](std::string script) {
    const auto task = Task::CreateOf<Act>(built);
    // Binds the label to a variable instead of a value, so each owner's blackboard decides what is
    // traced.
    task->label.SetName("who");
    task->script = script;
    return task;
  };
  root->AddChildNodeOf<RepeatDecorator>()->AddChildNodeOf<ActionLeaf>()->task = act("RS");
  late->task = act("F");
  built.ConnectNodes(root, late);

  BehaviourTree& loaded = NewTree();
  ASSERT_TRUE(loaded.Deserialize(built.Serialize(true)));
  EXPECT_EQ(loaded.Serialize(), built.Serialize());

  auto& first = SpawnOwner(loaded);
  auto& second = SpawnOwner(built);
  first.Blackboard()->CreateVariable("who", "1");
  second.Blackboard()->CreateVariable("who", "2");
  first.StartWithCallback(TraceResult());
  second.StartWithCallback(TraceResult());
  RunFrames(2);
  // The starts give "1" and "2". In the next frame each tree finishes its repeated task, goes on
  // to the failing one and reports, "11-" and "22-"; the last frame adds nothing.
  EXPECT_EQ(TakeTrace(), "1211-22-");
  // The owners run instances, so the asset itself has not been ticked.
  EXPECT_EQ(loaded.LastRootStatus(), Status::Resting);
}

TEST_F(StorageTest, ACopyResolvesObjectsWithTheListThatItWasWrittenWith) {
  GameObject& ally = GameObject::Create("Ally");
  BehaviourTree& source = NewTree();
  source.AddNodeOf<AgentOverrideDecorator>()->target.SetValue(ally);
  // Both graphs get a list with a wrong object in the first place. The right one is found only if
  // the text is read with the list made while writing it.
  source.SetObjectReferences({GameObject::Create("Stranger")});
  BehaviourTree& target = NewTree();
  target.SetObjectReferences({GameObject::Create("Other")});

  ASSERT_TRUE(source.CopySerialized(target));
  EXPECT_EQ(target.PrimeNode().As<AgentOverrideDecorator>()->target.GetValue(), ally);
}

TEST_F(StorageTest, AMistakeInAGraphFileIsReportedWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\"graphType\": \"BehaviourTree\",\n\"nodes\": [", "Test.graph.json:2"},
      {TreeJson("\n" + NodeJson("Sequins", "")), ":2: unknown class \"Sequins\""},
      {TreeJson(NodeJson("ActionLeaf", "\n\n\"action\": \"Dance\"")), ":3: unknown class \"Dance\""},
      {TreeJson(NodeJson("ActionLeaf", "\"action\": \"Is\"")), "Is is no ActionTask"},
      {TreeJson(NodeJson("SequenceNode", "\"dynamite\": true")), "has no field \"dynamite\""},
      {TreeJson(NodeJson("SequenceNode", "", {"\n\"Nowhere\""})), ":2: nothing has the $id \"Nowhere\""},
      {TreeJson(NodeJson("InvertDecorator", "", {Leaf("a", "S"), Leaf("b", "S")})),
       "takes no further outgoing connection"},
      {TreeJson(NodeJson("SayNode", "")), "a BehaviourTree cannot hold a SayNode"},
      {TreeJson(NodeJson("RepeatDecorator", "\"repeatTimes\": \"often\"")), "Test.graph.json:1"},
      {TreeJson(""), "the first node must be one to start at"},
      {R"({"graphType": "Transform"})", "Transform is no Graph"},
  };
  for (const auto& [json, reason] : cases) {
    // The capture needs its own name, as a structured binding cannot be captured directly before
    // C++20. Importing takes place inside the lambda, so that the matcher sees the exception.
    EXPECT_THAT([&json = json] { Import(json); }, testing::ThrowsMessage<JsonError>(HasSubstr(reason)))
        << json;
  }
}

TEST_F(StorageTest, AStoredTextThatCannotBeReadIsReportedAndChangesNothing) {
  // Well-formed JSON whose connection leads to a node that is not there. The mistake shows only
  // after the nodes have been read, which makes it the hardest case for leaving the tree
  // unchanged.
  const std::string dangling =
      R"({"graphType": "BehaviourTree", "nodes": [{"$type": "SequenceNode", "$id": "a"}],
                                   "connections": [{"from": "a", "to": "b"}]})";
  const std::pair<std::string, std::string> cases[] = {
      {"{\"nodes\": [", "JSON text"},
      {dangling, "nothing has the $id \"b\""},
      {R"({"graphType": "StateMachine"})", "cannot load a StateMachine"},
      {"null", "holds no graph"}};
  Graph& tree = Import(TreeJson(Leaf("a", "S")));
  const std::string stored = tree.GetStoredJson().json;
  // Keeps the node object itself: comparing it afterwards shows that the old nodes are still in
  // place, and not just rebuilt with the same content.
  const Shared<Node> root = tree.PrimeNode();
  for (const auto& [json, reason] : cases) {
    const ExpectedError error(reason);
    EXPECT_FALSE(tree.Deserialize(json));
    EXPECT_EQ(tree.PrimeNode(), root);
    EXPECT_EQ(tree.Serialize(), stored);
  }
}

// Stands for a class that comes back under a new name. It is registered only in the middle of the
// test, so until then its former name is unknown.
class Returned : public ActionTask {
 public:
  static void Describe(TypeBuilder<Returned>& type) {
    type.Base<ActionTask>().Mark(PreviousNamesAttribute{{"old::Vanished"}}).Field("steps", &Returned::steps);
  }
  int steps = 0;
};

TEST_F(StorageTest, AnUnknownClassLoadsAsAPlaceholderThatLosesNothing) {
  // An unknown task inside a known leaf, which hangs below an unknown node: both kinds of
  // placeholder are needed at once, and the node's has to keep its child.
  const std::string leaf = NodeJson("ActionLeaf", R"("action": {"$type": "old::Vanished", "steps": 7})");
  BehaviourTree& tree = NewTree();
  {
    const ExpectedError task("no type named \"old::Vanished\"");
    const ExpectedError node("no type named \"Dice\"");
    ASSERT_TRUE(tree.Deserialize(TreeJson(NodeJson("SequenceNode", "", {NodeJson("Dice", "", {leaf})}))));
  }
  // The sequence is node 0 and its only child, the placeholder, node 1.
  EXPECT_EQ(tree.GetNodeWithID(1)->Name(), "Missing: Dice");
  EXPECT_EQ(tree.CollectFromNodes<TypeNameAction>().at(0)->InfoText(), "Missing: Vanished");
  {
    // Loading reports the missing names, while ticking reports that there is nothing to run, and
    // does not throw.
    const ExpectedError error("its class does not exist");
    tree.Tick(Spawn<BlackboardComponent>(), nullptr);
  }

  // Written while only the placeholders exist, so the 7 must have been kept by the placeholder for
  // a field it does not know.
  const std::string stored = tree.Serialize();
  RegisterTypes<Returned>();
  ASSERT_TRUE(tree.Deserialize(stored));
  EXPECT_EQ(tree.CollectFromNodes<Returned>().at(0)->steps, 7);
}

TEST_F(StorageTest, AnOwnerBuildsTheGraphThatIsStoredInIt) {
  GameObject& object = GameObject::Create("Guard");
  // The object is inactive while the text is being set, so that the owner finds it when it is
  // first enabled.
  object.SetActive(false);
  auto& owner = object.AddComponent<BehaviourTreeOwner>();
  owner.boundGraphJson = TreeJson(Leaf("a", "S"), R"("repeat": false)");
  object.SetActive(true);
  const Ref<Graph> bound = owner.GetGraph();
  RunFrames(2);
  // Nobody starts the graph here: enabling does. It does not repeat, so the second frame adds
  // nothing.
  EXPECT_EQ(TakeTrace(), "a");
  // The bound graph belongs to this owner alone and runs as it is, without being replaced by an
  // instance.
  EXPECT_EQ(owner.GetGraph(), bound);
  EXPECT_EQ(bound->Name(), "Guard BehaviourTree");
}

TEST_F(StorageTest, EditingKeepsTheNumbersDenseAndTheRulesOfConnection) {
  BehaviourTree& tree = NewTree();
  const auto root = tree.AddNodeOf<PrioritySelectorNode>();
  const auto loose = tree.AddNodeOf<ActionLeaf>();
  const auto invert = root->AddChildNodeOf<InvertDecorator>();
  const auto leaf = invert->AddChildNodeOf<ActionLeaf>();
  // Numbers follow the connections down from the prime node, and nodes without a connection come
  // last: loose was created second but has number 3.
  EXPECT_EQ((std::vector{root->ID(), invert->ID(), leaf->ID(), loose->ID()}), (std::vector{0, 1, 2, 3}));
  // The selector keeps one score for each outgoing connection, in step with adding and removing.
  EXPECT_EQ(root->scores.size(), 1u);

  // Four refusals: a decorator takes one child, the leaf already hangs under another parent,
  // nothing may lead into the prime node, and a state does not belong in a tree.
  EXPECT_FALSE(invert->AddChildNodeOf<ActionLeaf>());
  EXPECT_FALSE(tree.ConnectNodes(root, leaf));
  EXPECT_FALSE(tree.ConnectNodes(tree.AddNodeOf<SequenceNode>(), root));
  EXPECT_FALSE(tree.AddNode(TypeOf<StateNode>()));

  // Removes the sequence that the refused connection above left unconnected.
  tree.RemoveNode(tree.GetNodes().back());
  tree.RemoveNode(loose);
  tree.RemoveNode(root);
  // With the root gone, the next node becomes prime, its incoming connection has disappeared too,
  // and the numbers close up to 0 and 1.
  EXPECT_EQ(tree.PrimeNode(), invert);
  EXPECT_TRUE(invert->InConnections().empty());
  EXPECT_EQ(tree.GetNodeWithID(1), leaf);
}

TEST_F(StorageTest, ClonedNodesKeepTheirLayoutTasksAndInnerConnections) {
  const std::string named =
      NodeJson("ActionLeaf", R"("position": [30, 10], "action": {"$type": "Act", "label": {"$var": "who"}})");
  Graph& source = Import(TreeJson(NodeJson(
      "PrioritySelectorNode", R"("position": [10, 10], "priorities": [4])", {named, Leaf("b", "S")})));
  BehaviourTree& target = NewTree();
  // Only the selector and its first child are copied. The connection to the second child leads out
  // of the selection and is dropped.
  const Nodes copies =
      Graph::CloneNodes({source.GetNodeWithID(0), source.GetNodeWithID(1)}, target, {100, 0}).value();

  EXPECT_EQ(target.PrimeNode(), copies[0]);
  EXPECT_EQ(copies[0]->GetChildNodes(), Nodes{copies[1]});
  // The priority is found through the copied connection, so it has to move along with it.
  EXPECT_EQ(copies[0].As<PrioritySelectorNode>()->PriorityOf(copies[0]->OutConnections()[0]), 4);
  // The group is shifted so that its first node lands on (100, 0); the child keeps its offset: 100
  // + (30 - 10) = 120, and 0 + (10 - 10) = 0.
  EXPECT_EQ(copies[1]->position, Vector2(120, 0));
  const Shared<Act> task = target.CollectFromNodes<Act>().at(0);
  EXPECT_NE(task, source.CollectFromNodes<Act>().at(0));
  // The copied task and its parameter must point to their new graph and node, or they would go on
  // resolving through the source.
  EXPECT_EQ(Graph::GetElementGraph(task.Get()), target);
  EXPECT_EQ(target.GetOwningElement(task->label), copies[1].Get());

  // The label refers to "who", which no blackboard defines yet; promoting creates the variable
  // under that name.
  target.PromoteDefinedParametersToVariables(target.GetLocalBlackboard());
  EXPECT_THAT(target.GetLocalBlackboard().VariableNames(), testing::ElementsAre("who"));
  // A state machine cannot hold tree nodes, so the result is empty.
  EXPECT_FALSE(Graph::CloneNodes(copies, ScriptableObject::CreateInstance<StateMachine>()));
}

}  // namespace
}  // namespace graph
