#pragma once

#include "core/GameBehaviour.h"

namespace game {

/// Sits on the control that a tutorial step points at. It reports exactly once: that the player has used the
/// control, or that it has gone away unused.
class GuidePointer : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<GuidePointer>& type);

  /// The pointing hand; the guide panel keeps it cached.
  static constexpr char kPrefab[] = "GuideHand";

  /// Answers `MessageName::GuideClickMessage`.
  void OnTargetClicked();

  int rowId = 0;  ///< The `GuideRow`.

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<GameObject> pointerInstance;
  bool done = false;
};

}  // namespace game
