/*
 * Opens an Xcode project, lets callers edit it through typed sections and writes it back. The
 * constructor settles on one container folder, and Load decodes its project file into the shared
 * `root` and `objects` dictionaries. Section accessors then build their views from `objects` on
 * first use, and edits gather in those views rather than in the dictionary. Saving runs the other
 * way: RebuildObjects folds the sections into a new `objects`, and Save puts that into a new root,
 * encodes it and writes it together with the pending property lists. Both need the project object
 * that Load finds, and throw without it.
 */
#include "xcode/editor/ProjectEditor.h"

#include <fmt/format.h>
#include <map>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "xcode/plist/PropertyListCodec.h"
#include "xcode/text/ProjectTextCodec.h"

namespace xcode {

namespace fs = std::filesystem;

namespace {

// These two versions are fallbacks for Save, used only when the root that was read lacks the key.
constexpr int kArchiveVersion = 1;
constexpr int kObjectVersion = 46;

// Looks only at direct children and skips plain files that carry the suffix. Directory iteration
// has no specified order, so the sort makes the constructor's choice of the first one repeatable:
// with B.xcodeproj and A.xcodeproj side by side, A.xcodeproj is opened.
std::vector<fs::path> ContainerFolders(const fs::path& folder) {
  std::vector<fs::path> containers;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory() && entry.path().filename().string().ends_with(ProjectEditor::kContainerSuffix)) {
      containers.push_back(entry.path());
    }
  }
  std::sort(containers.begin(), containers.end());
  return containers;
}

}  // namespace

ProjectEditor::ProjectEditor(const fs::path& given, fs::path dataFolder) : dataFolder(std::move(dataFolder)) {
  // A relative folder lies beside the data folder.
  const fs::path path =
      given.is_relative() && !this->dataFolder.empty() ? this->dataFolder.parent_path() / given : given;
  if (!base::FolderExists(path)) {
    base::Log::Warning("No project folder at {}", path.string());
    return;
  }
  // Normalizing keeps a trailing slash, which would defeat the suffix test and make parent_path
  // return the container itself. Stripped, "/work/App.xcodeproj/" gives the project folder
  // "/work".
  const std::string normal = path.lexically_normal().string();
  const fs::path folder = fs::path(normal.ends_with('/') ? normal.substr(0, normal.size() - 1) : normal);
  if (folder.string().ends_with(kContainerSuffix)) {
    base::Log::Info("Opening the project container {}", folder.string());
    projectFolder = folder.parent_path();
    containerFolder = folder;
  } else {
    base::Log::Info("Looking for a project container in {}", folder.string());
    const std::vector<fs::path> containers = ContainerFolders(folder);
    if (containers.empty()) {
      base::Log::Warning("No project container in {}", folder.string());
      return;
    }
    projectFolder = folder;
    containerFolder = containers.front();
  }
  projectFile = containerFolder / kProjectFileName;
  Load(given.string());
}

void ProjectEditor::Load(std::string_view given) {
  const std::string text = base::ReadTextFile(projectFile);
  std::optional<ProjectDictionary> decoded;
  try {
    decoded = ProjectTextCodec().Decode(text);
  } catch (const base::Error& error) {
    // The decoder sees only text, so the file's path is added here.
    throw base::FormatError(fmt::format("{}: {}", projectFile.string(), error.what()));
  }
  if (!decoded)
    throw base::FormatError(fmt::format("{}: line 1: no project header, in {}", projectFile.string(), given));
  root = std::make_shared<ProjectDictionary>(std::move(*decoded));
  const ProjectValue* objectsValue = root->Find(ProjectKey::kObjects);
  // `objects` stays null on this path, so IsEmpty is true and every section accessor throws
  // through CurrentObjects.
  if (!objectsValue) {
    base::Log::Info("The project's root has {} entries and no objects", root->Count());
    return;
  }
  objects = objectsValue->DictionaryPointer();
  modified = false;
  const ProjectValue& rootObject = root->At(ProjectKey::kRootObject);
  // A null value passes this check and is handled below as a missing name; only a value of another
  // kind is an error.
  if (!rootObject.IsNull() && !rootObject.IsText()) {
    throw base::CastError(fmt::format("the root object is a {}, not a text", rootObject.KindName()));
  }
  // The objects are loaded by now, so IsEmpty is false and the sections work, but with no project
  // object Save and RebuildObjects will throw.
  if (rootObject.IsNull() || rootObject.AsText().empty()) {
    base::Log::Warning("The project names no root object");
    return;
  }
  rootObjectId = rootObject.AsText();
  // The entry may already be a typed object or still a plain dictionary; the project object is
  // built over the dictionary in either case.
  const ProjectValue& projectData = objects->At(rootObjectId);
  projectObject = std::make_shared<ProjectRootObject>(
      rootObjectId, projectData.IsObject() ? projectData.AsObject().Data() : projectData.AsDictionary());
  // The main group is the groups section's own object, so that what is added to it is what gets written.
  const std::string& mainGroupId = projectObject->KeyedText();
  objects->At(mainGroupId);
  // This builds the groups section, so `objects` must be set before this point.
  mainGroup = Groups().Find(mainGroupId);
  if (!mainGroup) throw base::FormatError(fmt::format("the main group {} is no group", mainGroupId));
}

ProjectDictionary& ProjectEditor::CurrentObjects() {
  if (!objects) throw base::StateError("the project has no objects");
  return *objects;
}

// Each accessor builds its section from the objects present at the first call and returns that
// same section from then on. A later change made directly in `objects` does not reach a section
// already built, so edits to these kinds must go through the section.
#define XCODE_SECTION(Accessor, field, Section, Type)                 \
  Section<Type>& ProjectEditor::Accessor() {                          \
    if (!field) field = Section<Type>::FromObjects(CurrentObjects()); \
    return *field;                                                    \
  }

// Every section listed here also needs its type in the `modelled` test and a step in
// RebuildObjects. A type that is modelled but has no step would vanish from the rebuilt objects.
XCODE_SECTION(BuildConfigurations, buildConfigurations, ObjectSection, BuildConfigurationObject)
XCODE_SECTION(BuildFiles, buildFiles, SortedObjectSection, BuildFileObject)
XCODE_SECTION(ConfigurationLists, configurationLists, SortedObjectSection, ConfigurationListObject)
XCODE_SECTION(CopyFilesPhases, copyFilesPhases, ObjectSection, CopyFilesBuildPhase)
XCODE_SECTION(FileReferences, fileReferences, SortedObjectSection, FileReferenceObject)
XCODE_SECTION(FrameworksPhases, frameworksPhases, ObjectSection, FrameworksBuildPhase)
XCODE_SECTION(Groups, groups, SortedObjectSection, GroupObject)
XCODE_SECTION(Targets, targets, ObjectSection, TargetObject)
XCODE_SECTION(ResourcesPhases, resourcesPhases, ObjectSection, ResourcesBuildPhase)
XCODE_SECTION(ShellScriptPhases, shellScriptPhases, ObjectSection, ShellScriptBuildPhase)
XCODE_SECTION(SourcesPhases, sourcesPhases, ObjectSection, SourcesBuildPhase)
XCODE_SECTION(VariantGroups, variantGroups, ObjectSection, VariantGroupObject)

#undef XCODE_SECTION

void ProjectEditor::RebuildObjects() {
  if (!projectObject) throw base::StateError("the project has no project object to rebuild");
  // Objects of kinds that no section holds keep their place among the sections, by type name, and their
  // order by identifier within it.
  std::map<std::string, std::map<std::string, ProjectValue>> others;
  for (const ProjectEntry& entry : CurrentObjects()) {
    const std::optional<std::string> kind = ObjectKind(entry.value);
    if (!kind) throw base::FormatError(fmt::format("the object {} has no type", entry.key));
    // The project type has no section but counts as modelled, because the project object is added
    // by itself below.
    const bool modelled = *kind == ProjectType::kBuildFile || *kind == ProjectType::kCopyFilesPhase ||
                          *kind == ProjectType::kFileReference || *kind == ProjectType::kFrameworksPhase ||
                          *kind == ProjectType::kGroup || *kind == ProjectType::kTarget ||
                          *kind == ProjectType::kProject || *kind == ProjectType::kResourcesPhase ||
                          *kind == ProjectType::kShellScriptPhase || *kind == ProjectType::kSourcesPhase ||
                          *kind == ProjectType::kVariantGroup || *kind == ProjectType::kBuildConfiguration ||
                          *kind == ProjectType::kConfigurationList;
    if (!modelled) others[*kind].emplace(entry.key, entry.value);
  }
  // Filled separately while `objects` stays in place, since a section first asked for in a step
  // below still reads the old objects.
  const auto rebuilt = NewDictionary();
  // Moves out the kinds that sort strictly before the given name, erasing each so that it is added
  // once. Called with "PBXGroup", it adds PBXContainerItemProxy objects and holds back
  // PBXReferenceProxy ones for a later call.
  auto appendOthersBefore = [&](std::string_view typeName) {
    while (!others.empty() && others.begin()->first < typeName) {
      for (const auto& [identifier, value] : others.begin()->second) rebuilt->Add(identifier, value);
      others.erase(others.begin());
    }
  };
  const auto step = [&](std::string_view typeName, auto& section) {
    appendOthersBefore(typeName);
    section.AppendTo(*rebuilt);
  };
  // The steps must run in ascending order of type name, or the other kinds would land in the wrong
  // place.
  step(ProjectType::kBuildFile, BuildFiles());
  step(ProjectType::kCopyFilesPhase, CopyFilesPhases());
  step(ProjectType::kFileReference, FileReferences());
  step(ProjectType::kFrameworksPhase, FrameworksPhases());
  step(ProjectType::kGroup, Groups());
  step(ProjectType::kTarget, Targets());
  appendOthersBefore(ProjectType::kProject);
  rebuilt->Add(projectObject->Id(), ProjectValue(std::shared_ptr<XcodeProjectObject>(projectObject)));
  step(ProjectType::kResourcesPhase, ResourcesPhases());
  step(ProjectType::kShellScriptPhase, ShellScriptPhases());
  step(ProjectType::kSourcesPhase, SourcesPhases());
  step(ProjectType::kVariantGroup, VariantGroups());
  step(ProjectType::kBuildConfiguration, BuildConfigurations());
  step(ProjectType::kConfigurationList, ConfigurationLists());
  // 0x7F sorts after every printable ASCII character, so this adds the kinds that follow the last
  // section, such as XCRemoteSwiftPackageReference.
  appendOthersBefore("\x7f");
  objects = rebuilt;
}

void ProjectEditor::Save() {
  if (!projectObject) throw base::StateError("the project has no project object to save");
  const auto saved = NewDictionary();
  // The root values read stay; the usual ones stand in for those that were missing.
  const auto keep = [&](std::string_view key, ProjectValue fallback) {
    const ProjectValue* read = root->Find(key);
    saved->Add(key, read ? *read : std::move(fallback));
  };
  keep(ProjectKey::kArchiveVersion, kArchiveVersion);
  keep(ProjectKey::kClasses, NewDictionary());
  keep(ProjectKey::kObjectVersion, kObjectVersion);
  // Must come before `objects` is stored, because it replaces that pointer; the other order would
  // save the objects without the sections' edits.
  RebuildObjects();
  saved->Add(ProjectKey::kObjects, objects);
  saved->Add(ProjectKey::kRootObject, rootObjectId);
  // Carries over root entries not handled above. The Contains test keeps the old objects and root
  // object entries from competing with the new ones.
  for (const ProjectEntry& entry : *root) {
    if (!saved->Contains(entry.key)) saved->Add(entry.key, entry.value);
  }
  const std::optional<std::string> text = ProjectTextCodec().Encode(*saved, true);
  if (!text)
    throw base::FormatError(fmt::format("the project {} could not be encoded", projectFile.string()));

  // Everything is encoded before anything is written; a project write that fails puts the property lists
  // back as they were.
  std::vector<std::pair<fs::path, std::string>> lists;
  for (const auto& [file, value] : pendingLists)
    lists.emplace_back(file, PropertyListCodec::ToXmlText(value));
  // Read before the first write and in the same order as `lists`, so an index means the same file
  // in both.
  std::vector<std::pair<fs::path, base::Bytes>> originals;
  for (const auto& [file, xml] : lists) originals.emplace_back(file, base::ReadFile(file));
  std::size_t written = 0;
  try {
    for (const auto& [file, xml] : lists) {
      base::WriteFile(file, xml);
      ++written;
    }
    // Written last, so a property list that fails to write leaves the project file untouched.
    base::WriteFile(projectFile, *text);
  } catch (...) {
    // If two lists were written and the project file then fails, `written` is 2 and originals 0
    // and 1 are put back before the error goes on to the caller.
    for (std::size_t i = 0; i < written; ++i) base::WriteFile(originals[i].first, originals[i].second);
    throw;
  }
  // Reached only when every write succeeded; after a failure the pending lists are still there for
  // another Save.
  root = saved;
  pendingLists.clear();
}

void ProjectEditor::Backup() {
  // Copies what is on disk, not the edits in memory, so it must run before Save to keep the
  // earlier state.
  base::WriteFile(containerFolder / kBackupFileName, base::ReadFile(projectFile));
}

// Encodes the dictionary exactly as given. Section edits are included only if the caller has
// already rebuilt them into it, and pending property lists are not written.
void ProjectEditor::WriteProjectText(const ProjectDictionary& rootToWrite, const fs::path& path) {
  const std::optional<std::string> text = ProjectTextCodec().Encode(rootToWrite, true);
  if (!text) throw base::FormatError(fmt::format("the project {} could not be encoded", path.string()));
  base::WriteFile(path, *text);
}

void ProjectEditor::DeleteIfExists(const fs::path& path) { base::RemoveFile(path); }

const ProjectValue& ProjectEditor::ObjectValue(XcodeProjectObject& object, std::string_view key) {
  return object.Data().At(key);
}

}  // namespace xcode
