#pragma once

// Texts, constants and the other rows that the game root reads.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// A text in the current language.
struct TextRow : ConfigRow {
  static void Describe(TypeBuilder<TextRow>& type);

  std::string text;  ///< May hold `{0}` placeholders.
};

/// A global constant; `ConstantId` names them.
struct ConstantRow : ConfigRow {
  static void Describe(TypeBuilder<ConstantRow>& type);

  std::string key;
  std::string value;
  std::string channelList;
};

/// A pre-rolled random value. Ids run from `kFirstId` without gaps.
struct ValueSequenceRow : ConfigRow {
  static void Describe(TypeBuilder<ValueSequenceRow>& type);

  float value = 0;  ///< In [0, 1).

  static constexpr int kFirstId = 95000001;
};

/// Values of `NotificationRow::typeCode`.
namespace NotificationKind {
inline constexpr int Once = 0;
inline constexpr int Daily = 1;
inline constexpr int Refill = 2;
inline constexpr int Weekly = 3;
}  // namespace NotificationKind

/// A reminder: `nameTextId` over `descTextId`. `typeCode` is a `NotificationKind`.
struct RootDataARow : ConfigRow {
  static void Describe(TypeBuilder<RootDataARow>& type);

  std::string weekdays;  ///< `d|...`, 0 for Sunday.
  /// A date and time for a single reminder, else a time of day.
  std::string time;
  int enabled = 0;
  std::string channelList;
};
using NotificationRow = RootDataARow;

}  // namespace game
