/*
 * Registers the map editor's component types in a single call, so a new component of the scene has
 * to be added to its list.
 */
#include "battle/editor/MapEditorTypes.h"

#include "base/Describe.h"
#include "battle/editor/MapEditorBoard.h"
#include "battle/editor/MapEditorEntries.h"
#include "battle/editor/MapEditorPanel.h"
#include "battle/editor/MapPieceViews.h"

namespace game {

void RegisterMapEditorTypes() {
  RegisterTypes<MapEditorBoard, MapEditorCell, MapEditorPointer, MapEditorPanel, MapCellEntry,
                MapPaletteEntry, MapUnitFigure, MapObjectView>();
}

}  // namespace game
