#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

/// The ids of a list reply.
class IdListResult {
 public:
  std::vector<std::string> ids;
};

/// Keeps whether the phone's connected service is connected, from its reports, and raises them. The flag
/// changes before the event, so that handlers see the new state. A report that does not read is one warning
/// and changes nothing.
class ServiceWrapperB6 : public util::PluginMonoSingleton<ServiceWrapperB6> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperB6>& type);

  static base::Event<const CodeMessageResultList&>& OperationEvent();
  static base::Event<const CodeMessageResultList&>& ConnectEvent();
  static base::Event<const IdListResult&>& IdListEvent();
  static base::Event<const CodeMessageResult&>& DisconnectEvent();
  static base::Event<bool>& FlagEvent();
  static base::Event<>& ClosedEvent();

  void Awake() override;

  void OnOperationDone();
  void OnOperationFailed(std::optional<std::string> text);
  void OnConnected();
  void OnConnectFailed(std::optional<std::string> text);
  void OnDisconnected(std::optional<std::string> text);
  void OnClosed();
  void OnFlagCleared();
  void OnIdList(std::optional<std::string> text);

  bool IsConnected() const { return connected; }

  /// Requests that end the connection at once; the phone's part is absent here.
  void Disconnect();
  void SignOut();
  void Reset();
  /// A request of the phone's service; it has no effect here.
  void Connect();
  /// Questions for the phone; false here.
  bool IsAvailable() const { return false; }
  bool IsSignedIn() const { return false; }
  bool HasPendingOperation() const { return false; }

 private:
  bool connected = false;
};

}  // namespace mobile
