#pragma once

#include <vector>

#include "battle/editor/MapPiece.h"
#include "core/GameBehaviour.h"

namespace engine {
class AnimationState;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// A unit on the map editor's board: the character's model, facing left as enemies do, with a marker for
/// each of its body parts beside it.
class MapUnitFigure : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<MapUnitFigure>& type);

  /// Children of the figure prefab. The model and the markers go under the slot.
  static constexpr char kModelSlotName[] = "ModelSlot";
  static constexpr char kBaseName[] = "Base";
  static constexpr char kLabelName[] = "Label";
  /// Shown where the character's model cannot be.
  static constexpr char kPlaceholderModel[] = "MapModelPlaceholder";
  static constexpr char kDefaultIdle[] = "idle";
  static constexpr float kMarkerSpacing = 0.3f;
  static constexpr int kMarkerSortingOrder = 5000;
  static constexpr int kModelSortingOffset = 50;

  /// Takes the piece. A figure that has started and now shows another character shows that one's markers.
  void SetPiece(Shared<MapPiece> unitPiece);
  void LoadModel();
  void LoadPlaceholder();
  void PlayIdle();
  void ApplyFacing();
  void ShowMarkers();
  /// The number of each of the character's body parts, in its order.
  void CollectMarkerIds();
  void OnModelLoaded(GameObject& object);
  /// Empty when a row that it needs is missing.
  std::string GetModelPath() const;
  bool HasMarkers() const;

  const std::vector<Ref<GameObject>>& Markers() const { return markers; }
  const std::vector<int>& MarkerNumbers() const { return markerNumbers; }
  Ref<GameObject> Model() const { return model; }

  Shared<MapPiece> piece;
  /// The editor always sets it.
  bool flipped = false;

 protected:
  void Start() override;

 private:
  void DestroyModel();
  bool HasStarted() const { return bool(modelSlot); }

  Shared<CharacterAnimationRow> lookRow;
  Shared<EquipmentRow> sourceRow;
  Ref<SkeletonAnimation> skeleton;
  Shared<AnimationState> animationState;
  Ref<GameObject> modelSlot;
  Ref<GameObject> base;
  Ref<GameObject> label;
  Ref<GameObject> model;
  Ref<Renderer> renderer;
  std::vector<Ref<GameObject>> markers;
  std::vector<int> markerNumbers;
  /// The character whose markers show.
  int markersOf = 0;
  /// Counts model loads, so that only the last one asked for is kept.
  int modelLoads = 0;
};

/// A field object on the map editor's board.
class MapObjectView : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<MapObjectView>& type);

  Shared<MapPiece> piece;
};

}  // namespace game
