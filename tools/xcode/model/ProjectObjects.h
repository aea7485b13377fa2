#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "xcode/model/ProjectValue.h"

namespace xcode {

/// The keys of the project format, by what they hold.
namespace ProjectKey {
constexpr std::string_view kType = "isa";
constexpr std::string_view kSettings = "settings";
constexpr std::string_view kAttributes = "ATTRIBUTES";
constexpr std::string_view kCompilerFlags = "COMPILER_FLAGS";
constexpr std::string_view kFileReference = "fileRef";
constexpr std::string_view kBuildFiles = "files";
constexpr std::string_view kBuildActionMask = "buildActionMask";
constexpr std::string_view kDestinationPath = "dstPath";
constexpr std::string_view kDestinationSubfolder = "dstSubfolderSpec";
constexpr std::string_view kName = "name";
constexpr std::string_view kRunOnlyForDeployment = "runOnlyForDeploymentPostprocessing";
constexpr std::string_view kPath = "path";
constexpr std::string_view kSourceTree = "sourceTree";
constexpr std::string_view kExplicitFileType = "explicitFileType";
constexpr std::string_view kLastKnownFileType = "lastKnownFileType";
constexpr std::string_view kChildren = "children";
constexpr std::string_view kMainGroup = "mainGroup";
constexpr std::string_view kKnownRegions = "knownRegions";
constexpr std::string_view kBuildPhases = "buildPhases";
constexpr std::string_view kBuildSettings = "buildSettings";
constexpr std::string_view kComment = "comment";
constexpr std::string_view kObjects = "objects";
constexpr std::string_view kRootObject = "rootObject";
constexpr std::string_view kArchiveVersion = "archiveVersion";
constexpr std::string_view kClasses = "classes";
constexpr std::string_view kObjectVersion = "objectVersion";
}  // namespace ProjectKey

/// The object-type names of the model's classes.
namespace ProjectType {
inline constexpr std::string_view kBuildFile = "PBXBuildFile";
inline constexpr std::string_view kCopyFilesPhase = "PBXCopyFilesBuildPhase";
inline constexpr std::string_view kFileReference = "PBXFileReference";
inline constexpr std::string_view kFrameworksPhase = "PBXFrameworksBuildPhase";
inline constexpr std::string_view kGroup = "PBXGroup";
inline constexpr std::string_view kTarget = "PBXNativeTarget";
inline constexpr std::string_view kProject = "PBXProject";
inline constexpr std::string_view kResourcesPhase = "PBXResourcesBuildPhase";
inline constexpr std::string_view kShellScriptPhase = "PBXShellScriptBuildPhase";
inline constexpr std::string_view kSourcesPhase = "PBXSourcesBuildPhase";
inline constexpr std::string_view kVariantGroup = "PBXVariantGroup";
inline constexpr std::string_view kBuildConfiguration = "XCBuildConfiguration";
inline constexpr std::string_view kConfigurationList = "XCConfigurationList";
}  // namespace ProjectType

enum class SourceTree { Absolute, Group, BuiltProducts, DeveloperDir, SdkRoot, SourceRoot };

std::string_view SourceTreeText(SourceTree tree);

/// The base of the model's objects: an identifier and the dictionary that reaches the file. Everything an
/// object says about itself lives in that dictionary under the format's keys.
class XcodeProjectObject {
 public:
  virtual ~XcodeProjectObject() = default;

  /// 24 upper-case hex digits.
  static bool IsIdentifier(std::string_view text);
  /// 24 digits of a new version-4 GUID.
  static std::string GenerateId();
  /// From now on on this thread, identifiers follow from the seed, for tests; 0 goes back to random ones.
  static void SeedIds(std::uint64_t seed);
  /// True for a given object whose data holds nothing.
  static bool IsEmpty(const XcodeProjectObject* object);

  std::string_view TypeName() const { return typeName; }
  const std::string& Id();
  ProjectDictionary& Data();
  const ProjectDictionary& Data() const { return *data; }
  const std::shared_ptr<ProjectDictionary>& DataPointer() { return Data(), data; }

  /// Throws `ArgumentError` for a present key.
  void Add(std::string_view key, ProjectValue value) { Data().Add(key, std::move(value)); }
  bool ContainsKey(std::string_view key) const { return data->Contains(key); }
  bool Remove(std::string_view key) { return Data().Remove(key); }

  /// The text of a name entry, or none when it is absent or no text.
  std::optional<std::string> NameEntry() const;

  std::string Describe() const;
  std::string DescribeBracketed() const;

 protected:
  /// A new object: a fresh identifier, and data holding the type entry.
  explicit XcodeProjectObject(std::string_view typeName);
  /// The same, with the identifier when it passes `IsIdentifier`.
  XcodeProjectObject(std::string_view typeName, std::string_view identifier);
  /// An object read from a file: its entries copied, containers shared; a type entry that names another
  /// kind is logged.
  XcodeProjectObject(std::string_view typeName, std::string_view identifier, const ProjectDictionary& source);

 private:
  std::string typeName;
  std::string identifier;
  std::shared_ptr<ProjectDictionary> data;
};

class FileReferenceObject;

class BuildFileObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kBuildFile;
  static constexpr std::string_view kWeakAttribute = "Weak";
  static constexpr std::array<std::string_view, 2> kFixedAttributes = {"CodeSignOnCopy",
                                                                       "RemoveHeadersOnCopy"};

  BuildFileObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}
  BuildFileObject(FileReferenceObject& fileReference, bool weak);

  void SetWeakLink(bool weak);
  /// False when the flag is one of the words already there.
  bool AddCompilerFlag(std::string_view flag);
  bool AddFixedAttributes();
  const std::string& FileRefId() const;

 private:
  ProjectDictionary& Settings();
};

class BuildPhaseObject : public XcodeProjectObject {
 public:
  ProjectList& Files();
  bool AddBuildFile(BuildFileObject& buildFile);
  bool HasBuildFile(std::string_view identifier);
  void RemoveBuildFile(std::string_view identifier);

  static bool IsPhaseType(std::string_view typeName);

 protected:
  using XcodeProjectObject::XcodeProjectObject;
};

template <const std::string_view& Name>
class SimpleBuildPhase : public BuildPhaseObject {
 public:
  static constexpr std::string_view kTypeName = Name;
  SimpleBuildPhase(std::string_view identifier, const ProjectDictionary& data)
      : BuildPhaseObject(kTypeName, identifier, data) {}
};

using FrameworksBuildPhase = SimpleBuildPhase<ProjectType::kFrameworksPhase>;
using ResourcesBuildPhase = SimpleBuildPhase<ProjectType::kResourcesPhase>;
using ShellScriptBuildPhase = SimpleBuildPhase<ProjectType::kShellScriptPhase>;
using SourcesBuildPhase = SimpleBuildPhase<ProjectType::kSourcesPhase>;

class CopyFilesBuildPhase : public BuildPhaseObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kCopyFilesPhase;
  static constexpr std::string_view kPhaseName = "Embed Frameworks";
  static constexpr int kFrameworksSubfolder = 10;

  CopyFilesBuildPhase(std::string_view identifier, const ProjectDictionary& data)
      : BuildPhaseObject(kTypeName, identifier, data) {}
  explicit CopyFilesBuildPhase(int buildActionMask);
};

class FileReferenceObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kFileReference;

  FileReferenceObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}
  /// The path in the stored form; its file name becomes the name. A rooted path gets the absolute tree.
  FileReferenceObject(std::string_view path, SourceTree tree);

  std::optional<std::string> Name() const;
  std::optional<std::string> Path() const;
  /// Sets the last-known type and the phase kind from the path's extension; logs a warning for one that
  /// the table lacks.
  void GuessFileType();
  void SetFileType(std::string_view type);

  /// Comma-separated flags for the build files made of this reference; none by default.
  std::optional<std::string> CompilerFlags;
  /// The type name of the phase that its build files go to, or none.
  std::optional<std::string> PhaseKind;

  static std::optional<std::string_view> TypeByExtension(std::string_view extension);
  static std::optional<std::string_view> PhaseByExtension(std::string_view extension);
  /// The twenty-four extensions that the tables know.
  static const std::array<std::string_view, 24>& KnownExtensions();
};

class GroupObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kGroup;

  GroupObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}
  /// Without a path the group's tree is the group tree. The tree is a source-tree text.
  GroupObject(std::string_view name, std::optional<std::string_view> path, std::string_view tree)
      : GroupObject(kTypeName, name, path, tree) {}

  ProjectList& Children();
  std::optional<std::string> Name() const;
  std::optional<std::string> Path() const;
  const std::string& NameText() const;
  const std::string& SourceTreeText() const;
  /// For file references and groups only: the identifier added, or none.
  std::optional<std::string> AddChild(XcodeProjectObject& object);
  bool HasChild(std::string_view identifier);
  void RemoveChild(std::string_view identifier);

 protected:
  GroupObject(std::string_view typeName, std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(typeName, identifier, data) {}
  GroupObject(std::string_view typeName, std::string_view name, std::optional<std::string_view> path,
              std::string_view tree);
};

class VariantGroupObject : public GroupObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kVariantGroup;

  VariantGroupObject(std::string_view identifier, const ProjectDictionary& data)
      : GroupObject(kTypeName, identifier, data) {}
  VariantGroupObject(std::string_view name, std::optional<std::string_view> path, std::string_view tree)
      : GroupObject(kTypeName, name, path, tree) {}
};

class TargetObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kTarget;

  TargetObject() : XcodeProjectObject(kTypeName) {}
  TargetObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}
};

class ProjectRootObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kProject;

  ProjectRootObject() : XcodeProjectObject(kTypeName) {}
  ProjectRootObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}

  /// The main group's identifier.
  const std::string& KeyedText() const;
  /// The known regions; null when the entry holds none.
  ProjectList* KeyedList();
  /// Appends a region that the list lacks, keeping those it was read with.
  void AddToKeyedList(std::string_view value);
};

class BuildConfigurationObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kBuildConfiguration;

  BuildConfigurationObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}

  /// True when a value was appended. Values are stored texts; one holding a blank makes it and the
  /// later ones quoted.
  bool AddToListSetting(const ProjectList& values, std::string_view key, bool quote);
  bool AddToListSettingOne(std::string_view value, std::string_view key);
  bool AddFolderSearchPaths(const ProjectList& values);
  bool AddExtraSearchPaths(const ProjectList& values);
  bool AddFileSearchPaths(const ProjectList& values);
  bool AppendSettingA(const ProjectList& values);
  bool AppendSettingA(std::string_view value);
  bool AppendSettingB(const ProjectList& values);
  bool AppendSettingB(std::string_view value);
  /// Drops a single text held under the key, then appends the value that the list lacks.
  bool SetOrAppend(std::string_view key, std::string_view value);
  /// A sorted copy of the settings, or none.
  std::optional<SortedProjectDictionary> Settings() const;

 private:
  ProjectDictionary& EnsureSettings();
  bool AppendUnquoted(const ProjectList& values, std::string_view key);
};

class ConfigurationListObject : public XcodeProjectObject {
 public:
  static constexpr std::string_view kTypeName = ProjectType::kConfigurationList;

  ConfigurationListObject(std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(kTypeName, identifier, data) {}
};

/// An object of a kind that no class models, kept as it was read.
class OtherObject : public XcodeProjectObject {
 public:
  OtherObject(std::string_view typeName, std::string_view identifier, const ProjectDictionary& data)
      : XcodeProjectObject(typeName, identifier, data) {}
};

/// The model object of the data's type entry, or an `OtherObject`.
std::shared_ptr<XcodeProjectObject> MakeObject(std::string_view identifier, const ProjectDictionary& data);

}  // namespace xcode
