#pragma once

/// The scenes. The first one, which holds `GameLauncher`, is loaded by its index.
namespace game::SceneName {

inline constexpr int kFirstSceneIndex = 0;

/// The title shows over it.
inline constexpr char Main[] = "Main";
/// The hub and every other screen outside a battle show over it.
inline constexpr char Secondary[] = "Secondary";
/// The battle.
inline constexpr char RecordScene[] = "RecordScene";
/// The map editor.
inline constexpr char Other[] = "Other";

}  // namespace game::SceneName
