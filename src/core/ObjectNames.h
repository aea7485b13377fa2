#pragma once

// Names of things inside scenes, prefabs and skeletons that several classes agree on.

namespace game::LayerName {

inline constexpr char Ui[] = "UI";
inline constexpr char Field[] = "Field";
inline constexpr char EffectAlternate[] = "EffectAlternate";
/// No camera shows it; `GameBehaviour::RestoreLayer` brings an object back from there.
inline constexpr char Marked[] = "Hidden";
/// The party's poses after a victory, which the battle's camera then shows alone.
inline constexpr char Victory[] = "Victory";

}  // namespace game::LayerName

namespace game::ObjectName {

inline constexpr char PendingRunner[] = "OpeningSequence";
inline constexpr char CellInspectorRoot[] = "CellInspector";
inline constexpr char CellInspectorCanvas[] = "CellInspectorCanvas";
inline constexpr char CellCoordinatesCanvas[] = "CellCoordinatesCanvas";

}  // namespace game::ObjectName

namespace game::ViewNodeName {

/// A label named with this and a text id shows that text.
inline constexpr char TextIdPrefix[] = "Text_";
inline constexpr char SecondTextIdPrefix[] = "Label_";
/// An image named with this shows the current language's version of its sprite.
inline constexpr char ImagePrefix[] = "Image_";
inline constexpr char ItemIcon[] = "ItemIcon";
inline constexpr char ItemFrame[] = "ItemFrame";
inline constexpr char ItemCount[] = "ItemCount";
/// A pattern for the numbers 1 to 6.
inline constexpr char Star[] = "Star{0}";

}  // namespace game::ViewNodeName

namespace game::AnimEventName {

inline constexpr char NextLight[] = "nextLight";

}  // namespace game::AnimEventName
