/*
 * Lets the player look through the outfits of one hero at a time, preview each on a model, and buy
 * or wear it. The hero's id is kept in the shared UI state; Refresh rebuilds the strip, the dots
 * and the preview from it. The selector reports the entry it rests on, and that choice sets the
 * button and loads or shows a preview. Answers to the two outfit requests come back to OnAnswer,
 * which refills the entries in place. Initialise has to come first, as it finds the selector that
 * the rest uses.
 */
#include "ui/screens/roster/OutfitPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Parse.h"
#include "battle/BattleAssets.h"
#include "core/ObjectNames.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/parts/PagedSelector.h"
#include "ui/screens/roster/OutfitRules.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/OutfitEntryPrefabView.h"
#include "views/OutfitPanelPrefabView.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "BackdropValley";
constexpr char kEntryPrefab[] = "OutfitEntry";
constexpr char kCurrentDot[] = "OutfitDotCurrent";
constexpr char kOwnedDot[] = "OutfitDotOwned";
constexpr char kLockedDot[] = "OutfitDotLocked";
constexpr int kFirstCharacterId = 1000;
constexpr int kPreviewSortingOffset = 1;

}  // namespace

void OutfitPanel::Describe(TypeBuilder<OutfitPanel>& type) { type.Base<UIPanelBase>(); }

int OutfitPanel::HeaderMode() const { return RosterText::OutfitTitle; }

std::string OutfitPanel::BackdropSpriteName() const { return kBackdrop; }

Shared<UnitTemplate> OutfitPanel::CurrentUnit() const { return GetPlayerRecord(GetUiState().selectedListId); }

void OutfitPanel::Initialise() {
  BindClick(View().TalkButton(), &OutfitPanel::OnTalk);
  BindClick(View().PreviousButton(), &OutfitPanel::PreviousUnit);
  BindClick(View().NextButton(), &OutfitPanel::NextUnit);
  AddResponseListener(RequestKind::WearOutfit, {this, &OutfitPanel::OnAnswer});
  AddResponseListener(RequestKind::BuyOutfit, {this, &OutfitPanel::OnAnswer});

  // Only heroes with `recordApplied` 1 take part, ordered by id, so the arrows walk the heroes in
  // that order whatever order the cache has.
  units = OrderBy(Where(PlayerDataCache::Instance()->units.Values(),
                        [](const Shared<UnitTemplate>& unit) { return unit->recordApplied == 1; }),
                  [](const Shared<UnitTemplate>& unit) { return unit->unitId; });
  // Opened without a hero of the player's, it starts on the first.
  if (!CurrentUnit() && !units.empty()) GetUiState().selectedListId = units.front()->unitId;
  const int selected = GetUiState().selectedListId;
  // Looked up after the fallback above, so that the index and the selected id name the same hero
  // when the arrows start to step.
  unitIndex =
      FindIndex(units, [selected](const Shared<UnitTemplate>& unit) { return unit->unitId == selected; });
  selector = View().Selector()->GetGameObject()->GetComponent<PagedSelector>();
  Refresh();
}

// A player who came by a quest's Go goes back to the quests; otherwise the wardrobe belongs to the showcase.
void OutfitPanel::CloseSelf() {
  // The target is copied out before the argument is cleared, because the panel still has to be
  // opened by that name afterwards.
  const std::string target = HasPanelArgument() ? GetPanelArgument() : std::string(PanelKey::UnitShowcase);
  ClearPanelArgument();
  UIPanelManager::OpenPanel(target, nullptr, this);
}

void OutfitPanel::ApplyArgument(std::string_view argument) {
  // A text that is no number leaves the selection as it was.
  const auto value = TryParseInt(argument);
  if (!value) return;
  // 1000 itself already counts as an id: 1003 is stored as it stands, while 999 is treated as an
  // index.
  if (*value >= kFirstCharacterId) {
    GetUiState().selectedListId = *value;
    return;
  }
  const auto records = PlayerDataCache::Instance()->GetUnitsSorted();
  // With four records, argument 9 becomes index 3 and -2 becomes 0. An empty list has to leave
  // here, since the upper bound of the clamp would be -1, below its lower bound.
  if (records.empty()) return;
  // A negative index is taken as the first.
  GetUiState().selectedListId = records[std::clamp(*value, 0, Count(records) - 1)]->unitId;
}

void OutfitPanel::NextUnit() { StepUnit(1); }

void OutfitPanel::PreviousUnit() { StepUnit(-1); }

void OutfitPanel::StepUnit(int step) {
  // A step is dropped while a preview loads, because the arrival reads `appearanceRow`, which
  // Refresh replaces with that of the new hero.
  if (loading || units.empty()) return;
  unitIndex += step;
  // The ends wrap round: with five heroes, 4 + 1 gives 5 and becomes 0, and 0 - 1 gives -1 and
  // becomes 4.
  if (unitIndex >= Count(units)) unitIndex = 0;
  if (unitIndex < 0) unitIndex = Count(units) - 1;
  GetUiState().selectedListId = units[unitIndex]->unitId;
  Refresh();
}

void OutfitPanel::OnTalk() {
  if (appearanceRow) GameRoot::ShowNextListEntry(*appearanceRow, shownPreview);
}

void OutfitPanel::ClearPreviews() {
  DestroyDetached(shownPreview);
  shownPreview = nullptr;
  for (const auto& [id, preview] : previews) DestroyDetached(preview);
  previews.Clear();
  // Forgetting the selection matters when the same hero is refreshed: OnSelectionChanged would
  // otherwise see the same outfit id and return without loading the preview that was just
  // destroyed.
  selectedOutfit = nullptr;
}

void OutfitPanel::Refresh() {
  // The selector is silenced while the strip is rebuilt, so that no half-built state starts a
  // preview. The handler goes back on below; without a hero it stays off.
  selector->selected = {};
  ClearPreviews();
  const Shared<UnitTemplate> unit = CurrentUnit();
  if (!unit) return;
  const Shared<CharacterRow> character = unit->row;
  // Has to be set before any selection is handled, since loading and preparing a preview both
  // dereference it.
  appearanceRow = ConfigTables::GetRow<CharacterAnimationRow>(character->animationRowId);

  UiUtil::LoadSpriteInto(View().ClassIcon()->GetImage(),
                         AssetPath::ClassIconPrefix + ToText(character->classNumber));
  UiUtil::SetText(View().CharacterName()->GetText(), character->GetNameText());
  // The position in this list ties the parts together: strip entry i and dot i are both filled
  // from `outfits[i]`.
  outfits = Where(ConfigTables::GetTable<SkinRow>(), [&character](const Shared<SkinRow>& outfit) {
    return outfit->characterId == character->id && GameRoot::IsInListSetting(outfit->channelList);
  });
  ShowCurrency();
  BuildEntries();
  BuildDots();

  selector->selected = {this, &OutfitPanel::OnSelectionChanged};
  if (outfitCount != Count(outfits)) outfitCount = Count(outfits);
  // When the strip already had enough entries, no load runs and OnEntryLoaded never gets to choose
  // one, so the current entry is taken up here.
  if (const Ref<GameObject> current = selector->GetCurrent()) OnSelectionChanged(current);
}

void OutfitPanel::ShowCurrency() {
  UiUtil::SetText(View().CurrencyCount()->GetText(),
                  std::to_string(PlayerDataCache::Instance()->GetOwnedCount(ItemId::OutfitCurrency)));
}

// Reuses the strip's entries, loads those that are short and destroys those left over. With 3
// entries and 5 outfits, 0 to 2 are refilled, and 3 and 4 are loaded. With 5 entries and 3
// outfits, i stays at 3 while entries 4 and 3 are destroyed, until `children` is 3 as well.
void OutfitPanel::BuildEntries() {
  Transform& strip = *View().OutfitStrip()->GetTransform();
  int children = strip.ChildCount();
  for (int i = 0; i < Count(outfits) || i < children; ++i) {
    if (i >= children && i < Count(outfits)) {
      // The callback holds its own copy of the outfit and index, because the loop has moved on by
      // the time the entry arrives.
      LoadAsset(kEntryPrefab, strip, {this, [this, outfit = outfits[i], i](GameObject& entry) {
                                        OnEntryLoaded(entry, outfit, i);
                                      }});
    } else if (i < Count(outfits)) {
      FillEntry(strip.GetChild(i).GetGameObject(), outfits[i]);
    } else {
      // Surplus entries go from the end.
      --children;
      DestroyDetached(strip.GetChild(children).GetGameObject());
      --i;
    }
  }
}

void OutfitPanel::OnEntryLoaded(GameObject& entry, const Shared<SkinRow>& outfit, int index) {
  FillEntry(entry, outfit);
  // With five outfits, only the entry loaded for index 4 goes on from here; the others are just
  // filled.
  if (Count(outfits) != index + 1) return;
  // The last one is in: lay the strip out, and come to rest on the outfit that the hero wears.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*View().OutfitStrip()->GetRectTransform());
  selector->Refresh();
  const Shared<UnitTemplate> unit = CurrentUnit();
  // If the worn outfit is not listed, or there is no hero, the strip rests on the first entry: a
  // result of -1 is raised to 0.
  const int worn =
      FindIndex(outfits, [&unit](const Shared<SkinRow>& row) { return unit && row->id == unit->skinId; });
  selector->SetIndex(std::max(worn, 0), /*animate=*/false);
}

void OutfitPanel::FillEntry(GameObject& entry, const Shared<SkinRow>& outfit) {
  // This tag is the way back from an entry to its outfit, for selection and for the unlock
  // animation. It is written on every fill because a reused entry may still carry an outfit of the
  // previous hero.
  GetValueTags(entry).value = Value(outfit);
  BindClick(entry, &OutfitPanel::OnEntryClicked, /*scaleOnPress=*/false);
  auto& view = entry.GetOrAddComponent<OutfitEntryPrefabView>();
  view.EntryName()->SetActive(true);
  UiUtil::SetText(view.EntryName()->GetText(), outfit->GetNameText());
  // No pair means not for sale. A price that does not name the outfit currency still gives a pair,
  // with the amount 0.
  const std::optional<std::pair<int, int>> price =
      outfit->price.empty()
          ? std::nullopt
          : std::optional(std::pair(ItemId::OutfitCurrency, OutfitRules::ThreadPrice(outfit->price)));
  OutfitRules::FillEntry(view, *outfit, price,
                         UIPanelManager::LayerToSortingOrder(Layer()) + OutfitRules::kLockSortingOffset);
}

void OutfitPanel::BuildDots() {
  Transform& dots = *View().Dots()->GetTransform();
  GameObject& dotTemplate = dots.GetChild(0).GetGameObject();
  // Taken once, before clones raise the child count. With 5 dots and 3 outfits, the last two are
  // hidden rather than destroyed; with 3 dots and 5 outfits, two are cloned from the first child,
  // which must therefore exist.
  const int count = std::max(Count(outfits), dots.ChildCount());
  for (int i = 0; i < count; ++i) {
    if (i < dots.ChildCount()) {
      dots.GetChild(i).GetGameObject().SetActive(i < Count(outfits));
    } else {
      GameObject& dot = InstantiateUnder(dotTemplate, dots);
      dot.GetTransform().SetLocalPosition({0, 0, 0});
      dot.GetTransform().SetLocalScale({1, 1, 1});
      dot.SetActive(true);
    }
  }
}

void OutfitPanel::UpdateDots() {
  Transform& dots = *View().Dots()->GetTransform();
  const int strip = View().OutfitStrip()->GetTransform()->ChildCount();
  const int current = selector->CurrentIndex();
  // Stops at the shorter of strip and dots, since entries may still be loading. The current dot's
  // look takes precedence over the owned one.
  for (int i = 0; i < strip && i < dots.ChildCount(); ++i) {
    const bool owned = i < Count(outfits) && OutfitRules::IsOwned(outfits[i]->id);
    SetSpriteByName(dots.GetChild(i).GetGameObject(), i == current ? kCurrentDot
                                                      : owned      ? kOwnedDot
                                                                   : kLockedDot);
  }
}

void OutfitPanel::OnEntryClicked(GameObject& entry) {
  if (selector->GetCurrent() == Ref<GameObject>(entry)) return;
  // A negative index means that the selector does not know the entry, and the click is ignored.
  const int index = selector->IndexOf(entry);
  if (index >= 0) selector->SetIndex(index, /*animate=*/true);
}

void OutfitPanel::OnSelectionChanged(Ref<GameObject> entry) {
  const Shared<SkinRow> outfit = OutfitRules::OutfitOf(entry);
  // An entry may report an outfit that is no longer in the list, such as one of the hero shown
  // before; it must not become the selection.
  if (!outfit || !Contains(outfits, outfit)) return;
  // The same outfit can be reported twice, by the selector and by Refresh. The second report stops
  // here, so its preview is not loaded again.
  if (selectedOutfit && selectedOutfit->id == outfit->id) return;
  selectedOutfit = outfit;

  if (previews.ContainsKey(outfit->id)) {
    ShowSelected();
  } else {
    loading = true;
    const Shared<UnitTemplate> unit = CurrentUnit();
    LoadAsset(OutfitRules::PreviewPath(*appearanceRow, *outfit, unit.Get()),
              View().PreviewParent()->GetTransform(),
              {this, [this, outfit](GameObject& model) { OnPreviewLoaded(model, outfit); }});
  }
  // Button and dots depend only on the selection, so they change at once, without waiting for the
  // model.
  UpdateActionButton();
  UpdateDots();
}

// Caches the model under its own outfit, but leaves it to ShowSelected to decide what is seen, as
// the selection may have moved on during the load.
void OutfitPanel::OnPreviewLoaded(GameObject& model, const Shared<SkinRow>& outfit) {
  previews.Set(outfit->id, model);
  model.SetActive(true);
  const float scale = appearanceRow->modelScale;
  model.GetTransform().SetLocalScale({scale, scale, 1});
  UiUtil::SetLayerRecursive(model, LayerName::Ui);
  if (const auto renderer = model.GetComponent<Renderer>())
    renderer->SetSortingOrder(UiUtil::GetSortingOrder(GetGameObject()) + kPreviewSortingOffset);
  PlaySkeletonAnimation(model, 0, UiUtil::GetAnimationName(*appearanceRow, CharacterAnimationKind::Idle),
                        true);
  // Hidden again once it is set up, so that a model whose outfit is no longer selected does not
  // appear beside the right one.
  model.SetActive(false);
  ShowSelected();
  loading = false;
}

void OutfitPanel::ShowSelected() {
  if (!selectedOutfit) return;
  UiUtil::SetText(View().Description()->GetText(), selectedOutfit->GetDescText());
  // Nothing is found while the model is still loading. The description has changed by then, and
  // the earlier preview stays up until the arrival calls this again.
  const Ref<GameObject> preview = previews.GetOr(selectedOutfit->id);
  if (!preview || preview == shownPreview) return;
  for (const auto& [id, cached] : previews) {
    if (cached) cached->SetActive(false);
  }
  shownPreview = preview;
  shownPreview->SetActive(true);
}

void OutfitPanel::UpdateActionButton() {
  if (!selectedOutfit) return;
  const Shared<UnitTemplate> unit = CurrentUnit();
  OutfitRules::ShowActionButton(*View().ActionButton()->GetGameObject(), *View().ActionLabel()->GetText(),
                                OutfitRules::ActionFor(unit.Get(), selectedOutfit->id),
                                ClickHandler(this, &OutfitPanel::Equip),
                                ClickHandler(this, &OutfitPanel::Buy));
}

void OutfitPanel::Buy() {
  if (!selectedOutfit) return;
  // Tested before the price is read, because an empty text would give the price 0, which even a
  // holding of 0 meets.
  if (selectedOutfit->price.empty()) return OutfitRules::ShowNotForSale();
  const int price = OutfitRules::ThreadPrice(selectedOutfit->price);
  // What the panel shows is what the player is told they have.
  const int held = TryParseInt(View().CurrencyCount()->GetText()->GetText()).value_or(0);
  if (held < price) return OutfitRules::ShowShortOf();
  OutfitRules::AskToBuy(RosterText::BuyQuestion, {price}, {this, &OutfitPanel::ConfirmBuy});
}

void OutfitPanel::ConfirmBuy() {
  // The outfit is read when the player agrees, not when the question was put; nothing is sent if
  // the selection has gone by then.
  if (selectedOutfit) OutfitRules::SendPurchase(selectedOutfit->id);
}

void OutfitPanel::Equip() {
  const Shared<UnitTemplate> unit = CurrentUnit();
  if (selectedOutfit) OutfitRules::SendWear(unit.Get(), selectedOutfit->id);
}

void OutfitPanel::OnAnswer(const ResponseEnvelope& answer) {
  const Shared<UnitTemplate> unit = CurrentUnit();
  appearanceRow = ConfigTables::GetRow<CharacterAnimationRow>(unit->row->animationRowId);
  ShowCurrency();
  BuildEntries();
  UpdateActionButton();

  if (answer.message.kind == RequestKind::BuyOutfit) {
    OutfitRules::AnnouncePurchase();
    // Input is held only if an entry was found whose lock can open; otherwise there is nothing to
    // wait for.
    if (selectedOutfit && OutfitRules::PlayUnlock(*View().OutfitStrip()->GetTransform(), selectedOutfit->id))
      StartTrackedCoroutine(MakeInputBlockRoutine(OutfitRules::kUnlockSeconds));
    return;
  }
  // Reached for a worn outfit only. If its model has not arrived, the lookup gives null and no
  // animation plays.
  if (selectedOutfit) OutfitRules::PlayEquipAnimation(previews.GetOr(selectedOutfit->id), *appearanceRow);
}

}  // namespace game
