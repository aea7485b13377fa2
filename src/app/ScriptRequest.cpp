/*
 * Turns the words of a script command into a game request, sends it and judges the result code
 * that comes back. Parsing only fills a message and reports bad words with `FormatError`. Sending
 * needs a loaded data store and throws `StateError`, also when the result is not the outcome that
 * the caller wanted.
 */
#include "app/ScriptRequest.h"

#include "app/App.h"
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/root/GameRoot.h"
#include "data/ConfigDataStore.h"
#include "model/PlayerDataCache.h"
#include "model/RequestChannel.h"
#include "protocol/ResponseEnvelope.h"

namespace app {
namespace {

using rules::GameMessage;
using rules::RequestKind;

constexpr int kLastKind = 255;
constexpr int GameMessage::* kNumberFields[] = {&GameMessage::arg1, &GameMessage::arg2, &GameMessage::arg3,
                                                &GameMessage::arg4, &GameMessage::arg5};

struct ResultWatch : Tracked {
  /// The first answer is the request's own; its listeners may ask for more.
  void Hear(const rules::ResponseEnvelope& answer) { result = result.value_or(answer.message.resultCode); }

  std::optional<rules::ResultCode> result;
};

game::ResultCode SendAndHear(const GameMessage& request) {
  if (!game::GameRoot::Instance().GetDataStore().loaded) throw StateError("the game has not started yet");
  ResultWatch watch;
  // The callback holds the watch weakly, so it goes quiet by itself once this function returns or
  // throws.
  game::PlayerDataCache::AddAnyResponseListener({&watch, &ResultWatch::Hear});
  game::RequestChannel::Instance()->Send(request);
  // The answer has to arrive before `Send` returns, since nothing here waits for it.
  if (!watch.result) throw StateError(ToString(request.kind) + " got no answer");
  return *watch.result;
}

}  // namespace

RequestKind ParseRequestKind(const std::string& word) {
  for (int number = 1; number <= kLastKind; ++number) {
    const auto kind = static_cast<RequestKind>(number);
    // A number must be in its plain form: `12` can match, `012` cannot.
    if (word == std::to_string(number) || word == ToString(kind)) return kind;
  }
  throw FormatError("there is no request " + word);
}

GameMessage ParseRequest(const std::vector<std::string>& words) {
  GameMessage request(ParseRequestKind(words.front()));
  int numbers = 0;
  for (const std::string& word : words | std::views::drop(1)) {
    // The order of the tests decides: after the kind, `5 3=10 hello` sets arg1 to 5, value 3 to 10
    // and the text to `hello`. A later plain word replaces the text.
    if (const std::optional<int> number = TryParseInt(word)) {
      if (!HasIndex(kNumberFields, numbers)) throw FormatError("a request takes at most five numbers");
      request.*kNumberFields[numbers++] = *number;
    } else if (const std::vector<std::string> pair = Split(word, '='); pair.size() == 2) {
      request.values.Set(ParseInt(pair[0]), ParseInt(pair[1]));
    } else if (request.kind == RequestKind::EndBattle && (word == "won" || word == "lost")) {
      request.report = rules::BattleResult{.won = word == "won", .counts = rules::IntMap()};
    } else {
      request.text = word;
    }
  }
  return request;
}

void SendRequest(const GameMessage& request) {
  if (const auto result = SendAndHear(request); IsRefusal(result))
    throw StateError(fmt::format("{} was refused: {}", ToString(request.kind), TextIdOf(result)));
}

void SendRefusedRequest(const GameMessage& request) {
  if (!IsRefusal(SendAndHear(request))) throw StateError(ToString(request.kind) + " was accepted");
}

}  // namespace app
