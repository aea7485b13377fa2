#pragma once

#include "core/Game.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace game {

/// Dims all but a hole during a tutorial step, and takes the pointer everywhere. During a step on the
/// battlefield it hands the pointer on to that.
class GuideMaskGraphic : public MaskableGraphic {
 public:
  static void Describe(TypeBuilder<GuideMaskGraphic>& type);
  static bool IsBattlefieldStepActive();

  // These do nothing during any other step.
  static void RelayPointerDown(PointerEventData& event);
  static void RelayBeginDrag(PointerEventData& event);
  static void RelayDrag(PointerEventData& event);

  /// Also of the whole rectangle, when there is no hole object.
  Color holeColor{1, 1, 1, 0};
  Color maskColor{0, 0, 0, 0.6f};
  /// A direct child. While it is inactive, nothing is drawn.
  Ref<GameObject> holeObject;

 protected:
  void Start() override;
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void AddPointerRelays();
};

}  // namespace game
