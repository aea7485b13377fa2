/*
 * Turns a source tree into packable content. Tables are generated first, then the asset files are
 * read, expanded and themed into archive entries, and at last the entries are loaded in a
 * temporary engine world to learn their types, references and scenes. Problems are gathered within
 * a stage and thrown at its end, so one run can report several of them.
 */
#include "pack/Content.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "base/Files.h"
#include "content/ContentText.h"
#include "core/AssetPath.h"
#include "core/GameTypes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "pack/Tables.h"
#include "pack/Texts.h"
#include "source/PrefabExpander.h"

namespace tools {
namespace {

using engine::Archive;
using engine::AssetLibrary;

constexpr char kTablesFolder[] = "tables/";
/// The bundle of the files that lie in no folder.
constexpr char kLooseFilesBundle[] = "common";

/// "screens/Shop/Tab.svg" goes into "screens-shop". A dot would start the name of a variant.
std::string BundleNameOf(const std::string& relativePath) {
  // Folders that differ only in case or in these separators share a bundle: "Art/Big Set/a.png"
  // and "art/big-set/b.png" both go into "art-big-set".
  const size_t slash = relativePath.rfind('/');
  if (slash == std::string::npos) return kLooseFilesBundle;
  return Join("-", SplitAny(ToLower(relativePath.substr(0, slash)), "/. "));
}

Archive::Entry DocumentEntry(std::string_view kind, std::string source, Json document) {
  // The text must be made before the document is moved into the entry, which carries both forms.
  Bytes bytes = document.ToString();
  return {std::string(kind), std::move(source), std::move(bytes),
          std::make_shared<Json>(std::move(document))};
}

class Compiler {
 public:
  explicit Compiler(const SourceTree& sources)
      : sources(sources), theme(sources), prefabs(sources, theme), texts(sources, theme, problems) {}

  // Good for one call, as it moves the content out of the compiler.
  Content Compile() {
    // Tables come first, so that AddFile can refuse a file whose name a table already has.
    AddTables();
    for (const SourceFile& file : sources.Files()) {
      // Wrapped file by file, so a bad one does not keep the others from being checked.
      if (file.IsAsset()) problems.Try([&] { AddFile(file); });
    }
    // An asset that could not be read would be reported again by all that name it.
    problems.ThrowIfAny();
    LoadEverything();
    problems.ThrowIfAny();
    return std::move(content);
  }

 private:
  void AddTables() {
    const Tables tables(sources, theme, texts, problems);
    for (const ClientTable& table : game::DataTableRegistry::All()) {
      if (table.table != game::DataTableName::Text) {
        AddTable(table, {}, tables.ClientRows(table));
        continue;
      }
      // The text table is made once per language. Simplified Chinese keeps the plain name; the
      // others get the marker and their language name after it.
      for (const game::Language language : Texts::kLanguages) {
        const bool plainName = language == game::Language::ChineseSimplified;
        AddTable(table, plainName ? "" : game::AssetName::LanguageMarker + game::LanguageName(language),
                 texts.Rows(language));
      }
    }
    content.configuration = tables.Configuration(problems);
  }

  void AddTable(const ClientTable& table, const std::string& languageSuffix, Json rows) {
    const std::string name = table.name + languageSuffix + game::AssetPath::TableSuffix;
    // The folder in this path also gives generated tables their bundle, "tables", unless they have
    // a resource path.
    const std::string path = fmt::format("{}{}.{}", kTablesFolder, name, FileKind::DataAsset);
    Json document;
    document.Set(table.assetType().name, {}).Set("rows", std::move(rows));
    Add(name, path, DocumentEntry(FileKind::DataAsset, path, std::move(document)));
  }

  void AddFile(const SourceFile& file) {
    // Add would silently replace an entry of the same name. The registry is tested apart because
    // it is not among the assets gathered here.
    if (file.name == game::AssetPath::ContentRegistry || content.assets.contains(file.name)) {
      file.Fail(fmt::format("the content name \"{}\" is taken by an asset that the build makes", file.name));
    }
    Add(file.name, file.relativePath, Read(file));
  }

  Archive::Entry Read(const SourceFile& file) {
    const std::string source = file.path.string();
    if (file.kind == FileKind::Prefab || file.kind == FileKind::Scene || file.kind == FileKind::Cutscene) {
      const Json& document = prefabs.Expand(file);
      // Checked after expansion, so texts that come in through nested prefabs are covered too.
      texts.CheckUses(document);
      // The document is const here, so the entry receives a copy and the expanded original stays
      // intact.
      return DocumentEntry(file.kind, source, document);
    }
    if (file.kind.ends_with("json")) {
      Json document = file.Parse();
      theme.Apply(document);
      return DocumentEntry(file.kind, source, std::move(document));
    }
    const Bytes bytes = ReadFile(file.path);
    return {file.kind, source, file.kind.ends_with("svg") ? theme.ApplyToDrawing(bytes, file) : bytes};
  }

  void Add(const std::string& name, const std::string& relativePath, Archive::Entry file) {
    Content::Asset& asset = content.assets[name];
    asset.file = std::move(file);
    asset.entry.SetPath(game::ContentText::ProjectDataFolder + relativePath);
    // The path has to be set before this question is asked. The kind is read from asset.file
    // because the parameter has been moved from. Scenes and assets with a resource path get no
    // bundle name here.
    if (!asset.entry.HasResourcePath() && asset.file.kind != FileKind::Scene) {
      asset.entry.bundleName = BundleNameOf(relativePath);
    }
  }

  void LoadEverything() {
    const auto everything = std::make_shared<Archive>("sources");
    // One archive holds everything before the first load, so assets can name each other whatever
    // their order.
    for (const auto& [name, asset] : content.assets) everything->Add(name, asset.file);

    // Not used by name, but it has to exist before the library is fetched and live until the loads
    // are over.
    const engine::World world;
    AssetLibrary& library = AssetLibrary::Current();
    library.Open(everything);
    for (auto& named : content.assets) problems.Try([&] { Load(named.first, named.second); });
    // Read after the loads, since loading is what reveals which assets refer to which.
    for (const auto& [name, references] : library.References())
      content.assets.at(name).references = references;
  }

  void Load(const std::string& name, Content::Asset& asset) {
    // What an asset merely logs while it loads would be an error line in the game.
    std::string logged;
    const LogSink listener([&](LogLevel level, std::string_view line) {
      // Keeps the first failure alone; later lines are often its consequences. The listener ends
      // with this call, so it hears one asset.
      if (IsFailure(level) && logged.empty()) logged = line;
    });
    const engine::Object& object = engine::LoadAsset<engine::Object>(name);
    // Thrown rather than returned, so that the Try around Load records it and goes on with the
    // next asset.
    if (!logged.empty()) throw FormatError(fmt::format("{}:1: {}", asset.file.source, logged));

    asset.entry.assetType = game::ContentEntry::AssetTypeOf(object);
    if (const auto* scene = dynamic_cast<const engine::SceneAsset*>(&object))
      AddScene(name, scene->buildIndex);
  }

  void AddScene(const std::string& name, int buildIndex) {
    for (const auto& [other, otherIndex] : content.scenes) {
      // Scenes with a negative index may share it: two with -1 pass, while two with 0 are an
      // error.
      if (buildIndex >= 0 && otherIndex == buildIndex) {
        sources.FindAsset(name)->Fail(fmt::format("the build index {} is taken by {}", buildIndex, other));
      }
    }
    content.scenes[name] = buildIndex;
  }

  const SourceTree& sources;
  Problems problems;
  Theme theme;
  PrefabExpander prefabs;
  Texts texts;
  Content content;
};

}  // namespace

Content CompileContent(const SourceTree& sources) {
  // The types must be known before Compile loads assets made of them.
  game::RegisterGameTypes();
  return Compiler(sources).Compile();
}

}  // namespace tools
