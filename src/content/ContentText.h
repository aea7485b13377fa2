#pragma once

/// The fixed texts of the content layer.
namespace game::ContentText {

/// Where the project keeps its content, and the folders in there whose files are resources.
inline constexpr char ProjectDataFolder[] = "assets/";
inline constexpr char ResourcesMarker[] = "/resources/";
/// A path that holds this is no path of the project.
inline constexpr char RefusedPathText[] = "../";

}  // namespace game::ContentText
