/*
 * Follows ids through the config tables to the names, skins and skills that screens show, for
 * instance from a character to its animation row and on to a skin row. A missing row along the way
 * yields null or an empty string, so callers must expect both. A unit's outfit and part take
 * precedence over the character's defaults. PlaceEffectModel stands apart: it changes a scene
 * object.
 */
#include "core/ui/UiUtilRows.h"

#include "base/Collections.h"
#include "core/AssetPath.h"
#include "core/GameBehaviour.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MediaRows.h"
#include "data/rows/SkillRows.h"
#include "engine/render/Renderer.h"
#include "model/LevelScaledValue.h"
#include "protocol/GameMessage.h"

namespace game::UiUtil {
namespace {

using ConfigTables::GetRow;

// Pairs a column of the animation row with the name to use when that column is empty, so that one
// lookup serves all kinds.
struct AnimationSource {
  std::string CharacterAnimationRow::* name;
  const char* fallback;
};

/// In the order of `CharacterAnimationKind`.
constexpr AnimationSource kAnimations[] = {
    {&CharacterAnimationRow::idleAnimation, "idle"},
    {&CharacterAnimationRow::standAnimation, "stand"},
    {&CharacterAnimationRow::defeatLoopAnimation, "defeatLoop"},
    {&CharacterAnimationRow::victoryLoopAnimation, "victoryLoop"},
    {&CharacterAnimationRow::runAnimation, "run"},
    {&CharacterAnimationRow::victoryAnimation, "victory"},
    {&CharacterAnimationRow::stunAnimation, "defeatLoop"},
    {&CharacterAnimationRow::spareAnimation, "idle"},
    {&CharacterAnimationRow::hurtAnimation, "hurt"},
    {&CharacterAnimationRow::deathAnimation, "death"},
    {&CharacterAnimationRow::defeatAnimation, "defeat"},
    {&CharacterAnimationRow::readyAnimation, "ready"},
    {&CharacterAnimationRow::entranceAnimation, "entrance"},
};

constexpr int kUsableItemKinds[] = {1, 8, 9};

// Passes null on, so the result of a failed character lookup can go straight in.
Shared<CharacterAnimationRow> ArtOf(const Shared<CharacterRow>& character) {
  return character ? GetRow<CharacterAnimationRow>(character->animationRowId) : nullptr;
}

}  // namespace

// A positive text id wins; with zero or less, the name carried by the entry itself is used.
std::string GetRecordText(const rules::LeagueEntry& entry) {
  return entry.nameTextId > 0 ? GameRoot::GetText(entry.nameTextId) : entry.name;
}

std::string GetRecordTextB(const rules::MessageParty& party) {
  return party.nameTextId > 0 ? GameRoot::GetText(party.nameTextId) : party.displayName;
}

std::string GetAnimationName(const CharacterAnimationRow& art, CharacterAnimationKind kind) {
  // Kinds count from 1 and the table from 0, so kind 1 reads the idle entry at index 0.
  const int index = static_cast<int>(kind) - 1;
  if (!HasIndex(kAnimations, index)) {
    Log::Error("There is no animation kind {}", static_cast<int>(kind));
    // This relies on Idle being in the table; if it were not, the call would repeat itself without
    // end.
    return GetAnimationName(art, CharacterAnimationKind::Idle);
  }
  const auto& [name, fallback] = kAnimations[index];
  // The member pointer picks the column from this row. An empty stunAnimation, for example, gives
  // "defeatLoop".
  return (art.*name).empty() ? fallback : art.*name;
}

std::string GetCharacterAnimationName(int characterId, CharacterAnimationKind kind) {
  const auto art = ArtOf(GetRow<CharacterRow>(characterId));
  return art ? GetAnimationName(*art, kind) : "";
}

void PlaceEffectModel(GameObject& model, const EffectRow& row, int sortingOrder) {
  const Vector3 offset =
      row.offsetText.empty() ? Vector3::Zero() : GameBehaviour::ParseVector(row.offsetText);
  // The offset's depth is dropped, which keeps the model in its parent's plane.
  model.GetTransform().SetLocalPosition({offset.x, offset.y, 0});
  // Zero or less counts as not set; used as it is, it would flatten or flip the model.
  const float scale = row.scale > 0 ? row.scale : 1;
  model.GetTransform().SetLocalScale({scale, scale, 1});
  SetLayerRecursive(model, LayerName::Ui);
  // Only a renderer on the model's own object gets the order, whereas the layer above went to the
  // whole subtree.
  if (const Ref<Renderer> renderer = model.GetComponent<Renderer>()) renderer->SetSortingOrder(sortingOrder);
}

Shared<SkinRow> TryGetSkinRow(const Shared<CharacterRow>& character) {
  if (!character) return nullptr;
  const Shared<UnitTemplate> unit = GameBehaviour::GetPlayerRecord(character->id);
  // An outfit settles the matter: if its row is missing the result is null, and the character's
  // variant row is not tried.
  if (unit && unit->skinId > 0) return GetRow<SkinRow>(unit->skinId);
  const auto art = ArtOf(character);
  return art && art->variantRowId > 0 ? GetRow<SkinRow>(art->variantRowId) : nullptr;
}

std::string GetModelName(int characterId, const Shared<UnitTemplate>& unit) {
  const auto character = GetRow<CharacterRow>(characterId);
  const auto art = ArtOf(character);
  if (!art) return {};

  // This number stands only for a character that uses its own variant and wears no outfit.
  // Otherwise the number of a skin row replaces it, and without that row there is no model name.
  int variant = art->variantNumber;
  const bool wearsOutfit = unit && unit->skinId > 0;
  if (wearsOutfit || !character->UsesOwnVariant()) {
    const auto skin = GetRow<SkinRow>(wearsOutfit ? unit->skinId : art->variantRowId);
    if (!skin) return {};
    variant = skin->variantNumber;
  }
  const auto equipment =
      GetRow<EquipmentRow>(unit && unit->partId > 0 ? unit->partId : character->GetDefaultPartId());
  return equipment ? Format(TextFormat::ModelName, art->modelName, variant, equipment->modelNumber) : "";
}

Shared<SkillRow> GetLevelSkillRow(const EquipmentRow& equipment, const Shared<UnitTemplate>& unit) {
  if (equipment.baseActionId <= 0) return nullptr;
  // Rows for the ranks follow the base id: base 500 at rank 3 reads row 503. Without a unit or its
  // part, rank 1 applies and row 501 is read.
  const int rank = unit && unit->part ? unit->part->rank : 1;
  const auto action = GetRow<SkillLevelRow>(equipment.baseActionId + rank);
  return action ? GetSkillRowOf(*action) : nullptr;
}

Shared<SkillRow> GetSkillRowOf(const SkillLevelRow& action) {
  return action.skillId > 0 ? GetRow<SkillRow>(action.skillId) : nullptr;
}

// The limit itself is already too many: with a limit of 3, two used gives true and three gives
// false. A record without a pack row also gives false.
bool IsBelowLimit(const rules::MissionRecord& purchases) {
  const auto product = GetRow<PackRow>(purchases.id);
  return product && purchases.used < product->limit;
}

bool IsListedKind(const ConfigRow& item) { return Contains(kUsableItemKinds, item.typeCode); }

}  // namespace game::UiUtil
