#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "ui/screens/roster/ModelShelf.h"
#include "ui/screens/roster/OutfitRules.h"
#include "ui/screens/roster/UnitInfoTab.h"
#include "ui/screens/roster/UnitSideList.h"

namespace game {

class PagedSelector;

/// The controls of a wardrobe tab, wherever its view keeps them.
struct OutfitTabNodes {
  Ref<GameObject> selectorHolder;
  Ref<Transform> entries;
  Ref<GameObject> actionButton;
  Ref<TextLabel> actionLabel;
  Ref<TextLabel> description;
  /// The bonuses of the outfit, or its name.
  Ref<TextLabel> sideText;
};

/// A wardrobe of one character's outfits as a tab: a strip of outfits to preview, buy and put on. The two
/// tabs differ in what they list, what they show beside the description, how they preview and how they price.
template <class TabBase>
class OutfitTab : public TabBase {
 public:
  static void Describe(TypeBuilder<OutfitTab>& type) { type.template Base<TabBase>(); }

  void RebuildList(bool first);
  void SetupEntry(GameObject& entry, const Shared<SkinRow>& outfit);
  void OnEntryClicked(GameObject& entry);
  void OnSelectionChanged(Ref<GameObject> item);
  void UpdateActionButton();
  virtual void Buy() = 0;
  void ConfirmBuy();
  void Equip();
  void OnAnswer(const ResponseEnvelope& answer);

  Shared<CharacterRow> characterRow;
  Shared<CharacterAnimationRow> appearanceRow;
  Shared<SkinRow> selectedOutfit;
  Ref<PagedSelector> selector;

 protected:
  void Start() override;
  /// Takes the character's rows, and lists its outfits with the worn one selected.
  void ShowCharacter(int characterId);

  virtual OutfitTabNodes Nodes() const = 0;
  virtual Shared<UnitTemplate> Record() const = 0;
  virtual bool IsListed(const SkinRow& outfit) const = 0;
  /// The price that an entry shows.
  virtual std::optional<std::pair<int, int>> ShownPrice(const SkinRow& outfit) const = 0;
  virtual void ShowSideText(const SkinRow& outfit) = 0;
  virtual void LoadPreview(const std::string& path) = 0;
  virtual void PlayEquipAnimation() = 0;

 private:
  /// Listens for the answers and takes the selector, once.
  void StartUp();
  Routine RefreshAfterPurchase();
};

/// The wardrobe tab of the showcase. It previews on the showcase's model, and lists owned outfits that are no
/// longer sold.
class ShowcaseOutfitTab : public OutfitTab<WithView<class ShowcaseOutfitTabPrefabView, UnitRecordBehaviour>> {
 public:
  static void Describe(TypeBuilder<ShowcaseOutfitTab>& type);

  void SetUnit(int unitId) override;
  void Buy() override;

 protected:
  OutfitTabNodes Nodes() const override;
  Shared<UnitTemplate> Record() const override { return CurrentRecord(); }
  bool IsListed(const SkinRow& outfit) const override;
  std::optional<std::pair<int, int>> ShownPrice(const SkinRow& outfit) const override;
  void ShowSideText(const SkinRow& outfit) override;
  void LoadPreview(const std::string& path) override;
  void PlayEquipAnimation() override;
};

/// The wardrobe tab of the collection, with models of its own.
class UnitOutfitTab : public OutfitTab<UnitInfoTab> {
 public:
  static void Describe(TypeBuilder<UnitOutfitTab>& type);

  /// Forgets the previews of the character before.
  void Show(int newUnitId) override;
  void Buy() override;

  void LoadModel(const std::string& path);
  void ShowModel(GameObject& shown);
  /// Readies a preview that has just arrived.
  void OnModelLoaded(GameObject& instance);
  void PlayEquipAnimation() override;
  void NextPose();

  /// The previews of the hero shown; forgotten with the hero.
  ModelShelf models;

 protected:
  void Start() override;
  OutfitTabNodes Nodes() const override;
  Shared<UnitTemplate> Record() const override { return GetRecord(); }
  bool IsListed(const SkinRow& outfit) const override;
  std::optional<std::pair<int, int>> ShownPrice(const SkinRow& outfit) const override;
  void ShowSideText(const SkinRow& outfit) override;
  void LoadPreview(const std::string& path) override { LoadModel(path); }
};

}  // namespace game
