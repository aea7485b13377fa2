#pragma once

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// What one cell shows. It sits beside the `FieldCell`, whose record must be set first, and knows no rules.
class FieldCellView : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<FieldCellView>& type);

  FieldCell& GetFieldCell() const;
  Cell GetCell() const;

  // The ground
  void TintFull() { SetTint(1); }
  void TintSelected() { SetTint(0.8f); }
  void TintDefault() { SetTint(0.4f); }
  /// That of the cell's terrain, in place of the last.
  void ShowCellEffect();

  // A unit's reach and path
  void SetRangeEdge(bool show, Ref<Sprite> sprite = {}, float angle = 0, float alpha = 1);
  void SetRangeCorner(bool show, Ref<Sprite> sprite = {}, float angle = 0, float alpha = 1);
  bool IsRangeShown() const;
  /// The path includes the cell that it starts from.
  void ShowPathStep(const CellPath& path, bool show);
  void HideOverlays();

  // A skill's area. It loops where the line to the cell is clear; `style` is the skill's `previewStyle`.
  void PlayStateAnimation(bool looping, int style);
  void ClearStateHighlight();

  // Warnings of announced actions, one for each
  void AddStackMarker();
  void RemoveStackMarkers(bool all);

  /// Shown on the cell from which a unit is dragged.
  Ref<GameObject> originMarker;
  /// The parent of the terrain's effect, and of a field object.
  Ref<GameObject> effectAnchor;

 protected:
  void Awake() override;

 private:
  void ApplySortingOrders();
  void SetTint(float alpha);
  void OnCellEffectFinished(EffectInstance& loaded);

  Ref<SkeletonAnimation> stateSkeleton;
  Ref<SpriteRenderer> rangeEdge;
  Ref<SpriteRenderer> rangeCorner;
  Ref<SpriteRenderer> pathArrow;
  /// Is the first marker too.
  Ref<GameObject> stackMarkerTemplate;
  std::vector<Ref<GameObject>> stackMarkers;
  Shared<EffectInstance> cellEffect;
};

}  // namespace game
