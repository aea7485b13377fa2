#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graph/core/GraphOwner.h"
#include "graph/dialogue/DialogueLines.h"

namespace graph {

class DialogueTree;

/// The speaker name that means the dialogue's agent.
inline constexpr char kAgentSpeakerName[] = "SELF";
/// What that speaker is called when there is no agent.
inline constexpr char kNoAgentSpeakerName[] = "Nobody";

using SpeakerMap = OrderedMap<std::string, Held<ISpeaker>>;

class DialogueConnection final : public Connection {};

/// A step of a conversation. When it is done it tells the tree which of its exits to take.
class DialogueNode : public Node {
 public:
  static void Describe(TypeBuilder<DialogueNode>& type);

  int MaxInConnections() const final { return kUnlimited; }
  int MaxOutConnections() const override { return 1; }
  const Type& OutConnectionType() const final { return TypeOf<DialogueConnection>(); }
  NodeSide CommentSide() const final { return NodeSide::Right; }
  NodeSide IconSide() const final { return NodeSide::Bottom; }

  DialogueTree& Tree() const;
  std::string SpeakerName() const;
  /// Ties the node to the slot of that name, if there is one. An empty name is ignored.
  void SetSpeakerName(const std::string& name);
  /// Never null.
  Held<ISpeaker> Speaker() const;

  /// A node that names a speaker is shown as that.
  std::string DisplayName() const;
  std::string Name() const final { return DisplayName(); }

 protected:
  virtual bool NamesSpeaker() const { return true; }
  /// What the node's tasks run for.
  Ref<Component> TaskAgent() const { return Speaker()->SpeakerTransform(); }
  /// Whether the conversation stands at this node. An answer that comes at another time is too late.
  bool IsCurrent() const;

 private:
  std::string speakerName = kAgentSpeakerName;
  std::string speakerSlotId;
};

struct DerivedSerializationData {
  std::vector<Shared<SpeakerSlot>> actorParameters;
};
void Describe(TypeBuilder<DerivedSerializationData>& type);

/// A branching conversation. It draws nothing: a presenter such as `DialogueView` listens to its requests and
/// answers through their callbacks.
class DialogueTree final : public Graph {
 public:
  static void Describe(TypeBuilder<DialogueTree>& type);

  // For all dialogues. `DialogueStarted` is raised on resuming too.
  static Event<DialogueTree&>& DialogueStarted();
  static Event<DialogueTree&>& DialoguePaused();
  static Event<DialogueTree&>& DialogueFinished();
  static Event<const SubtitlesRequest&>& SubtitlesRequested();
  static Event<const ChoiceRequest&>& ChoiceRequested();
  /// The one that started last and has not stopped, and the one that was current before it.
  static Ref<DialogueTree>& CurrentDialogue();
  static Ref<DialogueTree>& PreviousDialogue();

  /// These warn when nothing listens; the request is then never answered.
  static void RequestSubtitles(const SubtitlesRequest& request);
  static void RequestChoice(const ChoiceRequest& request);

  const Type& BaseNodeType() const override { return TypeOf<DialogueNode>(); }
  bool RequiresAgent() const override { return false; }
  bool UseLocalBlackboard() const override { return true; }
  bool IsLaidOutAsTree() const override { return true; }

  Shared<Node> CurrentNode() const { return currentNode; }
  /// Takes an exit of the current node. Where there is none, the dialogue ends with success.
  void Continue(int index = 0);
  /// A node that answers `Error` ends the dialogue with failure.
  void EnterNode(Shared<Node> node);

  Shared<SpeakerSlot> FindSlotById(std::string_view id) const;
  Shared<SpeakerSlot> FindSlotByName(std::string_view name) const;
  /// The agent's reserved name, then those of the slots.
  std::vector<std::string> SpeakerNames() const;
  /// Never null: a name without a speaker gets a `NamedSpeaker`.
  Held<ISpeaker> ResolveSpeaker(const std::string& name) const;
  /// Null when no slot has the id.
  Held<ISpeaker> ResolveSpeakerById(std::string_view id) const;
  /// A name without a slot is an error here, and a warning in `BindSpeakers`.
  void BindSpeaker(std::string_view name, Held<ISpeaker> speaker);
  void BindSpeakers(const SpeakerMap& speakers);

  Value GetSettingsRecord() const override { return DerivedSerializationData{speakerSlots}; }
  void SetSettingsRecord(const Value& record) override;

  std::vector<Shared<SpeakerSlot>> speakerSlots;

 private:
  void GraphStartedHook() override;
  void GraphResumedHook() override;
  void GraphPausedHook() override;
  void GraphStoppedHook() override;
  /// A node is reset when it is entered, and until then shows how it ended.
  void GraphUnwoundHook() override {}

  Shared<Node> currentNode;
};

/// Starts dialogues, and speaks in them under its object's name. Without a tree every operation does nothing.
class DialogueOwner final : public GraphOwnerOf<DialogueTree>, public ISpeaker {
 public:
  static void Describe(TypeBuilder<DialogueOwner>& type);

  std::string SpeakerName() const override { return Name(); }
  Ref<Transform> SpeakerTransform() const override { return GetTransform(); }

  /// The instigator, by default the owner itself, becomes the agent.
  void StartDialogue(Callback<bool> finished = {}) { StartDialogue(*this, std::move(finished)); }
  void StartDialogue(ISpeaker& instigator, Callback<bool> finished = {});
  void PauseDialogue();
  void StopDialogue();

  void BindSpeaker(std::string_view name, Held<ISpeaker> speaker);
  void BindSpeakers(const SpeakerMap& speakers);
  Held<ISpeaker> ResolveSpeaker(const std::string& name) const {
    return graph ? graph->ResolveSpeaker(name) : nullptr;
  }
};

}  // namespace graph
