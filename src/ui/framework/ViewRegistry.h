#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Game.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace game {

class SortingOffsetGroup;
class UiMeshEffect;

/// One object of a view, with the components that screens use most. Each getter answers null when the object
/// has no such component, or is gone.
class ViewNode : public SharedObject {
 public:
  /// Localises the object as its name asks: see "Views" in docs/content.md.
  explicit ViewNode(GameObject& object);

  /// The object's name at the time, without the suffix of a copy.
  const std::string& Name() const { return name; }
  const Ref<GameObject>& GetGameObject() const { return object; }
  const Ref<Transform>& GetTransform() const { return transform; }
  Ref<RectTransform> GetRectTransform() const { return transform ? transform->AsRect() : nullptr; }

  /// Its own flag, whatever its parents' are.
  bool IsActive() const { return object->ActiveSelf(); }
  void SetActive(bool active) const { object->SetActive(active); }

  Ref<TextLabel> GetText();
  Ref<TextLabel> GetTextAlt() { return GetText(); }
  Ref<Image> GetImage();
  Ref<InputField> GetInputField();
  Ref<Toggle> GetToggle();
  Ref<ScrollRect> GetScrollRect();
  /// The outline.
  Ref<UiMeshEffect> GetCustomComponent();
  Ref<SortingOffsetGroup> GetUiHelperComponent() const;

  /// Any other component; it is looked up on every call.
  template <class T>
  Ref<T> GetComponent() const {
    return object ? object->GetComponent<T>() : nullptr;
  }

 private:
  template <class T>
  Ref<T> Cached(Ref<T>& component) {
    return component ? component : component = GetComponent<T>();
  }

  void Init();
  void ShowNamedText(std::string_view prefix);
  void LocalizeFont();
  void ApplyFont(AssetRequest& request);
  void LocalizeSprite();

  std::string name;
  Ref<GameObject> object;
  Ref<Transform> transform;
  Ref<TextLabel> text;
  Ref<Image> image;
  Ref<InputField> inputField;
  Ref<Toggle> toggle;
  Ref<ScrollRect> scrollRect;
  Ref<UiMeshEffect> outline;
};

/// Indexes its object and all below it by name, inactive ones too. It is the base of the generated views,
/// which add an accessor for each child of their prefab:
/// `GetOrAddComponent<ShopPanelPrefabView>().BuyButton()`.
///
/// The index is made once, on waking or at the first look-up. Objects made or renamed later are not in it.
class ViewRegistry : public Behaviour {
 public:
  static void Describe(TypeBuilder<ViewRegistry>& type);

  /// Null when there is none of that name; of several, the last in the hierarchy.
  Ref<ViewNode> GetNode(std::string_view name);
  void BuildNodeTable();

  /// The node of the view's own object; null until the index is made.
  Ref<ViewNode> RootNode() const { return rootNode.Get(); }
  void SetRootNode(const Ref<ViewNode>& node) { rootNode = Weak<ViewNode>(node).Lock(); }

  /// Lights `count` of the six numbered stars; from 7 on, the first `count - 6` of them are upgraded.
  void ShowIconRow(int count);

 protected:
  void Awake() override { BuildNodeTable(); }

 private:
  bool built = false;
  std::map<std::string, Shared<ViewNode>, std::less<>> nodes;
  Shared<ViewNode> rootNode;
};

}  // namespace game
