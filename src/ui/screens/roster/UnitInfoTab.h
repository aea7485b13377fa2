#pragma once

#include "ui/framework/Panel.h"
#include "views/UnitCollectionPanelPrefabView.h"

namespace game {

/// One of the tabs on the right of the collection. It draws into its panel's view, which the panel hands it.
class UnitInfoTab : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<UnitInfoTab>& type);

  /// Stores the character; each tab also draws it.
  virtual void Show(int newUnitId) { unitId = newUnitId; }
  /// The player's template of the character; null when there is none.
  Shared<UnitTemplate> GetRecord() const;
  void SetView(UnitCollectionPanelPrefabView& panelView) { view = panelView; }

  Ref<UnitCollectionPanelPrefabView> view;
  int unitId = 0;
};

/// Who the character is: its profile texts, name and class. Drawn for characters without a template too.
class UnitProfileTab : public UnitInfoTab {
 public:
  static void Describe(TypeBuilder<UnitProfileTab>& type);

  void Show(int newUnitId) override;
  void Refresh();
};

/// The attribute sheet of the player's character: four main lines above, the rest below, each with its bonus.
class UnitAttributeTab : public UnitInfoTab {
 public:
  static void Describe(TypeBuilder<UnitAttributeTab>& type);

  /// Keeps what it showed for a character without a template.
  void Show(int newUnitId) override;
  void Refresh();
  void SetLine(Ref<GameObject> line, int index);

 private:
  Routine RebuildLayout();
  Ref<GameObject> LineAt(Transform& group, int index);
};

}  // namespace game
