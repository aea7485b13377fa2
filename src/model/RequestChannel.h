#pragma once

#include <memory>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "util/Singletons.h"

namespace rules {
class RulesServer;
}

namespace game {

/// The client's one door to the rules. They run in this process, so an answer has reached the mirror and all
/// its listeners by the time `Send` returns. Screens send through `PlayerRequests`.
class RequestChannel : public MonoSingleton<RequestChannel> {
 public:
  static void Describe(TypeBuilder<RequestChannel>& type);

  static constexpr char kTag[] = "RequestChannel";

  RequestChannel();
  ~RequestChannel() override;

  /// Made on first use, with the world's clock, seed and folder and the storefront's achievements.
  rules::RulesServer& Server();

  /// A listener may send in its turn. A failure of the rules or of a listener reaches the caller, and leaves
  /// the kind pending.
  void Send(GameMessage request);
  /// Hands an answer to the mirror, then to its listeners. False when its kind was not pending.
  bool OnResponse(ResponseEnvelope& answer);

  /// False also for the listeners of an answer: its kind is pending until they have run.
  bool IsIdle() const { return pending.empty(); }

  /// Closes the save; harmless when it is closed.
  void Shutdown();

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<rules::RulesServer> server;
  OrderedSet<RequestKind> pending;
};

}  // namespace game
