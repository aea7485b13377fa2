/*
 * Draws debugging text over every cell of the field: coordinates in one overlay, the AI's scores
 * in the other. Both own a CellLabels, which builds one label per cell view on its own canvas and
 * keeps them by cell. The inspector stores scores when their event arrives and writes them into
 * whatever labels exist, so scores and labels may come in either order. Right clicks go from the
 * inspector to the brain of the selected unit, which dumps its options.
 */
#include "battle/field/CellOverlays.h"

#include "base/Describe.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/UnitBrain.h"
#include "battle/controller/BattleController.h"
#include "battle/field/BattlefieldInput.h"
#include "battle/field/FieldCellView.h"
#include "battle/units/UnitModel.h"
#include "core/AssetPath.h"
#include "core/ListText.h"
#include "core/ObjectNames.h"
#include "core/PrefKey.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "util/ui/RectTransformUtil.h"

namespace game {
namespace {

constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr float kCoordinateFontSize = 25;
constexpr float kScoreFontSize = 22;

// Null for a unit without a view or without a brain, such as one that the AI does not steer.
Ref<UnitBrain> BrainOf(const UnitModel& unit) {
  return unit.view ? unit.view->GetComponentInChildren<UnitBrain>() : nullptr;
}

/// The selected unit, while it is to act and the inspector is on. Else null.
Ref<UnitModel> InspectableUnit() {
  const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController();
  const Ref<UnitModel> unit = CellInspector::IsSwitchOn() && battle ? battle->selectedUnit : nullptr;
  return unit && unit->view && unit->GetSide() == GameplayModel::Instance().GetPhase() ? unit : nullptr;
}

}  // namespace

void CellLabels::Rebuild(std::string_view canvasName, float fontSize, Color color) {
  // The canvas is made on the first call and reused; later calls replace only the root with the
  // labels.
  if (!canvas) {
    canvas = GameObject::Create(std::string(canvasName)).AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  }
  Remove();
  overlayRoot = GameObject::Create(ObjectName::CellInspectorRoot, canvas->GetTransform());

  for (const Ref<FieldCellView>& view : FindObjectsOfType<FieldCellView>()) {
    const Cell cell = view->GetCell();
    Text& label = GameObject::Create(view->Name(), overlayRoot->GetTransform()).AddComponent<Text>();
    label.SetFont(Resources::Load<Font>(AssetPath::BuiltinFont));
    label.SetText(fmt::format("{}{}{}", cell.x, CellText::Separator, cell.y));
    label.SetFontSize(fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(color);
    // The place is worked out once, here. Labels do not follow a camera that moves later; they
    // need another Rebuild.
    label.GetTransform().SetPosition(
        UiPositionUtil::WorldToCanvasPoint(*canvas, view->GetTransform().Position(), *Camera::Main()));
    labelsByCell.Set(cell, label);
  }
}

void CellLabels::Remove() {
  // The member is emptied at once, so IsShown is false straight after, whenever the engine really
  // destroys the object.
  Destroy(std::exchange(overlayRoot, nullptr));
  labelsByCell.Clear();
}

bool CellLabels::IsCanvasActive() const { return canvas && canvas->GetGameObject().ActiveSelf(); }

void CellCoordinateOverlay::Describe(TypeBuilder<CellCoordinateOverlay>& type) {
  type.Base<SingletonBehaviour>()
      .Method("Rebuild", &CellCoordinateOverlay::Rebuild)
      .Method("SetVisible", &CellCoordinateOverlay::SetVisible);
}

bool CellCoordinateOverlay::IsSwitchOn() { return PlayerPrefs::GetInt(PrefKey::CellCoordinates) == 1; }

void CellCoordinateOverlay::SetSwitch(bool on) { PlayerPrefs::SetInt(PrefKey::CellCoordinates, on); }

void CellCoordinateOverlay::Rebuild() {
  labels.Rebuild(ObjectName::CellCoordinatesCanvas, kCoordinateFontSize, kGreen);
}

void CellCoordinateOverlay::SetVisible(bool on) {
  if (!on) return labels.Remove();
  // Labels already shown are kept as they are; call Rebuild itself to place them anew.
  if (!labels.IsShown()) Rebuild();
}

void CellInspector::Describe(TypeBuilder<CellInspector>& type) {
  type.Base<SingletonBehaviour>().Method("SetVisible", &CellInspector::SetVisible);
}

bool CellInspector::IsSwitchOn() { return PlayerPrefs::GetInt(PrefKey::CellInspector) == 1; }

void CellInspector::SetSwitch(bool on) { PlayerPrefs::SetInt(PrefKey::CellInspector, on); }

void CellInspector::Awake() {
  MonoSingleton::Awake();
  // OnDestroy must name the same object and method, or the listener would outlive this object.
  GameRoot::Instance().AddListener(EventName::CellScores, {this, &CellInspector::OnCellScores});
}

void CellInspector::OnDestroy() {
  GameRoot::Instance().RemoveListener(EventName::CellScores, {this, &CellInspector::OnCellScores});
  MonoSingleton::OnDestroy();
}

void CellInspector::OnCellScores(const EventArgs& args) {
  // Cleared even when the event carries no ranking, so that old scores do not pass for new ones.
  scoresByCell.Clear();
  if (const auto ranking = args.GetOr<Value>(0, {}).TryAs<AiOptionSet::Ranking>()) {
    for (const auto& [cell, option] : *ranking) scoresByCell.Set(cell, option->score);
  }
  // Scores are stored with the switch off too; labels shown later can then still fill from them.
  SetVisible(IsSwitchOn());
}

void CellInspector::SetVisible(bool on) {
  if (!on) return labels.Remove();
  if (!labels.IsShown()) labels.Rebuild(ObjectName::CellInspectorCanvas, kScoreFontSize, kCyan);
  RefreshLabels();
}

void CellInspector::RefreshScores(bool keep) {
  if (!keep) scoresByCell.Clear();
  RefreshLabels();
}

// Rewrites every label, so that a cell without a score goes blank and the former best loses its
// green.
void CellInspector::RefreshLabels() {
  if (!labels.IsShown()) return;
  Ref<Text> best;
  float bestScore = 0;
  for (const auto& [cell, label] : labels.labelsByCell) {
    const float* score = scoresByCell.Find(cell);
    label->SetText(score ? fmt::to_string(*score) : "");
    label->SetColor(kCyan);
    // The test for no best yet lets negative scores win: of -5 and -3, -3 is chosen although
    // bestScore starts at 0. On a tie the later cell in the map's order wins, so 4, 7, 7 marks the
    // last.
    if (score && (!best || *score >= bestScore)) {
      best = label;
      bestScore = *score;
    }
  }
  if (best) best->SetColor(kGreen);
}

void CellInspector::Update() {
  // The root holder is needed because TryGetCellAt takes the scene camera from it.
  if (!Input::GetKeyDown(KeyCode::Mouse1) || !GameRoot::Instance().GetUiRootHolder()) return;
  if (const auto cell = BattlefieldInput::TryGetCellAt(Input::MousePosition())) InspectCell(*cell);
}

void CellInspector::InspectCell(Cell cell) {
  const Ref<UnitModel> unit = InspectableUnit();
  if (const Ref<UnitBrain> brain = unit ? BrainOf(*unit) : nullptr) brain->options.DumpCell(cell);
}

void CellInspector::InspectUnit(const UnitModel& unit) {
  // InspectableUnit serves only as a gate here: the options dumped are those of the unit passed
  // in, which need not be the selected one.
  if (const Ref<UnitBrain> brain = InspectableUnit() ? BrainOf(unit) : nullptr) brain->options.DumpAll();
}

}  // namespace game
