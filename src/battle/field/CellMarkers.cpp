/*
 * Marks the cells under a selected unit with pulsing sprites, which Awake finds once and which are
 * afterwards only moved, shown and hidden. Show places this whole object on the unit's origin
 * cell, so the cells of a pattern are offsets from it.
 */
#include "battle/field/CellMarkers.h"

#include "base/Describe.h"
#include "battle/units/UnitModel.h"
#include "data/rows/Rows.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr float kFaintestAlpha = 0.3f;
constexpr float kPulseSeconds = 0.8f;

Vector3 PlaceOf(Cell cell) { return {cell.x * GameRoot::kCellSpacing, cell.y * GameRoot::kCellSpacing, 0}; }

}  // namespace

void CellMarkers::Describe(TypeBuilder<CellMarkers>& type) { type.Base<GameBehaviour>(); }

void CellMarkers::Awake() {
  ownMarker = FindMarker("OwnMarker");
  patternMarkers = {FindMarker("Marker4"), FindMarker("Marker3"), FindMarker("Marker1"),
                    FindMarker("Marker2")};
  Hide();
}

CellMarkers::Marker CellMarkers::FindMarker(std::string_view name) {
  SpriteRenderer& renderer = *FindOwnChildComponent<SpriteRenderer>(name);
  const Tween pulse =
      Tweens::Fade(renderer, kFaintestAlpha, kPulseSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
  // Paused until SetShown starts it, so hidden markers do not animate.
  pulse.Pause();
  return {renderer.GetGameObject(), pulse};
}

void CellMarkers::Marker::SetShown(bool shown) const {
  // A marker that is already shown keeps its pulse; restarting it on each Show would make it
  // flicker.
  if (object->ActiveSelf() == shown) return;
  object->SetActive(shown);
  shown ? pulse.Restart() : pulse.Pause();
}

void CellMarkers::Show(const UnitModel& unit) {
  GetTransform().SetLocalPosition(PlaceOf(unit.originCell));
  CellList pattern = UiUtil::ParseCellList(unit.look->markerCellsText, unit.IsFacingDefault());
  StableSort(pattern, [](Cell a, Cell b) { return GameRoot::CompareCells(a, b) < 0; });

  // No pattern means a unit of one cell, marked by the single marker alone.
  ownMarker.SetShown(pattern.empty());
  for (size_t i = 0; i < patternMarkers.size(); ++i) {
    // Markers beyond the end of a shorter pattern are hidden, so none stays from the unit shown
    // before.
    patternMarkers[i].SetShown(i < pattern.size());
    if (i < pattern.size()) patternMarkers[i].object->GetTransform().SetLocalPosition(PlaceOf(pattern[i]));
  }
}

void CellMarkers::Hide() {
  ownMarker.SetShown(false);
  for (const Marker& marker : patternMarkers) marker.SetShown(false);
}

}  // namespace game
