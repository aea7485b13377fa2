#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "mobile/promo/PromoConstants.h"
#include "mobile/promo/PromoRecords.h"
#include "util/Singletons.h"

namespace mobile {

/// The connection to the promo service. It reports the outcome of connecting once, when it first connects,
/// and again whenever a connection that stood fails; a reconnection after a pause stays silent.
class PromoConnector : public util::PluginMonoSingleton<PromoConnector> {
 public:
  enum ConnectionState : int32_t { Connected = 0, Connecting = 1, NotConnected = 2 };
  static constexpr std::string_view kNoOptionsWarning = "The promo connection needs both access lists";
  /// The reply code of a connection that succeeded.
  static constexpr int32_t kConnectedCode = -1;

  static void Describe(base::TypeBuilder<PromoConnector>& type);
  void Awake() override;
  void OnApplicationPause(bool paused) override { HandlePause(paused); }

  base::Event<const PromoConnectResult&> ConnectResult;

  /// Unless an equal item is in the list already. Throws `ArgumentError` for an item that holds a promo
  /// separator.
  void AddOptionA(base::Shared<PromoValueTableA> item);
  void AddOptionB(base::Shared<PromoValueTableB> item);
  const std::vector<base::Shared<PromoValueTableA>>& OptionsA() const { return optionsA; }
  const std::vector<base::Shared<PromoValueTableB>>& OptionsB() const { return optionsB; }

  /// Sends the first list's texts, the list separator and the second list's, each list joined by the field
  /// separator. With either list empty only a warning is logged.
  void Connect();
  void Disconnect();
  /// The native reply: a code, -1 for success, then the message. True on success. Throws `FormatError` for a
  /// code that is no number, `RangeError` for a failure without a message; nothing changes then.
  bool OnConnectReply(std::string reply);
  /// Going to the background drops a standing connection, coming back makes it again.
  void HandlePause(bool paused);

  int32_t State() const { return state; }
  bool IsConnected() const { return connected; }

 private:
  std::vector<base::Shared<PromoValueTableA>> optionsA;
  std::vector<base::Shared<PromoValueTableB>> optionsB;
  int32_t state = NotConnected;
  bool connected = false;
};

}  // namespace mobile
