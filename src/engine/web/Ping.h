#pragma once

#include <string>

#include "engine/web/WebOperation.h"

namespace engine {

/// Finds out whether a host answers, and how quickly. It knocks on a TCP port, as that needs no privileges.
class Ping : public WebOperation {
 public:
  /// `host` is a name or an address, with a port after a colon if it is not 80.
  static Shared<Ping> Start(const std::string& host);

  /// The milliseconds that the answer took; -1 while there is none.
  int Milliseconds() const { return milliseconds; }

 private:
  void OnEnded(TransferOutcome outcome) override;

  int milliseconds = -1;
};

}  // namespace engine
