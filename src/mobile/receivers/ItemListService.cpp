/*
 * Turns item-list replies into results and gives them to the callbacks waiting in one of two
 * events. The request methods only add a callback to their event. A list reply goes through
 * OnItems, which parses it inside ReadMessage and passes it to Deliver; an error or a cancellation
 * reaches Deliver with a result that carries an error instead of items.
 */
#include "mobile/receivers/ItemListService.h"

#include "base/Text.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"
#include "mobile/services/ServiceLog.h"

namespace mobile {
namespace {

constexpr std::string_view kCountSuffix = " items";

}  // namespace

void ItemListService::Describe(base::TypeBuilder<ItemListService>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnFirstItems", &ItemListService::OnFirstItems)
      .Method("OnFirstError", &ItemListService::OnFirstError)
      .Method("OnSecondItems", &ItemListService::OnSecondItems)
      .Method("OnSecondCancelled", &ItemListService::OnSecondCancelled);
}

// All or nothing: one item that does not parse throws, and the items read before it are lost with
// it.
std::vector<ServiceItem> ItemListService::ParseItems(std::string_view text) {
  std::vector<ServiceItem> items;
  for (const std::string& piece : TextListCodec::Split(text, kItemSeparator))
    items.push_back(ParseItem(piece));
  return items;
}

// The five fields, split at '|', are primary text, secondary text, values, pair keys and pair
// values. Keys k1 and k2 with values v1 and v2 become the pairs k1/v1 and k2/v2.
ServiceItem ItemListService::ParseItem(std::string_view text) {
  constexpr std::string_view kWhere = "ItemListService.ParseItem";
  const std::vector<std::string> parts = base::Split(text, '|');
  // Called only for its check: asking for index 4 throws when there are fewer than five fields,
  // which keeps the plain indexing below in bounds.
  RecordText::Piece(parts, 4, kWhere);
  ServiceItem item;
  item.primaryText = parts[0];
  item.secondaryText = parts[1];
  item.values = TextListCodec::Split(parts[2], kSubListSeparator);
  const std::vector<std::string> keys = TextListCodec::Split(parts[3], kSubListSeparator);
  const std::vector<std::string> values = TextListCodec::Split(parts[4], kSubListSeparator);
  // The keys set the length: three keys with two values throw at index 2, while surplus values are
  // ignored.
  for (size_t i = 0; i < keys.size(); ++i)
    item.pairs.push_back({keys[i], RecordText::Piece(values, i, kWhere)});
  return item;
}

void ItemListService::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// Requests add up: if several callbacks are added before a reply, that one reply answers them all.
void ItemListService::RequestFirst(base::Callback<const ItemListResult&> callback) {
  firstCompleted += std::move(callback);
}
void ItemListService::RequestSecond(base::Callback<const ItemListResult&> callback) {
  secondCompleted += std::move(callback);
}

// The field is emptied before the callbacks run, so that one that asks again inside its callback waits for
// the next reply.
void ItemListService::Deliver(base::Event<const ItemListResult&>& field, const ItemListResult& result) {
  const base::Event<const ItemListResult&> waiting = field;
  field.Clear();
  waiting.Invoke(result);
}

void ItemListService::OnItems(const std::optional<std::string>& reply,
                              base::Event<const ItemListResult&>& field, std::string_view where,
                              std::string_view line, std::string_view countPrefix) {
  // Logged before parsing, so the log shows an arrival even when the reply turns out unreadable;
  // the count line follows only on success.
  ServiceLog::Write(std::string(line), kLogType);
  const auto items = ReadMessage(where, [&] { return ParseItems(RequireText(reply, where)); });
  if (!items) return;
  // The count has to be taken here, because the next statement moves the items away.
  ServiceLog::Write(std::string(countPrefix) + std::to_string(items->size()) + std::string(kCountSuffix),
                    kLogType);
  Deliver(field, ItemListResult(std::move(*items)));
}

void ItemListService::OnFirstItems(std::optional<std::string> reply) {
  OnItems(reply, firstCompleted, "ItemListService.OnFirstItems", "First item list arrived", "First list: ");
}

void ItemListService::OnSecondItems(std::optional<std::string> reply) {
  OnItems(reply, secondCompleted, "ItemListService.OnSecondItems", "Second item list arrived",
          "Second list: ");
}

void ItemListService::OnFirstError(std::optional<std::string> reply) {
  constexpr std::string_view kWhere = "ItemListService.OnFirstError";
  ServiceLog::Write(std::string("First item list failed"), kLogType);
  const auto error =
      ReadMessage(kWhere, [&] { return CodeMessageResult::Parse(RequireText(reply, kWhere)); });
  // Errors share the event with first-list replies, so a delivered error uses up the waiting
  // callbacks and a list arriving later finds none of them.
  if (error) Deliver(firstCompleted, ItemListResult(*error));
}

void ItemListService::OnSecondCancelled() {
  // No text has to be read, so this cannot fail to parse. Callbacks recognise a cancellation by a
  // non-null Error(), not by the code, which is 0.
  Deliver(secondCompleted,
          ItemListResult(base::MakeShared<CodeMessageResult>(0, std::string(kCancelledMessage))));
}

}  // namespace mobile
