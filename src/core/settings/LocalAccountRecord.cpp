/*
 * Names the fields of an account record and of the record list, for the conversion between these
 * structs and the JSON kept in the preferences.
 */
#include "core/settings/LocalAccountRecord.h"

#include "base/Describe.h"

namespace game {

void Describe(TypeBuilder<LocalAccountRecord>& type) {
  type.Field("key", &LocalAccountRecord::key)
      .Field("textA", &LocalAccountRecord::textA)
      .Field("textB", &LocalAccountRecord::textB)
      .Field("extra", &LocalAccountRecord::extra)
      .Field("flag", &LocalAccountRecord::flag)
      .Field("number", &LocalAccountRecord::number);
}

void Describe(TypeBuilder<LocalAccountList>& type) { type.Field("records", &LocalAccountList::records); }

}  // namespace game
