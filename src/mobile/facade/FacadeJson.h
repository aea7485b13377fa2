#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Value.h"
#include "util/json/JsonTokenCodec.h"

/// How the facade reads its JSON answers. Every reader throws `FormatError` naming what was wrong, so that a
/// handler can refuse a whole answer before it touches a store.
namespace mobile::FacadeJson {

/// The answer text parsed; it must be an object.
util::JsonMap ParseObject(std::optional<std::string_view> text);
const util::JsonMap& ObjectOf(const base::Value& value, std::string_view what);
const util::JsonList& ListOf(const base::Value& value, std::string_view what);
/// The member, which must be there.
const base::Value& Member(const util::JsonMap& object, std::string_view name);
/// Null when the member is missing.
const base::Value* Find(const util::JsonMap& object, std::string_view name);
bool Has(const util::JsonMap& object, std::string_view name);

/// A text, number or flag as text ("True"/"False" for flags); null gives the empty text. Objects and lists
/// are no text.
std::string TextOf(const base::Value& value, std::string_view what);
/// A whole number or the decimal text of one, within 32 bits.
int32_t IntOf(const base::Value& value, std::string_view what);
/// The text read as a date and time.
base::DateTime DateOf(std::string_view text, std::string_view what);

}  // namespace mobile::FacadeJson
