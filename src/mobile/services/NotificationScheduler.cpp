/*
 * Matches notification requests with answers that arrive later as text messages. `Schedule` and
 * the two setters put callbacks into one shared state, and the reply handlers read the text and
 * call the callback that belongs to it. A callback must therefore be stored before its reply
 * arrives. Callbacks stay stored after use, so a further reply calls the same one again.
 */
#include "mobile/services/NotificationScheduler.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"

namespace mobile {
namespace {

struct SchedulerState {
  base::OrderedMap<std::string, NotificationScheduler::ResultCallback> scheduleCallbacks;
  NotificationScheduler::PendingCallback pendingCallback;
  NotificationScheduler::ResultCallback authorizationCallback;
  std::optional<NotificationRequest> lastReceived;
};

SchedulerState& State() { return engine::WorldState<SchedulerState>(); }

// Gives back the very callback it was passed, so that the caller can invoke the result in the same
// expression; the operation's name in the error tells which reply found none.
template <class Callback>
const Callback& Required(const Callback& callback, std::string_view operation) {
  if (!callback) throw base::StateError(fmt::format("{}: no callback waits for the reply", operation));
  return callback;
}

}  // namespace

// The handlers are registered under text names; a renamed method keeps its old message name until
// the text here changes too.
void NotificationScheduler::Describe(base::TypeBuilder<NotificationScheduler>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnScheduleReply", &NotificationScheduler::OnScheduleReply)
      .Method("OnPendingReply", &NotificationScheduler::OnPendingReply)
      .Method("OnAuthorizationReply", &NotificationScheduler::OnAuthorizationReply)
      .Method("OnReceived", &NotificationScheduler::OnReceived);
}

// Keeps the object through scene loads, so that a reply arriving after a scene change still finds
// its receiver.
void NotificationScheduler::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void NotificationScheduler::RequestAuthorization(const std::optional<std::string>&) {}

void NotificationScheduler::Cancel(std::string_view) {}

std::string NotificationScheduler::Schedule(const NotificationRequest& request, ResultCallback callback) {
  Instance();
  // Stored before the request text is returned, so the callback is in place before the caller can
  // pass that text on.
  State().scheduleCallbacks.Set(request.Identifier(), std::move(callback));
  return request.RequestText();
}

void NotificationScheduler::SetPendingCallback(PendingCallback callback) {
  State().pendingCallback = std::move(callback);
}

void NotificationScheduler::SetAuthorizationCallback(ResultCallback callback) {
  State().authorizationCallback = std::move(callback);
}

const std::optional<NotificationRequest>& NotificationScheduler::LastReceived() {
  return State().lastReceived;
}

void NotificationScheduler::OnScheduleReply(std::string reply) {
  constexpr std::string_view kWhere = "NotificationScheduler.OnScheduleReply";
  const std::vector<std::string> pieces = base::Split(reply, kSeparator);
  // In a reply of "daily", the separator and "ok", piece 0 is the identifier and piece 1 the
  // status. The success word gives a default-made result list; other statuses are parsed as a code
  // and message.
  const std::string& status = RecordText::Piece(pieces, 1, kWhere);
  const CodeMessageResultList result = status == kSuccessWord
                                           ? CodeMessageResultList()
                                           : CodeMessageResultList(CodeMessageResult::Parse(status));
  const ResultCallback* callback = State().scheduleCallbacks.Find(pieces[0]);
  // An identifier without an entry is an error, but an entry whose callback is empty is passed
  // over quietly.
  if (!callback) throw base::ArgumentError(fmt::format("{}: {} was never scheduled", kWhere, pieces[0]));
  if (*callback) (*callback)(result);
}

void NotificationScheduler::OnPendingReply(std::string reply) {
  // Returns before a callback is demanded, so an empty reply does not throw even when none is set.
  if (reply.empty()) return;
  std::vector<NotificationRequest> requests;
  for (const std::string& piece : TextListCodec::Split(reply, kSeparator))
    requests.push_back(NotificationRequest::FromJson(piece));
  // Called once, after every piece has been read: if one piece throws, the callback gets no
  // partial list.
  Required(State().pendingCallback, "NotificationScheduler.OnPendingReply")(requests);
}

void NotificationScheduler::OnAuthorizationReply(std::string reply) {
  // Anything but the exact success word becomes a result with code 0 and the fixed refusal
  // message; the reply's own text is not passed on.
  const CodeMessageResultList result =
      reply == kSuccessWord
          ? CodeMessageResultList()
          : CodeMessageResultList(base::MakeShared<CodeMessageResult>(0, std::string(kPermissionRefused)));
  Required(State().authorizationCallback, "NotificationScheduler.OnAuthorizationReply")(result);
}

void NotificationScheduler::OnReceived(std::string reply) {
  // The text is read before the assignment, so a reply that throws leaves the earlier notification
  // in place.
  State().lastReceived = NotificationRequest::FromJson(reply);
}

}  // namespace mobile
