#pragma once

/// Content names that the code asks for. A content name is a bare file name: no folder, no dot.
namespace game::AssetPath {

// Resources, there from the start

inline constexpr char ContentRegistry[] = "ContentRegistry";
inline constexpr char RootPrefab[] = "GameRoot";
inline constexpr char PanelManagerPrefab[] = "UIPanelManager";
inline constexpr char BuiltinFont[] = "BuiltinFont";

// The streaming-assets folder

inline constexpr char ConfigFile[] = "/rules.pb";
inline constexpr char BundleRootFolder[] = "Bundles";
/// The folder of this platform's bundles in there, and the name of its manifest bundle.
inline constexpr char DesktopPlatformName[] = "Desktop";
inline constexpr char BundleManifestAsset[] = "AssetBundleManifest";
inline constexpr char ContentListFile[] = "ContentList.json";
inline constexpr char ContentRegistryBundle[] = "ContentRegistry";
inline constexpr char VersionManifestFile[] = "VersionManifest.json";

// The initial load

inline constexpr char ShaderVariants[] = "ShaderVariants";
/// Follows a `DataTableName`.
inline constexpr char TableSuffix[] = "Table";
/// Followed by the name of a `Language`.
inline constexpr char LanguageFontPrefix[] = "Font_lang";
inline constexpr char LanguageAssetPrefix[] = "Strings_lang";
inline constexpr char CommonPreloadA[] = "FaceGold";
inline constexpr char CommonPreloadB[] = "FaceGoldOff";
inline constexpr char CommonPreloadC[] = "IconStar";
inline constexpr char ItemCellPrefab[] = "ItemCell";

// Stories

/// What a `BattleCaptionOverlay` is added to.
inline constexpr char StoryContainerPrefab[] = "BattleCaptionOverlay";
inline constexpr char OpeningStory[] = "FirstBeaconStory";
/// A resource.
inline constexpr char ActorShadowPrefab[] = "ActorShadow";

// Shared sprites and prefabs

inline constexpr char EnabledButtonSprite[] = "FaceGold";
inline constexpr char DisabledButtonSprite[] = "FaceGoldOff";
inline constexpr char GridCentreSprite[] = "AreaCentre";
inline constexpr char GridEmptySprite[] = "AreaEmpty";
inline constexpr char StarSprite[] = "IconStar";
inline constexpr char StarSpriteUpgraded[] = "IconStarUpgraded";
inline constexpr char OverheadBarPrefab[] = "HitNumberPopup";

// Parts of an effect prefab's name that change how it is shown

/// It has no skeleton; its renderers' own sorting orders are the base.
inline constexpr char ParticleEffectMarker[] = "_particles";
/// Its sorting orders are never changed.
inline constexpr char FixedSortingMarker[] = "_fixed";
/// It goes on the UI layer.
inline constexpr char UiLayerMarker[] = "_ui";

}  // namespace game::AssetPath

/// Art and animations that carry text exist once per language: `Logo_langEnglish`, `Logo_langKorean` ...
namespace game::AssetName {

inline constexpr char LanguageMarker[] = "_lang";
/// What is tried, in this order, when the current language has no version.
inline constexpr char FallbackSuffixA[] = "_langEnglish";
inline constexpr char FallbackSuffixB[] = "_langChineseSimplified";

/// A hero's full figure with a tired face, for the end of a lost watch: `BramFigure`, `BramFigureWeary`.
inline constexpr char WearySuffix[] = "Weary";

}  // namespace game::AssetName

/// Patterns for `Format`.
namespace game::TextFormat {

inline constexpr char IconSprite[] = "Icon{0}";
/// By a row's `quality`.
inline constexpr char ItemFrameSprite[] = "ItemFrame{0}";
/// By model name, outfit variant and equipment number.
inline constexpr char ModelName[] = "{0}_{1}_{2}";
inline constexpr char TemplateA[] = "[{0}]";
inline constexpr char TemplateB[] = "({0})";

}  // namespace game::TextFormat
