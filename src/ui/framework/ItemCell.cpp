/*
 * Fills one reusable cell from a table row and keeps it in step with what the screen asks for
 * afterwards. `GetItemCell` finds or creates the cell, and `Setup` stores the row's data, hides
 * the optional marks and then sets picture, numbers, badges and click in turn. Extras such as a
 * note, a ribbon or a count text have to be set after `Setup`, which would hide or replace them.
 * Clicks read the stored `id`, `record` and `tag`, and end in a tip event or in the unit details.
 */
#include "ui/framework/ItemCell.h"

#include "base/Collections.h"
#include "core/AssetPath.h"
#include "core/ListText.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/motion/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentSearch.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "views/ItemCellPrefabView.h"

namespace game {
namespace {

constexpr char kCharacterFrameSprite[] = "CharacterFrame";
constexpr char kSkillFrameSprite[] = "SkillFrame";
constexpr char kKindBadgePattern[] = "KindBadge{0}";
constexpr char kCornerBadgePattern[] = "CornerBadge{0}";
constexpr char kMarkSprite[] = "CellRibbon";
constexpr char kCardBackSprite[] = "CardBack";
constexpr char kFirstClearCardBackSprite[] = "CardBackGold";

constexpr int kMarkText = 80250004;
constexpr int kFirstClearText = 80410029;

/// The `typeCode` of the rows that wear their grade as a badge.
constexpr int kBadgedKind = 10;
/// What the player's own units show.
constexpr int kOwnedUnitLevel = 100;
constexpr Vector3 kRankPositionAlone{32, -20, 0};
constexpr Vector3 kRankPositionUnderLevel{32, -38, 0};

/// The grade of a flip that turns up a first-clear reward.
constexpr int kFirstClearGrade = 7;
constexpr float kQuarterTurnSeconds = 0.2f;

void SetShown(const Ref<ViewNode>& node, bool shown) {
  UiUtil::SetActiveIfChanged(node->GetGameObject(), shown);
}

void ShowText(const Ref<ViewNode>& node, std::string text) {
  SetShown(node, true);
  UiUtil::SetText(node->GetText(), std::move(text));
}

void ShowSprite(const Ref<ViewNode>& node, std::string_view sprite, float sizeMode = UiUtil::kKeepSize) {
  SetShown(node, true);
  UiUtil::LoadSpriteInto(node->GetImage(), sprite, nullptr, sizeMode);
}

/// The two numbers of `a*b`; 0 for one that is missing.
std::pair<int, int> ParsePair(std::string_view text) {
  // `resize` pads a short list with zeros and cuts a long one, so a lone 7 becomes {7, 0} and the
  // two reads below stay in range.
  std::vector<int> parts = TextListParser::ParseIntList(text, ListText::PairSeparator);
  parts.resize(2);
  return {parts[0], parts[1]};
}

/// The cell that `GetComponentsInChildren<ItemCell>(true)` would list at `index`, or null. The search stops
/// there, where the list would walk every object of every cell.
Ref<ItemCell> NthItemCell(const GameObject& parent, int index) {
  struct Search {
    int left;
    Ref<ItemCell> found;
  } search{index, nullptr};
  const auto visit = [](void* context, Component& component) {
    Search& state = *static_cast<Search*>(context);
    ItemCell* const cell = engine::detail::Match<ItemCell>(component);
    // Only cells count down. With an index of 2, the first two cells lower `left` to 1 and then 0,
    // and the third finds 0 and is taken.
    if (!cell || state.left-- > 0) return false;
    state.found = cell;
    return true;
  };
  // A negative index skips the search, so the caller gets null and `GetItemCell` creates a new
  // cell.
  if (index >= 0)
    engine::detail::VisitComponents(&parent, engine::detail::SearchScope::Children, true, {visit, &search});
  return search.found;
}

}  // namespace

ItemCell& GameBehaviour::GetItemCell(Ref<GameObject> parent, int itemId, int count, bool clickable,
                                     bool selectMode, Value record, bool checked, int index,
                                     bool stateMarker) {
  const Ref<ItemCell> found = parent ? NthItemCell(*parent, index) : nullptr;
  const Ref<Transform> parentTransform = parent ? &parent->GetTransform() : nullptr;
  ItemCell& cell =
      found ? *found
            : InstantiateUnder(AssetPath::ItemCellPrefab, parentTransform)->GetOrAddComponent<ItemCell>();

  // An id of 0 only hides the cell. `Setup` is not run, so the fields and the view keep the values
  // of the earlier row.
  UiUtil::SetActiveIfChanged(cell.GetGameObject(), itemId != 0);
  if (itemId != 0) cell.Setup(itemId, count, clickable, selectMode, std::move(record), checked, stateMarker);
  return cell;
}

ItemCellPrefabView& ItemCell::GetView() {
  // Only the first fetch hides the badge. Later calls must leave it alone, or each setter that
  // goes through `GetView` would wipe what `RefreshNewBadge` has shown.
  if (!std::exchange(viewFetched, true)) SetShown(View().NewBadge(), false);
  return View();
}

void ItemCell::Setup(int newId, int newCount, bool clickable, bool selectMode, Value newRecord, bool checked,
                     bool stateMarker) {
  id = newId;
  count = newCount;
  record = std::move(newRecord);
  // A screen has to set its tag after this call, not before it.
  tag = {};

  ItemCellPrefabView& view = GetView();
  for (const auto& marker : {view.Mark(), view.Highlight(), view.Progress()}) SetShown(marker, false);
  SetShown(view.Check(), checked);
  SetShown(view.StateMarker(), stateMarker);
  const Shared<ConfigRow> row = GameRoot::GetRowById(id);
  if (!row) return;

  // On an `AuxDataL` row the secondary marker stays as the caller has left it.
  if (row->tableIndex != DataTableName::AuxDataL) SetSecondaryMarker(false);
  ShowPicture(*row);
  ShowNumbers(*row);
  ShowBadges(*row);
  SetClickable(clickable, selectMode);
  SetShown(view.Note(), false);
}

void ItemCell::ShowPicture(const ConfigRow& row) {
  std::string frame = row.assetName;
  std::string icon = row.iconName;
  // A character is recognised by its id alone and comes before the table check. It takes a fixed
  // frame and the icon of its animation row; when that row is missing, the icon of its own row
  // stays.
  if (const auto character = ConfigTables::FindRow<CharacterRow>(id)) {
    frame = kCharacterFrameSprite;
    if (const auto art = ConfigTables::GetRow<CharacterAnimationRow>(character->animationRowId))
      icon = art->iconName;
  } else if (row.tableIndex == DataTableName::SkillLevel) {
    frame = kSkillFrameSprite;
  }

  SetShown(View().ItemFrame(), true);
  if (!frame.empty()) ShowSprite(View().ItemFrame(), frame, UiUtil::kNativeSize);
  ShowSprite(View().ItemIcon(), icon);
}

void ItemCell::ShowNumbers(const ConfigRow& row) {
  const bool isEquipment = row.tableIndex == DataTableName::ModelPart;
  const auto owned = record.TryAs<Shared<LevelScaledValue>>().value_or(nullptr);
  if (const auto character = ConfigTables::FindRow<CharacterRow>(id)) {
    const bool isOwned = record.Is<Shared<UnitTemplate>>();
    // An owned unit shows 100 whatever its row says. Otherwise the level is the second number of
    // `displaySpec`, so `3*20` shows 20.
    SetLevelAndRank(isOwned ? kOwnedUnitLevel : ParsePair(character->displaySpec).second, 0);
  } else if (const auto skill = ConfigTables::FindRow<SkillLevelRow>(id)) {
    SetLevelAndRank(0, skill->level);
  } else if (isEquipment && owned && !owned->isPreview) {
    SetLevelAndRank(owned->level, owned->rank);
  } else {
    SetLevelAndRank(0, 0);
  }

  // A count of 1 is shown, and 0 or less is hidden. Equipment and `AuxDataL` rows hide it at any
  // count, though a later `SetCountText` still brings the text up.
  if (count < 1 || isEquipment || row.tableIndex == DataTableName::AuxDataL) {
    SetShown(View().ItemCount(), false);
  } else {
    SetCountText(std::to_string(count));
  }
}

void ItemCell::ShowBadges(const ConfigRow& row) {
  // Both badges go off first, as the cell may still wear those of an earlier row and the
  // conditions below only switch on.
  SetShown(View().KindBadge(), false);
  SetShown(View().CornerBadge(), false);
  if (row.typeCode == kBadgedKind) ShowSprite(View().KindBadge(), Format(kKindBadgePattern, row.quality));
  if (row.param1 != 0) ShowSprite(View().CornerBadge(), Format(kCornerBadgePattern, row.param1));
}

void ItemCell::SetClickable(bool clickable, bool selectMode) {
  if (clickable) {
    BindClick(GetGameObject(), selectMode ? &ItemCell::OnSelectClick : &ItemCell::OnClick);
    return;
  }
  // A cell that is not clickable loses its listener only if the handler is one of the cell's own
  // two. A handler that a screen has bound to the same object is different and survives a new
  // `Setup`.
  const Ref<ClickListener> listener = GetComponent<ClickListener>();
  if (listener && (listener->onClick == ClickHandler(this, &ItemCell::OnClick) ||
                   listener->onClick == ClickHandler(this, &ItemCell::OnSelectClick))) {
    // At once, or a listener that is attached later in this frame would be the doomed one.
    DestroyImmediate(listener);
  }
}

void ItemCell::OnClick() {
  if (!ConfigTables::FindRow<CharacterRow>(id)) return RequestTip(/*selected=*/false);
  OpenUnitDetail();
}

void ItemCell::OpenUnitDetail() {
  // Without a `UnitTemplate` in the record the panel is given null and has only the id to go by.
  const auto owned = record.Is<Shared<UnitTemplate>>() ? record.As<Shared<UnitTemplate>>() : nullptr;
  UIPanelManager::Open(Calling(&UnitDetailPanel::Setup, Ref<UnitModel>(), owned, id));
}

void ItemCell::OnSelectClick() { RequestTip(/*selected=*/true); }

void ItemCell::RequestTip(bool selected) {
  DispatchEvent(EventName::ItemTipRequested, {id, selected, record, tag});
}

void ItemCell::SetLevelAndRank(int level, int rank) {
  ItemCellPrefabView& view = GetView();
  SetShown(view.LevelGroup(), level > 0);
  SetShown(view.RankGroup(), rank > 0);
  if (level > 0) ShowText(view.LevelText(), std::to_string(level));
  if (rank > 0) ShowText(view.RankText(), std::to_string(rank));
  // The rank takes the upper place, at y -20, when it stands alone, and moves down to -38 when a
  // level is shown above it.
  view.RankGroup()->GetTransform()->SetLocalPosition(level > 0 ? kRankPositionUnderLevel
                                                               : kRankPositionAlone);
}

void ItemCell::SetCountText(std::string text) { ShowText(GetView().ItemCount(), std::move(text)); }

void ItemCell::ShowNote(int textId) { ShowText(GetView().Note(), GameRoot::GetText(textId)); }

void ItemCell::SetChildActive(bool active) { SetShown(GetView().Check(), active); }

void ItemCell::SetStateMarker(bool active) { SetShown(GetView().StateMarker(), active); }

void ItemCell::SetSecondaryMarker(bool active) { SetShown(GetView().SecondaryMarker(), active); }

void ItemCell::ShowHighlight() { SetShown(GetView().Highlight(), true); }

void ItemCell::SetMarked(bool marked) {
  if (!marked) return SetShown(GetView().Mark(), false);
  ShowSprite(GetView().Mark(), kMarkSprite);
  ShowText(GetView().MarkLabel(), GameRoot::GetText(kMarkText));
}

void ItemCell::RefreshNewBadge(int newId) {
  if (newId != 0) RefreshNewBadge(std::to_string(newId));
}

void ItemCell::RefreshNewBadge(std::string_view key) {
  SetShown(GetView().NewBadge(), PlayerPrefs::HasKey(GameRoot::GetPlayerKey(key)));
}

void ItemCell::ShowMaterialProgress() {
  // Call this for equipment only, as the row is used without a null check. A `requirement` of
  // `1001*5` with 2 owned of item 1001 shows `2/5`.
  const auto [materialId, needed] = ParsePair(ConfigTables::GetRow<EquipmentRow>(id)->requirement);
  SetShown(GetView().Progress(), true);
  ShowText(GetView().ProgressLabel(),
           fmt::format("{}/{}", PlayerDataCache::Instance()->GetOwnedCount(materialId), needed));
}

void ItemCell::PlayFlip(int grade) {
  ShowSprite(GetView().FlipCover(), grade == kFirstClearGrade ? kFirstClearCardBackSprite : kCardBackSprite);
  Transform& card = GetTransform();
  // Stops a flip that is still running, so that two rotations do not pull at the same card.
  Tweens::Kill(card);
  // The card starts at 180 degrees with its cover on and turns to 270, where it is edge-on.
  // `OnHalfTurn` takes the cover off at that point, so the swap is not seen, and turns it on to
  // 360. Each half takes 0.2 seconds.
  card.SetLocalEulerAngles({0, 180, 0});
  Tweens::LocalRotate(card, {0, 270, 0}, kQuarterTurnSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, [this, grade] { OnHalfTurn(grade); }});
}

void ItemCell::OnHalfTurn(int grade) {
  SetShown(View().FlipCover(), false);
  const Tween turn = Tweens::LocalRotate(GetTransform(), {0, 360, 0}, kQuarterTurnSeconds);
  // The note waits for the end of the second half, and only grade 7 gets one.
  if (grade == kFirstClearGrade) turn.OnComplete({this, [this] { ShowNote(kFirstClearText); }});
}

}  // namespace game
