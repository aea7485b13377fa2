/*
 * Turns JSON text into a value tree and back; an absent text becomes null without reaching the
 * parser.
 */
#include "util/json/CompactJson.h"

#include "util/json/JsonTokenParser.h"
#include "util/json/JsonTokenWriter.h"

namespace util::CompactJson {

base::Value Deserialize(std::optional<std::string_view> text) {
  return text ? CompactJsonParser::Parse(*text) : base::Value();
}

std::string Serialize(const base::Value& value) { return CompactJsonWriter::Serialize(value); }

}  // namespace util::CompactJson
