#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

namespace game {

/// After each drag, glides the sideways `ScrollRect` beside it until a cell of its grid is centred. It knows
/// only the cells that were there at its start.
class SnapList : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
 public:
  static void Describe(TypeBuilder<SnapList>& type);

  /// The content's resting x that is nearest to `x`, or `x` when there is none. Raises `itemSelected`.
  float FindNearest(float x);

  void OnBeginDrag(PointerEventData&) override { gliding = false; }
  void OnEndDrag(PointerEventData& event) override;

  /// The share of the remaining way that it would cover in a second.
  float snapSpeed = 9;
  /// With the chosen cell, before the glide.
  Event<GameObject&> itemSelected;

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<RectTransform> content;
  std::vector<float> snapPositions;
  float targetX = 0;
  bool gliding = false;
};

}  // namespace game
