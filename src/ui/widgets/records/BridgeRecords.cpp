/*
 * Turns bridge records into single-line text made of name=value pairs. The replies put the text of
 * their shared head first and add their own fields behind it. Values are written as they are, so a
 * semicolon inside one is not escaped.
 */
#include "ui/widgets/records/BridgeRecords.h"

#include <fmt/format.h>

namespace game {

std::string BridgeResult::ToString() const { return fmt::format("code={};message={};", code, message); }

std::string BridgeReplyHead::ToString() const {
  // An absent record leaves its value empty. A present result brings its own closing semicolon, so
  // code 0 with message ok reads "result=code=0;message=ok;;".
  return fmt::format("result={};request={};", BridgeNestedText(), request ? request->ToString() : "");
}

std::string BridgeReply::ToString() const {
  return fmt::format("{}kind={};value={};", BridgeReplyHead::ToString(), kind, value);
}

std::string BridgeTextReply::ToString() const {
  return fmt::format("{}key={};text={};", BridgeReplyHead::ToString(), key, text);
}

std::string BridgeCountReply::ToString() const {
  return fmt::format("{}key={};count={};total={};", BridgeReplyHead::ToString(), key, count, total);
}

std::string BridgeTextRecord::ToString() const {
  return fmt::format("id={};name={};title={};description={};price={};currency={};", id, name, title,
                     description, price, currency);
}

std::string BridgeDetailRecord::ToString() const {
  return fmt::format(
      "detail: id={};name={};title={};time={};description={};note={};extra={};kind={};state={};mark={};", id,
      name, title, time, description, note, extra, kind, state, mark);
}

OrderedMap<int, int> EntryMapRecord::ToValueMap() const {
  OrderedMap<int, int> values;
  // Keys come from another map and so cannot repeat. Entries with a count of zero or less are
  // kept.
  for (const auto& [key, entry] : entries) values.Add(key, entry.count);
  return values;
}

}  // namespace game
