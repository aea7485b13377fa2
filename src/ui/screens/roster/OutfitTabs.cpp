/*
 * Runs the outfit list of two different tabs through one class template. ShowCharacter sets the
 * rows and builds the list; the selector then reports an entry, and OnSelectionChanged updates the
 * texts, the button and the preview. The concrete tabs supply what differs: their nodes, which
 * outfits are listed, the side text, how buying is checked and where the model is shown.
 * `selectedOutfit` is the state that the button, the purchase and the answers share.
 */
#include "ui/screens/roster/OutfitTabs.h"

#include "base/Collections.h"
#include "core/ObjectNames.h"
#include "core/ObjectValueTags.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ReusedCells.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/framework/parts/PagedSelector.h"
#include "ui/screens/roster/RosterIds.h"
#include "ui/screens/roster/UnitShowcasePanel.h"
#include "views/OutfitEntryPrefabView.h"
#include "views/ShowcaseOutfitTabPrefabView.h"
#include "views/UnitCollectionPanelPrefabView.h"

namespace game {
namespace {

constexpr char kEntryPrefab[] = "OutfitEntry";
constexpr char kBonusSeparator[] = "  ";
constexpr int kModelSortingOffset = 1;

// The lock sits 5 above the screen layer and the collection's model 1 above it: for a layer order
// of 100, that is 105 and 101, so the lock is drawn over the model.
int LockSortingOrder() {
  return UIPanelManager::LayerToSortingOrder(UiLayer::Screen) + OutfitRules::kLockSortingOffset;
}

}  // namespace

template <class TabBase>
void OutfitTab<TabBase>::Start() {
  StartUp();
}

// Both Start and ShowCharacter call this, whichever comes first. A selector already found marks
// the work as done; without that test the response listeners would be added twice and each answer
// handled twice.
template <class TabBase>
void OutfitTab<TabBase>::StartUp() {
  // A tab is shown in the frame that its object wakes, before the engine starts it.
  if (selector) return;
  this->AddResponseListener(RequestKind::WearOutfit, {this, &OutfitTab::OnAnswer});
  this->AddResponseListener(RequestKind::BuyOutfit, {this, &OutfitTab::OnAnswer});
  selector = Nodes().selectorHolder->template GetComponent<PagedSelector>();
  selector->selected = {this, &OutfitTab::OnSelectionChanged};
}

// The rows have to be in place before the list is built, because building it selects an entry,
// which needs `appearanceRow` for the preview's name.
template <class TabBase>
void OutfitTab<TabBase>::ShowCharacter(int characterId) {
  StartUp();
  characterRow = ConfigTables::GetRow<CharacterRow>(characterId);
  appearanceRow = ConfigTables::GetRow<CharacterAnimationRow>(characterRow->animationRowId);
  RebuildList(true);
}

// `first` is true for a newly shown character, when the list comes to rest on the worn outfit.
// After an answer it is false: the cells are refilled and the current entry is taken up again,
// without moving the selector.
template <class TabBase>
void OutfitTab<TabBase>::RebuildList(bool first) {
  const int characterId = characterRow->id;
  const auto outfits = OrderBy(Where(ConfigTables::GetTable<SkinRow>(),
                                     [this, characterId](const Shared<SkinRow>& outfit) {
                                       return outfit->characterId == characterId && IsListed(*outfit);
                                     }),
                               [](const Shared<SkinRow>& outfit) { return outfit->sortOrder; });
  const Shared<UnitTemplate> unit = Record();
  const OutfitTabNodes nodes = Nodes();
  Transform& container = *nodes.entries;

  int pick = 0;
  int index = 0;
  // The callback refers to locals, and `pick` is read right after, so the cells have to be filled
  // before this call returns. If the third outfit is worn, `index` is 2 there and becomes `pick`;
  // if none is, `pick` stays 0.
  FillCells<OutfitEntryPrefabView>(container, kEntryPrefab, outfits,
                                   [&](OutfitEntryPrefabView& entry, const Shared<SkinRow>& outfit) {
                                     if (first && OutfitRules::IsWorn(unit.Get(), outfit->id)) {
                                       // Set ahead of the selector's move, so that
                                       // OnSelectionChanged finds the same outfit and plays no
                                       // sound just because the tab was opened.
                                       selectedOutfit = outfit;
                                       pick = index;
                                     }
                                     SetupEntry(entry.GetGameObject(), outfit);
                                     ++index;
                                   });

  if (first) {
    selector->Refresh();
    selector->SetIndex(pick, /*animate=*/false);
  } else if (const Ref<GameObject> current = selector->GetCurrent()) {
    OnSelectionChanged(current);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(
      *container.GetGameObject().template GetComponent<RectTransform>());
}

template <class TabBase>
void OutfitTab<TabBase>::SetupEntry(GameObject& entry, const Shared<SkinRow>& outfit) {
  auto& view = entry.GetOrAddComponent<OutfitEntryPrefabView>();
  entry.SetActive(true);
  // Assigned rather than added, so a cell that is filled many times still answers a click once.
  ClickListener::Attach(entry, /*scaleOnPress=*/false).onClick =
      ClickHandler(this, &OutfitTab::OnEntryClicked);
  // Lets OnSelectionChanged and the unlock animation find the outfit from the cell; a reused cell
  // would otherwise still stand for its former one.
  this->GetValueTags(entry).value = Value(outfit);
  view.EntryName()->SetActive(true);
  UiUtil::SetText(view.EntryName()->GetText(), outfit->GetNameText());
  OutfitRules::FillEntry(view, *outfit, ShownPrice(*outfit), LockSortingOrder());
}

template <class TabBase>
void OutfitTab<TabBase>::OnEntryClicked(GameObject& entry) {
  if (selector->GetCurrent() == Ref<GameObject>(entry)) return;
  const int index = selector->IndexOf(entry);
  if (index >= 0) selector->SetIndex(index, /*animate=*/true);
}

template <class TabBase>
void OutfitTab<TabBase>::OnSelectionChanged(Ref<GameObject> item) {
  const Shared<SkinRow> outfit = OutfitRules::OutfitOf(item);
  if (selectedOutfit && selectedOutfit != outfit) this->PlaySound(selectedOutfit->soundId);
  selectedOutfit = outfit;
  // An entry without an outfit clears the selection, after which the button, buying and wearing do
  // nothing.
  if (!outfit) return;

  UiUtil::SetText(Nodes().description, outfit->GetDescText());
  ShowSideText(*outfit);
  UpdateActionButton();
  const Shared<UnitTemplate> unit = Record();
  LoadPreview(OutfitRules::PreviewPath(*appearanceRow, *outfit, unit.Get()));
}

template <class TabBase>
void OutfitTab<TabBase>::UpdateActionButton() {
  if (!selectedOutfit) return;
  const OutfitTabNodes nodes = Nodes();
  const Shared<UnitTemplate> unit = Record();
  OutfitRules::ShowActionButton(*nodes.actionButton, *nodes.actionLabel,
                                OutfitRules::ActionFor(unit.Get(), selectedOutfit->id),
                                ClickHandler(this, &OutfitTab::Equip), ClickHandler(this, &OutfitTab::Buy));
}

template <class TabBase>
void OutfitTab<TabBase>::ConfirmBuy() {
  if (selectedOutfit) OutfitRules::SendPurchase(selectedOutfit->id);
}

template <class TabBase>
void OutfitTab<TabBase>::Equip() {
  const Shared<UnitTemplate> unit = Record();
  if (selectedOutfit) OutfitRules::SendWear(unit.Get(), selectedOutfit->id);
}

// A purchase and a change of outfit are refreshed at different times. Rebuilding at once after a
// purchase would find the outfit owned and hide its lock, cutting off the unlock animation, so
// that rebuild is put off; a change of outfit has no lock to wait for.
template <class TabBase>
void OutfitTab<TabBase>::OnAnswer(const ResponseEnvelope& answer) {
  if (answer.message.kind == RequestKind::BuyOutfit) {
    OutfitRules::AnnouncePurchase();
    if (selectedOutfit) OutfitRules::PlayUnlock(*Nodes().entries, selectedOutfit->id);
    // The button still offers the purchase until the delayed refresh, and input is held for the
    // same length of time.
    this->StartTrackedCoroutine(this->MakeInputBlockRoutine(OutfitRules::kUnlockSeconds));
    this->StartTrackedCoroutine(RefreshAfterPurchase());
  } else {
    PlayEquipAnimation();
    RebuildList(false);
    UpdateActionButton();
  }
  if (selectedOutfit) this->PlaySound(selectedOutfit->soundId);
}

template <class TabBase>
Routine OutfitTab<TabBase>::RefreshAfterPurchase() {
  co_await WaitForSeconds(OutfitRules::kUnlockSeconds);
  RebuildList(false);
  // Needed apart from the rebuild, which reaches the button only if the selector has a current
  // entry.
  UpdateActionButton();
}

// The template's methods are defined in this source file, so each base in use has to be
// instantiated here. A tab on another base needs its own line, or it will not link.
template class OutfitTab<WithView<ShowcaseOutfitTabPrefabView, UnitRecordBehaviour>>;
template class OutfitTab<UnitInfoTab>;

// The showcase's tab

void ShowcaseOutfitTab::Describe(TypeBuilder<ShowcaseOutfitTab>& type) {
  type.Base<OutfitTab<WithView<ShowcaseOutfitTabPrefabView, UnitRecordBehaviour>>>();
}

// The unit id serves as the character id too. The base class gets it first, since ShowCharacter
// asks for the record while it builds the list.
void ShowcaseOutfitTab::SetUnit(int unitId) {
  UnitRecordBehaviour::SetUnit(unitId);
  ShowCharacter(unitId);
}

// The nodes are matched by position, so their order must follow the fields of OutfitTabNodes. The
// last one is the side text: the bonus line here, the outfit's name in the collection.
OutfitTabNodes ShowcaseOutfitTab::Nodes() const {
  auto& view = View();
  return {view.Selector()->GetGameObject(),     view.Entries()->GetTransform(),
          view.ActionButton()->GetGameObject(), view.ActionLabel()->GetText(),
          view.Description()->GetText(),        view.BonusText()->GetText()};
}

// An owned outfit stays listed even where the channel setting leaves it out; the collection's tab
// goes by the setting alone.
bool ShowcaseOutfitTab::IsListed(const SkinRow& outfit) const {
  return GameRoot::IsInListSetting(outfit.channelList) || OutfitRules::IsOwned(outfit.id);
}

std::optional<std::pair<int, int>> ShowcaseOutfitTab::ShownPrice(const SkinRow& outfit) const {
  return OutfitRules::FirstPrice(outfit.price);
}

// An outfit that gives nothing has no bonus line, rather than a heading with nothing after it.
void ShowcaseOutfitTab::ShowSideText(const SkinRow& outfit) {
  const auto bonuses = TextListParser::ParseIntFloatPairs(outfit.attributeBonuses);
  std::string text = GameRoot::GetText(RosterText::BonusHeading);
  for (const auto& [attributeId, value] : bonuses) {
    // Each bonus adds two spaces, the attribute's name, a space and its value. Attribute 3 takes
    // its name from the text at `AttributeBase` + 3.
    text += kBonusSeparator + GameRoot::GetText(TextId::AttributeBase + attributeId) + " " +
            GameDataUtil::AttributeText(attributeId, value);
  }
  UiUtil::SetText(View().BonusText()->GetText(), text);
  View().BonusText()->SetActive(!bonuses.empty());
}

void ShowcaseOutfitTab::Buy() {
  if (!selectedOutfit) return;
  if (selectedOutfit->price.empty()) return OutfitRules::ShowNotForSale();
  const int price = OutfitRules::ThreadPrice(selectedOutfit->price);
  // Compares with the cache, not with a number on screen. Holding exactly the price is enough: 100
  // held for a price of 100 goes on to the question.
  if (PlayerDataCache::Instance()->GetOwnedCount(ItemId::OutfitCurrency) < price)
    return OutfitRules::ShowShortOf();
  OutfitRules::AskToBuy(RosterText::BuyQuestion, {price}, {this, &ShowcaseOutfitTab::ConfirmBuy});
}

void ShowcaseOutfitTab::LoadPreview(const std::string& path) {
  // The model belongs to the showcase panel, which comes as the payload; with any other payload,
  // no preview is loaded.
  if (const auto panel = payload.As<UnitShowcasePanel>()) panel->LoadModel(path);
}

void ShowcaseOutfitTab::PlayEquipAnimation() {
  if (const auto panel = payload.As<UnitShowcasePanel>()) panel->PlayEquipAnimation();
}

// The collection's tab

void UnitOutfitTab::Describe(TypeBuilder<UnitOutfitTab>& type) { type.Base<OutfitTab<UnitInfoTab>>(); }

void UnitOutfitTab::Start() {
  OutfitTab::Start();
  ClickListener::Attach(*view->OutfitModelHitArea()->GetGameObject(), true).onClick =
      ClickHandler(this, &UnitOutfitTab::NextPose);
}

// The shelf's callbacks are set before ShowCharacter, which can start a load whose arrival calls
// them. The purge comes before it too, so that the former character's models are gone when the new
// list asks for its first.
void UnitOutfitTab::Show(int newUnitId) {
  UnitInfoTab::Show(newUnitId);
  models.arrived = {this, &UnitOutfitTab::OnModelLoaded};
  models.shown = {this, &UnitOutfitTab::ShowModel};
  models.Purge();
  ShowCharacter(newUnitId);
}

OutfitTabNodes UnitOutfitTab::Nodes() const {
  return {view->OutfitSelector()->GetGameObject(),     view->OutfitEntries()->GetTransform(),
          view->OutfitActionButton()->GetGameObject(), view->OutfitActionLabel()->GetText(),
          view->OutfitDescription()->GetText(),        view->OutfitName()->GetText()};
}

bool UnitOutfitTab::IsListed(const SkinRow& outfit) const {
  return GameRoot::IsInListSetting(outfit.channelList);
}

std::optional<std::pair<int, int>> UnitOutfitTab::ShownPrice(const SkinRow& outfit) const {
  return OutfitRules::FirstPrice(outfit.price);
}

void UnitOutfitTab::ShowSideText(const SkinRow& outfit) {
  UiUtil::SetTextById(view->OutfitName()->GetText(), outfit.nameTextId);
}

void UnitOutfitTab::Buy() {
  if (!selectedOutfit) return;
  if (selectedOutfit->price.empty()) return OutfitRules::ShowNotForSale();
  // Unlike the showcase, this tab takes payment in whatever item the first pair names. For `4*50`
  // with 30 of item 4 held, the player is told that they are short of that item.
  const auto price = OutfitRules::FirstPrice(selectedOutfit->price);
  // A price text without a whole pair cannot be paid; it is refused like one that is not for sale.
  if (!price) return OutfitRules::ShowNotForSale();
  const auto [itemId, count] = *price;
  const auto item = GameRoot::GetRowById(itemId);
  // A missing item row costs only the name in the messages; the check of the amount still works by
  // id.
  const std::string itemName = item ? item->GetNameText() : "";
  if (PlayerDataCache::Instance()->GetOwnedCount(itemId) < count) return OutfitRules::ShowShortOf({itemName});
  OutfitRules::AskToBuy(RosterText::BuyQuestionNamed,
                        {std::to_string(count), itemName, selectedOutfit->GetNameText()},
                        {this, &UnitOutfitTab::ConfirmBuy});
}

void UnitOutfitTab::LoadModel(const std::string& path) {
  // The shelf loads nothing for an empty path, so the model on show stays.
  models.Show(*this, path, view->OutfitModelHolder()->GetTransform());
}

// Runs once for each arrival, while the shelf still has the model to show, so layer and sorting
// order are right from its first frame.
void UnitOutfitTab::OnModelLoaded(GameObject& instance) {
  UiUtil::SetLayerRecursive(instance, LayerName::Ui);
  if (const auto renderer = instance.GetComponent<Renderer>())
    renderer->SetSortingOrder(UIPanelManager::LayerToSortingOrder(UiLayer::Screen) + kModelSortingOffset);
}

// Starts the idle whenever the shelf changes models. The shelf does not call this when asked for
// the model already on show, so an equip animation under way there is not cut short.
void UnitOutfitTab::ShowModel(GameObject& shown) {
  PlaySkeletonAnimation(shown, 0, UiUtil::GetAnimationName(*appearanceRow, CharacterAnimationKind::Idle),
                        /*loop=*/true);
}

void UnitOutfitTab::PlayEquipAnimation() {
  OutfitRules::PlayEquipAnimation(models.Current(), *appearanceRow);
}

void UnitOutfitTab::NextPose() {
  // Until the first model arrives there is none to pose, and the click does nothing.
  if (appearanceRow && models.Current()) GameRoot::ShowNextListEntry(*appearanceRow, models.Current());
}

}  // namespace game
