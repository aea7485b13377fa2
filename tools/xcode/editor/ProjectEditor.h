#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "xcode/editor/PropertyListPatch.h"
#include "xcode/model/ObjectSection.h"
#include "xcode/model/ProjectObjects.h"

namespace xcode {

class ModFile;

/// A project on disk, loaded for editing: the decoded project file, its project object, its main group,
/// and typed sections of its objects, each built when first asked for. Applying mods changes the sections
/// in memory; `Save` writes the project file, and the property lists that the mods changed.
class ProjectEditor {
 public:
  static constexpr std::string_view kContainerSuffix = ".xcodeproj";
  static constexpr std::string_view kProjectFileName = "project.pbxproj";
  static constexpr std::string_view kBackupFileName = "project.backup.pbxproj";
  static constexpr std::string_view kPropertyListFileName = "/Info.plist";

  /// The path is a container folder or a folder that holds one; a relative one lies beside the data folder,
  /// which is also where mods' folders and relative files are found. A missing folder, or one without a
  /// container, leaves the editor empty. Throws `FormatError` naming the file for a project file that does
  /// not read.
  ProjectEditor(const std::filesystem::path& path, std::filesystem::path dataFolder = {});

  /// No container folder, or no objects.
  bool IsEmpty() const { return !objects; }

  void Save();
  void RebuildObjects();
  /// Copies the project file beside itself under the backup name.
  void Backup();
  void WriteProjectText(const ProjectDictionary& root, const std::filesystem::path& path);
  static void DeleteIfExists(const std::filesystem::path& path);
  static const ProjectValue& ObjectValue(XcodeProjectObject& object, std::string_view key);

  ObjectSection<BuildConfigurationObject>& BuildConfigurations();
  SortedObjectSection<BuildFileObject>& BuildFiles();
  SortedObjectSection<ConfigurationListObject>& ConfigurationLists();
  ObjectSection<CopyFilesBuildPhase>& CopyFilesPhases();
  SortedObjectSection<FileReferenceObject>& FileReferences();
  ObjectSection<FrameworksBuildPhase>& FrameworksPhases();
  SortedObjectSection<GroupObject>& Groups();
  ObjectSection<TargetObject>& Targets();
  ObjectSection<ResourcesBuildPhase>& ResourcesPhases();
  ObjectSection<ShellScriptBuildPhase>& ShellScriptPhases();
  ObjectSection<SourcesBuildPhase>& SourcesPhases();
  ObjectSection<VariantGroupObject>& VariantGroups();
  std::shared_ptr<ProjectRootObject> ProjectObject() const { return projectObject; }
  std::shared_ptr<GroupObject> MainGroup() const { return mainGroup; }
  const ProjectDictionary* Objects() const { return objects.get(); }

  const std::filesystem::path& ProjectFolder() const { return projectFolder; }
  void SetProjectFolder(std::filesystem::path folder) { projectFolder = std::move(folder); }
  const std::filesystem::path& ContainerFolder() const { return containerFolder; }
  void SetContainerFolder(std::filesystem::path folder) { containerFolder = std::move(folder); }
  const std::filesystem::path& DataFolder() const { return dataFolder; }
  bool Modified() const { return modified; }

  // Applying a mod: editor/ModApplication.cpp.
  void ApplyModFile(const std::filesystem::path& path, const std::filesystem::path& baseFolder = {});
  void ApplyMod(ModFile& mod);
  /// The new reference under its identifier; empty when nothing was there to add; none when the name is
  /// taken or the phase kind matches no phase.
  std::optional<ProjectDictionary> AddFile(const std::string& path, std::shared_ptr<GroupObject> parent,
                                           SourceTree tree, bool withBuildFiles, bool weak);
  bool AddFolder(const std::filesystem::path& path, std::shared_ptr<GroupObject> parent,
                 const std::vector<std::string>& exclusions, bool recursive, bool withBuildFiles);
  bool AddLocalizedFolder(const std::filesystem::path& path, std::shared_ptr<GroupObject> parent,
                          const std::vector<std::string>& exclusions, bool withBuildFiles);
  void EmbedFile(const std::filesystem::path& path);
  std::shared_ptr<CopyFilesBuildPhase> CopyPhase();
  int CopyPhaseMask();
  /// Names, like every text of the model, in their stored form.
  std::shared_ptr<FileReferenceObject> FindFileReference(std::string_view name);
  std::shared_ptr<GroupObject> GetGroup(std::string_view name, std::optional<std::string> path,
                                        std::shared_ptr<GroupObject> parent);
  std::shared_ptr<TargetObject> FindTarget(std::string_view name);
  template <class Phase>
  bool AddBuildFileToPhase(FileReferenceObject& fileReference, Phase& phase, bool weak);

  // Build settings over every configuration: editor/BuildSettings.cpp.
  bool AddFolderSearchPaths(const ProjectList& values);
  bool AddExtraSearchPaths(const ProjectList& values);
  bool AddFileSearchPaths(const ProjectList& values);
  bool AddSettingValuesA(const ProjectList& values);
  bool AddSettingValuesB(const ProjectList& values);
  bool SetSetting(std::string_view key, std::string_view value, std::string_view configurationName);

  /// The property lists changed since loading, written by `Save`.
  const PendingPropertyLists& PendingLists() const { return pendingLists; }

 private:
  void Load(std::string_view given);
  ProjectDictionary& CurrentObjects();
  std::string RelativeToProject(const std::filesystem::path& absolute) const;
  void AddBuildFiles(FileReferenceObject& reference, bool weak);
  std::shared_ptr<VariantGroupObject> SharedVariantGroup(const std::string& name, GroupObject& group,
                                                         GroupObject& parent);

  std::shared_ptr<ProjectDictionary> root;
  std::shared_ptr<ProjectDictionary> objects;
  std::shared_ptr<GroupObject> mainGroup;
  std::string rootObjectId;
  std::filesystem::path projectFolder;
  std::filesystem::path projectFile;
  std::filesystem::path containerFolder;
  std::filesystem::path dataFolder;
  bool modified = false;
  std::shared_ptr<ProjectRootObject> projectObject;
  PendingPropertyLists pendingLists;

  std::optional<ObjectSection<BuildConfigurationObject>> buildConfigurations;
  std::optional<SortedObjectSection<BuildFileObject>> buildFiles;
  std::optional<SortedObjectSection<ConfigurationListObject>> configurationLists;
  std::optional<ObjectSection<CopyFilesBuildPhase>> copyFilesPhases;
  std::optional<SortedObjectSection<FileReferenceObject>> fileReferences;
  std::optional<ObjectSection<FrameworksBuildPhase>> frameworksPhases;
  std::optional<SortedObjectSection<GroupObject>> groups;
  std::optional<ObjectSection<TargetObject>> targets;
  std::optional<ObjectSection<ResourcesBuildPhase>> resourcesPhases;
  std::optional<ObjectSection<ShellScriptBuildPhase>> shellScriptPhases;
  std::optional<ObjectSection<SourcesBuildPhase>> sourcesPhases;
  std::optional<ObjectSection<VariantGroupObject>> variantGroups;
};

template <class Phase>
bool ProjectEditor::AddBuildFileToPhase(FileReferenceObject& fileReference, Phase& phase, bool weak) {
  const auto buildFile = std::make_shared<BuildFileObject>(fileReference, weak);
  BuildFiles().AddObject(buildFile);
  phase.AddBuildFile(*buildFile);
  return true;
}

}  // namespace xcode
