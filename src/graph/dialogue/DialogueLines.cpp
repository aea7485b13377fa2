/*
 * Reads a dialogue statement from its short form, and fills the bracketed variable names in its
 * text with blackboard values.
 */
#include "graph/dialogue/DialogueLines.h"

#include "base/Text.h"
#include "engine/assets/JsonReader.h"
#include "graph/blackboard/BlackboardComponent.h"
#include "graph/services/FrameworkText.h"

namespace graph {
namespace {

// False for anything but plain text, and the statement is then left untouched.
bool ReadTextAlone(const Json& json, Place place) {
  if (json.IsText()) place.As<DialogueStatement>()->text = json.AsText();
  return json.IsText();
}

// For "Quest/gold" the variable "gold" of the global blackboard "Quest" comes first; if either is
// not there, the local store is asked for the whole name.
Value ValueNamed(const std::string& name, Ref<IBlackboardStore> local) {
  const std::vector<std::string> pieces = Split(name, GlobalBlackboardComponent::kSeparator);
  const auto global = pieces.size() > 1 ? GlobalBlackboardComponent::FindByName(pieces.front()) : nullptr;
  if (global && global->FindVariable(pieces.back())) return global->GetValue(pieces.back());
  return local ? local->GetValue(name) : Value();
}

}  // namespace

void DialogueStatement::Describe(TypeBuilder<DialogueStatement>& type) {
  type.Mark(ShortForm{ReadTextAlone})
      .Field("text", &DialogueStatement::text)
      .Field("audio", &DialogueStatement::audio)
      .Field("meta", &DialogueStatement::meta);
}

Shared<DialogueStatement> DialogueStatement::WithBlackboardValues(Ref<IBlackboardStore> blackboard) const {
  const std::string filled = FrameworkText::ReplaceDelimited(text, '[', ']', [&](const std::string& name) {
    const Value value = ValueNamed(name, blackboard);
    // A value without a type counts as not found, so "[gold]" then becomes "gold".
    return value.GetType() ? FrameworkText::PlainText(value) : name;
  });
  return MakeShared<DialogueStatement>(filled, audio, meta);
}

}  // namespace graph
