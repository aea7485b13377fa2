/*
 * Greys the outlines and shadows below a root and later puts their colours back. The static entry
 * point adds a DimState where one is lacking, and that component remembers the original colour
 * between the two calls.
 */
#include "core/ui/DimState.h"

#include "engine/ui/Graphic.h"

namespace game {
namespace {

constexpr Color32 kDimmedColor{150, 150, 150, 128};

}  // namespace

void DimState::SetDimmed(GameObject& root, bool dimmed) {
  for (const auto& effect : root.GetComponentsInChildren<Shadow>(true)) {
    DimState& state = effect->GetGameObject().GetOrAddComponent<DimState>();
    dimmed ? state.Dim() : state.Restore();
  }
}

Ref<Shadow> DimState::GetEffect() {
  if (!effect) effect = GetComponent<Shadow>();
  return effect;
}

// The first call wins; otherwise a second Dim would remember the grey as the original.
void DimState::SaveOnce() {
  if (!savedColor && GetEffect()) savedColor = effect->EffectColor();
}

void DimState::Dim() {
  SaveOnce();
  if (GetEffect()) effect->SetEffectColor(kDimmedColor);
}

void DimState::Restore() {
  // Needed even if Dim never ran: whenever there is an effect, savedColor then holds a value for
  // the dereference below.
  SaveOnce();
  if (GetEffect()) effect->SetEffectColor(*savedColor);
}

}  // namespace game
