#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class UnitSideCardPrefabView;

/// The base of the showcase's tabs: the character that they show, and the panel that made them.
class UnitRecordBehaviour : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<UnitRecordBehaviour>& type);

  /// Stores the character; each tab also draws it.
  virtual void SetUnit(int unitId) { recordId = unitId; }
  /// The player's template of the character; null when there is none.
  Shared<UnitTemplate> CurrentRecord() const;

  int recordId = 0;
  /// The panel that owns the tab.
  Ref<UIPanel> payload;
};

/// A strip of cards, one for each of the player's characters. A click makes one the selected character of the
/// screens and announces it with `UnitSelected`.
class UnitSideList : public WidgetOf<class UnitSideListPrefabView> {
 public:
  static void Describe(TypeBuilder<UnitSideList>& type);

  /// With `scrollToSelection`, also brings the selected card into view and announces it.
  void Rebuild(bool scrollToSelection);
  void OnCardClicked(GameObject& card);
  void UpdateHighlights();

  /// The prefab of a card. It comes with the list's own prefab, so that the list can fill itself as soon as
  /// it starts.
  Ref<GameObject> entryPrefab;

 protected:
  void Start() override;

 private:
  void FillCard(UnitSideCardPrefabView& card, const UnitTemplate& unit);

  std::vector<Shared<UnitTemplate>> records;
  OrderedSet<Ref<UnitSideCardPrefabView>> cards;
  int selectedId = 0;
};

}  // namespace game
