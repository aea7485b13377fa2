/*
 * Draws a dimmed rectangle with a hole in it, and passes pointer events on to the battlefield.
 * `OnPopulateMesh` builds the mesh from this rectangle and that of the hole object, and the
 * refresh message marks it for rebuilding. Apart from that, `Start` registers three relays, which
 * look up the pending step at each event, so nothing has to be registered anew between steps.
 */
#include "ui/screens/guide/GuideMaskGraphic.h"

#include "base/Describe.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/BattlefieldInput.h"
#include "core/MessageName.h"
#include "core/UiState.h"
#include "core/root/GameRoot.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/guide/GuideTriggerService.h"

namespace game {
namespace {

/// Clockwise from the bottom left.
void AddBox(VertexHelper& mesh, Vector2 min, Vector2 max, Color32 color) {
  // The indices go on from the vertices already in the mesh, so the second box uses 4 to 7.
  const int first = mesh.CurrentVertCount();
  for (const Vector2 corner : {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)})
    mesh.AddVert({corner, 0}, color, {});
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first);
}

/// Null unless the pointer is to be handed on.
Ref<BattlefieldInput> GetBattlefieldInput() {
  const Ref<BattleGrid> grid = GameRoot::Instance().GetWorldManager();
  return grid && GuideMaskGraphic::IsBattlefieldStepActive() ? grid->input : nullptr;
}

}  // namespace

void GuideMaskGraphic::Describe(TypeBuilder<GuideMaskGraphic>& type) {
  type.Base<MaskableGraphic>()
      .Field("holeColor", &GuideMaskGraphic::holeColor)
      .Field("maskColor", &GuideMaskGraphic::maskColor)
      .Field("holeObject", &GuideMaskGraphic::holeObject)
      .Method(MessageName::GuideMaskRefreshMessage, &GuideMaskGraphic::SetVerticesDirty);
}

bool GuideMaskGraphic::IsBattlefieldStepActive() {
  return GameRoot::Instance().GetUiState().IsPendingRowKind(GuideKind::Battlefield);
}

void GuideMaskGraphic::Start() {
  MaskableGraphic::Start();
  AddPointerRelays();
}

void GuideMaskGraphic::AddPointerRelays() {
  auto& triggers = GetGameObject().GetOrAddComponent<EventTrigger>().triggers;
  triggers.push_back({EventTriggerType::PointerDown, &GuideMaskGraphic::RelayPointerDown});
  triggers.push_back({EventTriggerType::Drag, &GuideMaskGraphic::RelayDrag});
  triggers.push_back({EventTriggerType::BeginDrag, &GuideMaskGraphic::RelayBeginDrag});
}

void GuideMaskGraphic::RelayPointerDown(PointerEventData& event) {
  if (const auto input = GetBattlefieldInput()) input->OnPointerDown(event);
}

void GuideMaskGraphic::RelayBeginDrag(PointerEventData& event) {
  if (const auto input = GetBattlefieldInput()) input->OnBeginDrag(event);
}

void GuideMaskGraphic::RelayDrag(PointerEventData& event) {
  if (const auto input = GetBattlefieldInput()) input->OnDrag(event);
}

void GuideMaskGraphic::OnPopulateMesh(VertexHelper& mesh) {
  const Vector2 min = GetRectTransform().GetRect().Min();
  const Vector2 max = GetRectTransform().GetRect().Max();
  if (!holeObject) return AddBox(mesh, min, max, holeColor);
  if (!holeObject->ActiveInHierarchy()) return;

  const RectTransform& hole = holeObject->GetRectTransform();
  // The rectangle's corners are relative to the hole's pivot, and the local position brings them
  // into this graphic's space. Scale and rotation of the hole are not taken into account.
  const Vector2 holeMin = Vector2(hole.LocalPosition()) + hole.GetRect().Min();
  const Vector2 holeMax = Vector2(hole.LocalPosition()) + hole.GetRect().Max();
  AddBox(mesh, holeMin, holeMax, holeColor);
  // The side strips take the full height and the other two only the hole's width, so the
  // translucent strips do not overlap and darken twice. For a rectangle from (-100, -50) to (100,
  // 50) and a hole from (-20, -10) to (30, 10), the left strip ends at (-20, 50) and the top one
  // runs from (-20, 10) to (30, 50).
  AddBox(mesh, min, {holeMin.x, max.y}, maskColor);
  AddBox(mesh, {holeMax.x, min.y}, max, maskColor);
  AddBox(mesh, {holeMin.x, holeMax.y}, {holeMax.x, max.y}, maskColor);
  AddBox(mesh, {holeMin.x, min.y}, {holeMax.x, holeMin.y}, maskColor);
}

}  // namespace game
