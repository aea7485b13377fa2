/*
 * Matches codes reported by the native side with callbacks registered under a request number.
 * Register keeps each callback in a shared table, keyed by the number's decimal text. A reply
 * enters through OnReply, and HandleReply splits it, looks up the request, reads the code and only
 * then runs the callback. Answering does not remove the entry, so a second reply with the same
 * number runs the callback again.
 */
#include "mobile/receivers/CodedCallbackRegistry.h"

#include "base/OrderedMap.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/NotificationScheduler.h"
#include "mobile/services/ServiceLog.h"

namespace mobile {
namespace {

constexpr int kLogType = 3;

using CallbackTable = base::OrderedMap<std::string, base::Callback<int32_t>>;

CallbackTable& Callbacks() { return engine::WorldState<CallbackTable>(); }

}  // namespace

void CodedCallbackRegistry::Describe(base::TypeBuilder<CodedCallbackRegistry>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnReply", &CodedCallbackRegistry::OnReply);
}

void CodedCallbackRegistry::Register(int32_t requestNumber, base::Callback<int32_t> callback) {
  Instance();
  Callbacks().Set(std::to_string(requestNumber), std::move(callback));
}

void CodedCallbackRegistry::HandleReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "CodedCallbackRegistry.HandleReply";
  struct Reply {
    base::Callback<int32_t> callback;
    std::string code;
  };
  const auto reply = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces =
        base::Split(RequireText(text, kWhere), NotificationScheduler::kSeparator);
    // The key is compared as text: a request registered as 7 is found by "7" but not by "07".
    const base::Callback<int32_t>* callback = Callbacks().Find(pieces[0]);
    if (!callback) throw base::ArgumentError(std::string(kWhere) + ": no request " + pieces[0] + " waits");
    // The callback is copied out, so it may register its own number again while it runs.
    return Reply{*callback, RecordText::Piece(pieces, 1, kWhere)};
  });
  if (!reply || !reply->callback) return;
  // Two levels of optional keep two failures apart: the outer one is empty when ReadMessage gave
  // up, as for 3000000000, which exceeds INT32_MAX; the inner one is empty when the text is no
  // number.
  const auto number = ReadMessage(kWhere, [&]() -> std::optional<int32_t> {
    const auto wide = base::TryParseLong(base::Trim(reply->code));
    if (!wide) return std::nullopt;
    if (*wide < INT32_MIN || *wide > INT32_MAX) {
      throw base::RangeError(std::string(kWhere) + ": the code " + reply->code + " is out of range");
    }
    return static_cast<int32_t>(*wide);
  });
  if (!number) return;
  try {
    // Thrown only to reach the handler below, which also logs a FormatError coming out of the
    // callback itself.
    if (!*number)
      throw base::FormatError(std::string(kWhere) + ": the code \"" + reply->code + "\" is no number");
    reply->callback(**number);
  } catch (const base::FormatError& error) {
    ServiceLog::Write(std::string(error.what()), kLogType);
  }
}

void CodedCallbackRegistry::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void CodedCallbackRegistry::OnReply(std::optional<std::string> text) { HandleReply(std::move(text)); }

}  // namespace mobile
