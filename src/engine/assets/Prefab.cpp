/*
 * Builds a tree of template objects from a JSON document in two passes. The first walks the
 * document depth first, makes an object or component for each such key, applies the plain settings
 * and queues the fields of the components. The second reads the queued fields through the
 * inherited reader, whose override of Resolve looks up names in the Node tree left by the first.
 * AfterLoad runs last, when the fields of all components are filled. A failure in between destroys
 * the half-built root.
 */
#include "engine/assets/Prefab.h"

#include <fmt/format.h>

#include <deque>
#include <vector>

#include "base/ContentFormat.h"
#include "base/ScopeGuard.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/RectNotation.h"
#include "engine/scene/LayerMask.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// One object and the JSON it came from. Both json and key point into the document, which must
// therefore outlive the build.
struct Node {
  const Json* json;
  GameObject* object;
  Node* parent;
  /// The name that it was first written with. References use it, so they hold when an outer prefab renames
  /// it.
  std::string_view key;
  std::vector<Node*> children;

  bool AnswersTo(std::string_view name) const { return key == name || object->Name() == name; }
};

/// The shallowest one.
Node* FindBelow(const Node& top, std::string_view name) {
  // Searches breadth first: children join the back of the queue, so a nearer match wins, and at
  // equal depth the one that comes first in the document. The loop counts by index because the
  // insertion may move the vector's storage.
  std::vector<Node*> queue = top.children;
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->AnswersTo(name)) return node;
    queue.insert(queue.end(), node->children.begin(), node->children.end());
  }
  return nullptr;
}

// Widens the search one ancestor at a time. From a Button inside a Panel, "Title" is sought below
// Button, then as Button itself, then below Panel, then as Panel, and so on up to the root.
Node* FindNearest(Node& start, std::string_view name) {
  for (Node* scope = &start; scope; scope = scope->parent) {
    if (Node* found = FindBelow(*scope, name)) return found;
    if (scope->AnswersTo(name)) return scope;
  }
  return nullptr;
}

// Only the first step may search outwards; later ones look just below the node reached so far, at
// any depth. So "A/B" is the nearest A and the shallowest B under it, while "../B" and "./B" stay
// below the parent and below the start. A ".." above the root gives null.
Node* FollowPath(Node& start, std::string_view path) {
  Node* node = &start;
  bool first = true;
  for (const std::string& step : Split(path, '/')) {
    if (step == "..") {
      node = node->parent;
    } else if (step != ".") {
      node = first ? FindNearest(*node, step) : FindBelow(*node, step);
    }
    if (!node) return nullptr;
    first = false;
  }
  return node;
}

int ReadLayer(const Json& json) {
  const int layer = json.IsText() ? LayerMask::NameToLayer(json.AsText()) : json.AsInt();
  // One check serves both forms: a number outside 0 to 31, and a name whose lookup gives such a
  // number.
  if (layer < 0 || layer >= kLayerCount) json.Fail(fmt::format("unknown layer {}", json.ToString()));
  return layer;
}

// A single number scales all axes alike: 2 gives (2, 2, 2). Otherwise the vector starts at one, so
// an axis that the reader leaves untouched is not scaled.
Vector3 ReadScale(const Json& json) {
  if (json.IsNumber()) return Vector3::One() * json.AsFloat();
  Vector3 scale = Vector3::One();
  JsonReader().Read(json, Place(&scale, TypeOf<Vector3>()));
  return scale;
}

/// Makes all objects and components first and fills the fields afterwards, so that a reference may point
/// ahead.
class PrefabBuilder final : JsonReader {
 public:
  void Build(const Json& document, GameObject& root) {
    AddNode(document, root, nullptr, {});
    for (const Unfilled& part : unfilled) {
      // Resolve follows paths from this node, so it has to be set before the fields are read.
      current = part.node;
      Read(*part.fields, *part.component);
    }
    for (const Unfilled& part : unfilled) AfterLoad(part);
  }

 private:
  struct Unfilled {
    Node* node;
    Component* component;
    const Json* fields;
  };

  // The returned reference and the stored pointers stay good during the recursion, because a deque
  // does not move its elements when it grows at the end.
  Node& AddNode(const Json& json, GameObject& object, Node* parent, std::string_view key) {
    Node& node = nodes.emplace_back(Node{&json, &object, parent, key});
    // Has to precede the members, since "position" is applied differently once the transform is a
    // rectangle, wherever the key stands in the document.
    Shape(node);
    for (const Json::Member& member : json.Members()) {
      if (NodeKey::IsChild(member.key)) {
        GameObject& child = GameObject::Create(NodeKey::ChildName(member), object.GetTransform());
        node.children.push_back(&AddNode(member.value, child, &node, std::string_view(member.key).substr(1)));
      } else if (NodeKey::IsComponent(member.key)) {
        AddComponent(node, NodeKey::WithoutSuffix(member.key), member.value);
      } else {
        ApplySetting(object, member.key, member.value);
      }
    }
    // Waits until all children exist, as an index may lie beyond those made so far. The moves run
    // in document order, so a later one can shift a child placed earlier.
    for (const Node* child : node.children) {
      if (const Json* index = child->json->Find("index"))
        child->object->GetTransform().SetSiblingIndex(index->AsInt());
    }
    return node;
  }

  /// The rectangle and the layer, on which the children build.
  static void Shape(const Node& node) {
    GameObject& object = *node.object;
    const Json* rect = node.json->Find("rect");
    const bool insideRect = node.parent && node.parent->object->GetTransform().AsRect();
    if (rect) {
      ApplyRectNotation(*rect, object.GetRectTransform());
    } else if (insideRect && !node.json->Has("position")) {
      // Inside a rectangle, a child with neither "rect" nor "position" covers its parent.
      ApplyRectNotation("fill", object.GetRectTransform());
    }
    // Comes after the notation, which sets a pivot of its own that this one replaces.
    if (const Json* pivot = node.json->Find("pivot"))
      MovePivot(object.GetRectTransform(), ReadJson<Vector2>(*pivot));

    // A written layer wins. Without one, a "rect" whose parent is no rectangle starts a UI tree
    // and gets the UI layer, and other children take the parent's layer, already settled because
    // the parent was shaped first.
    if (const Json* layer = node.json->Find("layer")) {
      object.SetLayer(ReadLayer(*layer));
    } else if (rect && !insideRect) {
      object.SetLayer(LayerMask::kUiLayer);
    } else if (node.parent) {
      object.SetLayer(node.parent->object->Layer());
    }
  }

  static void ApplySetting(GameObject& object, std::string_view key, const Json& value) {
    Transform& transform = object.GetTransform();
    if (key == "position") {
      const Vector3 position = ReadJson<Vector3>(value);
      // Runs after Shape, so a "position" beside a "rect" replaces the anchored position from the
      // notation.
      if (const Ref<RectTransform> rect = transform.AsRect()) {
        rect->SetAnchoredPosition3D(position);
      } else {
        transform.SetLocalPosition(position);
      }
    } else if (key == "rotation") {
      transform.SetLocalRotation(ReadJson<Quaternion>(value));
    } else if (key == "scale") {
      transform.SetLocalScale(ReadScale(value));
    } else if (key == "active") {
      object.SetActive(value.AsBool());
    } else if (key == "tag") {
      object.SetTag(value.AsText());
    } else if (key != "rect" && key != "pivot" && key != "layer" && key != "name" && key != "index") {
      value.Fail(
          fmt::format("unknown field \"{}\" (a child begins with \"+\", a component with a capital)", key));
    }
  }

  void AddComponent(Node& node, std::string_view className, const Json& fields) {
    const Type& type = TypeNamed(className, fields, &TypeOf<Component>());
    if (!type.ops.makeOwned && !TypeOf<Transform>().IsAssignableFrom(type)) {
      fields.Fail(fmt::format("{} is abstract", className));
    }
    // The component exists from here on and can be referred to, though its fields are still
    // unread.
    unfilled.push_back({&node, &node.object->AddComponent(type), &fields});
  }

  // Reports an error against the component's own JSON, so that the message can be traced to the
  // document.
  static void AfterLoad(const Unfilled& part) {
    try {
      part.component->AfterLoad();
    } catch (const Error& error) {
      part.fields->Fail(error.what());
    }
  }

  // Decides by the wanted type where a reference leads. Interfaces and component types are looked
  // up on the object the path finds, and GameObject or a base of it gives that object. Other
  // types, and paths with the asset mark, go to the inherited reader.
  Value Resolve(const Json& reference, const Type& wanted) override {
    const std::string& path = reference.AsText();
    const bool wantsComponent = wanted.isInterface || TypeOf<Component>().IsAssignableFrom(wanted);
    const bool inTree = wantsComponent || wanted.IsAssignableFrom(TypeOf<GameObject>());
    if (!inTree || path.starts_with(kAssetMark)) return JsonReader::Resolve(reference, wanted);

    const Node* target = FollowPath(*current, path);
    if (!target)
      reference.Fail(fmt::format("there is no object \"{0}\" (a prefab is written \"@{0}\")", path));
    if (!wantsComponent) return *target->object;
    const Ref<Component> component = target->object->GetComponent(wanted);
    if (!component) reference.Fail(fmt::format("\"{}\" has no {}", path, wanted.name));
    return component;
  }

  // A deque because nodes, children and queued components hold pointers to the elements, which a
  // growing vector would invalidate.
  std::deque<Node> nodes;
  std::vector<Unfilled> unfilled;
  Node* current = nullptr;
};

}  // namespace

GameObject& BuildPrefab(std::string name, const Json& document) {
  GameObject& root = GameObject::CreateTemplate(std::move(name));
  // Armed before the build, so an exception on the way destroys the root; only a finished tree
  // dismisses it.
  ScopeGuard discard([&] { DestroyImmediate(root); });
  PrefabBuilder().Build(document, root);
  discard.Dismiss();
  return root;
}

}  // namespace engine
