/*
 * Computes drawing orders for grid cells, compares cells, and fits the cutscene camera to the
 * letterbox.
 */
#include "base/Numbers.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtilCells.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "cutscene/camera/DirectorCamera.h"
#include "util/scene/CameraViewUtil.h"

namespace game {
namespace {

constexpr float kOrdersPerRow = 1000;
constexpr float kOrdersPerColumn = 100;
constexpr float kFrontOfRow = 900;

// A row further up in y gets a lower order: raising y by 1 takes off 1000.
float RowOrder(Vector2 cell) { return (kGridRows - 1 - cell.y) * kOrdersPerRow; }

// Gives -1, 0 or 1. Returning the difference as an int would turn 0.4 into 0 and make unequal
// values look equal.
int Compare(float a, float b) { return (a > b) - (a < b); }

}  // namespace

int GameRoot::GetCellSortingOrder(Vector2 cell) {
  return RoundToInt(RowOrder(cell) + (kGridColumns - cell.x) * kOrdersPerColumn);
}

// Ignores the column: the result equals the order of the cell whose x is kGridColumns - 9.
int GameRoot::GetCellRowSortingOrder(Vector2 cell) { return RoundToInt(RowOrder(cell) + kFrontOfRow); }

int GameRoot::CompareCells(Vector2 a, Vector2 b) {
  return a.x != b.x ? Compare(a.x, b.x) : Compare(a.y, b.y);
}

float GameRoot::GetLetterboxOffset() { return cutscene::CutsceneOverlay::LetterboxBarHeight(); }

void GameRoot::OnCameraRectChanged(float letterbox) {
  // The letterbox value is only tested for zero; the size of the frame comes from kDesignAspect.
  const Rect frame = letterbox != 0 ? CameraViewUtil::GetLetterboxRect(kDesignAspect) : Rect(0, 0, 1, 1);
  cutscene::DirectorCamera::RenderCamera().SetRect(frame);
}

}  // namespace game
