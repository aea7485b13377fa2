#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Collections.h"
#include "base/Text.h"

namespace engine {

using WebHeaders = base::OrderedMap<std::string, std::string>;

struct TransferOrder {
  static constexpr int kDefaultRedirectLimit = 32;

  /// An http, https or file address.
  std::string url;
  std::string method = "GET";
  WebHeaders headers;
  std::optional<base::Bytes> body;
  /// In seconds of real time; 0 for no limit.
  int timeout = 0;
  int redirectLimit = kDefaultRedirectLimit;
  /// Only finds out whether the host answers: nothing is sent, and a refusal is an answer too.
  bool knockOnly = false;
};

struct TransferOutcome {
  /// Empty when an answer came, whatever its status.
  std::string failure;
  /// The HTTP status; a file is 200 or 404.
  int status = 0;
  /// Those of the last answer, with their names in lower case.
  WebHeaders headers;
  base::Bytes body;
  int milliseconds = 0;
};

/// One exchange with a server or a file. It never blocks on the network, and moves only while it is polled.
class Transfer {
 public:
  explicit Transfer(TransferOrder order);
  ~Transfer();

  /// The outcome, once there is one. Do not poll again after that.
  std::optional<TransferOutcome> Poll();
  /// From 0 to 1; 0 while the size is unknown.
  float Progress() const;

 private:
  class Connection;

  TransferOrder order;
  std::unique_ptr<Connection> connection;
};

}  // namespace engine
