#include "util/json/JsonTokenCodec.h"

#include "base/ScopeGuard.h"
#include "util/json/JsonTokenParser.h"
#include "util/json/JsonTokenWriter.h"

namespace util::JsonTokenCodec {

base::Value Deserialize(std::optional<std::string_view> text) {
  if (!text) return {};
  JsonTokenParser parser(*text);
  const base::ScopeGuard disposing([&parser] { parser.Dispose(); });
  return parser.ParseValue();
}

std::string Serialize(const base::Value& value) {
  JsonTokenWriter writer;
  writer.WriteValue(value);
  return writer.TakeText();
}

}  // namespace util::JsonTokenCodec
