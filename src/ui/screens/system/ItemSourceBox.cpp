/*
 * Fills a widget with a row's name and description and up to three links to stages that drop it.
 * Show decides by the row's table whether sources apply, FindSources picks them, and FillSlot
 * writes each into a numbered slot with the stage id tagged on its object. OnSourceClicked reads
 * that tag back and follows the link, closing the host through a callback.
 */
#include "ui/screens/system/ItemSourceBox.h"

#include <utility>

#include "base/Collections.h"
#include "base/Text.h"
#include "core/FunctionNavigator.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/ui/UiEffectMaterial.h"
#include "views/ItemSourceBoxPrefabView.h"

namespace game {
namespace {

constexpr int kSlotCount = 3;
constexpr Color kReachedColor{0, 252.0f / 255, 1, 1};
constexpr Color kUnreachedColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ItemSourceBox::Describe(TypeBuilder<ItemSourceBox>& type) { type.Base<GameBehaviour>(); }

std::vector<Shared<StageConfigRow>> ItemSourceBox::FindSources(int itemId) {
  using Stage = Shared<StageConfigRow>;
  auto sources =
      Where(ConfigTables::GetTable<StageConfigRow>(), [id = std::to_string(itemId)](const Stage& stage) {
        return stage->hiddenFromSources == 0 && ContainsText(stage->dropList, id);
      });
  // Reached stages sort by id and the others by negated id, so with 101 to 104 reached and 105
  // not, the keys run 104, 103, 102, 101, -105. The cut keeps 104, 103 and 102, and the second
  // sort puts them in rising order.
  SortByDescending(sources, [](const Stage& stage) { return HasEntry(stage->id) ? stage->id : -stage->id; });
  if (Count(sources) > kSlotCount) sources.resize(kSlotCount);
  SortBy(sources, [](const Stage& stage) { return stage->id; });
  return sources;
}

void ItemSourceBox::Show(int rowId, Ref<UIPanel> host) {
  hostPanel = host;
  const Shared<ConfigRow> row = ConfigTables::Store().TryGetRow(rowId);
  // An unknown id leaves the texts and slots as they were.
  if (!row) return Log::Error("There is no row to describe with the id {}", rowId);
  UiUtil::SetText(View().ItemName()->GetText(), row->GetNameText());
  UiUtil::SetText(View().Description()->GetText(), row->GetDescText());
  if (row->tableIndex == DataTableName::Condition || row->tableIndex == DataTableName::ModelDataD) {
    ShowSources(rowId);
  } else {
    // An empty list hides all slots, clearing links left by an earlier item.
    FillSlots({});
  }
}

void ItemSourceBox::ShowSources(int itemId) { FillSlots(FindSources(itemId)); }

void ItemSourceBox::FillSlots(const std::vector<Shared<StageConfigRow>>& sources) {
  for (int i = 0; i < kSlotCount; ++i) {
    View().GetNode(Format("Source{0}", i))->SetActive(i < Count(sources));
    if (i < Count(sources)) FillSlot(i, *At(sources, i));
  }
}

void ItemSourceBox::FillSlot(int index, const StageConfigRow& stage) {
  const Ref<ViewNode> slot = View().GetNode(Format("Source{0}", index));
  const Ref<TextLabel> label = View().GetNode(Format("SourceText{0}", index))->GetText();
  const bool reached = HasEntry(stage.id);
  UiUtil::SetText(label, stage.stageLabel + " " + stage.GetNameText());
  label->SetColor(reached ? kReachedColor : kUnreachedColor);
  UiEffectMaterial::Apply(*slot->GetImage(), !reached);

  GetValueTags(*slot->GetGameObject()).SetPrimaryInt(stage.id);
  ClickListener& link = BindClick(slot, &ItemSourceBox::OnSourceClicked, /*scaleOnPress=*/reached);
  // An unreached stage stays readable in grey but cannot be followed.
  if (!reached) link.onClick = nullptr;
}

void ItemSourceBox::OnSourceClicked(GameObject& slot) {
  const int stageId = GetValueTags(slot).GetPrimaryInt();
  if (stageId == 0) return;
  // The host is copied into the callback, so a later Show with another host does not change which
  // panel closes.
  const auto closeHost = ValuesOnly([host = hostPanel] { UIPanelManager::ClosePanel(host); });
  Root().GetFunctionNavigator().FollowLink(std::to_string(stageId), closeHost, hostPanel);
}

}  // namespace game
