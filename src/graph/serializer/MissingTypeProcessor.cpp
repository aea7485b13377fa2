/*
 * Edits an object's JSON before the object is made, so that one whose class is unknown loads as a
 * placeholder. An unknown type name is swapped for the placeholder's; when a placeholder is met,
 * its recorded name is resolved again, and on success the original fields return.
 */
#include "graph/serializer/MissingTypeProcessor.h"

#include "graph/reflection/ReflectionUtil.h"
#include "graph/serializer/ObjectJson.h"

namespace graph {

std::string MissingTypePlaceholder::MissingText() const {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name.
  return "Missing: " + missingType.substr(missingType.find_last_of(":.") + 1);
}

void MissingTypeProcessor::OnBeforeDeserialize(Json& data) const {
  const Json* name = data.Find(kTypeKey);
  if (!name) return;
  const Type* stored = Resolve(name->AsText());
  if (!stored) {
    Shelve(data);
  } else if (stored == placeholder) {
    Recover(data);
  }
}

const Type* MissingTypeProcessor::Resolve(const std::string& name) const {
  return ReflectionUtil::ResolveType(name, true, handled);
}

void MissingTypeProcessor::Shelve(Json& data) const {
  // Taken before the keys below are set, so that the kept text still has the original type name.
  std::string text = data.ToString();
  data.Set(MissingTypePlaceholder::kMissingTypeKey, Json(data.At(kTypeKey)));
  data.Set(MissingTypePlaceholder::kKeptTextKey, std::move(text));
  data.Set(kTypeKey, placeholder->fullName);
}

void MissingTypeProcessor::Recover(Json& data) const {
  const Type* original = Resolve(data.Get(MissingTypePlaceholder::kMissingTypeKey, ""));
  if (!original) return;
  // What was changed on the placeholder meanwhile wins. Ids belong to the document that they were written in.
  const Json kept = Json::Parse(data.Get(MissingTypePlaceholder::kKeptTextKey, "{}"));
  for (const auto& [key, value] : kept.Members()) {
    if (!data.Has(key) && key != kIdKey) data.Set(key, value);
  }
  // The loop leaves this key alone, because `data` already has the placeholder's name under it.
  data.Set(kTypeKey, original->fullName);
}

}  // namespace graph
