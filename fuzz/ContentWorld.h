#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ScopeGuard.h"
#include "core/GameTypes.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

/// One world for the whole run, with the game's classes and its shipped content, so that what an input
/// names (another prefab, a sprite, a font) is found as in the game.
inline engine::World& ContentWorld() {
  static engine::World* world = [] {
    QuietLog();
    game::RegisterGameTypes();
    return new engine::World({.dataFolder = EmptyFolder(),
                              .contentFolder = BuiltContentFolder(),
                              .startDate = base::DateTime(2026, 3, 4, 12)});
  }();
  return *world;
}

/// Imports the bytes as one file of a bundle, as the game does when it first asks for the asset, and hands
/// the asset to `use`; then frees all that was made. A file that cannot be imported is logged and gives null.
template <class Use>
void ImportAs(std::string_view kind, std::string_view bytes, const engine::Type& type, Use use) {
  engine::World& world = ContentWorld();
  constexpr char kName[] = "FuzzInput";
  engine::Archive archive("fuzz");
  archive.Add(kName, {std::string(kind), std::string(kName) + "." + std::string(kind), base::Bytes(bytes)});
  engine::AssetLibrary& library = engine::AssetLibrary::Current();
  {
    const base::ScopeGuard forget([&] { library.DestroyAssetsOf(archive); });
    if (const base::Ref<engine::Object> asset = library.LoadOrLog(archive, kName, type)) use(*asset);
  }
  world.RunFrame();
}

}  // namespace fuzz
