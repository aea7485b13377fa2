#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/records/NotificationRecords.h"
#include "util/Singletons.h"

namespace mobile {

/// The game's end of the device's local-notification scheduler. Scheduling keeps the callback under the
/// request's identifier and gives the request text for the platform; the platform's answers arrive as
/// messages on this object. A reply that does not read, or that no callback waits for, throws and delivers
/// nothing.
class NotificationScheduler : public util::PluginMonoSingleton<NotificationScheduler> {
 public:
  /// Between an identifier and its status, and between the requests of a pending list: a control character,
  /// which JSON never holds unescaped.
  static constexpr std::string_view kSeparator = "\x1e";
  static constexpr std::string_view kSuccessWord = "ok";
  static constexpr std::string_view kPermissionRefused = "The player did not allow notifications";

  using ResultCallback = base::Callback<const CodeMessageResultList&>;
  using PendingCallback = base::Callback<const std::vector<NotificationRequest>&>;

  static void Describe(base::TypeBuilder<NotificationScheduler>& type);
  void Awake() override;

  /// Replaces an earlier callback of the same identifier.
  static std::string Schedule(const NotificationRequest& request, ResultCallback callback);
  static void SetPendingCallback(PendingCallback callback);
  static void SetAuthorizationCallback(ResultCallback callback);
  static NotificationRequest NewRequest() { return {}; }
  /// Requests of the platform's scheduler whose part is absent here.
  static void RequestAuthorization(const std::optional<std::string>& options);
  static void Cancel(std::string_view identifier);
  /// The notification most recently reported as received, if any.
  static const std::optional<NotificationRequest>& LastReceived();

  /// identifier, separator, the success word or a code-and-message text.
  void OnScheduleReply(std::string reply);
  /// Request texts, each after a separator, up to the end marker; an empty reply does nothing.
  void OnPendingReply(std::string reply);
  /// The success word, or anything else for a refusal.
  void OnAuthorizationReply(std::string reply);
  void OnReceived(std::string reply);
};

}  // namespace mobile
