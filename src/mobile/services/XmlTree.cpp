#include "mobile/services/XmlTree.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "base/Errors.h"

namespace mobile {
namespace {

namespace Text = XmlTreeText;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

/// At most one of the two prefixes is rewritten, wherever it occurs in the name.
std::string DocumentName(const std::string& name) {
  if (name.starts_with(Text::kAppPrefix)) return ReplaceAll(name, Text::kAppPrefix, Text::kAppReplacement);
  if (name.starts_with(Text::kToolsPrefix))
    return ReplaceAll(name, Text::kToolsPrefix, Text::kToolsReplacement);
  return name;
}

const std::string& TagOf(const XmlTreeNode& node) {
  const auto* named = dynamic_cast<const XmlNamedNode*>(&node);
  if (!named) throw base::ArgumentError("Only an element that knows its tag can be added by itself");
  return named->Tag();
}

base::Shared<XmlNamedNode> Named(std::string_view tag, std::string_view value) {
  auto node = base::MakeShared<XmlNamedNode>(std::string(tag));
  node->SetIdentifyingValue(std::string(value));
  return node;
}

template <class Entries>
bool HasEntry(const Entries& entries, std::string_view name) {
  return std::ranges::any_of(entries, [&](const auto& entry) { return entry->IdentifyingValue() == name; });
}

template <class Entries>
void RemoveFirst(Entries& entries, const typename Entries::value_type& node) {
  if (const auto found = std::ranges::find(entries, node); found != entries.end()) entries.erase(found);
}

}  // namespace

void XmlTreeNode::SetAttribute(std::string_view name, std::string value) {
  attributes.Set(name, std::move(value));
}

std::string XmlTreeNode::GetAttribute(std::string_view name) const {
  const std::string* value = attributes.Find(name);
  return value ? *value : std::string();
}

void XmlTreeNode::RemoveAttribute(std::string_view name) { attributes.Remove(name); }

void XmlTreeNode::AddChild(std::string_view tag, Node node) {
  children.GetOrAdd(tag).push_back(std::move(node));
}

void XmlTreeNode::AddChild(Node node) {
  const std::string tag = TagOf(*node);
  AddChild(tag, std::move(node));
}

void XmlTreeNode::RemoveChild(const Node& node) {
  NodeList* list = children.Find(TagOf(*node));
  if (!list) throw base::RangeError(fmt::format("No child was ever added under \"{}\"", TagOf(*node)));
  RemoveFirst(*list, node);
}

XmlTreeNode::NodeList XmlTreeNode::GetChildren(std::string_view tag) const {
  const NodeList* list = children.Find(tag);
  return list ? *list : NodeList();
}

XmlTreeNode::Node XmlTreeNode::FirstChild(std::string_view tag) const {
  const NodeList* list = children.Find(tag);
  return list && !list->empty() ? list->front() : nullptr;
}

XmlTreeNode::Node XmlTreeNode::GetOrAddChild(std::string_view tag) {
  if (Node found = FirstChild(tag)) return found;
  Node node = base::MakeShared<XmlNamedNode>(std::string(tag));
  AddChild(tag, node);
  return node;
}

XmlTreeNode::Node XmlTreeNode::FindChildWithValue(std::string_view tag, std::string_view value) const {
  const NodeList* list = children.Find(tag);
  if (!list) return nullptr;
  for (const Node& child : *list) {
    const std::string* name = child->attributes.Find(Text::kNameAttribute);
    if (name && *name == value) return child;
  }
  return nullptr;
}

XmlTreeNode::Node XmlTreeNode::GetOrAddChildWithValue(std::string_view tag, std::string_view value) {
  if (Node found = FindChildWithValue(tag, value)) return found;
  Node node = Named(tag, value);
  AddChild(tag, node);
  return node;
}

std::string XmlTreeNode::PrimaryValueOf(const XmlTreeNode& node) {
  const Node action = node.FirstChild(Text::kActionTag);
  return action ? action->GetAttribute(Text::kNameAttribute) : std::string();
}

XmlTreeNode::Node XmlTreeNode::FindSubElement(std::string_view value) const {
  const NodeList* list = children.Find(Text::kEntryPointTag);
  if (!list) return nullptr;
  for (const Node& child : *list) {
    if (PrimaryValueOf(*child) == value) return child;
  }
  return nullptr;
}

XmlTreeNode::Node XmlTreeNode::GetOrAddSubElement(std::string_view value) {
  if (Node found = FindSubElement(value)) return found;
  Node node = base::MakeShared<XmlNamedNode>(std::string(Text::kEntryPointTag));
  node->AddChild(Text::kActionTag, Named(Text::kActionTag, value));
  AddChild(Text::kEntryPointTag, node);
  return node;
}

void XmlTreeNode::Write(base::XmlElement& element) {
  WriteAttributes(element, *this);
  WriteChildren(element, *this);
}

void XmlTreeNode::WriteAttributes(base::XmlElement& element, const XmlTreeNode& node) {
  for (const auto& [name, value] : node.attributes) element.SetAttribute(DocumentName(name), value);
}

void XmlTreeNode::WriteChildren(base::XmlElement& element, const XmlTreeNode& node) {
  for (const auto& [tag, list] : node.children) {
    for (const Node& child : list) {
      base::XmlElement written(tag);
      WriteAttributes(written, *child);
      WriteChildren(written, *child);
      element.AppendChild(std::move(written));
    }
  }
}

XmlComponentNode::XmlComponentNode(bool hasStandardSubElement, std::string name)
    : id(static_cast<int32_t>(std::hash<const void*>()(this))),
      hasStandardSubElement(hasStandardSubElement),
      name(std::move(name)) {
  SetAttribute(Text::kNameAttribute, this->name);
}

void XmlComponentNode::SetName(std::string newName) {
  name = std::move(newName);
  SetAttribute(Text::kNameAttribute, name);
}

void XmlComponentNode::Write(base::XmlElement& element) {
  WriteAttributes(element, *this);
  if (!hasStandardSubElement) {
    WriteChildren(element, *this);
    return;
  }
  const Node entryPoint = BuildStandardSubElement();
  AddChild(Text::kEntryPointTag, entryPoint);
  try {
    WriteChildren(element, *this);
  } catch (...) {
    RemoveChild(entryPoint);
    throw;
  }
  RemoveChild(entryPoint);
}

base::Shared<XmlNamedNode> XmlComponentNode::BuildStandardSubElement() {
  auto entryPoint = base::MakeShared<XmlNamedNode>(std::string(Text::kEntryPointTag));
  entryPoint->AddChild(Text::kActionTag, Named(Text::kActionTag, Text::kStartAction));
  entryPoint->AddChild(Text::kCategoryTag, Named(Text::kCategoryTag, Text::kLauncherCategory));
  return entryPoint;
}

bool XmlComponentNode::IsStandardSubElement(const XmlTreeNode& node) {
  const auto* named = dynamic_cast<const XmlNamedNode*>(&node);
  return named && named->Tag() == Text::kEntryPointTag &&
         node.FindChildWithValue(Text::kCategoryTag, Text::kLauncherCategory) != nullptr;
}

void XmlComponentRegistry::Add(Component component) {
  const int32_t id = component->Id();
  components.Set(id, std::move(component));
}

bool XmlComponentRegistry::Remove(const XmlComponentNode& component) {
  return components.Remove(component.Id());
}

XmlComponentRegistry::Component XmlComponentRegistry::FindByName(std::string_view name) const {
  for (const auto& [id, component] : components) {
    if (component->Name() == name) return component;
  }
  return nullptr;
}

XmlComponentRegistry::Component XmlComponentRegistry::FindWithStandardSubElement() const {
  for (const auto& [id, component] : components) {
    if (component->HasStandardSubElement()) return component;
  }
  return nullptr;
}

XmlComponentRegistry::Component XmlComponentRegistry::GetOrCreate(std::string_view name) {
  if (Component found = FindByName(name)) return found;
  auto component = base::MakeShared<XmlComponentNode>(false, std::string(name));
  Add(component);
  return component;
}

void XmlComponentRegistry::Write(base::XmlElement& element) {
  WriteAttributes(element, *this);
  for (const auto& [id, component] : components) {
    base::XmlElement written{std::string(Text::kComponentTag)};
    component->Write(written);
    element.AppendChild(std::move(written));
  }
  WriteChildren(element, *this);
}

std::string XmlDocumentRoot::QualifiedName(SdkPermission permission) {
  return SdkPermissionNames::FullName(permission);
}

void XmlDocumentRoot::AddPrimary(std::string_view name) {
  if (!ContainsPrimary(name)) primaryEntries.push_back(Named(Text::kPermissionTag, name));
}

void XmlDocumentRoot::AddPrimary(Entry node) { primaryEntries.push_back(std::move(node)); }

bool XmlDocumentRoot::ContainsPrimary(std::string_view name) const { return HasEntry(primaryEntries, name); }

void XmlDocumentRoot::RemovePrimary(std::string_view name) {
  std::erase_if(primaryEntries, [&](const Entry& entry) { return entry->IdentifyingValue() == name; });
}

void XmlDocumentRoot::RemovePrimary(const Entry& node) { RemoveFirst(primaryEntries, node); }

void XmlDocumentRoot::AddSecondary(std::string_view name) {
  if (!ContainsSecondary(name)) secondaryEntries.push_back(Named(Text::kPackageTag, name));
}

void XmlDocumentRoot::AddSecondary(Entry node) { secondaryEntries.push_back(std::move(node)); }

bool XmlDocumentRoot::ContainsSecondary(std::string_view name) const {
  return HasEntry(secondaryEntries, name);
}

void XmlDocumentRoot::RemoveSecondary(std::string_view name) {
  std::erase_if(secondaryEntries, [&](const Entry& entry) { return entry->IdentifyingValue() == name; });
}

void XmlDocumentRoot::RemoveSecondary(const Entry& node) { RemoveFirst(secondaryEntries, node); }

void XmlDocumentRoot::Write(base::XmlElement& element) {
  WriteAttributes(element, *this);
  WriteChildren(element, *this);
  base::XmlElement registryElement{std::string(Text::kRegistryTag)};
  registry->Write(registryElement);
  element.AppendChild(std::move(registryElement));
  if (!secondaryEntries.empty()) {
    base::XmlElement queries{std::string(Text::kQueriesTag)};
    for (const Entry& entry : secondaryEntries) {
      base::XmlElement written{std::string(Text::kPackageTag)};
      entry->Write(written);
      queries.AppendChild(std::move(written));
    }
    element.AppendChild(std::move(queries));
  }
  for (const Entry& entry : primaryEntries) {
    const bool restricted = entry->IdentifyingValue() == Text::kRestrictedPermission;
    base::XmlElement written{std::string(restricted ? Text::kRestrictedPermissionTag : Text::kPermissionTag)};
    entry->Write(written);
    element.AppendChild(std::move(written));
  }
}

}  // namespace mobile
