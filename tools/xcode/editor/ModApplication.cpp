// Carrying a mod into a loaded project: files, folders, localizations, embedded files, build settings and
// the property list.

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "xcode/editor/ProjectEditor.h"
#include "xcode/json/ModFile.h"
#include "xcode/text/ProjectTextCodec.h"

namespace xcode {

namespace fs = std::filesystem;

namespace {

// Both roots are relative to the SDK, so AddFile does not look for these files on disk.
constexpr std::string_view kRootA = "usr/lib/";
constexpr std::string_view kRootB = "System/Library/Frameworks/";
constexpr std::string_view kLinkGroupName = "Frameworks";
constexpr std::string_view kSearchPathPrefix = "$(SRCROOT)";
// A search path with a build setting in it, such as "$(SRCROOT)/lib", is expanded by Xcode and
// must not be joined to a folder.
constexpr std::string_view kAsGivenMarker = "$(";
constexpr std::string_view kLocalizationSuffix = ".lproj";
constexpr std::string_view kBundleSuffix = ".bundle";
constexpr std::string_view kExclusionSeparator = "|";
constexpr std::string_view kEmbedSettingKey = "LD_RUNPATH_SEARCH_PATHS";
// Lets the app find the embedded frameworks in its own bundle when it runs, and keeps the paths
// set at a higher level.
constexpr std::string_view kEmbedSettingValue = "$(inherited) @executable_path/Frameworks";
constexpr std::string_view kEmbedConfigurations[] = {"Debug", "Release"};
// Files are embedded into the target of exactly this name; a project without one gets no copy
// phase.
constexpr std::string_view kEmbedTargetName = "App";

// Lists one level of a folder, either its sub-folders or its other entries. Sorting matters
// because the file system gives no fixed order, and the same mod should add its objects in the
// same order on every machine.
std::vector<fs::path> Listing(const fs::path& folder, bool folders) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory() == folders) entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

/// One pattern of the alternatives; none when there are none, so that nothing is excluded.
std::optional<base::Regex> ExclusionPattern(const std::vector<std::string>& exclusions) {
  if (exclusions.empty()) return std::nullopt;
  // The exclusions "\.meta$" and "~$" become "(?:\.meta$|~$)".
  const std::string pattern = "(?:" + base::Join(kExclusionSeparator, exclusions) + ")";
  try {
    return base::Regex(pattern);
  } catch (const base::ArgumentError& error) {
    // The pattern comes from the mod, so a bad one is reported as a format error that quotes it.
    throw base::FormatError(
        fmt::format("the exclusion pattern {} is not a regular expression: {}", pattern, error.what()));
  }
}

bool Excluded(const std::optional<base::Regex>& pattern, const fs::path& file) {
  // The pattern is tried on the full path, so the names of the folders above a file count too.
  return pattern && pattern->IsMatch(file.string());
}

// "usr/lib/libz.tbd" gives "libz.tbd", a path without a slash is given back whole, and one that
// ends in a slash gives an empty name.
std::string FileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// An absolute path replaces the folder instead of being joined to it, so a mod may name files
// outside its base folder.
std::string Combined(const fs::path& folder, std::string_view path) {
  return (folder / fs::path(path)).string();
}

}  // namespace

// Works on the text of the paths and does not follow links. With the project in /w/App, the file
// /w/Lib/a.m becomes "../Lib/a.m". When no relative path exists, the absolute one is kept.
std::string ProjectEditor::RelativeToProject(const fs::path& absolute) const {
  const fs::path relative = absolute.lexically_normal().lexically_relative(projectFolder.lexically_normal());
  return relative.empty() ? absolute.generic_string() : relative.generic_string();
}

void ProjectEditor::ApplyModFile(const fs::path& path, const fs::path& baseFolder) {
  ModFile mod(path, baseFolder);
  for (const LinkEntry& entry : mod.LinkEntries())
    base::Log::Info("Link entry {}{}", entry.Name, entry.Weak ? " (weak)" : "");
  ApplyMod(mod);
}

void ProjectEditor::ApplyMod(ModFile& mod) {
  if (!projectObject) throw base::StateError("the project has no project object to apply a mod to");
  const std::string groupName = ProjectText::Stored(mod.GroupName().value_or(""));
  ProjectText::CheckName(groupName);
  // Null for an empty name; AddFile and AddFolder then use the main group.
  const std::shared_ptr<GroupObject> modGroup = GetGroup(groupName, std::nullopt, nullptr);

  base::Log::Info("Adding the libraries");
  for (const LinkEntry& entry : mod.LinkEntries()) {
    const std::string path = std::string(kRootA) + entry.Name;
    base::Log::Info("Library {}", path);
    AddFile(path, modGroup, SourceTree::SdkRoot, true, entry.Weak);
  }

  base::Log::Info("Adding the frameworks");
  // Found again by name for the next mod, so the mods share one group for frameworks.
  const std::shared_ptr<GroupObject> linkGroup = GetGroup(kLinkGroupName, std::nullopt, nullptr);
  for (const std::string& text : mod.Texts(ModKey::kLinkEntriesB, true)) {
    // A second part after a colon makes the link weak, whatever it says: "StoreKit.framework:weak"
    // is weak, "StoreKit.framework" is not.
    const std::vector<std::string> parts = base::Split(text, ':');
    AddFile(std::string(kRootB) + parts[0], linkGroup, SourceTree::SdkRoot, true, parts.size() > 1);
  }

  base::Log::Info("Adding the files");
  for (const std::string& text : mod.Texts(ModKey::kProjectFiles, true)) {
    AddFile(Combined(mod.BaseFolder(), text), modGroup, SourceTree::SourceRoot, true, false);
  }

  // Must come after the files are added, because EmbedFile does not add a file; it looks for the
  // reference by name.
  if (mod.EmbedPaths()) {
    base::Log::Info("Embedding files");
    for (std::string_view configuration : kEmbedConfigurations)
      SetSetting(kEmbedSettingKey, kEmbedSettingValue, configuration);
    for (const std::string& text : mod.Texts(ModKey::kEmbedPaths, false))
      EmbedFile(Combined(mod.BaseFolder(), text));
  }

  base::Log::Info("Adding the folders");
  const std::vector<std::string> folders = mod.Texts(ModKey::kSourceFolders, true);
  // With an empty data folder the paths below would be taken from the current directory.
  if (!folders.empty() && dataFolder.empty())
    throw base::StateError("a mod with folders needs a data folder");
  for (const std::string& text : folders) {
    const fs::path folder = dataFolder / text;
    base::Log::Info("Folder {}", folder.string());
    AddFolder(folder, modGroup, mod.Texts(ModKey::kExcludePatterns, true), true, true);
  }

  base::Log::Info("Adding the search paths");
  // Gives the stored form of a search path, joined to the mod's base folder unless it holds a
  // build setting.
  const auto searchPath = [&](const std::string& text) {
    if (base::ContainsText(text, kAsGivenMarker)) {
      base::Log::Info("Search path as given: {}", text);
      return ProjectText::Stored(text);
    }
    return ProjectText::Stored(Combined(mod.BaseFolder(), text));
  };
  for (const std::string& text : mod.Texts(ModKey::kFileSearchPaths, false)) {
    AddFileSearchPaths(ProjectList({ProjectValue(searchPath(text))}));
  }
  for (const std::string& text : mod.Texts(ModKey::kExtraSearchPaths, true)) {
    AddExtraSearchPaths(ProjectList({ProjectValue(searchPath(text))}));
  }

  base::Log::Info("Adding the build flags");
  for (const std::string& text : mod.Texts(ModKey::kSettingValuesA, true)) {
    // Flags are added without quotes around them, so a text with a space stays as the mod has it.
    AddSettingValuesA(ProjectList({ProjectValue(ProjectText::Stored(text))}));
  }
  for (const std::string& text : mod.Texts(ModKey::kSettingValuesB, true)) {
    AddSettingValuesB(ProjectList({ProjectValue(ProjectText::Stored(text))}));
  }

  base::Log::Info("Merging the property list");
  PropertyListPatch(projectFolder.string() + std::string(kPropertyListFileName), &pendingLists)
      .Apply(mod.PropertyListEntries());
  RebuildObjects();
}

// The reference must have a phase kind; both callers check that first. The file joins every phase
// of its kind, so with several targets it is built in each one that has such a phase. No phase is
// created here: where the project has none of that kind, nothing is added.
void ProjectEditor::AddBuildFiles(FileReferenceObject& reference, bool weak) {
  const std::string& kind = *reference.PhaseKind;
  if (kind == ProjectType::kFrameworksPhase) {
    for (const auto& phase : FrameworksPhases().Objects()) AddBuildFileToPhase(reference, *phase, weak);
  } else if (kind == ProjectType::kResourcesPhase) {
    base::Log::Info("A resource");
    for (const auto& phase : ResourcesPhases().Objects()) AddBuildFileToPhase(reference, *phase, weak);
  } else if (kind == ProjectType::kShellScriptPhase) {
    base::Log::Info("A script");
    for (const auto& phase : ShellScriptPhases().Objects()) AddBuildFileToPhase(reference, *phase, weak);
  } else if (kind == ProjectType::kSourcesPhase) {
    base::Log::Info("A source");
    for (const auto& phase : SourcesPhases().Objects()) AddBuildFileToPhase(reference, *phase, weak);
  } else if (kind == ProjectType::kCopyFilesPhase) {
    base::Log::Info("A file to copy");
    for (const auto& phase : CopyFilesPhases().Objects()) AddBuildFileToPhase(reference, *phase, weak);
  }
}

// Adds a reference to the project and, if asked, to the build. The result maps the new reference's
// id to its object. It is an empty dictionary when the path is empty or the file does not exist,
// and no value when the name is taken or when the reference was added but no phase fits its kind.
std::optional<ProjectDictionary> ProjectEditor::AddFile(const std::string& path,
                                                        std::shared_ptr<GroupObject> parent, SourceTree tree,
                                                        bool withBuildFiles, bool weak) {
  ProjectDictionary result;
  if (path.empty()) {
    base::Log::Error("A file without a path cannot be added");
    return result;
  }
  std::string absolute;
  // A relative SDK path leaves `absolute` empty, since the SDK's place on disk is not known here.
  // Other relative paths are taken from the data folder.
  if (fs::path(path).is_absolute()) {
    base::Log::Info("An absolute path");
    absolute = path;
  } else if (tree != SourceTree::SdkRoot) {
    absolute = (dataFolder / path).string();
  }
  // An SDK file is exempt, because Xcode finds it at build time. A missing file is skipped with a
  // log line, and the rest of the mod still applies.
  if (tree != SourceTree::SdkRoot && !fs::exists(absolute)) {
    base::Log::Info("No file at {}", path);
    return result;
  }
  std::string referencePath = path;
  // A path from the source root is written relative to the project, and one from a group is cut to
  // its file name. With the other kinds of tree the path stays as given.
  if (tree == SourceTree::SourceRoot) {
    referencePath = RelativeToProject(absolute);
  } else if (tree == SourceTree::Group) {
    referencePath = FileName(path);
  }
  if (!parent) parent = mainGroup;
  const std::string name = ProjectText::Stored(FileName(path));
  ProjectText::CheckName(name);
  // The search covers the whole project and goes by file name alone: once a/Config.plist is in,
  // b/Config.plist is not added. This is also what keeps a mod that is applied twice from adding
  // its files twice.
  if (FindFileReference(name)) {
    base::Log::Info("A file of that name is there already: {}", path);
    return std::nullopt;
  }
  const auto reference = std::make_shared<FileReferenceObject>(ProjectText::Stored(referencePath), tree);
  // The group lists the reference and the table holds it. Both are needed, or the group would
  // point to nothing or the file would appear in no group.
  parent->AddChild(*reference);
  FileReferences().AddObject(reference);
  result.Add(reference->Id(), ProjectValue(std::shared_ptr<XcodeProjectObject>(reference)));
  // A file of a kind that is not built is complete now: it shows in its group and belongs to no
  // phase.
  if (!reference->PhaseKind || reference->PhaseKind->empty() || !withBuildFiles) return result;
  if (!BuildPhaseObject::IsPhaseType(*reference->PhaseKind)) {
    base::Log::Warning("No phase is of the kind {}", *reference->PhaseKind);
    return std::nullopt;
  }
  AddBuildFiles(*reference, weak);
  // The linker must be told where to find a library or framework that does not come from the SDK.
  // The file lib/libA.a adds "$(SRCROOT)/lib", and one right in the project folder adds
  // "$(SRCROOT)".
  if (*reference->PhaseKind == ProjectType::kFrameworksPhase && !absolute.empty() &&
      tree == SourceTree::SourceRoot) {
    const std::string folder = fs::path(referencePath).parent_path().generic_string();
    const std::string searchPath = ProjectText::Stored(
        folder.empty() ? std::string(kSearchPathPrefix) : std::string(kSearchPathPrefix) + "/" + folder);
    // A library is a single file and a framework is a folder, and the two have separate search
    // path settings.
    if (fs::is_regular_file(absolute)) {
      AddFileSearchPaths(ProjectList({ProjectValue(searchPath)}));
    } else {
      AddFolderSearchPaths(ProjectList({ProjectValue(searchPath)}));
    }
  }
  return result;
}

// Mirrors a folder as a group with its files, and its sub-folders as groups within it when
// `recursive` is set. The result is false when there is no such folder.
bool ProjectEditor::AddFolder(const fs::path& path, std::shared_ptr<GroupObject> parent,
                              const std::vector<std::string>& exclusions, bool recursive,
                              bool withBuildFiles) {
  base::Log::Info("Folder {}", path.string());
  if (!base::FolderExists(path)) {
    base::Log::Info("No folder there");
    return false;
  }
  // Checked before a group is made, because the files of a localization folder go into variant
  // groups that they share with the folders of other languages.
  if (path.filename().string().ends_with(kLocalizationSuffix)) {
    base::Log::Info("A localization folder");
    return AddLocalizedFolder(path, parent, exclusions, withBuildFiles);
  }
  if (!parent) parent = mainGroup;
  const std::optional<base::Regex> pattern = ExclusionPattern(exclusions);
  const std::string name = ProjectText::Stored(path.filename().string());
  ProjectText::CheckName(name);
  // An existing group of that name under the same parent is used again, so a second run adds to it
  // instead of placing another beside it.
  const std::shared_ptr<GroupObject> group = GetGroup(name, std::nullopt, parent);
  for (const fs::path& folder : Listing(path, true)) {
    base::Log::Info("Sub-folder {}", folder.string());
    // A bundle is a folder on disk but a single file to the project, so it is added whole and not
    // entered. That happens without `recursive` too.
    if (folder.filename().string().ends_with(kBundleSuffix)) {
      base::Log::Info("A bundle: {}", folder.string());
      AddFile(folder.string(), group, SourceTree::SourceRoot, withBuildFiles, false);
    } else if (recursive) {
      AddFolder(folder, group, exclusions, recursive, withBuildFiles);
    }
  }
  for (const fs::path& file : Listing(path, false)) {
    // The exclusions are tried on files here; sub-folders and bundles are added without asking
    // them.
    if (Excluded(pattern, file)) continue;
    AddFile(file.string(), group, SourceTree::SourceRoot, withBuildFiles, false);
  }
  modified = true;
  return true;
}

// Finds or makes the variant group for one localized file. When en.lproj/Main.strings is in the
// project and de.lproj/Main.strings follows, the group made for en is found through the sibling
// en.lproj and listed under de.lproj as well. A variant group of the same name elsewhere in the
// project is not shared.
std::shared_ptr<VariantGroupObject> ProjectEditor::SharedVariantGroup(const std::string& name,
                                                                      GroupObject& group,
                                                                      GroupObject& parent) {
  // The variant group of a file is shared by the localization folders beside each other.
  for (const auto& candidate : VariantGroups().Objects()) {
    if (candidate->Name() != name) continue;
    // Taken when the folder was added before.
    if (group.HasChild(candidate->Id())) return candidate;
    for (const ProjectValue& sibling : parent.Children().Items()) {
      // The parent's children are ids, and one that belongs to something other than a group finds
      // nothing here.
      const auto siblingGroup = Groups().Find(sibling.AsText());
      if (siblingGroup && siblingGroup->Name().value_or("").ends_with(kLocalizationSuffix) &&
          siblingGroup->HasChild(candidate->Id())) {
        group.AddChild(*candidate);
        return candidate;
      }
    }
  }
  const auto variantGroup =
      std::make_shared<VariantGroupObject>(name, std::nullopt, SourceTreeText(SourceTree::Group));
  VariantGroups().AddObject(variantGroup);
  group.AddChild(*variantGroup);
  return variantGroup;
}

bool ProjectEditor::AddLocalizedFolder(const fs::path& path, std::shared_ptr<GroupObject> parent,
                                       const std::vector<std::string>& exclusions, bool withBuildFiles) {
  // The parent must be set before the loop, because SharedVariantGroup searches its children for
  // sibling folders.
  if (!parent) parent = mainGroup;
  const std::optional<base::Regex> pattern = ExclusionPattern(exclusions);
  const std::string folderName = ProjectText::Stored(path.filename().string());
  ProjectText::CheckName(folderName);
  // Unlike the group of an ordinary folder, this one is given its path relative to the project.
  const std::shared_ptr<GroupObject> group =
      GetGroup(folderName, ProjectText::Stored(RelativeToProject(path)), parent);
  // "de.lproj" gives the region "de". The suffix is cut by its length, so the folder's name must
  // end in it; AddFolder calls this method for such folders.
  const std::string region = ProjectText::Stored(
      path.filename().string().substr(0, path.filename().string().size() - kLocalizationSuffix.size()));
  projectObject->AddToKeyedList(region);
  // Files directly in the folder are added; sub-folders are not entered.
  for (const fs::path& file : Listing(path, false)) {
    if (Excluded(pattern, file)) continue;
    const std::string name = ProjectText::Stored(file.filename().string());
    ProjectText::CheckName(name);
    const std::shared_ptr<VariantGroupObject> variantGroup = SharedVariantGroup(name, *group, *parent);
    // Within its variant group a file is named for its region.
    bool present = false;
    for (const ProjectValue& child : variantGroup->Children().Items()) {
      const auto reference = FileReferences().Find(child.AsText());
      present = present || (reference && reference->Name() == region);
    }
    // The region has this file already, so adding the folder again changes nothing here.
    if (present) continue;
    const auto reference = std::make_shared<FileReferenceObject>(ProjectText::Stored(RelativeToProject(file)),
                                                                 SourceTree::SourceRoot);
    // Replaces the file's own name with the region. The check above relies on this name to
    // recognise a region that is present.
    reference->Data().Set(ProjectKey::kName, region);
    variantGroup->AddChild(*reference);
    FileReferences().AddObject(reference);
    if (withBuildFiles && reference->PhaseKind && BuildPhaseObject::IsPhaseType(*reference->PhaseKind)) {
      AddBuildFiles(*reference, false);
    }
  }
  modified = true;
  return true;
}

// Copies a file that the project already refers to into the app. The reference is found by file
// name alone, and without one, or without a phase to copy into, the file is skipped with a log
// line.
void ProjectEditor::EmbedFile(const fs::path& path) {
  base::Log::Info("Embedding {}", path.string());
  const std::shared_ptr<FileReferenceObject> reference =
      FindFileReference(ProjectText::Stored(path.filename().string()));
  if (!reference) {
    base::Log::Info("No file reference for {}", path.string());
    return;
  }
  const std::shared_ptr<CopyFilesBuildPhase> phase = CopyPhase();
  if (!phase) {
    base::Log::Info("No phase to embed into");
    return;
  }
  // A build file ties a reference to one phase, so a framework that is linked as well needs this
  // second one for copying.
  const auto buildFile = std::make_shared<BuildFileObject>(*reference, false);
  buildFile->AddFixedAttributes();
  BuildFiles().AddObject(buildFile);
  phase->AddBuildFile(*buildFile);
}

// Gives the phase that embedded files share, or null when the project has no target to embed into.
// The phase is recognised by its name, so it is created for the first file and found again for
// those after it.
std::shared_ptr<CopyFilesBuildPhase> ProjectEditor::CopyPhase() {
  const std::shared_ptr<TargetObject> target = FindTarget(kEmbedTargetName);
  if (!target) {
    base::Log::Info("No target {}", kEmbedTargetName);
    return nullptr;
  }
  for (const auto& phase : CopyFilesPhases().Objects()) {
    // A copy phase may lack a name, so the key is looked up without taking it for granted.
    const ProjectValue* name = phase->Data().Find(ProjectKey::kName);
    if (name && name->IsText() && name->AsText() == CopyFilesBuildPhase::kPhaseName) return phase;
  }
  const auto phase = std::make_shared<CopyFilesBuildPhase>(CopyPhaseMask());
  // The target lists the phase by id, while the table below holds the object; without the entry
  // here the target would not run the phase.
  target->Data().At(ProjectKey::kBuildPhases).AsList().Add(phase->Id());
  CopyFilesPhases().AddObject(phase);
  return phase;
}

// A new phase takes over the mask of the first copy phase in the project, or 0 when there is none.
// It is read before the new phase joins the table.
int ProjectEditor::CopyPhaseMask() {
  const auto phases = CopyFilesPhases().Objects();
  return phases.empty() ? 0 : phases.front()->Data().At(ProjectKey::kBuildActionMask).AsInteger();
}

// Compares with names in their stored form, so callers convert the name first. The first match
// wins, and an empty name finds nothing.
std::shared_ptr<FileReferenceObject> ProjectEditor::FindFileReference(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const auto& reference : FileReferences().Objects()) {
    const std::optional<std::string> referenceName = reference->Name();
    if (referenceName && !referenceName->empty() && *referenceName == name) return reference;
  }
  return nullptr;
}

std::shared_ptr<TargetObject> ProjectEditor::FindTarget(std::string_view name) {
  for (const auto& target : Targets().Objects()) {
    if (target->Data().At(ProjectKey::kName).AsText() == name) return target;
  }
  return nullptr;
}

// Finds a group among the direct children of the parent, or makes it there. Groups of the same
// name under other parents are left alone. The path goes into a new group and does not change one
// that is found.
std::shared_ptr<GroupObject> ProjectEditor::GetGroup(std::string_view name, std::optional<std::string> path,
                                                     std::shared_ptr<GroupObject> parent) {
  // Callers pass the null on as a parent, which then stands for the main group.
  if (name.empty()) return nullptr;
  if (!parent) parent = mainGroup;
  for (const auto& group : Groups().Objects()) {
    std::optional<std::string> label = group->Name();
    // A group may have just a path, so one with the path "Classes" and no name is found as
    // "Classes".
    if (!label || label->empty()) label = group->Path();
    if (label == name && parent->HasChild(group->Id())) return group;
  }
  const auto group =
      std::make_shared<GroupObject>(name, path ? std::optional<std::string_view>(*path) : std::nullopt,
                                    SourceTreeText(SourceTree::SourceRoot));
  // The group is put in the table and under its parent, so the next call finds it.
  Groups().AddObject(group);
  parent->AddChild(*group);
  modified = true;
  return group;
}

}  // namespace xcode
