#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Xml.h"
#include "mobile/services/XmlTree.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

namespace Text = XmlTreeText;

constexpr char kAppNamespace[] = "urn:tactics:app";
constexpr char kToolsNamespace[] = "urn:tactics:tools";

base::Shared<XmlNamedNode> Entry(std::string tag, std::string name) {
  auto entry = base::MakeShared<XmlNamedNode>(std::move(tag));
  entry->SetIdentifyingValue(std::move(name));
  return entry;
}

/// The document that the root writes under a `manifest` element that declares both namespaces.
std::string WriteManifest(XmlDocumentRoot& root) {
  base::XmlDocument document(base::XmlElement("manifest"));
  document.Root().SetAttribute("xmlns:app", kAppNamespace);
  document.Root().SetAttribute("xmlns:tools", kToolsNamespace);
  root.Write(document.Root());
  return document.ToString();
}

TEST(XmlTree, TheManifestPassesXmllintAndPythonFindsItsTagsAndPrefixedNames) {
  XmlDocumentRoot root;
  root.SetAttribute("app_versionCode", "7");
  root.Registry().GetOrCreate("Settings")->SetAttribute("app_exported", "false");
  auto main = base::MakeShared<XmlComponentNode>(true, "Main & <First>");
  main->SetAttribute("tools_replace", "app_label");
  root.Registry().Add(main);
  root.AddSecondary("com.example.viewer");
  root.AddPrimary("app.permission.INTERNET");
  root.AddPrimary(std::string(Text::kRestrictedPermission));
  root.PrimaryEntries()[0]->SetFourthValue("merge");

  TempFolder folder;
  const std::filesystem::path file = folder.Write("manifest.xml", WriteManifest(root));
  EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "' 2>&1").c_str()), 0) << base::ReadFile(file);

  std::string printed;
  ASSERT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/xml_tree.py", file.string()}, &printed), 0) << printed;
  const std::string app = std::string("{") + kAppNamespace + "}";
  const std::string tools = std::string("{") + kToolsNamespace + "}";
  EXPECT_EQ(printed, "[0, \"manifest\", {\"" + app +
                         "versionCode\": \"7\"}]\n"
                         "[1, \"application\", {}]\n"
                         "[2, \"component\", {\"" +
                         app + "exported\": \"false\", \"" + app +
                         "name\": \"Settings\"}]\n"
                         "[2, \"component\", {\"" +
                         app + "name\": \"Main & <First>\", \"" + tools +
                         "replace\": \"app_label\"}]\n"
                         "[3, \"entry-point\", {}]\n"
                         "[4, \"action\", {\"" +
                         app +
                         "name\": \"app.action.START\"}]\n"
                         "[4, \"category\", {\"" +
                         app +
                         "name\": \"app.category.LAUNCHER\"}]\n"
                         "[1, \"queries\", {}]\n"
                         "[2, \"package\", {\"" +
                         app +
                         "name\": \"com.example.viewer\"}]\n"
                         "[1, \"uses-permission\", {\"" +
                         app + "name\": \"app.permission.INTERNET\", \"" + tools +
                         "node\": \"merge\"}]\n"
                         "[1, \"uses-permission-restricted\", {\"" +
                         app + "name\": \"" + std::string(Text::kRestrictedPermission) + "\"}]\n");
}

TEST(XmlTree, WritingTheEntryPointTwiceGivesTheSameXmlAndLeavesTheTreeAsItWas) {
  XmlDocumentRoot root;
  auto main = base::MakeShared<XmlComponentNode>(true, "Main");
  main->GetOrAddChild("meta")->SetAttribute("app_name", "m");
  root.Registry().Add(main);
  const std::string first = WriteManifest(root);
  EXPECT_EQ(WriteManifest(root), first);
  EXPECT_TRUE(main->GetChildren(Text::kEntryPointTag).empty());
  EXPECT_EQ(main->GetChildren("meta").size(), 1u);
  EXPECT_TRUE(XmlComponentNode::IsStandardSubElement(*XmlComponentNode::BuildStandardSubElement()));
}

TEST(XmlTree, OnlyAnAttributeThatStartsWithAPrefixIsRewrittenEveryWhereInItsName) {
  XmlTreeNode node;
  node.SetAttribute("app_x_app_y", "1");
  node.SetAttribute("tools_app_z", "2");
  node.SetAttribute("plain_app_", "3");
  base::XmlElement element("e");
  XmlTreeNode::WriteAttributes(element, node);
  ASSERT_EQ(element.Attributes().size(), 3u);
  EXPECT_EQ(element.Attributes()[0].first, "app:x_app:y");
  EXPECT_EQ(element.Attributes()[1].first, "tools:app_z");
  EXPECT_EQ(element.Attributes()[2].first, "plain_app_");
}

TEST(XmlTree, ChildrenAndAttributesAreFoundAddedAndRemovedByTheirRules) {
  XmlTreeNode node;
  EXPECT_EQ(node.GetAttribute("absent"), "");
  XmlTreeNode::NodeList copy = node.GetChildren("item");
  copy.push_back(base::MakeShared<XmlNamedNode>("item"));
  EXPECT_TRUE(node.GetChildren("item").empty());
  EXPECT_FALSE(node.FirstChild("item"));

  const auto a = node.GetOrAddChildWithValue("item", "a");
  EXPECT_EQ(node.GetOrAddChildWithValue("item", "a"), a);
  EXPECT_EQ(node.FindChildWithValue("item", "a"), a);
  EXPECT_FALSE(node.FindChildWithValue("item", "b"));
  const auto entry = node.GetOrAddSubElement("go");
  EXPECT_EQ(node.FindSubElement("go"), entry);
  EXPECT_EQ(XmlTreeNode::PrimaryValueOf(*entry), "go");

  node.RemoveChild(a);
  EXPECT_TRUE(node.GetChildren("item").empty());
  node.RemoveChild(a);
  EXPECT_THROW(node.RemoveChild(base::MakeShared<XmlNamedNode>("never")), base::RangeError);
  EXPECT_THROW(node.AddChild(base::MakeShared<XmlTreeNode>()), base::ArgumentError);
}

TEST(XmlTree, TheRegistryFindsByNameAndNumberInOrderOfAdding) {
  XmlComponentRegistry registry;
  auto first = base::MakeShared<XmlComponentNode>(true, "First");
  auto second = base::MakeShared<XmlComponentNode>(true, "Second");
  registry.Add(first);
  registry.Add(second);
  EXPECT_EQ(registry.FindWithStandardSubElement(), first);
  first->SetName("Renamed");
  EXPECT_EQ(registry.FindByName("Renamed"), first);
  EXPECT_EQ(first->GetAttribute(Text::kNameAttribute), "Renamed");
  EXPECT_EQ(registry.GetOrCreate("Second"), second);
  EXPECT_TRUE(registry.Remove(*first));
  EXPECT_FALSE(registry.Remove(*first));
  EXPECT_EQ(registry.FindWithStandardSubElement(), second);
}

TEST(XmlTree, EntriesByNameAreKeptOnceAndRemovedAll) {
  XmlDocumentRoot root;
  root.AddPrimary("p");
  root.AddPrimary("p");
  EXPECT_EQ(root.PrimaryEntries().size(), 1u);
  const auto node = Entry("anything", "q");
  root.AddPrimary(node);
  root.AddPrimary(node);
  root.AddPrimary(Entry("other", "q"));
  EXPECT_EQ(root.PrimaryEntries().size(), 4u);
  root.RemovePrimary(node);
  EXPECT_EQ(root.PrimaryEntries().size(), 3u);
  root.RemovePrimary("q");
  EXPECT_EQ(root.PrimaryEntries().size(), 1u);
  EXPECT_TRUE(root.ContainsPrimary("p"));
  EXPECT_EQ(WriteManifest(root).find("<queries"), std::string::npos);
}

TEST(XmlTree, ANameThatXmlRefusesFailsTheWriting) {
  XmlTreeNode node;
  node.SetAttribute("bad name", "1");
  base::XmlElement element("e");
  EXPECT_THROW(XmlTreeNode::WriteAttributes(element, node), base::FormatError);
}

TEST(XmlTree, APermissionsQualifiedNameTakesThePrefixOfItsGroup) {
  EXPECT_EQ(XmlDocumentRoot::QualifiedName(SdkPermission::Camera), "device.permission.Camera");
  EXPECT_EQ(XmlDocumentRoot::QualifiedName(SdkPermission::FineLocation),
            "device.permission.location.FineLocation");
  EXPECT_EQ(XmlDocumentRoot::QualifiedName(SdkPermission::MediaLocation),
            "device.permission.location.extra.MediaLocation");
  EXPECT_EQ(XmlDocumentRoot::QualifiedName(SdkPermission::BodySensors),
            "device.sensor.permission.BodySensors");
}

}  // namespace
}  // namespace mobile
