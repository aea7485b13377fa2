#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/framework/Panel.h"

namespace game {

class OutfitEntryPrefabView;

/// What the wardrobe's action button does for the selected outfit.
enum class OutfitAction {
  Worn,  ///< The character wears it: nothing.
  Wear,  ///< Owned: put it on.
  Buy,
};

/// What the wardrobe screens share: which outfits are owned and worn, the action button, the price, the
/// messages and the name of the model that previews an outfit.
namespace OutfitRules {

/// How long input waits while a bought outfit's lock opens, in seconds.
inline constexpr float kUnlockSeconds = 1;
/// Above the panel's own layer, where the lock of an outfit is drawn.
inline constexpr int kLockSortingOffset = 5;

bool IsOwned(int outfitId);
/// False without a template.
bool IsWorn(const UnitTemplate* unit, int outfitId);
OutfitAction ActionFor(const UnitTemplate* unit, int outfitId);
/// Greys the button and takes its handler in the worn state; otherwise gives it `wear` or `buy`.
void ShowActionButton(GameObject& button, TextLabel& label, OutfitAction action, ClickHandler wear,
                      ClickHandler buy);

/// What the outfit costs in silver thread; 0 when its price names none.
int ThreadPrice(std::string_view price);
/// The first `item*count` pair of the price; none for an empty text or one without a whole pair.
std::optional<std::pair<int, int>> FirstPrice(std::string_view price);

/// The content name of the character's model in that outfit, with the gear that the template carries, or the
/// character's default gear; empty when a row is missing.
std::string PreviewPath(const CharacterAnimationRow& art, const SkinRow& outfit, const UnitTemplate* unit);

/// The messages of buying. `AskToBuy` sends the purchase once the player agrees.
void ShowNotForSale();
void ShowShortOf(const TextArgs& args = {});
void AskToBuy(int textId, const TextArgs& args, Callback<> onConfirm);
void SendPurchase(int outfitId);
void SendWear(const UnitTemplate* unit, int outfitId);
/// The toast after a purchase.
void AnnouncePurchase();

/// Icon, lock and what stands for the price; the lock is drawn `lockSortingOrder`. Shows the price of
/// `price`, or the label when the outfit is not for sale.
void FillEntry(OutfitEntryPrefabView& entry, const SkinRow& outfit, std::optional<std::pair<int, int>> price,
               int lockSortingOrder);
/// The outfit that a wardrobe's entry stands for; null for anything else.
Shared<SkinRow> OutfitOf(const Ref<GameObject>& entry);
/// The lock of a just bought outfit opens, on every entry below `entries` that stands for it. False when none
/// does.
bool PlayUnlock(Transform& entries, int outfitId);

/// The equip animation, then the idle in a loop; nothing without a model.
void PlayEquipAnimation(const Ref<GameObject>& model, const CharacterAnimationRow& art);

}  // namespace OutfitRules

}  // namespace game
