// Tasks that speak lines and start dialogues.

#include "base/Text.h"
#include "engine/math/Random.h"
#include "graph/dialogue/DialogueTree.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

// Lets an agent that can speak say a line, say one picked at random from a list, or start a
// dialogue through its owner. The two speaking actions hand their statement to Say, which sends a
// subtitle request carrying the action's own EndActionSuccess as callback. ExecuteHook therefore
// returns while the action is still running, and the callback ends it later. Missing data fails at
// once.
constexpr int kShownStatementLength = 30;

/// Asks whatever view listens to show the line, and runs until it has been shown.
void Say(ActionTask& action, ISpeaker& speaker, const DialogueStatement& statement) {
  // The action is not ended here: a listener that never calls the callback leaves it running. The
  // blackboard's values go into the statement that is sent, while the one passed in is const.
  DialogueTree::RequestSubtitles({Ref<ISpeaker>(&speaker),
                                  statement.WithBlackboardValues(action.Blackboard()),
                                  {&action, &ActionTask::EndActionSuccess}});
}

class SayStatement final : public ActionTaskOf<ISpeaker> {
 public:
  static void Describe(TypeBuilder<SayStatement>& type) {
    type.Base<ActionTask>().Field("statement", &SayStatement::statement);
  }
  std::string InfoText() const override {
    const std::string& text = statement ? statement->text : "";
    // A text of 30 characters is shown whole; one of 31 is cut to its first 30 and gets "..."
    // after it.
    const std::string shown = CharacterCount(text) > kShownStatementLength
                                  ? Substring(text, 0, kShownStatementLength) + "..."
                                  : text;
    return "Say \"" + shown + "\"";
  }

 private:
  void ExecuteHook() override {
    if (!statement) return EndAction(false);
    Say(*this, *Agent(), *statement);
  }

  Shared<DialogueStatement> statement = MakeShared<DialogueStatement>("This is a dialogue text");
};

/// An empty list has nothing to say, and fails.
class SayRandomStatement final : public ActionTaskOf<ISpeaker> {
 public:
  static void Describe(TypeBuilder<SayRandomStatement>& type) {
    type.Base<ActionTask>().Field("statements", &SayRandomStatement::statements);
  }

 private:
  void ExecuteHook() override {
    // Must come before the draw, since an empty list has no valid index.
    if (statements.empty()) return EndAction(false);
    const Shared<DialogueStatement>& chosen =
        statements[Random::Range(0, static_cast<int>(statements.size()))];
    // An entry of the list can be null; drawing one fails the action and does not draw again.
    if (!chosen) return EndAction(false);
    Say(*this, *Agent(), *chosen);
  }

  std::vector<Shared<DialogueStatement>> statements;
};

class StartOwnerDialogue final : public ActionTaskOf<ISpeaker> {
 public:
  static void Describe(TypeBuilder<StartOwnerDialogue>& type) {
    type.Base<ActionTask>()
        .Field("dialogueOwner", &StartOwnerDialogue::dialogueOwner)
        .Field("waitUntilFinished", &StartOwnerDialogue::waitUntilFinished);
  }
  std::string InfoText() const override { return "Start dialogue " + dialogueOwner.DisplayText(); }

 private:
  void ExecuteHook() override {
    const Ref<DialogueOwner> owner = dialogueOwner.GetValue();
    if (!owner) return EndAction(false);
    // Without waiting, the action succeeds as soon as the dialogue is started, however that
    // dialogue ends.
    if (!waitUntilFinished) {
      owner->StartDialogue(*Agent());
      return EndActionSuccess();
    }
    // EndAction is the callback here, not EndActionSuccess, so the result the dialogue reports
    // becomes the action's own.
    owner->StartDialogue(*Agent(), {this, &StartOwnerDialogue::EndAction});
  }

  BoundParameterOf<Ref<DialogueOwner>> dialogueOwner;
  bool waitUntilFinished = true;
};

}  // namespace

void detail::RegisterDialogueTasks() {
  RegisterTypes<SayStatement, SayRandomStatement, StartOwnerDialogue>();
}

}  // namespace graph
