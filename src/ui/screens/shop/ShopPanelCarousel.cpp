/*
 * Draws the shop layout that shows one entry large with its neighbours in five slots, and sells
 * that entry. RefreshCarousel collects the entries when the selected shop has changed, then fills
 * the slots, the large view and the dots from carouselIndex. Clicks on slots and dots go through
 * TurnCarouselTo, which stores the new index and refreshes again. OnCarouselBuy reads the same
 * index, so the entry on offer is the one in the centre slot.
 */
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/shop/ShopPanel.h"
#include "views/ShopPanelPrefabView.h"

namespace game {
namespace {

constexpr int kSlotCount = 5;
constexpr int kCentreSlot = 2;
constexpr char kSlotFormat[] = "Slot{0}";

/// Positions in `ShopEntryRow::spriteList`.
enum class Picture { Big, Slot, Third };

void ShowPicture(const Ref<ViewNode>& node, const ShopEntryRow& entry, Picture which) {
  const std::vector<std::string> sprites = Split(entry.spriteList, ListText::ItemSeparator);
  const int index = static_cast<int>(which);
  // A list that is too short or has an empty part hides the node, so the picture of an earlier
  // entry does not stay on screen.
  node->SetActive(HasIndex(sprites, index) && !At(sprites, index).empty());
  if (node->IsActive()) UiUtil::LoadSpriteInto(node->GetImage(), At(sprites, index));
}

// The remainder of a negative number is negative in C++, hence the added count: Wrap(-1, 5) gives
// (-1 + 5) % 5 = 4. The count must not be 0.
int Wrap(int index, int count) { return (index % count + count) % count; }

constexpr int kOwnedText = 80003092;
constexpr int kAlreadyOwnedText = 80990331;

/// A hero already with the player is not hired again.
bool IsOwned(const ShopEntryRow& entry) {
  // A holdCap of 0 or less means no cap, so such an entry never counts as owned.
  return entry.holdCap > 0 && PlayerDataCache::Instance()->GetOwnedCount(entry.itemId) >= entry.holdCap;
}

}  // namespace

void ShopPanel::RefreshCarousel() {
  // The entries are collected again only for another shop, so a refresh of the same shop keeps the
  // player's place.
  if (carouselShop != selectedShop) {
    carouselShop = selectedShop;
    carouselIndex = 0;
    carouselEntries =
        Where(ConfigTables::GetTable<ShopEntryRow>(), [this](const Shared<ShopEntryRow>& entry) {
          return entry->entryGroup == selectedShop->entryGroup &&
                 GameRoot::IsInListSetting(entry->channelList);
        });
    SortBy(carouselEntries, [](const Shared<ShopEntryRow>& entry) { return entry->sortOrder; });
  }
  View().Carousel()->SetActive(!carouselEntries.empty());
  if (carouselEntries.empty()) return;

  for (int slot = 0; slot < kSlotCount; ++slot) {
    // With 7 entries and carouselIndex 0, the slots show 5, 6, 0, 1, 2. With 3 entries they show
    // 1, 2, 0, 1, 2, so entries repeat.
    const int index = Wrap(carouselIndex + slot - kCentreSlot, Count(carouselEntries));
    const Ref<ViewNode> node = View().GetNode(Format(kSlotFormat, slot));
    ShowPicture(node, *At(carouselEntries, index), Picture::Slot);
    // The handler holds the entry's index, not the slot's, and must be bound again after each
    // turn.
    BindClick(node, [this, index] { TurnCarouselTo(index); });
  }
  ShowCarouselEntry(*At(carouselEntries, carouselIndex));
  ShowCarouselDots();
}

void ShopPanel::ShowCarouselEntry(const ShopEntryRow& entry) {
  ShowPicture(View().BigPicture(), entry, Picture::Big);
  ShowPicture(View().ThirdPicture(), entry, Picture::Third);

  const Shared<ConfigRow> item = GameRoot::GetRowById(entry.itemId);
  UiUtil::LoadSpriteInto(View().CarouselIcon()->GetImage(), item->iconName);
  UiUtil::SetText(View().CarouselName()->GetText(), item->GetNameText());
  BindClick(View().CarouselIcon(),
            [id = item->id] { DispatchEvent(EventName::ItemTipRequested, {id, false}); });

  UiUtil::LoadSpriteInto(View().CarouselCurrency()->GetImage(),
                         GameRoot::GetRowById(entry.currencyId)->iconName);
  const bool owned = IsOwned(entry);
  View().CarouselCurrency()->SetActive(!owned);
  UiUtil::SetText(View().CarouselPrice()->GetText(),
                  owned ? GameRoot::GetText(kOwnedText) : PriceText(entry));
  SetEnabledLook(View().CarouselBuyButton()->GetGameObject(), !owned, /*includeChildren=*/true);
  FillItemCells(
      *View().CarouselRewards()->GetTransform(),
      Select(TextListParser::ParseIntList(entry.rewardIds), [](int id) { return std::pair(id, 0); }));
}

void ShopPanel::ShowCarouselDots() {
  const Ref<Transform> dots = View().Dots()->GetTransform();
  // Dots are added but not removed. After a shop with 7 entries, one with 4 hides the last three.
  while (dots->ChildCount() < Count(carouselEntries))
    InstantiateUnder(*View().DotTemplate()->GetGameObject(), dots);

  for (int index = 0; index < dots->ChildCount(); ++index) {
    Transform& dot = dots->GetChild(index);
    dot.GetGameObject().SetActive(index < Count(carouselEntries));
    dot.GetChild(0).GetGameObject().SetActive(index == carouselIndex);
    BindClick(dot.GetGameObject(), [this, index] { TurnCarouselTo(index); });
  }
}

void ShopPanel::TurnCarouselTo(int index) {
  index = Wrap(index, Count(carouselEntries));
  // The exchange stores the new index and returns the old one, so a click on the centre slot
  // redraws nothing.
  if (std::exchange(carouselIndex, index) != index) RefreshCarousel();
}

void ShopPanel::OnCarouselBuy() {
  const Shared<ShopEntryRow> entry = At(carouselEntries, carouselIndex);
  const Shared<ConfigRow> currency = ConfigTables::Store().TryGetRow(entry->currencyId);
  if (!currency) return;
  // Ownership is tested before the price, so an owner who is short of currency is still told about
  // the ownership.
  if (IsOwned(*entry)) {
    ShowMessage(kAlreadyOwnedText, {GameRoot::GetRowById(entry->itemId)->GetNameText()});
  } else if (CanAfford(*entry)) {
    AskQuantity(entry, entry->holdCap);
  } else {
    ShowShortage(*currency);
  }
}

}  // namespace game
