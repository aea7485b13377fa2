#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "base/Xml.h"
#include "mobile/receivers/SdkPermission.h"

// The application manifest as an element tree: each element keeps its attributes and its children grouped by
// tag, and writes itself into an XML document. Attribute names given with the `app_` or `tools_` prefix are
// written in the `app:` and `tools:` namespaces, which the document's root declares.
namespace mobile {

/// Fixed texts of the manifest.
namespace XmlTreeText {
inline constexpr std::string_view kNameAttribute = "app_name";
inline constexpr std::string_view kValueAttribute = "app_value";
inline constexpr std::string_view kRequiredAttribute = "app_required";
inline constexpr std::string_view kNodeAttribute = "tools_node";
inline constexpr std::string_view kAppPrefix = "app_";
inline constexpr std::string_view kAppReplacement = "app:";
inline constexpr std::string_view kToolsPrefix = "tools_";
inline constexpr std::string_view kToolsReplacement = "tools:";
/// The entry point that marks the component that starts the application.
inline constexpr std::string_view kEntryPointTag = "entry-point";
inline constexpr std::string_view kActionTag = "action";
inline constexpr std::string_view kCategoryTag = "category";
inline constexpr std::string_view kStartAction = "app.action.START";
inline constexpr std::string_view kLauncherCategory = "app.category.LAUNCHER";
inline constexpr std::string_view kComponentTag = "component";
inline constexpr std::string_view kRegistryTag = "application";
inline constexpr std::string_view kQueriesTag = "queries";
inline constexpr std::string_view kPackageTag = "package";
inline constexpr std::string_view kPermissionTag = "uses-permission";
/// The tag of the one permission that is asked only where the platform needs it.
inline constexpr std::string_view kRestrictedPermissionTag = "uses-permission-restricted";
inline constexpr std::string_view kRestrictedPermission = "app.permission.BACKGROUND_LOCATION";
}  // namespace XmlTreeText

class XmlNamedNode;

/// An element of the tree. Text comparisons are exact.
class XmlTreeNode : public base::SharedObject {
 public:
  using Node = base::Shared<XmlTreeNode>;
  using NodeList = std::vector<Node>;

  void SetAttribute(std::string_view name, std::string value);
  /// Empty for an absent attribute.
  std::string GetAttribute(std::string_view name) const;
  void RemoveAttribute(std::string_view name);

  void AddChild(std::string_view tag, Node node);
  /// Under the node's own tag; throws `ArgumentError` for a node that has none.
  void AddChild(Node node);
  /// The first occurrence, by identity. Throws `RangeError` when the node's tag never had a child.
  void RemoveChild(const Node& node);
  /// A copy: adding to it adds nothing to this node.
  NodeList GetChildren(std::string_view tag) const;
  /// Null when there is none.
  Node FirstChild(std::string_view tag) const;
  Node GetOrAddChild(std::string_view tag);
  /// The first child of the tag whose name attribute is the value; null when there is none.
  Node FindChildWithValue(std::string_view tag, std::string_view value) const;
  Node GetOrAddChildWithValue(std::string_view tag, std::string_view value);
  /// The name attribute of the node's first action child; empty when it has none.
  static std::string PrimaryValueOf(const XmlTreeNode& node);
  /// The first entry point whose action is the value; null when there is none.
  Node FindSubElement(std::string_view value) const;
  Node GetOrAddSubElement(std::string_view value);

  /// Fills the element with the attributes and then the children.
  virtual void Write(base::XmlElement& element);
  static void WriteAttributes(base::XmlElement& element, const XmlTreeNode& node);
  /// Each child is written with its attributes and children, whatever its kind.
  static void WriteChildren(base::XmlElement& element, const XmlTreeNode& node);

  const base::OrderedMap<std::string, NodeList>& Children() const { return children; }
  const base::OrderedMap<std::string, std::string>& Attributes() const { return attributes; }

 private:
  base::OrderedMap<std::string, NodeList> children;
  base::OrderedMap<std::string, std::string> attributes;
};

/// An element that knows its own tag, with accessors for the four attributes that entries use.
class XmlNamedNode : public XmlTreeNode {
 public:
  explicit XmlNamedNode(std::string tag) : tag(std::move(tag)) {}

  const std::string& Tag() const { return tag; }
  std::string IdentifyingValue() const { return GetAttribute(XmlTreeText::kNameAttribute); }
  void SetIdentifyingValue(std::string value) { SetAttribute(XmlTreeText::kNameAttribute, std::move(value)); }
  std::string SecondValue() const { return GetAttribute(XmlTreeText::kValueAttribute); }
  void SetSecondValue(std::string value) { SetAttribute(XmlTreeText::kValueAttribute, std::move(value)); }
  std::string ThirdValue() const { return GetAttribute(XmlTreeText::kRequiredAttribute); }
  void SetThirdValue(std::string value) { SetAttribute(XmlTreeText::kRequiredAttribute, std::move(value)); }
  std::string FourthValue() const { return GetAttribute(XmlTreeText::kNodeAttribute); }
  void SetFourthValue(std::string value) { SetAttribute(XmlTreeText::kNodeAttribute, std::move(value)); }

 private:
  std::string tag;
};

/// A component of the application, with a name and a number of its own. The one that starts the application
/// gains the standard entry point when it is written.
class XmlComponentNode : public XmlTreeNode {
 public:
  XmlComponentNode(bool hasStandardSubElement, std::string name);

  int32_t Id() const { return id; }
  bool HasStandardSubElement() const { return hasStandardSubElement; }
  void SetHasStandardSubElement(bool value) { hasStandardSubElement = value; }
  const std::string& Name() const { return name; }
  void SetName(std::string newName);

  /// The entry point is added for the writing only: the tree is as it was afterwards, but for a possibly
  /// empty list under its tag.
  void Write(base::XmlElement& element) override;

  static base::Shared<XmlNamedNode> BuildStandardSubElement();
  /// An entry point of the launcher category; its action is not looked at.
  static bool IsStandardSubElement(const XmlTreeNode& node);

 private:
  int32_t id;
  bool hasStandardSubElement;
  std::string name;
};

/// The components by number; each is written under the component tag.
class XmlComponentRegistry : public XmlTreeNode {
 public:
  using Component = base::Shared<XmlComponentNode>;

  /// Replaces a component of the same number.
  void Add(Component component);
  bool Remove(const XmlComponentNode& component);
  /// The first in order of adding; null when there is none.
  Component FindByName(std::string_view name) const;
  Component FindWithStandardSubElement() const;
  Component GetOrCreate(std::string_view name);

  void Write(base::XmlElement& element) override;

 private:
  base::OrderedMap<int32_t, Component> components;
};

/// The manifest's root: the component registry, the packages the application asks about and the permissions
/// it uses.
class XmlDocumentRoot : public XmlTreeNode {
 public:
  using Entry = base::Shared<XmlNamedNode>;

  /// The permission's full name as the manifest lists it.
  static std::string QualifiedName(SdkPermission permission);

  /// Unless an entry has that name already.
  void AddPrimary(std::string_view name);
  /// Even when it is there already.
  void AddPrimary(Entry node);
  bool ContainsPrimary(std::string_view name) const;
  /// Every entry of that name.
  void RemovePrimary(std::string_view name);
  /// The first occurrence.
  void RemovePrimary(const Entry& node);
  void AddSecondary(std::string_view name);
  void AddSecondary(Entry node);
  bool ContainsSecondary(std::string_view name) const;
  void RemoveSecondary(std::string_view name);
  void RemoveSecondary(const Entry& node);

  /// Own attributes and children, the registry, the packages in one container when there are any, then the
  /// permissions, each under the tag of its kind whatever the entry's own tag.
  void Write(base::XmlElement& element) override;

  XmlComponentRegistry& Registry() { return *registry; }
  const std::vector<Entry>& PrimaryEntries() const { return primaryEntries; }
  const std::vector<Entry>& SecondaryEntries() const { return secondaryEntries; }

 private:
  base::Shared<XmlComponentRegistry> registry = base::MakeShared<XmlComponentRegistry>();
  std::vector<Entry> primaryEntries;
  std::vector<Entry> secondaryEntries;
};

}  // namespace mobile
