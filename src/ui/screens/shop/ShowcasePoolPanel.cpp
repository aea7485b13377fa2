/*
 * Lists the contents of a draw, one line for each pool row whose key was asked for, with its rate
 * and item cells. The keys and the loaded assets can arrive in either order: SetPoolIds and
 * OnAssetsReady both call Rebuild, which does nothing until it has both.
 */
#include "ui/screens/shop/ShowcasePoolPanel.h"

#include <algorithm>

#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "views/ShowcasePoolLinePrefabView.h"
#include "views/ShowcasePoolPanelPrefabView.h"

namespace game {
namespace {

constexpr int kRateTextId = 80260031;

}  // namespace

void ShowcasePoolPanel::Describe(TypeBuilder<ShowcasePoolPanel>& type) { type.Base<UIPanelBase>(); }

void ShowcasePoolPanel::OnInitPanel() {
  BindClick(View().CloseButton(), [this] { CloseSelf(); });
}

void ShowcasePoolPanel::OnAssetsReady() {
  // The flag must be set before Rebuild, which would otherwise return at once and leave keys that
  // came early without lines.
  isOpen = true;
  Rebuild();
}

void ShowcasePoolPanel::SetPoolIds(std::string_view text) {
  poolIds = TextListParser::ParseIntList(text, ListText::ItemSeparator, /*fallback=*/0);
  Rebuild();
}

bool ShowcasePoolPanel::IsListed(const CharacterDataCRow& row) const {
  // Several rows may share a poolKey, and each of them gets its own line.
  return std::ranges::find(poolIds, row.poolKey) != poolIds.end();
}

void ShowcasePoolPanel::Rebuild() {
  if (poolIds.empty() || !isOpen) return;
  std::vector<Shared<CharacterDataCRow>> rows;
  for (const Shared<CharacterDataCRow>& row : ConfigTables::GetTable<CharacterDataCRow>())
    if (IsListed(*row)) rows.push_back(row);
  // Lines follow the row ids, not the order in which the keys were given.
  std::ranges::sort(rows, {}, [](const Shared<CharacterDataCRow>& row) { return row->id; });

  const Ref<Transform> holder = &View().Lines()->GetGameObject()->GetTransform();
  for (const Shared<CharacterDataCRow>& row : rows) {
    GameObject& line = *InstantiateUnder(kLinePrefab, holder);
    ShowcasePoolLinePrefabView& view = line.GetOrAddComponent<ShowcasePoolLine>().View();
    UiUtil::SetText(view.PoolName()->GetText(), row->GetNameText());
    // The rate is stored as a fraction, so it is multiplied by 100 before formatting.
    UiUtil::SetTextById(view.Rate()->GetText(), kRateTextId,
                        {FormatArg(row->rate * 100).Render(kPoolRateFormat)});
    const std::vector<std::string> items = Split(row->itemIds, ListText::ItemSeparator);
    // The item's position in the list goes along as the last argument, and an empty itemIds text
    // is left to Split.
    for (size_t i = 0; i < items.size(); ++i)
      GetItemCell(view.Items()->GetGameObject(), ParseInt(items[i]), 0, true, false, {}, false,
                  static_cast<int>(i));
  }
}

}  // namespace game
