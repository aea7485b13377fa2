/*
 * Wraps a `BlackboardData` so that it lives with a scene object, is stored with it and can be
 * saved to the preferences. The stored form is a JSON text plus a list of the engine objects it
 * refers to; `AfterLoad` turns it into live variables and `BeforeStore` turns them back.
 * `MergeFromJson` brings in other texts while keeping the variables that parameters hold. Global
 * blackboards also share a list, which `Awake` and `OnDestroy` keep up and `FindByName` searches
 * first.
 */
#include "graph/blackboard/BlackboardComponent.h"

#include <vector>

#include "base/Collections.h"
#include "engine/application/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/services/FrameworkLog.h"

namespace graph {
namespace {

constexpr std::string_view kNameSuffix = "Blackboard";

struct GlobalBlackboards {
  std::vector<Ref<GlobalBlackboardComponent>> registered;
};

std::vector<Ref<GlobalBlackboardComponent>>& Registered() {
  return WorldState<GlobalBlackboards>().registered;
}

/// Null for an empty text, and with a report for one that cannot be read.
Shared<BlackboardData> ReadData(const std::string& text, const ObjectReferences& references,
                                const Object& reader) {
  try {
    return GraphSerializer::Deserialize<Shared<BlackboardData>>(text, references);
  } catch (const Error& error) {
    FrameworkLog::Exception(error, LogTag::kStorage, reader);
    return nullptr;
  }
}

}  // namespace

void BlackboardComponent::Describe(TypeBuilder<BlackboardComponent>& type) {
  type.Base<Behaviour>()
      .Base<IBlackboardStore>()
      .Field("serializedData", &BlackboardComponent::serializedData)
      .Field("objectReferences", &BlackboardComponent::objectReferences);
}

std::string BlackboardComponent::BlackboardName() const {
  const std::string own = data->BlackboardName();
  return own.empty() ? fmt::format("{} {}", Name(), kNameSuffix) : own;
}

void BlackboardComponent::SetBlackboardName(std::string name) {
  data->SetBlackboardName(std::move(name));
  // Reads the name back, so that an empty one is replaced by the fallback for good: on an object
  // called "Player" it becomes "Player Blackboard", and no longer changes when the object is
  // renamed.
  data->SetBlackboardName(BlackboardName());
}

Shared<BlackboardVariable> BlackboardComponent::CreateVariable(const std::string& name, const Type& type) {
  const Shared<BlackboardVariable> variable = data->CreateVariable(name, type);
  // The component and its `data` are both stores with events of their own. `data` has told its own
  // listeners by now; this tells the component's.
  variableAdded(variable);
  return variable;
}

Shared<BlackboardVariable> BlackboardComponent::DeleteVariable(std::string_view name) {
  const Shared<BlackboardVariable> variable = data->DeleteVariable(name);
  variableRemoved(variable);
  return variable;
}

std::string BlackboardComponent::SaveToPreferences(std::string_view key) {
  // Only the text goes to the preferences. The objects it points to stay in `objectReferences`,
  // where loading without another list looks them up.
  const std::string text = ToJson();
  PlayerPrefs::SetString(key, text);
  return text;
}

bool BlackboardComponent::LoadFromPreferences(std::string_view key) {
  const std::string text = PlayerPrefs::GetString(key);
  // An empty text still goes on to `MergeFromJson`, which reads it as null and returns false
  // without a change.
  if (text.empty()) Log::Info("No blackboard is saved under \"{}\"", key);
  return MergeFromJson(text);
}

// Texts saved under other keys point into the same list.
std::string BlackboardComponent::ToJson() {
  return GraphSerializer::SerializeAdding(TypeOf<BlackboardData>(), data, objectReferences);
}

std::string BlackboardComponent::ToJson(ObjectReferences& references) const {
  return GraphSerializer::Serialize(TypeOf<BlackboardData>(), data, false, references);
}

// The text is read in full before anything changes. With a=1 and b=2 here and a=5 and c=3 in the
// text, `a` stays the same object and takes 5, `c` joins as the loaded object, and `b` goes if
// `removeMissing` is set.
bool BlackboardComponent::MergeFromJson(const std::string& text, const ObjectReferences& references,
                                        bool removeMissing) {
  const Shared<BlackboardData> loaded = ReadData(text, references, *this);
  if (!loaded) return false;
  for (const auto& [name, variable] : loaded->Variables()) {
    // A loaded value that does not fit the type of the variable here is logged by `AssignValue`,
    // and the old value stays.
    if (!Variables().TryAdd(name, variable)) AssignValue(name, variable->GetBoxed());
  }
  if (removeMissing) {
    Variables().RemoveIf([&](const std::string& name, const auto&) { return !loaded->FindVariable(name); });
  }
  // The others were bound before, and have passed the loaded value on already.
  for (const auto& [name, variable] : loaded->Variables()) {
    const Shared<BlackboardVariable> live = FindVariable(name);
    if (live) live->InitializePropertyBinding(GetGameObject(), live == variable);
  }
  return true;
}

void BlackboardComponent::BeforeStore() {
  // When there are no variables but there is a stored text, the text is left as it is, so an empty
  // blackboard does not overwrite it.
  if (serializedData.empty() || !Variables().empty()) serializedData = ToJson();
}

void BlackboardComponent::AfterLoad() {
  // The first load reads the text in any case. Later ones return here if `DeserializeOnce` is set,
  // which keeps the live variables and their present values.
  if (std::exchange(deserialized, true) && GraphSerializer::DeserializeOnce()) return;
  data = ReadData(serializedData, objectReferences, *this);
  // `data` must not stay null, as the other methods use it without a check.
  if (!data) data = MakeShared<BlackboardData>();
}

void GlobalBlackboardComponent::Describe(TypeBuilder<GlobalBlackboardComponent>& type) {
  type.Base<BlackboardComponent>().Field("keepAcrossScenes", &GlobalBlackboardComponent::keepAcrossScenes);
}

GlobalBlackboardComponent& GlobalBlackboardComponent::Create() {
  auto& blackboard = GameObject::Create("GlobalBlackboard").AddComponent<GlobalBlackboardComponent>();
  blackboard.SetBlackboardName("Global");
  return blackboard;
}

Ref<GlobalBlackboardComponent> GlobalBlackboardComponent::FindByName(std::string_view name) {
  const auto isIt = [&](const Ref<GlobalBlackboardComponent>& one) {
    return one && one->BlackboardName() == name;
  };
  if (const auto known = FirstOrDefault(Registered(), isIt)) return known;
  const auto found = FirstOrDefault(FindObjectsOfType<GlobalBlackboardComponent>(), isIt);
  // This adds no duplicate: had the component been in the list, the first search would have found
  // it under this name.
  if (found) Registered().push_back(found);
  return found;
}

bool GlobalBlackboardComponent::HasUniqueName(const GlobalBlackboardComponent& blackboard) {
  // Leaves out the blackboard itself, so the answer is the same whether or not it is in the list
  // yet. Empty references are passed over.
  return std::ranges::none_of(Registered(), [&](const Ref<GlobalBlackboardComponent>& other) {
    return other && other != blackboard && other->BlackboardName() == blackboard.BlackboardName();
  });
}

void GlobalBlackboardComponent::SetBlackboardName(std::string name) {
  if (name == BlackboardName()) return;
  BlackboardComponent::SetBlackboardName(std::move(name));
  // Here a clash is only reported: the new name stays and nothing is destroyed, unlike in `Awake`.
  if (!HasUniqueName(*this)) {
    Debug::LogError(fmt::format("Another global blackboard is named \"{}\"", BlackboardName()),
                    GetGameObject());
  }
}

void GlobalBlackboardComponent::Reset() {
  BlackboardComponent::Reset();
  keepAcrossScenes = true;
}

void GlobalBlackboardComponent::Awake() {
  BlackboardComponent::Awake();
  // `FindByName` may have listed this component before it woke, hence no plain append. A duplicate
  // is listed too, until `OnDestroy` takes it out.
  AddUnique(Registered(), this);
  if (!HasUniqueName(*this)) {
    Log::Info("There is a global blackboard \"{}\" already; the new one is destroyed", BlackboardName());
    Destroy(GetGameObject());
  } else if (keepAcrossScenes) {
    DontDestroyOnLoad(GetGameObject());
  }
}

void GlobalBlackboardComponent::OnDestroy() { Remove(Registered(), this); }

}  // namespace graph
