/*
 * Moves a conversation from node to node, finds out who speaks and tells listeners what happens. A
 * node calls Continue or EnterNode when it is done, and the node entered may do the same before it
 * returns, so a chain of nodes can run as nested calls. Lines and choices go out through events
 * shared by all dialogues and are answered through the callbacks in the requests. The graph hooks
 * raise the other events and track which dialogue is current. DialogueOwner passes its calls on to
 * its own tree.
 */
#include "graph/dialogue/DialogueTree.h"

#include "engine/application/Debug.h"

namespace graph {
namespace {

struct Dialogues {
  Event<DialogueTree&> started;
  Event<DialogueTree&> paused;
  Event<DialogueTree&> finished;
  Event<const SubtitlesRequest&> subtitlesRequested;
  Event<const ChoiceRequest&> choiceRequested;
  Ref<DialogueTree> current;
  Ref<DialogueTree> previous;
};

}  // namespace

void DialogueNode::Describe(TypeBuilder<DialogueNode>& type) {
  type.Base<Node>()
      .Field("speaker", &DialogueNode::speakerName)
      .Field("speakerSlotId", &DialogueNode::speakerSlotId);
}

// Needs a node that belongs to a graph. Code that may run without one, such as IsCurrent and
// SpeakerName, tests GetGraph first.
DialogueTree& DialogueNode::Tree() const { return *Value(GetGraph()).As<Ref<DialogueTree>>(); }

std::string DialogueNode::SpeakerName() const {
  // The slot id wins over the stored name, so a node follows its slot when that is renamed. The
  // stored name serves when there is no id or its slot is gone.
  const Shared<SpeakerSlot> slot =
      GetGraph() && !speakerSlotId.empty() ? Tree().FindSlotById(speakerSlotId) : nullptr;
  return slot ? slot->name : speakerName;
}

void DialogueNode::SetSpeakerName(const std::string& name) {
  if (name.empty() || name == speakerName) return;
  speakerName = name;
  const Shared<SpeakerSlot> slot = Tree().FindSlotByName(name);
  // The id is cleared for a name without a slot; an old id would otherwise override the new name
  // in SpeakerName.
  speakerSlotId = slot ? slot->Id() : "";
}

Held<ISpeaker> DialogueNode::Speaker() const { return Tree().ResolveSpeaker(SpeakerName()); }

std::string DialogueNode::DisplayName() const {
  if (!NamesSpeaker()) return Node::Name();
  const bool isKnown = GetGraph() && Contains(Tree().SpeakerNames(), SpeakerName());
  return isKnown ? SpeakerName() : speakerName + " (no such speaker)";
}

bool DialogueNode::IsCurrent() const { return GetGraph() && Tree().CurrentNode() == this; }

void Describe(TypeBuilder<DerivedSerializationData>& type) {
  type.Field("speakers", &DerivedSerializationData::actorParameters);
}

void DialogueTree::Describe(TypeBuilder<DialogueTree>& type) {
  type.Base<Graph>().Mark(SettingsRecordAttribute{&TypeOf<DerivedSerializationData>()});
}

Event<DialogueTree&>& DialogueTree::DialogueStarted() { return WorldState<Dialogues>().started; }
Event<DialogueTree&>& DialogueTree::DialoguePaused() { return WorldState<Dialogues>().paused; }
Event<DialogueTree&>& DialogueTree::DialogueFinished() { return WorldState<Dialogues>().finished; }
Event<const SubtitlesRequest&>& DialogueTree::SubtitlesRequested() {
  return WorldState<Dialogues>().subtitlesRequested;
}
Event<const ChoiceRequest&>& DialogueTree::ChoiceRequested() {
  return WorldState<Dialogues>().choiceRequested;
}
Ref<DialogueTree>& DialogueTree::CurrentDialogue() { return WorldState<Dialogues>().current; }
Ref<DialogueTree>& DialogueTree::PreviousDialogue() { return WorldState<Dialogues>().previous; }

void DialogueTree::RequestSubtitles(const SubtitlesRequest& request) {
  if (!SubtitlesRequested()) Debug::LogWarning("Nothing shows the lines of a dialogue");
  SubtitlesRequested()(request);
}

void DialogueTree::RequestChoice(const ChoiceRequest& request) {
  if (!ChoiceRequested()) Debug::LogWarning("Nothing shows the choices of a dialogue");
  ChoiceRequested()(request);
}

void DialogueTree::Continue(int index) {
  if (!IsLive() || !currentNode) return;
  // This is how a dialogue ends after its last line: with no exits, even index 0 is out of range.
  if (!HasIndex(currentNode->OutConnections(), index)) return Stop(true);
  EnterNode(currentNode->OutConnections()[index]->TargetNode());
}

void DialogueTree::EnterNode(Shared<Node> node) {
  // Set before the node runs, because the node may continue at once and both IsCurrent and
  // Continue look at this field. The code below uses the parameter instead, since a nested call
  // can replace currentNode before Execute returns.
  currentNode = node;
  RunBusy([&] {
    node->Reset(false);
    if (node->Execute(Agent(), Blackboard()) == Status::Error && !IsUnwinding()) Stop(false);
  });
}

Shared<SpeakerSlot> DialogueTree::FindSlotById(std::string_view id) const {
  return FirstOrDefault(speakerSlots, [&](const Shared<SpeakerSlot>& slot) { return slot->Id() == id; });
}

Shared<SpeakerSlot> DialogueTree::FindSlotByName(std::string_view name) const {
  return FirstOrDefault(speakerSlots, [&](const Shared<SpeakerSlot>& slot) { return slot->name == name; });
}

std::vector<std::string> DialogueTree::SpeakerNames() const {
  std::vector<std::string> names{kAgentSpeakerName};
  for (const Shared<SpeakerSlot>& slot : speakerSlots) names.push_back(slot->name);
  return names;
}

Held<ISpeaker> DialogueTree::ResolveSpeaker(const std::string& name) const {
  // The reserved name is matched before the slots. An agent that is no speaker itself still lends
  // its name and transform.
  if (name == kAgentSpeakerName) {
    if (const Ref<ISpeaker> speaker = Agent().As<ISpeaker>()) return speaker;
    if (Agent()) return MakeShared<NamedSpeaker>(Agent()->Name(), Agent()->GetTransform());
    return MakeShared<NamedSpeaker>(kNoAgentSpeakerName, nullptr);
  }
  // A slot that nobody is cast for falls through, and the NamedSpeaker made below gets the wanted
  // name but no transform.
  if (const Shared<SpeakerSlot> slot = FindSlotByName(name); slot && slot->Speaker()) return slot->Speaker();
  Debug::Log(fmt::format("Nobody is cast as \"{}\"", name), const_cast<DialogueTree*>(this));
  return MakeShared<NamedSpeaker>(name, nullptr);
}

Held<ISpeaker> DialogueTree::ResolveSpeakerById(std::string_view id) const {
  const Shared<SpeakerSlot> slot = FindSlotById(id);
  // Going through the name gives a slot without a speaker a NamedSpeaker too, so null means only
  // that the id is unknown.
  return slot ? ResolveSpeaker(slot->name) : nullptr;
}

void DialogueTree::BindSpeaker(std::string_view name, Held<ISpeaker> speaker) {
  if (const Shared<SpeakerSlot> slot = FindSlotByName(name)) return slot->SetSpeaker(std::move(speaker));
  Debug::LogError(fmt::format("The dialogue has no speaker \"{}\"", name), this);
}

void DialogueTree::BindSpeakers(const SpeakerMap& speakers) {
  for (const auto& [name, speaker] : speakers) {
    if (FindSlotByName(name)) {
      BindSpeaker(name, speaker);
    } else {
      Debug::LogWarning(fmt::format("The dialogue has no speaker \"{}\"", name), this);
    }
  }
}

void DialogueTree::SetSettingsRecord(const Value& record) {
  if (!record.Is<DerivedSerializationData>()) return;
  speakerSlots = record.As<DerivedSerializationData>().actorParameters;
  // The lookups dereference the slots without a test, so nulls must not stay in the list.
  std::erase(speakerSlots, nullptr);
}

void DialogueTree::GraphStartedHook() {
  // If A is current when B starts, B becomes current and A previous.
  PreviousDialogue() = std::exchange(CurrentDialogue(), this);
  Debug::Log(fmt::format("The dialogue {} starts", Name()));
  DialogueStarted()(*this);
  if (!Agent().As<ISpeaker>()) Debug::Log("The dialogue's agent is no speaker");
  // A listener to the event above may have stopped the dialogue already. currentNode is null after
  // a stop, so a new run begins at the prime node.
  if (IsLive()) EnterNode(currentNode ? currentNode : PrimeNode());
}

void DialogueTree::GraphResumedHook() {
  // The node runs again from its beginning and so repeats its request, which a presenter may have
  // hidden on pausing. It may also end the dialogue at once, in which case the event below must
  // not follow.
  EnterNode(currentNode ? currentNode : PrimeNode());
  if (!IsLive()) return;
  Debug::Log(fmt::format("The dialogue {} resumes", Name()));
  DialogueStarted()(*this);
}

void DialogueTree::GraphPausedHook() {
  Debug::Log(fmt::format("The dialogue {} pauses", Name()));
  DialoguePaused()(*this);
}

void DialogueTree::GraphStoppedHook() {
  // Goes back one step: when B stops, A is current again and previous is null. Only one earlier
  // dialogue is remembered.
  CurrentDialogue() = std::exchange(PreviousDialogue(), nullptr);
  // Cleared before listeners are told, so an answer that one of them gives now finds no current
  // node.
  currentNode = nullptr;
  Debug::Log(fmt::format("The dialogue {} ends", Name()));
  DialogueFinished()(*this);
}

void DialogueOwner::Describe(TypeBuilder<DialogueOwner>& type) {
  type.Base<GraphOwnerOf<DialogueTree>>().Base<ISpeaker>();
}

void DialogueOwner::StartDialogue(ISpeaker& instigator, Callback<bool> finished) {
  if (UseInstance()) graph->StartGraph(instigator.AsAgent(), Blackboard(), true, std::move(finished));
}

void DialogueOwner::PauseDialogue() {
  if (graph) graph->Pause();
}

void DialogueOwner::StopDialogue() {
  if (graph) graph->Stop();
}

void DialogueOwner::BindSpeaker(std::string_view name, Held<ISpeaker> speaker) {
  // Calls UseInstance as StartDialogue does, so speakers can be cast before the dialogue starts.
  if (UseInstance()) graph->BindSpeaker(name, std::move(speaker));
}

void DialogueOwner::BindSpeakers(const SpeakerMap& speakers) {
  if (UseInstance()) graph->BindSpeakers(speakers);
}

}  // namespace graph
