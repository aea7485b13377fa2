// The offers of the run's route, and the header above them.

#include "base/Format.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"
#include "engine/ui/ScrollRect.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/run/FieldScreenPanel.h"
#include "views/FieldNodeCellPrefabView.h"
#include "views/FieldScreenPanelPrefabView.h"

namespace game {
namespace {

constexpr int kStageNumberText = 80432127;

// A click handler gets just the object that was clicked, so what it stands for is tagged on that
// same object: the key on the body, the skill on its group, the character on the icon.
constexpr char kNodeKeyTag[] = "NodeKey";
constexpr char kSkillIdTag[] = "SkillId";
constexpr char kUnitIdTag[] = "UnitId";
/// From 1; 0 stands for a full party.
constexpr char kSlotNumberSprite[] = "SlotNumber{0}";

constexpr char kSelectAnimation[] = "select";
constexpr char kVanishAnimation[] = "vanish";
constexpr char kPickAnimation[] = "pick";
// The routines wait for these times and do not ask the animation whether it has ended. A longer
// clip would still be playing when the next step comes, unless its time grows too.
constexpr float kAppearSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.533f;

constexpr int kCellsInView = 3;
constexpr Vector3 kSelectedScale{1.1f, 1.1f, 1};

void PlayOnce(FieldNodeCellPrefabView& cell, std::string_view animation) {
  GameBehaviour::PlayGraphicAnimation(cell.Flourish()->GetGameObject(), 0, animation, /*loop=*/false);
}

ObjectValueTags& TagsOf(const Ref<ViewNode>& node) {
  return GameBehaviour::GetValueTags(*node->GetGameObject());
}

// The first row that matches both values wins. No match gives an empty map, which hides the reward
// box.
OrderedMap<int, int> FindRewards(int difficulty, int depth) {
  for (const auto& row : ConfigTables::GetTable<FieldRewardRow>()) {
    if (row->difficulty == difficulty && row->depth == depth)
      return TextListParser::ParseIntPairs(row->rewards);
  }
  return {};
}

}  // namespace

// The key is an offer's position field, not its index in the list. Empty without a run, or when no
// present offer has the key.
std::optional<SnapshotChoice> FieldScreenPanel::FindNode(int key) {
  const Shared<ProgressSnapshot> run = RunRecord();
  if (!run) return {};
  for (const SnapshotChoice& node : run->choices) {
    if (node.position == key) return node;
  }
  return {};
}

void FieldScreenPanel::ShowRoute() {
  UpdateRerollButton();
  // Must come before nodeCells is emptied: it resets the size and rim of the cells in there, and
  // those are used again below.
  ClearSelection();
  nodeCells.clear();

  const std::vector<SnapshotChoice> nodes = RunRecord()->choices;
  RectTransform& list = *View().NodeList()->GetRectTransform();
  list.SetAnchoredPosition({});
  // Three offers fit and stay put; a fourth turns scrolling on.
  View().NodeScroll()->GetScrollRect()->vertical = Count(nodes) > kCellsInView;

  while (list.ChildCount() < Count(nodes)) InstantiateUnder(kNodeCellPrefab, list)->SetName(kNodeCellPrefab);
  // Cells are kept and reused, with the surplus switched off: after five offers, a list of three
  // fills the first three and hides two. nodeCells then holds the shown ones, in the order of the
  // offers.
  for (int index = 0; index < list.ChildCount(); ++index) {
    GameObject& cell = list.GetChild(index).GetGameObject();
    cell.SetActive(index < Count(nodes));
    if (index >= Count(nodes)) continue;
    nodeCells.emplace_back(cell.GetOrAddComponent<FieldNodeCellPrefabView>());
    FillNodeCell(*nodeCells.back(), nodes[index]);
  }
  StartCoroutine(ShowNodeCellsRoutine());
}

void FieldScreenPanel::FillNodeCell(FieldNodeCellPrefabView& cell, const SnapshotChoice& node) {
  const Shared<FieldNodeRow> row = ConfigTables::GetRow<FieldNodeRow>(node.candidateId);
  // ConfirmNodeRoutine switches the content off at the end of a move, and this may be a cell from
  // that list.
  cell.Content()->SetActive(true);
  TagsOf(cell.Body()).SetInt(kNodeKeyTag, node.position);
  BindClick(cell.Body(), &FieldScreenPanel::OnNodeCellClicked, /*scaleOnPress=*/false);
  UiUtil::SetText(cell.OfferName()->GetText(), row->GetNameText());
  UiUtil::SetText(cell.OfferDescription()->GetText(), row->GetDescText());
  UiUtil::LoadSpriteInto(cell.OfferPicture()->GetImage(), row->iconName);

  const bool isRecruit = row->typeCode == FieldNodeKind::Recruit;
  const bool isEquipment = row->typeCode == FieldNodeKind::Equipment;
  const bool isSkill = row->typeCode == FieldNodeKind::Passive || row->typeCode == FieldNodeKind::Trait;
  // Each group is set both ways, as a reused cell may have shown another kind before.
  cell.RecruitGroup()->SetActive(isRecruit);
  cell.EquipmentGroup()->SetActive(isEquipment);
  cell.SkillGroup()->SetActive(isSkill);

  // With slots 0 and 1 taken, firstFreeSlot is 2 and the sprite is SlotNumber3; kNone, which is
  // -1, gives SlotNumber0.
  if (isRecruit)
    UiUtil::LoadSpriteInto(cell.SlotNumber()->GetImage(), Format(kSlotNumberSprite, firstFreeSlot + 1));
  if (isEquipment) ShowOfferedEquipment(cell, row->targetId, node.targetUnitId);
  if (isSkill) ShowOfferedSkill(cell, row->targetId);
  ShowConcernedUnit(cell, isRecruit ? row->targetId : node.targetUnitId);
}

void FieldScreenPanel::ShowOfferedEquipment(FieldNodeCellPrefabView& cell, int equipmentId, int wearerId) {
  const Shared<LevelScaledValue> gear = PlayerDataCache::Instance()->gear.GetOr(equipmentId);
  ItemCell& item = GetItemCell(cell.EquipmentHolder()->GetGameObject(), equipmentId, 0, /*clickable=*/true,
                               /*selectMode=*/false, gear && !gear->isPreview ? Value(gear) : Value());
  if (const Shared<UnitTemplate> wearer = FindSlotUnit(wearerId)) item.tag = wearer;
}

void FieldScreenPanel::ShowOfferedSkill(FieldNodeCellPrefabView& cell, int skillLevelId) {
  UiUtil::LoadSpriteInto(cell.SkillIcon()->GetImage(),
                         ConfigTables::GetRow<SkillLevelRow>(skillLevelId)->iconName);
  TagsOf(cell.SkillGroup()).SetInt(kSkillIdTag, skillLevelId);
  BindClick(cell.SkillGroup(), &FieldScreenPanel::OnNodeIconClicked);
}

void FieldScreenPanel::ShowConcernedUnit(FieldNodeCellPrefabView& cell, int characterId) {
  const Shared<SkinRow> outfit = FindWornOutfit(characterId);
  if (!outfit)
    return Log::Error("An offer of the run concerns {}, who is no playable character", characterId);
  UiUtil::LoadSpriteInto(cell.UnitIcon()->GetImage(), outfit->headIcon);
  TagsOf(cell.UnitIcon()).SetInt(kUnitIdTag, characterId);
  BindClick(cell.UnitIcon(), &FieldScreenPanel::OnUnitIconClicked, /*scaleOnPress=*/false);
}

void FieldScreenPanel::OnNodeCellClicked(GameObject& body) {
  // Chosen at once, whatever the lookups below find, since this is the key that OnGoClicked sends.
  // The rest just points out the slot concerned.
  selectedNodeKey = GetValueTags(body).GetInt(kNodeKeyTag);
  SelectNodeCell(selectedNodeKey);
  const std::optional<SnapshotChoice> node = FindNode(selectedNodeKey);
  const Shared<FieldNodeRow> row = node ? ConfigTables::GetRow<FieldNodeRow>(node->candidateId) : nullptr;
  if (!row) return;

  const bool isRecruit = row->typeCode == FieldNodeKind::Recruit;
  // A recruit points at the first free slot, other offers at the member they concern. With a full
  // party a recruit has no slot, and nothing is highlighted.
  const int slot = isRecruit ? firstFreeSlot : FindSlotOf(node->targetUnitId);
  if (!isRecruit && slot == kNone) return;
  focusedUnitId = isRecruit ? node->value : node->targetUnitId;
  if (slot != kNone) HighlightSlot(slot);
}

void FieldScreenPanel::OnNodeIconClicked(GameObject& icon) {
  DispatchEvent(EventName::ItemTipRequested, {GetValueTags(icon).GetInt(kSkillIdTag)});
}

void FieldScreenPanel::OnUnitIconClicked(GameObject& icon) {
  if (const auto unit = GetPlayerRecord(GetValueTags(icon).GetInt(kUnitIdTag))) OpenUnitDetail(unit);
}

void FieldScreenPanel::ClearSelection() {
  selectedNodeKey = kNone;
  focusedUnitId = 0;
  SelectNodeCell(kNone);
  HighlightSlot(kNone);
}

void FieldScreenPanel::SelectNodeCell(int key) {
  // Emptied first, so a key without a cell leaves no chosen card for ConfirmNodeRoutine. kNone is
  // below 0 and matches nothing, which puts each cell back to its plain look.
  selectedCell = nullptr;
  for (const auto& cell : nodeCells) {
    const bool selected = key >= 0 && TagsOf(cell->Body()).GetInt(kNodeKeyTag) == key;
    cell->GetTransform().SetLocalScale(selected ? kSelectedScale : Vector3::One());
    // A lone card has nothing beside it to look larger than, so the size alone does not tell the choice.
    cell->SelectedRim()->SetActive(selected);
    if (!selected) continue;
    selectedCell = cell;
    PlayOnce(*cell, kSelectAnimation);
  }
}

void FieldScreenPanel::ShowRouteHeader() {
  const Shared<ProgressSnapshot> run = RunRecord();
  // Depth counts from 0 and the label from 1: depth 4 reads as 5.
  UiUtil::SetTextById(View().StageNumber()->GetText(), kStageNumberText, {run->resultDepth + 1});
  const Shared<AreaRow> area = FindArea(run->difficulty);
  if (!area) return;
  UiUtil::SetTextById(View().AreaName()->GetText(), area->nameTextId);

  const OrderedMap<int, int> rewards =
      FindRewards(PlayerDataCache::Instance()->counterValue39, run->resultDepth);
  View().RewardBox()->SetActive(!rewards.empty());
  int index = 0;
  for (const auto& [itemId, count] : rewards)
    GetItemCell(View().Rewards()->GetGameObject(), itemId, count, true, false, {}, false, index++);
}

Routine FieldScreenPanel::ShowNodeCellsRoutine() {
  // The move and reroll routines arrive with the cover up, but the first draw of a route may not,
  // so it is raised here too. Lifting it lights the reroll button as rerollOffered says, which
  // ShowRoute has settled before.
  SetBusy(true);
  for (const auto& cell : nodeCells) PlayOnce(*cell, kAppearAnimation);
  co_await WaitForSeconds(kAppearSeconds);
  SetBusy(false);
}

Routine FieldScreenPanel::HideNodeCellsRoutine() {
  for (const auto& cell : nodeCells) PlayOnce(*cell, kVanishAnimation);
  co_await WaitForSeconds(kLeaveSeconds);
}

Routine FieldScreenPanel::ConfirmNodeRoutine() {
  // Held in a local, since selectedCell can change during the waits below.
  const Ref<FieldNodeCellPrefabView> taken = selectedCell;
  // Empty when nothing was chosen; the routine then waits once and ends. Otherwise these cards
  // leave first and the taken one after them, 0.533 seconds each, about 1.07 in all.
  const auto passedOver = Where(nodeCells, [&](const auto& cell) { return taken && cell != taken; });
  for (const auto& cell : passedOver) PlayOnce(*cell, kVanishAnimation);
  co_await WaitForSeconds(kLeaveSeconds);
  if (!taken) co_return;

  // Just the content is switched off, so the cell keeps its place in the list until FillNodeCell
  // shows it again.
  for (const auto& cell : passedOver) cell->Content()->SetActive(false);
  PlayOnce(*taken, kPickAnimation);
  co_await WaitForSeconds(kLeaveSeconds);
  taken->Content()->SetActive(false);
}

}  // namespace game
