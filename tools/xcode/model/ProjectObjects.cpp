#include "xcode/model/ProjectObjects.h"

#include <fmt/format.h>
#include <optional>

#include "base/Errors.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "base/SeededRandom.h"
#include "base/Text.h"

namespace xcode {

namespace {

constexpr std::array<std::string_view, 6> kTreeTexts = {"<absolute>",    "<group>", "BUILT_PRODUCTS_DIR",
                                                        "DEVELOPER_DIR", "SDKROOT", "SOURCE_ROOT"};

std::optional<base::SeededRandom>& IdRandom() {
  thread_local std::optional<base::SeededRandom> random;
  return random;
}

struct ExtensionEntry {
  std::string_view extension;
  std::string_view fileType;
  std::optional<std::string_view> phase;
};

constexpr std::array<ExtensionEntry, 24> kExtensions = {{
    {".m", "sourcecode.c.objc", ProjectType::kSourcesPhase},
    {".mm", "sourcecode.cpp.objcpp", ProjectType::kSourcesPhase},
    {".c", "sourcecode.c.c", ProjectType::kSourcesPhase},
    {".cpp", "sourcecode.cpp.cpp", ProjectType::kSourcesPhase},
    {".swift", "sourcecode.swift", ProjectType::kSourcesPhase},
    {".framework", "wrapper.framework", ProjectType::kFrameworksPhase},
    {".a", "archive.ar", ProjectType::kFrameworksPhase},
    {".dylib", "compiled.mach-o.dylib", ProjectType::kFrameworksPhase},
    {".tbd", "sourcecode.text-based-dylib-definition", ProjectType::kFrameworksPhase},
    {".png", "image.png", ProjectType::kResourcesPhase},
    {".jpg", "image.jpeg", ProjectType::kResourcesPhase},
    {".plist", "text.plist.xml", ProjectType::kResourcesPhase},
    {".strings", "text.plist.strings", ProjectType::kResourcesPhase},
    {".xib", "file.xib", ProjectType::kResourcesPhase},
    {".storyboard", "file.storyboard", ProjectType::kResourcesPhase},
    {".bundle", "wrapper.plug-in", ProjectType::kResourcesPhase},
    {".json", "text.json", ProjectType::kResourcesPhase},
    {".xcassets", "folder.assetcatalog", ProjectType::kResourcesPhase},
    {".wav", "audio.wav", ProjectType::kResourcesPhase},
    {".txt", "text", ProjectType::kResourcesPhase},
    {".h", "sourcecode.c.h", std::nullopt},
    {".pch", "sourcecode.c.h", std::nullopt},
    {".hpp", "sourcecode.cpp.h", std::nullopt},
    {".xcconfig", "text.xcconfig", std::nullopt},
}};

const ExtensionEntry* FindExtension(std::string_view extension) {
  for (const ExtensionEntry& entry : kExtensions) {
    if (entry.extension == extension) return &entry;
  }
  return nullptr;
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  return name.substr(dot);
}

std::optional<std::string> TextEntry(const ProjectDictionary& data, std::string_view key) {
  const ProjectValue* value = data.Find(key);
  if (!value || !value->IsText()) return std::nullopt;
  return value->AsText();
}

}  // namespace

std::string_view SourceTreeText(SourceTree tree) { return kTreeTexts[static_cast<std::size_t>(tree)]; }

bool XcodeProjectObject::IsIdentifier(std::string_view text) {
  if (text.size() != 24) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::string XcodeProjectObject::GenerateId() {
  const base::Guid guid = IdRandom() ? base::Guid::NewGuid(*IdRandom()) : base::Guid::NewGuid();
  return base::ToUpper(guid.ToDigits().substr(8));
}

void XcodeProjectObject::SeedIds(std::uint64_t seed) {
  if (seed == 0) {
    IdRandom().reset();
  } else {
    IdRandom().emplace(seed);
  }
}

bool XcodeProjectObject::IsEmpty(const XcodeProjectObject* object) {
  return object && object->data->IsEmpty();
}

XcodeProjectObject::XcodeProjectObject(std::string_view typeName)
    : typeName(typeName), identifier(GenerateId()), data(NewDictionary()) {
  data->Add(ProjectKey::kType, typeName);
}

XcodeProjectObject::XcodeProjectObject(std::string_view typeName, std::string_view identifier)
    : XcodeProjectObject(typeName) {
  if (IsIdentifier(identifier)) this->identifier = identifier;
}

XcodeProjectObject::XcodeProjectObject(std::string_view typeName, std::string_view identifier,
                                       const ProjectDictionary& source)
    : XcodeProjectObject(typeName, identifier) {
  const ProjectValue* type = source.Find(ProjectKey::kType);
  if (!type || !type->IsText() || type->AsText() != typeName) {
    base::Log::Error("The object {} is read as a {}, but its data says {}", identifier, typeName,
                     type ? type->Describe() : "nothing");
  }
  for (const ProjectEntry& entry : source) data->Set(entry.key, entry.value);
}

const std::string& XcodeProjectObject::Id() {
  if (identifier.empty()) identifier = GenerateId();
  return identifier;
}

ProjectDictionary& XcodeProjectObject::Data() {
  if (!data) data = NewDictionary();
  return *data;
}

std::optional<std::string> XcodeProjectObject::NameEntry() const {
  return TextEntry(*data, ProjectKey::kName);
}

std::string XcodeProjectObject::Describe() const { return "object " + data->DescribeBracketed(); }

std::string XcodeProjectObject::DescribeBracketed() const { return "<" + Describe() + ">"; }

BuildFileObject::BuildFileObject(FileReferenceObject& fileReference, bool weak)
    : XcodeProjectObject(kTypeName) {
  Add(ProjectKey::kFileReference, fileReference.Id());
  SetWeakLink(weak);
  if (fileReference.CompilerFlags && !fileReference.CompilerFlags->empty()) {
    for (const std::string& flag : base::Split(*fileReference.CompilerFlags, ',')) AddCompilerFlag(flag);
  }
}

ProjectDictionary& BuildFileObject::Settings() {
  if (!ContainsKey(ProjectKey::kSettings)) Add(ProjectKey::kSettings, NewDictionary());
  return Data().At(ProjectKey::kSettings).AsDictionary();
}

void BuildFileObject::SetWeakLink(bool weak) {
  if (!ContainsKey(ProjectKey::kSettings)) {
    if (!weak) return;
    const auto settings = NewDictionary();
    settings->Add(ProjectKey::kAttributes, NewList({ProjectValue(kWeakAttribute)}));
    Add(ProjectKey::kSettings, settings);
    return;
  }
  ProjectDictionary& settings = Settings();
  if (ProjectValue* attributes = settings.Find(ProjectKey::kAttributes)) {
    if (weak) {
      attributes->AsList().Add(kWeakAttribute);
    } else {
      attributes->AsList().Remove(kWeakAttribute);
    }
  } else if (weak) {
    settings.Add(ProjectKey::kAttributes, NewList({ProjectValue(kWeakAttribute)}));
  }
}

bool BuildFileObject::AddFixedAttributes() {
  ProjectDictionary& settings = Settings();
  if (ProjectValue* attributes = settings.Find(ProjectKey::kAttributes)) {
    for (std::string_view attribute : kFixedAttributes) attributes->AsList().Add(attribute);
  } else {
    settings.Add(ProjectKey::kAttributes,
                 NewList({ProjectValue(kFixedAttributes[0]), ProjectValue(kFixedAttributes[1])}));
  }
  return true;
}

bool BuildFileObject::AddCompilerFlag(std::string_view flag) {
  ProjectDictionary& settings = Settings();
  ProjectValue* flags = settings.Find(ProjectKey::kCompilerFlags);
  if (!flags) {
    settings.Add(ProjectKey::kCompilerFlags, flag);
    return true;
  }
  const std::vector<std::string> words = base::Split(flags->AsText(), ' ');
  for (const std::string& word : words) {
    if (word == flag) return false;
  }
  *flags = ProjectValue(base::Join(" ", words) + " " + std::string(flag));
  return true;
}

const std::string& BuildFileObject::FileRefId() const {
  return Data().At(ProjectKey::kFileReference).AsText();
}

ProjectList& BuildPhaseObject::Files() {
  if (!ContainsKey(ProjectKey::kBuildFiles)) Add(ProjectKey::kBuildFiles, NewList());
  return Data().At(ProjectKey::kBuildFiles).AsList();
}

bool BuildPhaseObject::AddBuildFile(BuildFileObject& buildFile) {
  Files().Add(buildFile.Id());
  return true;
}

bool BuildPhaseObject::HasBuildFile(std::string_view identifier) {
  ProjectList& files = Files();
  return IsIdentifier(identifier) && files.Contains(identifier);
}

void BuildPhaseObject::RemoveBuildFile(std::string_view identifier) { Files().Remove(identifier); }

bool BuildPhaseObject::IsPhaseType(std::string_view typeName) {
  return typeName == ProjectType::kFrameworksPhase || typeName == ProjectType::kResourcesPhase ||
         typeName == ProjectType::kShellScriptPhase || typeName == ProjectType::kSourcesPhase ||
         typeName == ProjectType::kCopyFilesPhase;
}

CopyFilesBuildPhase::CopyFilesBuildPhase(int buildActionMask) : BuildPhaseObject(kTypeName) {
  Add(ProjectKey::kBuildActionMask, buildActionMask);
  Add(ProjectKey::kDestinationPath, "");
  Add(ProjectKey::kDestinationSubfolder, kFrameworksSubfolder);
  Add(ProjectKey::kName, kPhaseName);
  Add(ProjectKey::kRunOnlyForDeployment, 0);
}

FileReferenceObject::FileReferenceObject(std::string_view path, SourceTree tree)
    : XcodeProjectObject(kTypeName) {
  Add(ProjectKey::kPath, path);
  Add(ProjectKey::kName, FileNameOf(path));
  Add(ProjectKey::kSourceTree, SourceTreeText(path.starts_with('/') ? SourceTree::Absolute : tree));
  GuessFileType();
}

std::optional<std::string> FileReferenceObject::Name() const { return TextEntry(Data(), ProjectKey::kName); }

std::optional<std::string> FileReferenceObject::Path() const { return TextEntry(Data(), ProjectKey::kPath); }

void FileReferenceObject::GuessFileType() {
  Remove(ProjectKey::kExplicitFileType);
  Remove(ProjectKey::kLastKnownFileType);
  const std::string_view extension = ExtensionOf(Data().At(ProjectKey::kPath).AsText());
  const ExtensionEntry* entry = FindExtension(extension);
  if (!entry) {
    base::Log::Warning("No file type is known for the extension \"{}\"", extension);
    return;
  }
  Add(ProjectKey::kLastKnownFileType, entry->fileType);
  PhaseKind = entry->phase ? std::optional<std::string>(*entry->phase) : std::nullopt;
}

void FileReferenceObject::SetFileType(std::string_view type) {
  Remove(ProjectKey::kExplicitFileType);
  Remove(ProjectKey::kLastKnownFileType);
  Add(ProjectKey::kExplicitFileType, type);
}

std::optional<std::string_view> FileReferenceObject::TypeByExtension(std::string_view extension) {
  const ExtensionEntry* entry = FindExtension(extension);
  return entry ? std::optional(entry->fileType) : std::nullopt;
}

std::optional<std::string_view> FileReferenceObject::PhaseByExtension(std::string_view extension) {
  const ExtensionEntry* entry = FindExtension(extension);
  return entry ? entry->phase : std::nullopt;
}

const std::array<std::string_view, 24>& FileReferenceObject::KnownExtensions() {
  static const std::array<std::string_view, 24> extensions = [] {
    std::array<std::string_view, 24> result;
    for (std::size_t i = 0; i < kExtensions.size(); ++i) result[i] = kExtensions[i].extension;
    return result;
  }();
  return extensions;
}

GroupObject::GroupObject(std::string_view typeName, std::string_view name,
                         std::optional<std::string_view> path, std::string_view tree)
    : XcodeProjectObject(typeName) {
  Add(ProjectKey::kChildren, NewList());
  Add(ProjectKey::kName, name);
  if (path) {
    Add(ProjectKey::kPath, *path);
    Add(ProjectKey::kSourceTree, tree);
  } else {
    Add(ProjectKey::kSourceTree, ::xcode::SourceTreeText(SourceTree::Group));
  }
}

ProjectList& GroupObject::Children() {
  if (!ContainsKey(ProjectKey::kChildren)) Add(ProjectKey::kChildren, NewList());
  return Data().At(ProjectKey::kChildren).AsList();
}

std::optional<std::string> GroupObject::Name() const { return TextEntry(Data(), ProjectKey::kName); }

std::optional<std::string> GroupObject::Path() const { return TextEntry(Data(), ProjectKey::kPath); }

const std::string& GroupObject::NameText() const { return Data().At(ProjectKey::kName).AsText(); }

const std::string& GroupObject::SourceTreeText() const { return Data().At(ProjectKey::kSourceTree).AsText(); }

std::optional<std::string> GroupObject::AddChild(XcodeProjectObject& object) {
  if (!dynamic_cast<FileReferenceObject*>(&object) && !dynamic_cast<GroupObject*>(&object))
    return std::nullopt;
  Children().Add(object.Id());
  return object.Id();
}

bool GroupObject::HasChild(std::string_view identifier) {
  ProjectList& children = Children();
  return IsIdentifier(identifier) && children.Contains(identifier);
}

void GroupObject::RemoveChild(std::string_view identifier) {
  if (IsIdentifier(identifier)) Children().Remove(identifier);
}

const std::string& ProjectRootObject::KeyedText() const { return Data().At(ProjectKey::kMainGroup).AsText(); }

ProjectList* ProjectRootObject::KeyedList() {
  const ProjectValue& value = Data().At(ProjectKey::kKnownRegions);
  return value.IsNull() ? nullptr : &value.AsList();
}

void ProjectRootObject::AddToKeyedList(std::string_view value) {
  ProjectList* regions = KeyedList();
  if (!regions) {
    Data().Set(ProjectKey::kKnownRegions, NewList());
    regions = KeyedList();
  }
  if (!regions->Contains(value)) regions->Add(value);
}

std::shared_ptr<XcodeProjectObject> MakeObject(std::string_view identifier, const ProjectDictionary& data) {
  const std::string& type = data.At(ProjectKey::kType).AsText();
  if (type == BuildFileObject::kTypeName) return std::make_shared<BuildFileObject>(identifier, data);
  if (type == CopyFilesBuildPhase::kTypeName) return std::make_shared<CopyFilesBuildPhase>(identifier, data);
  if (type == FileReferenceObject::kTypeName) return std::make_shared<FileReferenceObject>(identifier, data);
  if (type == FrameworksBuildPhase::kTypeName)
    return std::make_shared<FrameworksBuildPhase>(identifier, data);
  if (type == GroupObject::kTypeName) return std::make_shared<GroupObject>(identifier, data);
  if (type == TargetObject::kTypeName) return std::make_shared<TargetObject>(identifier, data);
  if (type == ProjectRootObject::kTypeName) return std::make_shared<ProjectRootObject>(identifier, data);
  if (type == ResourcesBuildPhase::kTypeName) return std::make_shared<ResourcesBuildPhase>(identifier, data);
  if (type == ShellScriptBuildPhase::kTypeName)
    return std::make_shared<ShellScriptBuildPhase>(identifier, data);
  if (type == SourcesBuildPhase::kTypeName) return std::make_shared<SourcesBuildPhase>(identifier, data);
  if (type == VariantGroupObject::kTypeName) return std::make_shared<VariantGroupObject>(identifier, data);
  if (type == BuildConfigurationObject::kTypeName) {
    return std::make_shared<BuildConfigurationObject>(identifier, data);
  }
  if (type == ConfigurationListObject::kTypeName)
    return std::make_shared<ConfigurationListObject>(identifier, data);
  return std::make_shared<OtherObject>(type, identifier, data);
}

}  // namespace xcode
