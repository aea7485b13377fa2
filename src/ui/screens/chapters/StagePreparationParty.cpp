// Who fights: the figures of the scene, their name plates, and the weapon kinds that the stage asks for.

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/Rows.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "protocol/Records.h"
#include "ui/framework/parts/WorldAnchoredWidget.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "ui/screens/chapters/StagePreparationPanel.h"
#include "util/ui/UiEffectMaterial.h"
#include "views/EnemyPlatePrefabView.h"
#include "views/HeroPlatePrefabView.h"
#include "views/StagePreparationPanelPrefabView.h"
#include "views/StageScenePrefabView.h"

namespace game {
namespace {

using ChapterWidgets::Numbered;
using ConfigTables::FindRow;

// Stands in an enemy list for a boss. It is not 0, so the slot keeps its floor, but the code
// relies on no character row having this id: that leaves the slot without figure or name plate.
constexpr int kHiddenEnemy = -1;
constexpr int kMissingKindsText = 80002501;
constexpr int kMissingKindText = 80002502;
constexpr char kKindMarkerPattern[] = "KindMarker{0}";

/// By slot. The anchors stand in two staggered rows.
constexpr std::array<int, 4> kModelSortingOrders{13, 11, 12, 10};
constexpr Vector3 kSlotFollowOffset{0, -0.3f, 0};
/// Less the slot, a name plate's place among the others.
constexpr int kFrontSiblingIndex = 6;

// Elites count as bosses here. An id without a character row does not, so it passes through
// `CollectEnemies` unchanged.
bool IsBoss(int characterId) {
  const auto character = FindRow<CharacterRow>(characterId);
  return character && (character->unitKind == UnitKind::Elite || character->unitKind == UnitKind::Boss);
}

void PlayStanding(GameObject& model, int characterId) {
  GameBehaviour::PlaySkeletonAnimation(
      model, 0, UiUtil::GetCharacterAnimationName(characterId, CharacterAnimationKind::Stand), true);
}

}  // namespace

// The enemies

void StagePreparationPanel::RefreshEnemies() {
  const std::vector<int> enemyIds = CollectEnemies();
  // This has to come before the party is drawn: `ResolveUnitKind` only covers a kind that is
  // already Missing, and marking a kind later would set a covered one back to Missing.
  MarkKindsRequired(enemyIds);
  // Slots beyond the end of the list get 0, which empties them. Enemies after the fourth get no
  // figure, though their kinds have been marked above.
  for (int slot = 0; slot < kSlotCount; ++slot)
    SetEnemySlot(slot, HasIndex(enemyIds, slot) ? enemyIds[slot] : 0);
}

// Reads the first part of each unit entry as the character id and skips a wave that has no row.
// With 12 as a boss, the ids 11, 12, 11 become 11, -1.
std::vector<int> StagePreparationPanel::CollectEnemies() {
  std::vector<int> ids;
  for (const int waveId : TextListParser::ParseIntList(CurrentStage()->mapListText)) {
    const auto wave = ConfigTables::GetRow<WaveRow>(waveId);
    if (!wave) continue;
    for (const std::string& entry : TextListParser::SplitNonEmpty(wave->unitsText))
      AddUnique(ids, ParseInt(Split(entry, ListText::PairSeparator)[0]));
  }
  // Hiding comes after the duplicates are dropped, so two different bosses stay two entries and
  // fill two slots.
  return Select(ids, [](int id) { return IsBoss(id) ? kHiddenEnemy : id; });
}

void StagePreparationPanel::MarkKindsRequired(const std::vector<int>& enemyIds) {
  const std::string& kindList = CurrentStage()->kindList;
  // This return skips the enemies' own parts as well. Any other text, even an empty one, goes on
  // to add them to the listed kinds.
  if (kindList == kNoRequirementText) return;
  for (const int kind : TextListParser::ParseIntList(kindList)) MarkKindRequired(kind);

  for (const int enemyId : enemyIds) {
    const auto enemy = FindRow<CharacterRow>(enemyId);
    // A hidden boss ends here, so the kinds it would ask for are not given away.
    if (!enemy) continue;
    for (const int partId : TextListParser::ParseIntList(enemy->markerList)) {
      if (const auto part = ConfigTables::GetRow<BodyPartRow>(partId)) MarkKindRequired(part->number);
    }
  }
}

void StagePreparationPanel::MarkKindRequired(int kind) {
  // The bounds check drops kinds from config that the array cannot hold. Kind 0 fits but has no
  // effect, as the warning counts from 1.
  if (HasIndex(kindStates, kind)) kindStates[kind] = KindState::Missing;
}

// Three cases: 0 leaves the slot bare, `kHiddenEnemy` shows floor and shadow only, and a real id
// shows floor, figure and plate.
void StagePreparationPanel::SetEnemySlot(int slot, int characterId) {
  const auto enemy = FindRow<CharacterRow>(characterId);
  ShowModel(enemies, slot, characterId);
  Numbered(*scene, "EnemyShadow{0}", slot).SetActive(characterId == kHiddenEnemy);

  GameObject& plate = GetSlotView(enemies, slot);
  plate.SetActive(enemy != nullptr);
  if (enemy)
    UiUtil::SetText(plate.GetOrAddComponent<EnemyPlatePrefabView>().UnitName()->GetText(),
                    enemy->GetNameText());
}

// The party

void StagePreparationPanel::RefreshFormation() {
  const auto heroes = GetUiState().selectedUnits->Slots();
  for (int slot = 0; slot < kSlotCount; ++slot) SetPartySlot(slot, heroes[slot]);
  // Last, because each hero set above may still turn a Missing kind into Covered.
  RefreshKindWarning();
}

void StagePreparationPanel::SetPartySlot(int slot, int characterId) {
  const Shared<UnitTemplate> hero = GetPlayerRecord(characterId);
  ShowModel(party, slot, characterId);

  GameObject& plate = GetSlotView(party, slot);
  plate.SetActive(hero != nullptr);
  // An empty slot leaves before `ResolveUnitKind`, so it covers no kind.
  if (!hero) return;
  auto& view = plate.GetOrAddComponent<HeroPlatePrefabView>();
  ChapterWidgets::ShowKindIcon(*view.KindIcon(), ResolveUnitKind(characterId));
  UiUtil::SetText(view.UnitName()->GetText(), hero->row->GetNameText());
  UiUtil::SetTextById(view.LevelText()->GetText(), TextId::ShortLevel, {hero->GetLevel()});
}

// The kind comes from the hero's base skill, or is 0 without one. A kind the stage does not ask
// for stays NotRequired, so its marker stays blank whoever carries it.
int StagePreparationPanel::ResolveUnitKind(int characterId) {
  const Shared<SkillRow> skill = ChapterWidgets::GetBaseSkill(characterId);
  const int kind = skill ? skill->spreadEffectId : 0;
  if (HasIndex(kindStates, kind) && kindStates[kind] == KindState::Missing)
    kindStates[kind] = KindState::Covered;
  return kind;
}

// Draws one marker per kind: blank if not asked for, plain if covered, with the effect if missing.
// The missing ones also go into the warning text.
void StagePreparationPanel::RefreshKindWarning() {
  std::vector<std::string> missing;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    ViewNode& marker = Numbered(View(), kKindMarkerPattern, kind);
    const bool isMissing = kindStates[kind] == KindState::Missing;
    ChapterWidgets::ShowKindIcon(marker, kindStates[kind] == KindState::NotRequired ? 0 : kind);
    UiEffectMaterial::Apply(*marker.GetImage(), isMissing);
    if (isMissing)
      missing.push_back(
          GameRoot::GetText(kMissingKindText, {GameRoot::GetText(TextId::BodyPartBase + kind)}));
  }

  View().KindWarning()->SetActive(!missing.empty());
  // Pads the list with empty strings so the text gets five arguments whatever is missing: with
  // kinds 2 and 5 missing, two are filled and three are empty.
  missing.resize(kKindCount);
  UiUtil::SetTextById(View().KindWarning()->GetText(), kMissingKindsText, {missing.begin(), missing.end()});
}

// Either side

GameObject& StagePreparationPanel::GetSlotView(Side& side, int slot) {
  // A reference into the side's array, so the assignment below also stores the plate for the next
  // call.
  Ref<GameObject>& plate = side.slotViews[slot];
  if (plate) return *plate;
  plate =
      InstantiateUnder(*View().GetNode(side.templateName)->GetGameObject(), View().Slots()->GetTransform());
  // Slot 0 gets index 6 and slot 3 gets index 3. Later siblings are drawn on top, so the lower
  // slot lies in front.
  plate->GetTransform().SetSiblingIndex(kFrontSiblingIndex - slot);
  plate->GetOrAddComponent<WorldAnchoredWidget>().SetTarget(
      Numbered(*scene, side.anchorPattern, slot).GetTransform(), scene->StageCamera()->GetComponent<Camera>(),
      kSlotFollowOffset);
  return *plate;
}

// Compares the wanted model's name with that of the figure in the slot: no name removes the
// figure, the same name only restarts its animation, and another name loads a new one. The old
// figure stays until the new one has arrived.
void StagePreparationPanel::ShowModel(Side& side, int slot, int characterId) {
  Numbered(*scene, side.floorPattern, slot).SetActive(characterId != 0);
  const bool isCharacter = FindRow<CharacterRow>(characterId) != nullptr;
  const std::string name = isCharacter ? UiUtil::GetModelName(characterId, GetPlayerRecord(characterId)) : "";

  const Ref<GameObject> model = side.models[slot];
  if (name.empty()) return DestroyDetached(model);
  if (model && model->Name() == name) return PlayStanding(*model, characterId);
  LoadAsset(name, Numbered(*scene, side.anchorPattern, slot).GetTransform(),
            {this, [this, side = &side, slot, characterId, name](GameObject& loaded) {
               // `ShowModel` looks for this name on the next refresh to see that the figure is
               // already there.
               loaded.SetName(name);
               OnModelLoaded(*side, slot, characterId, loaded);
             }});
}

void StagePreparationPanel::OnModelLoaded(Side& side, int slot, int characterId, GameObject& model) {
  // Needs a character row, which `ShowModel` has made sure of: without one the name is empty and
  // nothing is loaded.
  const int artId = ConfigTables::GetRow<CharacterRow>(characterId)->animationRowId;
  model.GetTransform().SetLocalScale(Vector3::One() *
                                     ConfigTables::GetRow<CharacterAnimationRow>(artId)->modelScale);
  model.SetLayer(scene->GetGameObject().Layer());
  if (const Ref<Renderer> renderer = model.GetComponent<Renderer>())
    renderer->SetSortingOrder(kModelSortingOrders[slot]);
  PlayStanding(model, characterId);
  // The new figure takes the slot first and the old one, if any, is destroyed after, so the slot
  // does not stand empty during a load.
  DestroyDetached(std::exchange(side.models[slot], model));
}

}  // namespace game
