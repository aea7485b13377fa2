/*
 * Holds the decisions and displays that the outfit screens have in common, so that they agree on
 * what is owned, worn and for sale. It keeps no state: ownership is read from the player's cache,
 * and the hero's template is passed in. An entry is tied to its outfit by a value tag, which the
 * calling screen must write, since FillEntry here does not. OutfitOf and PlayUnlock depend on that
 * tag.
 */
#include "ui/screens/roster/OutfitRules.h"

#include "base/Format.h"
#include "core/AssetPath.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/OutfitEntryPrefabView.h"

namespace game::OutfitRules {
namespace {

constexpr char kLockAnimation[] = "locked";
constexpr char kUnlockAnimation[] = "unlock";

}  // namespace

// Owning an outfit means that its id is a key in `unitExtras`; the value stored there is not
// looked at.
bool IsOwned(int outfitId) { return PlayerDataCache::Instance()->unitExtras.ContainsKey(outfitId); }

bool IsWorn(const UnitTemplate* unit, int outfitId) { return unit && unit->skinId == outfitId; }

OutfitAction ActionFor(const UnitTemplate* unit, int outfitId) {
  // Worn is tested before owned, so an outfit that the template wears counts as worn even if the
  // cache has no entry for it.
  if (IsWorn(unit, outfitId)) return OutfitAction::Worn;
  return IsOwned(outfitId) ? OutfitAction::Wear : OutfitAction::Buy;
}

void ShowActionButton(GameObject& button, TextLabel& label, OutfitAction action, ClickHandler wear,
                      ClickHandler buy) {
  // Each case below overwrites `onClick`, so a button that turns from buying to wearing does not
  // keep its old handler.
  ClickListener& listener = ClickListener::Attach(button, /*scaleOnPress=*/true);
  GameBehaviour::SetEnabledLook(button, action != OutfitAction::Worn);
  switch (action) {
    case OutfitAction::Worn:
      listener.onClick = {};
      UiUtil::SetTextById(label, RosterText::Worn);
      break;
    case OutfitAction::Wear:
      listener.onClick = std::move(wear);
      UiUtil::SetTextById(label, RosterText::Wear);
      break;
    case OutfitAction::Buy:
      listener.onClick = std::move(buy);
      UiUtil::SetTextById(label, RosterText::Buy);
      break;
  }
}

int ThreadPrice(std::string_view price) {
  // Looks the currency up by item id, wherever its pair stands. If the currency were item 9,
  // `9*120` would cost 120 and `4*50` would cost 0.
  return TextListParser::ParseIntPairs(price).GetOr(ItemId::OutfitCurrency);
}

std::optional<std::pair<int, int>> FirstPrice(std::string_view price) {
  const auto pairs = TextListParser::ParseIntPairs(price);
  if (pairs.empty()) return std::nullopt;
  // Takes whichever item comes first, unlike ThreadPrice: `4*50` gives (4, 50).
  const auto& [itemId, count] = *pairs.begin();
  return std::pair(itemId, count);
}

std::string PreviewPath(const CharacterAnimationRow& art, const SkinRow& outfit, const UnitTemplate* unit) {
  const int partId = unit && unit->partId > 0 ? unit->partId : 0;
  const auto character = ConfigTables::GetRow<CharacterRow>(outfit.characterId);
  // The template's part comes first, then the character's default, then 0. A null template or a
  // part id of -1 therefore falls back to the default, and a missing character row matters only in
  // that case.
  const auto equipment = ConfigTables::GetRow<EquipmentRow>(partId > 0  ? partId
                                                            : character ? character->GetDefaultPartId()
                                                                        : 0);
  if (!equipment) return {};
  return Format(TextFormat::ModelName, art.modelName, outfit.variantNumber, equipment->modelNumber);
}

void ShowNotForSale() { GameBehaviour::ShowMessage(RosterText::NotForSale); }

void ShowShortOf(const TextArgs& args) {
  // Without arguments there is no item to name, so the plain text is used.
  GameBehaviour::ShowMessage(args.empty() ? RosterText::ShortOf : RosterText::ShortOfNamed, args);
}

void AskToBuy(int textId, const TextArgs& args, Callback<> onConfirm) {
  GameBehaviour::ShowMessage(textId, kDefaultLabel, std::move(onConfirm), kDefaultLabel, kDefaultLabel, args);
}

void SendPurchase(int outfitId) { PlayerRequests::Request36(outfitId); }

void SendWear(const UnitTemplate* unit, int outfitId) {
  // Asking for the outfit already worn sends nothing. Without a template nothing counts as worn,
  // so the request goes out.
  if (!IsWorn(unit, outfitId)) PlayerRequests::Request37(outfitId);
}

void AnnouncePurchase() { GameBehaviour::ShowHint(RosterText::Bought); }

// Entries are reused, so both paths set the lock, the label and the price on or off explicitly;
// one left out would keep the state of the outfit shown there before.
void FillEntry(OutfitEntryPrefabView& entry, const SkinRow& outfit, std::optional<std::pair<int, int>> price,
               int lockSortingOrder) {
  UiUtil::LoadSpriteInto(entry.Icon()->GetImage(), outfit.iconName);
  const Ref<GameObject> lock = entry.Lock()->GetGameObject();
  if (IsOwned(outfit.id)) {
    lock->SetActive(false);
    entry.Label()->SetActive(true);
    UiUtil::SetTextById(entry.Label()->GetText(), RosterText::Owned);
    entry.Price()->SetActive(false);
    return;
  }
  lock->SetActive(true);
  if (const auto renderer = lock->GetComponent<Renderer>()) renderer->SetSortingOrder(lockSortingOrder);
  // Decided by the outfit's own price text, not by whether the caller passed a pair.
  const bool forSale = !outfit.price.empty();
  entry.Label()->SetActive(!forSale);
  entry.Price()->SetActive(forSale);
  if (forSale) {
    // A price without a whole pair is shown as free rather than failing the list.
    const auto [itemId, count] = price.value_or(std::pair(ItemId::OutfitCurrency, 0));
    if (const auto item = GameRoot::GetRowById(itemId))
      UiUtil::LoadSpriteInto(entry.PriceIcon()->GetImage(), item->iconName);
    UiUtil::SetText(entry.PriceAmount()->GetText(), std::to_string(count));
  } else {
    UiUtil::SetTextById(entry.Label()->GetText(), outfit.labelTextId);
  }
  GameBehaviour::PlaySkeletonAnimation(lock, 0, kLockAnimation, /*loop=*/true);
}

Shared<SkinRow> OutfitOf(const Ref<GameObject>& entry) {
  if (!entry) return nullptr;
  const Value& value = GameBehaviour::GetValueTags(*entry).value;
  // The type is checked before it is read, since an object that is no wardrobe entry may carry
  // another kind of value, or none.
  return value.Is<Shared<SkinRow>>() ? value.As<Shared<SkinRow>>() : nullptr;
}

bool PlayUnlock(Transform& entries, int outfitId) {
  bool found = false;
  for (int i = 0; i < entries.ChildCount(); ++i) {
    GameObject& entry = entries.GetChild(i).GetGameObject();
    const Shared<SkinRow> outfit = OutfitOf(entry);
    // The search goes on after a match, so several entries for the same outfit all open.
    if (!outfit || outfit->id != outfitId) continue;
    found = true;
    GameBehaviour::PlaySkeletonAnimation(
        entry.GetOrAddComponent<OutfitEntryPrefabView>().Lock()->GetGameObject(), 0, kUnlockAnimation,
        /*loop=*/false);
  }
  return found;
}

void PlayEquipAnimation(const Ref<GameObject>& model, const CharacterAnimationRow& art) {
  if (!model || art.equipAnimation.empty()) return;
  const auto skeleton = model->GetComponent<SkeletonAnimation>();
  if (!skeleton) return;
  // The order matters: setting replaces what plays on track 0, and adding then queues the idle
  // behind it. The other way round, the equip animation would throw the queued idle away.
  UiUtil::SetSpineAnimationLocalized(*skeleton->State(), 0, art.equipAnimation, /*loop=*/false);
  UiUtil::AddSpineAnimationLocalized(
      *skeleton->State(), 0, UiUtil::GetAnimationName(art, CharacterAnimationKind::Idle), /*loop=*/true);
}

}  // namespace game::OutfitRules
