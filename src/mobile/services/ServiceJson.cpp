/*
 * Reads and writes JSON through the platform layer's classes; `Deserialize` answers absent text
 * with null itself, because `Parse` throws for it.
 */
#include "mobile/services/ServiceJson.h"

#include "base/Errors.h"
#include "base/ScopeGuard.h"

namespace mobile {

base::Value ServiceJson::Deserialize(std::optional<std::string_view> text) {
  return text ? ServiceJsonParser::Parse(*text) : base::Value();
}

std::string ServiceJson::Serialize(const base::Value& value) {
  return util::CompactJsonWriter::Serialize(value);
}

base::Value ServiceJsonParser::Parse(const std::optional<std::string_view>& text) {
  if (!text) throw base::ArgumentError("ServiceJsonParser.Parse: there is no text");
  ServiceJsonParser parser(*text);
  // Declared after the parser and so destroyed before it: disposal still finds it alive, even when
  // `ParseValue` throws.
  const base::ScopeGuard disposing([&parser] { parser.Dispose(); });
  return parser.ParseValue();
}

}  // namespace mobile
