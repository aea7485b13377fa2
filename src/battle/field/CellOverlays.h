#pragma once

// Two developers' overlays that write on every cell of the battlefield.

#include "battle/Battle.h"
#include "util/Singletons.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class EventArgs;

/// A canvas with a label over each cell, which at first shows the cell's coordinates.
class CellLabels {
 public:
  void Rebuild(std::string_view canvasName, float fontSize, Color color);
  /// The canvas stays.
  void Remove();
  bool IsShown() const { return bool(overlayRoot); }
  bool IsCanvasActive() const;

  OrderedMap<Cell, Ref<Text>> labelsByCell;

 private:
  Ref<Canvas> canvas;
  Ref<GameObject> overlayRoot;
};

class CellCoordinateOverlay : public MonoSingleton<CellCoordinateOverlay> {
 public:
  static void Describe(TypeBuilder<CellCoordinateOverlay>& type);

  /// The switch is only stored, for the tools that show the overlay.
  static bool IsSwitchOn();
  static void SetSwitch(bool on);

  void Rebuild();
  void SetVisible(bool on);
  bool IsCanvasActive() const { return labels.IsCanvasActive(); }

 private:
  CellLabels labels;
};

/// While its switch is on, it shows the AI's last scores, the best in green, and a right click logs the
/// selected unit's options on that cell.
class CellInspector : public MonoSingleton<CellInspector> {
 public:
  static void Describe(TypeBuilder<CellInspector>& type);

  static bool IsSwitchOn();
  static void SetSwitch(bool on);

  void SetVisible(bool on);
  /// Forgets the scores first, unless `keep`.
  void RefreshScores(bool keep);
  bool IsCanvasActive() const { return labels.IsCanvasActive(); }
  static void InspectCell(Cell cell);
  static void InspectUnit(const UnitModel& unit);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Update() override;
  void OnCellScores(const EventArgs& args);
  void RefreshLabels();

  CellLabels labels;
  OrderedMap<Cell, float> scoresByCell;
};

}  // namespace game
