/*
 * Keeps one prepared message per request kind and hands out a copy when a request of that kind is
 * refused. Pushes and web answers bypass that table: a push goes straight into the player data
 * cache, while a web answer is first started as a file request and later delivered to the game
 * root under a name.
 */
#include "app/CannedAnswers.h"

#include "base/Files.h"
#include "base/Json.h"
#include "core/root/GameRoot.h"
#include "engine/web/WebRequest.h"
#include "model/PlayerDataCache.h"
#include "protocol/ProtoCodec.h"
#include "rules/account/PlayerAccount.h"
#include "util/web/HttpRequest.h"

namespace app {

using rules::GameMessage;
using rules::RequestKind;

void CannedAnswers::Add(RequestKind kind, GameMessage answer) {
  const int number = static_cast<int>(kind);
  // A kind without a name comes back from ToString as its bare number, so equal texts mean an
  // unknown kind.
  if (rules::ToString(kind) == std::to_string(number))
    throw ArgumentError(fmt::format("there is no request {}", number));
  if (rules::PlayerAccount::FindHandler(kind)) {
    throw ArgumentError(fmt::format("{} is answered by the rules", rules::ToString(kind)));
  }
  // Overwrites whatever kind the message carried, so the answer always matches the request it is
  // stored for.
  answer.kind = kind;
  answers.Set(kind, std::move(answer));
}

std::optional<GameMessage> CannedAnswers::AnswerRefused(const GameMessage& request) {
  const GameMessage* answer = answers.Find(request.kind);
  return answer ? std::optional(*answer) : std::nullopt;
}

GameMessage CannedAnswers::ReadMessage(const std::filesystem::path& file) {
  GameMessage message;
  try {
    rules::ProtoCodec::DecodeJson(ReadFile(file), message);
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", file.string(), error.what()));
  }
  return message;
}

void CannedAnswers::Push(GameMessage message) { game::PlayerDataCache::Instance()->ApplyResponse(message); }

Shared<WebRequest> CannedAnswers::StartWebAnswer(const std::filesystem::path& file) {
  // The parsed value is dropped; parsing here only makes a malformed file throw before any request
  // is started.
  Json::ParseFile(file);
  const Shared<WebRequest> request = WebRequest::Get("file://" + std::filesystem::absolute(file).string());
  request->Send();
  return request;
}

void CannedAnswers::DeliverWebAnswer(const std::string& name, Shared<WebRequest> answer) {
  const auto record = MakeShared<util::HttpRequest>(util::RequestHost::Instance(), answer->Url());
  record->name = name;
  // The name is set and the answer taken before the game root sees the record, which is destroyed
  // when this function returns.
  record->TakeAnswer(std::move(answer));
  game::GameRoot::Instance().OnWebRequestDone(*record);
}

}  // namespace app
