#pragma once

/// The fixed texts of the content layer.
namespace game::ContentText {

/// Where the project keeps its content, and the folders in there whose files are resources.
inline constexpr char ProjectDataFolder[] = "assets/";
inline constexpr char ResourcesMarker[] = "/resources/";
/// A path that holds this is no path of the project.
inline constexpr char RefusedPathText[] = "../";

// Addresses

inline constexpr char Separator[] = "/";
inline constexpr char AltSeparator[] = "\\";
inline constexpr char FileScheme[] = "file://";
inline constexpr char SchemeMark[] = "://";
/// The folder of content that lies in no folder: bundle assets and resources.
inline constexpr char EmptyBase[] = "";

// Versions

inline constexpr char DefaultVersion[] = "0.0.0.0";
/// Follows the name of a local copy, to name the file that holds its version.
inline constexpr char VersionSuffix[] = ".version";

inline constexpr char DefaultItemLabel[] = "Unnamed";

}  // namespace game::ContentText

/// Who asked for a load, or gives one back.
namespace game::RequestTag {

inline constexpr char ContentConfig[] = "ContentConfig";
inline constexpr char VersionManifest[] = "VersionManifest";

}  // namespace game::RequestTag
