#pragma once

#include <array>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"
#include "engine/motion/Tween.h"

namespace game {

/// The pulsing marks under the selected unit: one on its cell, or four on the corners of a large body.
class CellMarkers : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<CellMarkers>& type);

  void Show(const UnitModel& unit);
  void Hide();

 protected:
  void Awake() override;

 private:
  struct Marker {
    void SetShown(bool shown) const;

    Ref<GameObject> object;
    Tween pulse;
  };

  Marker FindMarker(std::string_view name);

  Marker ownMarker;
  /// In the order of the cells that they take: by column, then by row.
  std::array<Marker, 4> patternMarkers;
};

}  // namespace game
