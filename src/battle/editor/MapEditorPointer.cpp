// The board's cells, and the pointer on them.

#include "base/Describe.h"
#include "battle/editor/MapEditorBoard.h"
#include "data/ConfigTables.h"
#include "data/rows/MediaRows.h"
#include "data/rows/StageRows.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

void MapEditorCell::Describe(TypeBuilder<MapEditorCell>& type) { type.Base<GameBehaviour>(); }

void MapEditorCell::SetPiece(Shared<MapPiece> cellPiece) {
  // Stored before Refresh, because the loads started there compare their own piece with this one
  // when they finish.
  piece = std::move(cellPiece);
  Refresh();
}

Ref<GameObject> MapEditorCell::GetVisualSlot() { return FindChildByName(kVisualSlotName); }

Ref<GameObject> MapEditorCell::GetHighlight() { return FindChildByName(kHighlightName); }

void MapEditorCell::Refresh() {
  if (visual) DestroyDetached(visual);
  visual = nullptr;
  if (!piece || piece->id <= 0) return;
  // A type that the tables do not know still shows that the cell has one.
  if (!piece->cellTypeRow || piece->cellTypeRow->effectId <= 0) return ShowPlaceholder();
  const Shared<EffectRow> row = ConfigTables::GetRow<EffectRow>(piece->cellTypeRow->effectId);
  const Ref<GameObject> slot = GetVisualSlot();
  if (!row || !slot) return ShowPlaceholder();
  // The callback keeps the piece and the row it was started for. It drops its object when the cell
  // has another piece by then, and also when visual is already set, which covers two loads for the
  // same piece.
  LoadAsset(row->prefabPath, slot->GetTransform(), {this, [this, row, shown = piece](GameObject& object) {
                                                      // A later refresh has taken this one's place.
                                                      if (shown != piece || visual)
                                                        return DestroyDetached(object);
                                                      OnVisualLoaded(*row, object);
                                                    }});
}

// Hangs the placeholder on the cell itself and not on the visual slot, so it also works for a cell
// without a slot.
void MapEditorCell::ShowPlaceholder() {
  if (visual) DestroyDetached(visual);
  visual = nullptr;
  LoadAsset(MapEditorBoard::kPlaceholderPrefab, GetTransform(),
            {this, [this, shown = piece](GameObject& object) {
               if (shown != piece || visual) return DestroyDetached(object);
               visual = object;
             }});
}

// The pointer

void MapEditorPointer::Describe(TypeBuilder<MapEditorPointer>& type) {
  type.Base<GameBehaviour>().Field("pickCamera", &MapEditorPointer::pickCamera);
}

// Goes through the hits in the order given and takes the first whose own object has a
// MapEditorCell; other colliders on the ray are passed over and do not block it.
Ref<MapEditorCell> MapEditorPointer::TryGetCell(Vector2 screenPoint) const {
  const Ref<Camera> camera = pickCamera ? pickCamera : Camera::Main();
  if (!camera) return nullptr;
  for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint))) {
    if (!hit.collider) continue;
    if (const Ref<MapEditorCell> cell = hit.collider->GetGameObject().GetComponent<MapEditorCell>())
      return cell;
  }
  return nullptr;
}

void MapEditorPointer::OnPointerDown(PointerEventData& event) {
  // One press at a time: while an event is tracked, further presses are ignored. A press that
  // misses the cells is dropped at once, so the next can start.
  if (!event.IsLeftButton() || trackedEvent) return;
  trackedEvent = event;
  if (const Ref<MapEditorCell> cell = TryGetCell(event.position)) {
    pressCell = cell;
    if (pressed) pressed(*cell);
  } else {
    ResetPointer();
  }
}

void MapEditorPointer::Update() {
  if (trackedEvent && Input::GetMouseButtonUp(0)) Release(*trackedEvent);
}

void MapEditorPointer::Release(PointerEventData& event) {
  if (!event.IsLeftButton() || !trackedEvent || event.pointerId != trackedEvent->pointerId) return;
  releaseCell = TryGetCell(event.position);
  // Copied because ResetPointer clears both members. The reset comes before the callbacks, so a
  // handler finds the pointer ready for a new press.
  const Ref<MapEditorCell> from = pressCell;
  const Ref<MapEditorCell> to = releaseCell;
  ResetPointer();
  if (!from || !to) return;
  // The same cell at both ends is a click; two different cells are a drop that moves, since copy
  // is false. A release off the cells is neither.
  if (from == to) {
    if (clicked) clicked(*from);
  } else if (dropped) {
    dropped(*from, *to, false);
  }
}

void MapEditorPointer::ResetPointer() {
  trackedEvent = nullptr;
  pressCell = nullptr;
  releaseCell = nullptr;
}

}  // namespace game
