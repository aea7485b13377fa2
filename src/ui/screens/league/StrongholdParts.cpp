/*
 * Reads the stronghold answer held in UiState and turns it into what the views show: two parts
 * with name, level and picture, the defenders' faces, and a model's content name. The Current...
 * functions narrow that answer to its record or its garrison, and a caller hands the result on to
 * FillHeader or FillSlotIcons. Nothing is cached here, so a call sees whatever answer is current
 * at that moment.
 */
#include "ui/screens/league/StrongholdParts.h"

#include "base/Format.h"
#include "core/AssetPath.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ViewRegistry.h"
#include "ui/screens/league/LeagueTexts.h"
#include "views/StrongholdHeaderPrefabView.h"
#include "views/StrongholdSlotIconsPrefabView.h"

namespace game::StrongholdParts {
namespace {

constexpr char kPartSpritePrefix[] = "StrongholdPart";
constexpr char kDefenderIconFormat[] = "DefenderIcon{0}";

/// The kinds of part that have a name and a picture.
constexpr int kPartKinds = 6;

// A kind outside 1 to 6 hides all three nodes and logs a warning. A known kind switches them on
// again, since an earlier fill may have hidden them. Kind 3, for example, takes the text id
// TierNameBase + 3 and the sprite "StrongholdPart3".
void ShowPart(Ref<ViewNode> name, Ref<ViewNode> level, Ref<ViewNode> image, int kind, int partLevel) {
  const bool known = kind >= 1 && kind <= kPartKinds;
  for (const Ref<ViewNode>& node : {name, level, image}) node->SetActive(known);
  if (!known) {
    Log::Warning("A stronghold shows no part of the unknown kind {}", kind);
    return;
  }
  UiUtil::SetTextById(name->GetText(), LeagueText::TierNameBase + kind);
  UiUtil::SetTextById(level->GetText(), LeagueText::LevelText, {partLevel});
  UiUtil::LoadSpriteInto(image->GetImage(), kPartSpritePrefix + std::to_string(kind));
}

}  // namespace

// The pointer leads into the answer that UiState holds, so don't keep it past a change of
// currentAnswer. The same goes for the two functions below.
const rules::GameMessage* CurrentSite() {
  const Shared<ResponseEnvelope>& answer = GameRoot::Instance().GetUiState().currentAnswer;
  return answer ? &answer->message : nullptr;
}

const rules::StrongholdInfo* CurrentInfo() {
  const rules::GameMessage* site = CurrentSite();
  return site && site->stronghold ? &*site->stronghold : nullptr;
}

const rules::EnemyPartyRecord* CurrentGarrison() {
  const rules::GameMessage* site = CurrentSite();
  return site && site->enemyParty ? &*site->enemyParty : nullptr;
}

void FillHeader(GameObject& header, const rules::StrongholdInfo& site) {
  StrongholdHeaderPrefabView& view = header.GetOrAddComponent<StrongholdHeaderPrefabView>();
  UiUtil::SetText(view.FirstAmount()->GetText(), std::to_string(site.firstAmount));
  UiUtil::SetText(view.SecondAmount()->GetText(), std::to_string(site.secondAmount));
  ShowPart(view.FirstKind(), view.FirstLevel(), view.FirstImage(), site.firstKind, site.firstLevel);
  ShowPart(view.SecondKind(), view.SecondLevel(), view.SecondImage(), site.secondKind, site.secondLevel);
}

void FillSlotIcons(GameObject& icons, const rules::EnemyPartyRecord* garrison) {
  ViewRegistry& view = icons.GetOrAddComponent<StrongholdSlotIconsPrefabView>();
  for (int slot = 0; slot < rules::kPartySize; ++slot) {
    const Ref<ViewNode> icon = view.GetNode(Format(kDefenderIconFormat, slot));
    const int defender = garrison ? garrison->unitIds[slot] : 0;
    const rules::UnitRecord* unit = garrison ? garrison->units.Find(defender) : nullptr;
    // The face comes from the skin the unit wears, not from the character. An empty slot, an id
    // without a unit or a unit without a skin row each end with the icon hidden.
    const Shared<SkinRow> skin = unit ? ConfigTables::GetRow<SkinRow>(unit->linkedId) : nullptr;
    icon->SetActive(defender != 0 && skin);
    if (defender != 0 && skin) UiUtil::LoadSpriteInto(icon->GetImage(), skin->headIcon);
  }
}

std::string ModelName(int characterId, int skinId, int equipmentId) {
  const auto character = ConfigTables::GetRow<CharacterRow>(characterId);
  if (!character) return {};
  const auto art = ConfigTables::GetRow<CharacterAnimationRow>(character->animationRowId);
  if (!art) return {};
  // Only the skin may be missing: the variant number then comes from the animation row. Without
  // the character, its animation row or the equipment, the name stays empty.
  const auto skin = ConfigTables::GetRow<SkinRow>(skinId > 0 ? skinId : art->variantRowId);
  const auto equipment =
      ConfigTables::GetRow<EquipmentRow>(equipmentId > 0 ? equipmentId : character->GetDefaultPartId());
  if (!equipment) return {};
  return Format(TextFormat::ModelName, art->modelName, skin ? skin->variantNumber : art->variantNumber,
                equipment->modelNumber);
}

}  // namespace game::StrongholdParts
