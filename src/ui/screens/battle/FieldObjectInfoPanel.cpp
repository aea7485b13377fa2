/*
 * Fills and places a tooltip for one cell of the battlefield. A show event carries the cell;
 * `Show` looks it up, decides which of the two sections apply, fills them from the config rows and
 * then places the body beside the cell. `Hide` serves the hide event, a click on the tooltip and
 * the initial state alike, and the `shown` flag follows along with the nodes.
 */
#include "ui/screens/battle/FieldObjectInfoPanel.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "core/ui/UiUtil.h"
#include "data/rows/StageRows.h"
#include "views/FieldObjectInfoPanelPrefabView.h"

namespace game {
namespace {

// The text ids for a flag of the terrain that is set and for one that is not.
struct FlagTexts {
  int on;
  int off;
};
constexpr FlagTexts kRestrictedTexts{80002040, 80002010};
constexpr FlagTexts kBlocksPathTexts{80002050, 80002020};
constexpr FlagTexts kBlocksLineTexts{80002060, 80002030};

constexpr int kActsOnAnyoneText = 80002070;
constexpr int kActsOnHeroesText = 80002080;
constexpr int kActsOnEnemiesText = 80002090;
constexpr int kTurnsLeftText = 80002110;

/// The values of `FieldObjectRow::infoKindA` and `infoKindB`.
enum InfoKind { Plain = 1, Active = 2, Third = 3 };
/// The values of `FieldObjectRow::infoMode`.
enum InfoMode { ActsOnAnyone = 0, ActsOnOwnSide = 1 };

// A coloured dot in rich text markup. A kind outside the three named ones gets a dot of its own
// colour instead of an error.
std::string KindPrefix(int kind) {
  switch (kind) {
    case Plain: return "<color=#7fd083>●</color> ";
    case Active: return "<color=#e85d55>●</color> ";
    case Third: return "<color=#f2b84b>●</color> ";
    default: return "<color=#9db8c8>●</color> ";
  }
}

std::string Line(int kind, int textId) { return KindPrefix(kind) + GameRoot::GetText(textId); }

std::string FlagLine(int flag, FlagTexts texts) {
  // Just the value 1 counts as set, and a set flag is the warning: `restricted` at 1 gives a red
  // dot with text 80002040, at 0 a green dot with 80002010.
  return flag == 1 ? Line(Active, texts.on) : Line(Plain, texts.off);
}

std::string KindLine(const FieldObjectRow& row, int side) {
  if (row.infoMode == ActsOnAnyone) return Line(row.infoKindA, kActsOnAnyoneText);
  // Mode 1 means the object's own side, another nonzero mode the opposite side. So mode 1 on the
  // player's object and mode 2 on an enemy's both act on heroes. Heroes take their dot from
  // `infoKindA`, enemies from `infoKindB`.
  const bool onHeroes = (row.infoMode == ActsOnOwnSide) == (side == Side::Player);
  return onHeroes ? Line(row.infoKindA, kActsOnHeroesText) : Line(row.infoKindB, kActsOnEnemiesText);
}

void ShowTurns(ViewNode& label, float duration, int turnsLeft) {
  // A duration of 0 means no time limit to show, so the label is hidden instead of reading zero
  // turns.
  label.SetActive(duration > 0);
  if (duration > 0) UiUtil::SetTextById(label.GetText(), kTurnsLeftText, {turnsLeft});
}

/// How far above the cell the body's middle lies, so that it stays on the screen.
float BodyOffset(float row, bool bothSections) {
  // One section sits 110 above the cell for rows 0 to 2 and 110 below from row 3 on. Two sections
  // are taller and need finer steps: 300 for rows 0 and 1, 80 for row 2, and -80 from row 3 on.
  if (!bothSections) return row > 2 ? -110 : 110;
  if (row > 2) return -80;
  return row > 1 ? 80 : 300;
}

}  // namespace

void FieldObjectInfoPanel::Describe(TypeBuilder<FieldObjectInfoPanel>& type) { type.Base<UIPanelBase>(); }

void FieldObjectInfoPanel::OnInitPanel() {
  // The panel stays open through the battle, so its nodes are switched off before the first event
  // can arrive.
  Hide();
  AddEventListener(EventName::FieldObjectInfoShowEvent,
                   {this, [this](const EventArgs& args) { Show(args.Get<Cell>(0)); }});
  AddEventListener(EventName::FieldObjectInfoHideEvent, {this, &FieldObjectInfoPanel::Hide});
  BindClick(View().Tooltip(), &FieldObjectInfoPanel::Hide, /*scaleOnPress=*/false);
}

void FieldObjectInfoPanel::Hide() {
  for (const auto& node :
       {View().Tooltip(), View().Marker(), View().TerrainSection(), View().ObjectSection()}) {
    node->SetActive(false);
  }
  shown = false;
}

void FieldObjectInfoPanel::Show(Cell position) {
  const Ref<FieldCell> cell = GameplayModel::GetActorAtCell(position);
  if (!cell) return;
  const bool hasTerrain = bool(cell->GetCellTypeRow());
  const bool hasObject = bool(cell->reservation);
  // A missing or plain cell changes nothing, and a tooltip that is already up stays as it is.
  if (!hasTerrain && !hasObject) return;

  shown = true;
  View().Tooltip()->SetActive(true);
  View().Marker()->SetActive(true);
  View().TerrainSection()->SetActive(hasTerrain);
  View().ObjectSection()->SetActive(hasObject);
  if (hasTerrain) DescribeTerrain(*cell);
  if (hasObject) DescribeObject(*cell->reservation);
  // The placement depends on whether both sections are visible, as that decides the body's offset.
  PlaceBody(*cell, hasTerrain && hasObject);
}

void FieldObjectInfoPanel::DescribeTerrain(const FieldCell& cell) {
  const Shared<CellTypeRow> row = cell.GetCellTypeRow();
  UiUtil::SetText(View().TerrainName()->GetText(), row->GetNameText());
  UiUtil::SetText(View().TerrainDescription()->GetText(), row->GetDescText());
  const std::array lines{FlagLine(row->restricted, kRestrictedTexts),
                         FlagLine(row->blocksPath, kBlocksPathTexts),
                         FlagLine(row->blocksLine, kBlocksLineTexts)};
  UiUtil::SetText(View().TerrainLines()->GetText(), Join("\n", lines));
  ShowTurns(*View().TerrainTurns(), cell.GetDuration(), cell.GetRemainingTurns());
}

void FieldObjectInfoPanel::DescribeObject(const FieldObject& object) {
  const Shared<FieldObjectRow> row = object.GetRow();
  UiUtil::SetText(View().ObjectTitle()->GetText(), row->GetNameText());
  UiUtil::SetText(View().ObjectDescription()->GetText(), row->GetDescText());
  UiUtil::SetText(View().ObjectKind()->GetText(), KindLine(*row, object.GetSide()));
  ShowTurns(*View().ObjectTurns(), object.GetDuration(), object.GetRemainingTurns());
}

void FieldObjectInfoPanel::PlaceBody(const FieldCell& cell, bool bothSections) {
  // The cell stands in the world and the marker in the UI, so the position has to be converted.
  View().Marker()->GetTransform()->SetPosition(
      Root().GetUiRootHolder()->WorldToUiPoint(cell.GetTransform().Position()));
  // The body goes to the side away from the cell, so that it does not cover it: a cell in column 0
  // gets the right anchor.
  const bool onLeftHalf = cell.GetCell().x < kGridColumns / 2;
  MoveUnder(View().Body()->GetGameObject(),
            (onLeftHalf ? View().RightAnchor() : View().LeftAnchor())->GetGameObject());
  // Set after the move, because a local position counts from the new anchor.
  View().Body()->GetTransform()->SetLocalPosition({0, BodyOffset(cell.GetCell().y, bothSections), 0});
}

}  // namespace game
