#pragma once

#include <vector>

#include "ui/framework/Panel.h"

namespace game {

/// Describes an item, and links to the stages where it drops. Add it to an instance of its prefab.
class ItemSourceBox : public WidgetOf<class ItemSourceBoxPrefabView> {
 public:
  static void Describe(TypeBuilder<ItemSourceBox>& type);

  /// At most three, by id. The furthest that the player has reached are preferred, then the nearest beyond.
  static std::vector<Shared<StageConfigRow>> FindSources(int itemId);

  /// `host` is closed when the player follows a link.
  void Show(int rowId, Ref<UIPanel> host);
  void ShowSources(int itemId);

 private:
  void FillSlots(const std::vector<Shared<StageConfigRow>>& sources);
  void FillSlot(int index, const StageConfigRow& stage);
  void OnSourceClicked(GameObject& slot);

  Ref<UIPanel> hostPanel;
};

}  // namespace game
