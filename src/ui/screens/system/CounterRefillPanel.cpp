/*
 * Sells stamina for one of two payments and keeps a countdown line current. Setup fills both
 * options from configuration, then Refresh draws them and the owned amount. A click on an option
 * stores a pointer to it in `chosenOption`; Confirm reads that pointer, checks the count owned and
 * sends the request. The answer arrives at the response listener, which redraws counts and
 * affordability but keeps the choice. Update runs apart from this and rewrites the countdown from
 * the cached player data.
 */
#include "ui/screens/system/CounterRefillPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "core/ConstantId.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "data/rows/QuestRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/framework/ItemCell.h"
#include "views/CounterRefillPanelPrefabView.h"

namespace game {
namespace {

constexpr int kPremiumOfferText = 80290003;
constexpr int kItemOfferText = 80290004;
constexpr int kRefilledText = 80290005;
constexpr int kCountdownText = 80290006;
constexpr int kOilAmountText = 80990300;
constexpr int kFullLampText = 80990301;

/// 0 when the table lacks the player's level.
int FindStaminaCap() {
  const int level = PlayerDataCache::Instance()->profile->level;
  const auto row =
      FirstOrDefault(ConfigTables::GetTable<PlayerLevelRow>(),
                     [level](const Shared<PlayerLevelRow>& entry) { return entry->level == level; });
  return row ? row->staminaCap : 0;
}

std::string NameOf(int itemId) { return ConfigTables::GetRow<ItemInfoRow>(itemId)->GetNameText(); }

}  // namespace

bool CounterRefillPanel::Option::IsAffordable() const {
  return PlayerDataCache::Instance()->GetOwnedCount(itemId) >= cost;
}

void CounterRefillPanel::Describe(TypeBuilder<CounterRefillPanel>& type) { type.Base<UIPanelBase>(); }

void CounterRefillPanel::Setup() {
  const auto prices = TextListParser::ParseIntPairs(ConfigTables::GetConstant(ConstantId::StaminaRefill));
  // `requestValue` keeps its default 0 here, while the item option sends its item id, so the two
  // requests differ.
  premiumOption.itemId = ItemId::Premium;
  // The first parsed key is the price and its value goes beside it in the offer: a first pair of
  // 50 and 120 gives cost 50 and a text with 50 and 120.
  premiumOption.cost = At(prices.Keys(), 0);
  premiumOption.offerText =
      GameRoot::GetText(kPremiumOfferText, {premiumOption.cost, prices.Get(premiumOption.cost)});

  itemOption.itemId = itemOption.requestValue = ConfigTables::GetIntConstant(ConstantId::StaminaRefillItem);
  itemOption.cost = 1;
  itemOption.offerText =
      GameRoot::GetText(kItemOfferText, {ConfigTables::GetRow<ItemInfoRow>(itemOption.itemId)->useValue});

  cap = FindStaminaCap();
  Refresh();
  UpdateConfirm();
  AddResponseListener(RequestKind::RefillStamina, {this, &CounterRefillPanel::OnRefillAnswered});
  BindClick(View().CloseButton(), &CounterRefillPanel::CloseSelf);
}

void CounterRefillPanel::Refresh() {
  UiUtil::SetTextById(View().OilAmount()->GetText(), kOilAmountText,
                      {PlayerDataCache::Instance()->GetOwnedCount(ItemId::Stamina), cap});
  ShowOption(premiumOption);
  ShowOption(itemOption);
}

Ref<ViewNode> CounterRefillPanel::NodeOf(const Option& option, std::string_view part) {
  // Prefix and part form the object name, so "Premium" and "Holder" give "PremiumHolder"; the
  // prefab must name both sets alike.
  return View().GetNode(fmt::format("{}{}", option.prefix, part));
}

void CounterRefillPanel::ShowOption(const Option& option) {
  ItemCell& cell =
      GetItemCell(NodeOf(option, "Holder")->GetGameObject(), option.itemId, 0, /*clickable=*/false);
  UiUtil::SetText(NodeOf(option, "Name")->GetText(), NameOf(option.itemId));
  UiUtil::SetTextById(NodeOf(option, "Owned")->GetText(), TextId::OwnedCount,
                      {PlayerDataCache::Instance()->GetOwnedCount(option.itemId)});
  UiUtil::SetText(NodeOf(option, "Offer")->GetText(), option.offerText);

  const bool affordable = option.IsAffordable();
  SetEnabledLook(cell.GetGameObject(), affordable, /*includeChildren=*/true);
  ClickListener& area = BindClick(NodeOf(option, "Area"), &CounterRefillPanel::SelectOption, !affordable);
  // Without a handler, an option that costs too much cannot be chosen; each Refresh binds again,
  // so it can be chosen once the player owns enough.
  if (!affordable) area.onClick = nullptr;
}

void CounterRefillPanel::SelectOption(GameObject& area) {
  chosenOption = View().ItemArea()->GetGameObject() == &area ? &itemOption : &premiumOption;
  View().PremiumMarker()->SetActive(chosenOption == &premiumOption);
  View().ItemMarker()->SetActive(chosenOption == &itemOption);
  UpdateConfirm();
}

void CounterRefillPanel::UpdateConfirm() {
  // Before a choice the button only looks disabled; its click is still bound, and Confirm returns
  // on null.
  SetEnabledLook(View().ConfirmButton()->GetGameObject(), chosenOption != nullptr);
  BindClick(View().ConfirmButton(), &CounterRefillPanel::Confirm);
}

void CounterRefillPanel::Confirm() {
  if (!chosenOption) return;
  // The choice outlives a refill, so the count is checked again: once it has dropped to 10 at a
  // cost of 50, a second confirm shows the message instead.
  if (chosenOption->IsAffordable()) {
    PlayerRequests::Request54(chosenOption->requestValue);
  } else {
    ShowMessage(TextId::NotEnough, {NameOf(chosenOption->itemId)});
  }
}

void CounterRefillPanel::OnRefillAnswered() {
  ShowHint(kRefilledText);
  Refresh();
}

void CounterRefillPanel::Update() {
  UIPanelBase::Update();
  UpdateCountdown();
}

void CounterRefillPanel::UpdateCountdown() {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  // Without a profile the test is false before the count is read, and the countdown is shown.
  const bool isFull = player.profile && player.GetOwnedCount(ItemId::Stamina) >= cap;
  // A full lamp gains nothing, so there is no drop to count down to.
  if (isFull) return UiUtil::SetTextById(View().Countdown()->GetText(), kFullLampText);
  // A deadline already passed gives zero, not a negative time, until the cached deadline moves on.
  const TimeSpan remaining = std::max(player.counterDeadline - player.serverNow, TimeSpan());
  UiUtil::SetTextById(View().Countdown()->GetText(), kCountdownText,
                      {fmt::format("{:02}", remaining.Minutes()), fmt::format("{:02}", remaining.Seconds())});
}

}  // namespace game
