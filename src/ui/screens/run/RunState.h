#pragma once

#include "core/Game.h"
#include "data/rows/RowsForward.h"
#include "protocol/ProgressSnapshot.h"

// The run as its screens read it from the mirror.
namespace game {

using rules::RunPhase;
using rules::SnapshotChoice;

/// Values of `FieldNodeRow::typeCode`.
namespace FieldNodeKind {
inline constexpr int Recruit = 2;
inline constexpr int Equipment = 3;
inline constexpr int Passive = 4;
inline constexpr int Trait = 5;
}  // namespace FieldNodeKind

/// Null until an answer has carried one.
Shared<rules::ProgressSnapshot> RunRecord();
RunPhase CurrentRunPhase();
/// Null when no row has that difficulty.
Shared<AreaRow> FindArea(int areaId);
/// The outfit that a character wears; null for one that is not playable.
Shared<SkinRow> FindWornOutfit(int characterId);

}  // namespace game
