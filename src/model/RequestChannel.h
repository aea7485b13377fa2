#pragma once

#include <memory>
#include <optional>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "util/Singletons.h"

namespace rules {
class RulesServer;
}

namespace game {

/// Answers that only a game server would give, in place of the rules' refusal of a kind that they do not
/// know. The game installs none; tests and play scripts do, so that the screens behind such kinds can be
/// used.
class StandInAnswers {
 public:
  virtual ~StandInAnswers() = default;
  /// The answer to `request`, or nothing to let the refusal stand.
  virtual std::optional<GameMessage> AnswerRefused(const GameMessage& request) = 0;
};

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

  /// Null removes it. The source then answers the refusals of later requests whose kind has no handler; its
  /// answer takes the request's kind and sequence, and reaches the mirror and the listeners as the refusal
  /// would have. It never touches the account or the save.
  void InstallStandIn(std::shared_ptr<StandInAnswers> source) { standIn = std::move(source); }

  /// Closes the save; harmless when it is closed.
  void Shutdown();

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void TakeStandInAnswer(GameMessage& refusal) const;

  std::unique_ptr<rules::RulesServer> server;
  OrderedSet<RequestKind> pending;
  std::shared_ptr<StandInAnswers> standIn;
  /// The request whose answer is awaited, while a stand-in is installed.
  const GameMessage* sending = nullptr;
};

}  // namespace game
