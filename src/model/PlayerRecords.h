#pragma once

// The records that the mirror holds, and what their numbers mean.

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "protocol/ProgressSnapshot.h"
#include "protocol/Records.h"

namespace game {

using rules::ItemRecord;
using rules::MailRecord;
using rules::MissionRecord;
using rules::ProgressSnapshot;
using rules::QuestRecord;
using rules::QuestState;
using rules::ShopRecord;
using rules::Table10Record;
using rules::Table5Record;
using rules::Table7Record;
using rules::Table8Record;
using rules::TimedEventRecord;

/// By the table of the item's row.
enum class ItemCategory {
  Item = 0,    ///< `ItemInfoRow`, currencies too.
  Piece = 1,   ///< `EquipmentPieceRow`.
  Avatar = 2,  ///< `AvatarRow`.
};

/// Only what the player has at least one of. A category is absent until an answer names it.
using ItemsByCategory = OrderedMap<ItemCategory, OrderedMap<int, ItemRecord>>;

/// Values of `MailRecord::kind`.
namespace MailKind {
inline constexpr int Gain = 1;  ///< Somebody has won something.
inline constexpr int Chat = 3;  ///< Only the newest are kept.
inline constexpr int Announcement = 4;
}  // namespace MailKind

/// What comes before the number in `QuestDataRow::prerequisite`. Any other word sets no condition.
namespace QuestKeyword {
inline constexpr char Level[] = "level";  ///< The player is at most of that level.
inline constexpr char Quest[] = "quest";  ///< That quest's reward was claimed.
inline constexpr char Stage[] = "stage";  ///< That stage is cleared.
}  // namespace QuestKeyword

}  // namespace game
