/*
 * Reaches the running game's data store through `GameRoot` and reads constants from it as text;
 * the numeric getters parse that text anew on each call, so no parsed value is kept.
 */
#include "data/ConfigTables.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Type.h"
#include "core/root/GameRoot.h"
#include "data/rows/SystemRows.h"

namespace game::ConfigTables {

ConfigDataStore& Store() { return GameRoot::Instance().GetDataStore(); }

void detail::LogMissingTable(const std::type_info& rowClass) {
  Log::Error("No table is loaded for {}", Type::Of(rowClass).name);
}

std::string GetConstant(int id) { return GetRow<ConstantRow>(id)->value; }

int GetIntConstant(int id) { return ParseInt(GetConstant(id)); }

float GetFloatConstant(int id) { return ParseFloat(GetConstant(id)); }

}  // namespace game::ConfigTables
