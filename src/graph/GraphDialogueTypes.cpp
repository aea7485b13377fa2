/*
 * Adds the dialogue tree, its owner, connection, speaker, view and node classes to the registered
 * types, as one step of `RegisterGraphTypes`.
 */
#include "graph/GraphTypes.h"

#include "graph/dialogue/DialogueNodes.h"
#include "graph/dialogue/DialogueView.h"

namespace graph::detail {

void RegisterDialogueTypes() {
  RegisterTypes<DialogueTree, DialogueOwner, DialogueConnection, DialogueSpeaker, DialogueView>();
  RegisterTypes<SayNode, ChoiceNode, BranchOnConditionNode, FirstTrueConditionNode, RunActionNode,
                EndDialogueNode, JumpToNode, JumpToNodeById, NestedDialogueNode>();
}

}  // namespace graph::detail
