#pragma once

#include <optional>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace engine {
class PointerEventData;
}

namespace game {

/// Turns the pointer on the grid into taps, long presses and drags of units. A panel that lies over the field
/// may pass its own pointer events on to it.
class BattlefieldInput : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BattlefieldInput>& type);

  static bool IsInputLocked();
  /// The guide asks for a tap or a drag on the field.
  static bool IsGuidedDragStep();
  /// The ground under the point.
  static std::optional<Cell> TryGetCellAt(Vector2 screenPoint);
  /// The cell of the figure drawn at the point, the front one where figures overlap; elsewhere the ground's.
  /// A figure stands over the cells behind its own, and a press on it means the unit, not those.
  static std::optional<Cell> TryGetPressedCell(Vector2 screenPoint);

  void OnPointerDown(PointerEventData& event);
  void OnBeginDrag(PointerEventData& event);
  void OnDrag(PointerEventData& event);
  void OnRelease(PointerEventData& event);
  /// Ends the press; a unit that was not dropped slides back.
  void EndDrag();

  /// The press being followed, or null.
  Ref<PointerEventData> trackedPointer;
  Ref<UnitModel> draggedUnit;
  /// False while the guide asks for a tap rather than a drag.
  bool guideStartDiffers = true;

 protected:
  void Start() override { RegisterPointerTriggers(); }

 private:
  /// The cells of a guided step, as its row writes them.
  struct GuidePair {
    std::string start;
    std::string target;
  };

  void Update() override;
  void RegisterPointerTriggers();
  bool IsTracked(const PointerEventData& event) const;

  void StartHoldTimer(PointerEventData& event);
  void StopHoldTimer();
  Routine HoldRoutine(Ref<PointerEventData> event);

  void PickUp(UnitModel& unit, Vector2 pointer);
  Vector3 PointerToWorld(Vector2 pointer) const;
  void PreviewMove(Cell cell, bool force);
  void Drop(Cell cell);
  void PutDown();
  void ClearMovePreview();
  static void SnapUnitsToCells();

  void ReadGuidePair();
  bool IsGuideStart(Cell cell) const;
  bool IsGuideTarget(Cell cell) const;

  Coroutine holdCoroutine;
  /// A long press has shown the cell's tooltip, which goes when the pointer lets go.
  bool tooltipHeld = false;
  Ref<GameObject> originMarker;
  Cell previewCell = kAnyCell;
  /// The dragged actor keeps its distance from the camera, and its offset from the pointer.
  float dragDepth = 0;
  Vector3 grabOffset;
  std::optional<GuidePair> guidePair;
};

}  // namespace game
