#pragma once

#include <memory>
#include <string_view>

#include "base/Text.h"

namespace base {
class Json;
}

namespace rules {

namespace wire {
class ConfigTableSet;
}

/// Makes a configuration file out of rows written as JSON. Tables and fields go by their names in
/// ConfigTableSet.h.
///
/// A map is an object or a list of pairs. A map of weekdays or channels may also be a plain list. A date is a
/// text, "2025-01-31 23:59:59". A row of one of the four plain maps is `{ "id": 1, "value": ... }`.
class ConfigBuilder {
 public:
  ConfigBuilder();
  ~ConfigBuilder();

  static bool HasTable(std::string_view table);
  static bool HasField(std::string_view table, std::string_view field);

  /// Appends a row. Throws a `JsonError` for a table, field or value that does not fit.
  void AddRow(std::string_view table, const base::Json& row);

  base::Bytes Build() const;

 private:
  std::unique_ptr<wire::ConfigTableSet> tables;
};

}  // namespace rules
