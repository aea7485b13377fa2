/*
 * Answers tip requests sent as events by filling a skill box, an equipment box or a plain item
 * view. Initialise creates both boxes once and hides them; ShowTip picks the view by the row, and
 * ShowContent then brings the panel up. CloseSelf, reached by a click on the catcher, a hide event
 * or the end of a battle, switches the content off again, with `contentShown` recording the state
 * for IsVisible.
 */
#include "ui/screens/system/ItemTipPanel.h"

#include "core/AssetPath.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/system/TipBoxes.h"
#include "views/ItemTipPanelPrefabView.h"

namespace game {
namespace {

constexpr char kEquipmentTipPrefab[] = "EquipmentTipBox";
constexpr char kSkillTipPrefab[] = "SkillTipBox";
/// The element of `EventName::ItemTipRequested` that may hold the player's piece of equipment.
constexpr int kRecordArg = 2;

// Null when the event has no third element or it holds another type; a request with two elements
// stops at the count.
Shared<LevelScaledValue> FindPiece(const EventArgs& args) {
  if (args.Count() <= kRecordArg) return nullptr;
  return args[kRecordArg].TryAs<Shared<LevelScaledValue>>().value_or(nullptr);
}

}  // namespace

void ItemTipPanel::Describe(TypeBuilder<ItemTipPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> ItemTipPanel::PreloadAssetPaths() {
  // Initialise instantiates the two boxes without waiting for a load, so their prefabs are needed
  // beforehand.
  return {kEquipmentTipPrefab, kSkillTipPrefab, AssetPath::ItemCellPrefab};
}

void ItemTipPanel::RegisterListeners() {
  AddEventListener(EventName::ItemTipRequested, {this, &ItemTipPanel::ShowTip});
  AddEventListener(EventName::ItemTipHideRequested, {this, &ItemTipPanel::CloseSelf});
  AddEventListener(EventName::BattleEnded, {this, &ItemTipPanel::CloseSelf});
  BindClick(View().ClickCatcher(), &ItemTipPanel::CloseSelf, /*scaleOnPress=*/false);
}

void ItemTipPanel::Initialise() {
  const Ref<Transform> container = View().Tips()->GetTransform();
  equipmentTip = InstantiateUnder(kEquipmentTipPrefab, container)->GetOrAddComponent<EquipmentTipBox>();
  skillTip = InstantiateUnder(kSkillTipPrefab, container)->GetOrAddComponent<SkillTipBox>();
  // Runs last so that the new boxes are hidden too.
  CloseSelf();
}

void ItemTipPanel::ShowTip(const EventArgs& args) {
  rowId = args.Get<int>(0);
  const Shared<ConfigRow> row = ConfigTables::Store().TryGetRow(rowId);
  // Skills are tested first; equipment needs both its table and its box, or the row falls to the
  // plain item view.
  if (!row) {
    Log::Error("There is no row to explain with the id {}", rowId);
  } else if (SkillTipBox::CanShow(*row)) {
    skillTip->Show(rowId);
  } else if (row->tableIndex == DataTableName::ModelPart && equipmentTip) {
    equipmentTip->Show(rowId, FindPiece(args));
  } else {
    ShowItem(*row);
  }
  ShowContent();
}

void ItemTipPanel::ShowItem(const ConfigRow& item) {
  View().ItemGroup()->SetActive(true);
  GetItemCell(View().ItemHolder()->GetGameObject(), item.id, 0, /*clickable=*/false);
  UiUtil::SetText(View().ItemName()->GetText(), item.GetNameText());
  UiUtil::SetText(View().ItemDescription()->GetText(), item.GetDescText());
  UiUtil::SetTextById(View().OwnedCount()->GetText(), TextId::OwnedCount,
                      {PlayerDataCache::Instance()->GetOwnedCount(item.id)});
  View().OwnedGroup()->SetActive(true);
}

void ItemTipPanel::ShowContent() {
  View().Tips()->SetActive(true);
  View().ClickCatcher()->SetActive(true);
  GetTransform().SetAsLastSibling();
  contentShown = true;
}

void ItemTipPanel::CloseSelf() {
  View().Tips()->SetActive(false);
  View().ItemGroup()->SetActive(false);
  View().ClickCatcher()->SetActive(false);
  // The boxes exist only after Initialise, while the listeners that lead here are bound in
  // OnInitPanel, hence the checks.
  if (equipmentTip) equipmentTip->GetGameObject().SetActive(false);
  if (skillTip) skillTip->GetGameObject().SetActive(false);
  contentShown = false;
}

}  // namespace game
