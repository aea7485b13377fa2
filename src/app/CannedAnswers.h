#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/App.h"
#include "base/OrderedMap.h"
#include "engine/web/WebRequest.h"
#include "model/RequestChannel.h"
#include "protocol/GameMessage.h"

namespace app {

/// The answers of a game server that this game does not have, read from files: so that tests and play
/// scripts can open and use the screens whose requests the rules refuse. docs/scripts.md has the `answer`
/// commands that fill it. A file holds a `GameMessage` as JSON, with the field names of its schema.
class CannedAnswers : public game::StandInAnswers {
 public:
  /// Every later refused request of `kind` gets `answer`, in place of the one given before. Throws
  /// `ArgumentError` for a kind that is no request, or one that the rules answer themselves.
  void Add(rules::RequestKind kind, rules::GameMessage answer);
  std::optional<rules::GameMessage> AnswerRefused(const rules::GameMessage& request) override;

  /// Throws `FormatError`, naming the file, when it is not such a message.
  static rules::GameMessage ReadMessage(const std::filesystem::path& file);
  /// Applies a message to the mirror as a push of the server, which no request asked for.
  static void Push(rules::GameMessage message);

  /// Starts reading `file` as the body of a web answer; it is done a frame later. Throws `FormatError` unless
  /// the file is JSON.
  static Shared<WebRequest> StartWebAnswer(const std::filesystem::path& file);
  /// Hands the web callbacks of `name` a completed request with that answer.
  static void DeliverWebAnswer(const std::string& name, Shared<WebRequest> answer);

 private:
  OrderedMap<rules::RequestKind, rules::GameMessage> answers;
};

}  // namespace app
