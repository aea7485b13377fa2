#pragma once

#include <string>
#include <string_view>

#include "graph/blackboard/Blackboard.h"

namespace graph {

/// A blackboard on a scene object, which the graphs that run there share.
class BlackboardComponent : public Behaviour, public IBlackboardStore {
 public:
  static void Describe(TypeBuilder<BlackboardComponent>& type);

  /// Made from the object's name while it has none of its own.
  std::string BlackboardName() const final;
  void SetBlackboardName(std::string name) override;
  VariableMap& Variables() final { return data->Variables(); }
  Ref<GameObject> PropertyBindingTarget() const final { return GetGameObject(); }

  /// These two raise the component's events even when their result is null.
  using IBlackboardStore::CreateVariable;
  Shared<BlackboardVariable> CreateVariable(const std::string& name, const Type& type) final;
  Shared<BlackboardVariable> DeleteVariable(std::string_view name) final;

  /// Without a key, under the blackboard's name. Returns the text saved.
  std::string SaveToPreferences() { return SaveToPreferences(BlackboardName()); }
  std::string SaveToPreferences(std::string_view key);
  /// False, and no change, when nothing readable is stored.
  bool LoadFromPreferences() { return LoadFromPreferences(BlackboardName()); }
  bool LoadFromPreferences(std::string_view key);

  /// Without a list, the component's own is used.
  std::string ToJson();
  std::string ToJson(ObjectReferences& references) const;
  /// Variables that are there already take the new values, so that parameters stay bound to them.
  bool MergeFromJson(const std::string& text) { return MergeFromJson(text, objectReferences); }
  bool MergeFromJson(const std::string& text, const ObjectReferences& references, bool removeMissing = true);

  /// Back to a new component's state.
  virtual void Reset() { data = MakeShared<BlackboardData>(); }

  void BeforeStore() override;
  void AfterLoad() override;

 protected:
  void Awake() override { BindAllProperties(GetGameObject(), false); }

 private:
  std::string serializedData;
  ObjectReferences objectReferences;
  Shared<BlackboardData> data = MakeShared<BlackboardData>();
  bool deserialized = false;
};

/// A blackboard that any parameter can reach, as "BlackboardName/variable".
class GlobalBlackboardComponent final : public BlackboardComponent {
 public:
  static void Describe(TypeBuilder<GlobalBlackboardComponent>& type);

  static constexpr char kSeparator = '/';

  /// On a new object, named "Global".
  static GlobalBlackboardComponent& Create();
  static Ref<GlobalBlackboardComponent> FindByName(std::string_view name);
  static bool HasUniqueName(const GlobalBlackboardComponent& blackboard);

  void SetBlackboardName(std::string name) override;
  void Reset() override;

  bool keepAcrossScenes = true;

 private:
  /// The later of two with one name destroys its object.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace graph
