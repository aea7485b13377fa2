#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// The title card of the running wave. Once its title has popped open, a click anywhere closes it.
class StageIntroPanel : public PanelOf<class StageIntroPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StageIntroPanel>& type);

  void Initialise() override;
  void OnShowEnd() override;

 private:
  void EnableClose();
};

}  // namespace game
