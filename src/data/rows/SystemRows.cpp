/*
 * Binds the fields of the text, constant, value sequence and notification rows to their names,
 * each after the ConfigRow base.
 */
#include "data/rows/SystemRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

void TextRow::Describe(TypeBuilder<TextRow>& type) {
  type.Base<ConfigRow>();
  type.Field("text", &TextRow::text);
}

void ConstantRow::Describe(TypeBuilder<ConstantRow>& type) {
  type.Base<ConfigRow>();
  type.Field("key", &ConstantRow::key);
  // Held as text whatever the constant means, so a reader has to turn it into the type it wants.
  type.Field("value", &ConstantRow::value);
  type.Field("channelList", &ConstantRow::channelList);
}

void ValueSequenceRow::Describe(TypeBuilder<ValueSequenceRow>& type) {
  type.Base<ConfigRow>();
  type.Field("value", &ValueSequenceRow::value);
}

void NotificationRow::Describe(TypeBuilder<NotificationRow>& type) {
  type.Base<ConfigRow>();
  type.Field("weekdays", &NotificationRow::weekdays);
  type.Field("time", &NotificationRow::time);
  type.Field("enabled", &NotificationRow::enabled);
  type.Field("channelList", &NotificationRow::channelList);
}

}  // namespace game
