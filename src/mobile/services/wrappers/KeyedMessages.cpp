#include "mobile/services/wrappers/KeyedMessages.h"

#include <map>
#include <utility>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"
#include "mobile/services/ServiceUtil.h"

namespace mobile {
namespace {

struct KeyedRegistries {
  std::map<int32_t, base::Shared<ServiceRecordB7>> attachments;
  std::map<int32_t, base::Shared<ServiceRecordB8>> messages;
  std::map<int32_t, base::Shared<ServiceWrapperB1>> services;
};

KeyedRegistries& Registries() { return engine::WorldState<KeyedRegistries>(); }

template <class T>
void Enter(std::map<int32_t, base::Shared<T>>& registry, int32_t id, base::Shared<T> entry,
           std::string_view what) {
  if (!registry.emplace(id, std::move(entry)).second)
    throw base::ArgumentError(std::string(what) + " " + std::to_string(id) + " is registered already");
}

template <class T>
const base::Shared<T>& Find(const std::map<int32_t, base::Shared<T>>& registry, int32_t id,
                            std::string_view what) {
  const auto found = registry.find(id);
  if (found == registry.end())
    throw base::ArgumentError("no " + std::string(what) + " " + std::to_string(id) + " is registered");
  return found->second;
}

template <class T>
const T& Required(const T& pointer, std::string_view what) {
  if (!pointer) throw base::NullError(std::string(what) + " is missing");
  return pointer;
}

// The key/value pairs of a message text: pieces from the second on, up to the end marker.
std::vector<std::pair<std::string, std::string>> MessagePairs(const std::vector<std::string>& pieces) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t i = 1; i < pieces.size() && pieces[i] != kListEnd; i += 2)
    pairs.emplace_back(pieces[i], RecordText::Piece(pieces, i + 1, "ServiceRecordB8.Parse"));
  return pairs;
}

}  // namespace

base::Shared<ServiceRecordB7> ServiceRecordB7::Create(std::string data) {
  auto attachment = base::MakeShared<ServiceRecordB7>();
  attachment->id = IncrementPrefsCounter();
  attachment->data = std::move(data);
  Enter(Registries().attachments, attachment->id, attachment, "attachment");
  return attachment;
}

base::Shared<ServiceRecordB7> ServiceRecordB7::Lookup(int32_t id) {
  return Find(Registries().attachments, id, "attachment");
}

base::Shared<ServiceRecordB8> ServiceRecordB8::Create(base::Shared<ServiceRecordB7> attachment,
                                                      std::string text) {
  auto message = base::MakeShared<ServiceRecordB8>();
  message->attachment = std::move(attachment);
  message->text = std::move(text);
  message->Register();
  return message;
}

base::Shared<ServiceRecordB8> ServiceRecordB8::Parse(std::string_view attachmentData,
                                                     std::string_view messageText) {
  const std::vector<std::string> pieces = base::Split(messageText, kFieldSeparator[0]);
  const auto pairs = MessagePairs(pieces);
  auto message = base::MakeShared<ServiceRecordB8>();
  message->attachment = ServiceRecordB7::Create(std::string(attachmentData));
  message->text = pieces[0];
  for (const auto& [key, value] : pairs) message->SetValue(key, value);
  message->Register();
  return message;
}

base::Shared<ServiceRecordB8> ServiceRecordB8::Lookup(int32_t id) {
  return Find(Registries().messages, id, "message");
}

void ServiceRecordB8::Register() {
  id = IncrementPrefsCounter();
  Enter(Registries().messages, id, base::SharedFrom(*this), "message");
}

const std::string& ServiceRecordB8::GetValue(std::string_view key) const {
  static const std::string kNone;
  const std::string* value = values.Find(key);
  return value ? *value : kNone;
}

void ServiceRecordB8::SetValue(std::string_view key, std::string value) { values.Set(key, std::move(value)); }

std::pair<std::string, std::string> ServiceRecordB8::PrepareSend() const {
  std::vector<std::optional<std::string>> keys;
  std::vector<std::optional<std::string>> texts;
  for (const auto& [key, value] : values) {
    keys.emplace_back(key);
    texts.emplace_back(value);
  }
  Required(attachment, "ServiceRecordB8.PrepareSend: the attachment");
  return {TextListCodec::JoinArray(&keys, kListSeparator), TextListCodec::JoinArray(&texts, kListSeparator)};
}

base::Shared<KeyedMessageResult> KeyedMessageResult::FromMessageId(int32_t id) {
  auto result = base::MakeShared<KeyedMessageResult>();
  result->message = ServiceRecordB8::Lookup(id);
  return result;
}

base::Shared<KeyedAttachmentResult> KeyedAttachmentResult::FromAttachmentId(int32_t id) {
  auto result = base::MakeShared<KeyedAttachmentResult>();
  result->attachment = ServiceRecordB7::Lookup(id);
  return result;
}

base::Shared<KeyedMessageListResult> KeyedMessageListResult::FromList(
    std::vector<base::Shared<ServiceRecordB8>> messages) {
  auto result = base::MakeShared<KeyedMessageListResult>();
  result->messages = std::move(messages);
  return result;
}

base::Shared<ServiceWrapperB1> ServiceWrapperB1::Create(int32_t key) {
  auto service = base::MakeShared<ServiceWrapperB1>();
  service->key = key;
  Enter(Registries().services, key, service, "service key");
  return service;
}

base::Shared<ServiceWrapperB1> ServiceWrapperB1::Lookup(int32_t key) {
  return Find(Registries().services, key, "service key");
}

void ServiceWrapperB1::RaiseMessageA(KeyedMessageResult& result) {
  result.service = base::SharedFrom(*this);
  messageEventA.Invoke(result);
}
void ServiceWrapperB1::RaiseMessageB(KeyedMessageResult& result) {
  result.service = base::SharedFrom(*this);
  messageEventB.Invoke(result);
}
void ServiceWrapperB1::RaiseAttachment(KeyedAttachmentResult& result) {
  result.service = base::SharedFrom(*this);
  attachmentEvent.Invoke(result);
}
void ServiceWrapperB1::RaiseMessageList(KeyedMessageListResult& result) {
  result.service = base::SharedFrom(*this);
  messageListEvent.Invoke(result);
}

void ServiceWrapperB1::Send(const base::Shared<ServiceRecordB8>& message) {
  Required(message, "ServiceWrapperB1.Send: the message")->PrepareSend();
}
void ServiceWrapperB1::Acknowledge(const base::Shared<ServiceRecordB8>& message) {
  Required(message, "ServiceWrapperB1.Acknowledge: the message");
}
void ServiceWrapperB1::Discard(const base::Shared<ServiceRecordB8>& message) {
  Required(message, "ServiceWrapperB1.Discard: the message");
}
void ServiceWrapperB1::OpenAttachment(const base::Shared<ServiceRecordB7>& attachment) {
  Required(attachment, "ServiceWrapperB1.OpenAttachment: the attachment");
}

void KeyedMessageReceiver::Describe(base::TypeBuilder<KeyedMessageReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnMessageIdReply", &KeyedMessageReceiver::OnMessageIdReply)
      .Method("OnMessageIdFailed", &KeyedMessageReceiver::OnMessageIdFailed)
      .Method("OnMessageReply", &KeyedMessageReceiver::OnMessageReply)
      .Method("OnMessageFailed", &KeyedMessageReceiver::OnMessageFailed)
      .Method("OnAttachmentIdReply", &KeyedMessageReceiver::OnAttachmentIdReply)
      .Method("OnAttachmentFailed", &KeyedMessageReceiver::OnAttachmentFailed)
      .Method("OnMessageListReply", &KeyedMessageReceiver::OnMessageListReply)
      .Method("OnMessageListFailed", &KeyedMessageReceiver::OnMessageListFailed);
}

void KeyedMessageReceiver::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  defaultServiceA = ServiceWrapperB1::Create(kDefaultKeyA);
  defaultServiceB = ServiceWrapperB1::Create(kDefaultKeyB);
}

namespace {

// The service object and the id of "key,id".
std::pair<base::Shared<ServiceWrapperB1>, int32_t> KeyAndId(const std::optional<std::string>& text,
                                                            std::string_view where) {
  const std::vector<std::string> pieces = TextListCodec::Split(RequireText(text, where), kListSeparator);
  const int32_t key = RecordText::Int(RecordText::Piece(pieces, 0, where), where);
  const int32_t id = RecordText::Int(RecordText::Piece(pieces, 1, where), where);
  return {ServiceWrapperB1::Lookup(key), id};
}

// The service object of the key that starts the answer, and the answer's pieces.
std::pair<base::Shared<ServiceWrapperB1>, std::vector<std::string>> Keyed(
    const std::optional<std::string>& text, std::string_view where) {
  std::vector<std::string> pieces = base::Split(RequireText(text, where), kRecordSeparator);
  const int32_t key = RecordText::Int(pieces[0], where);
  return {ServiceWrapperB1::Lookup(key), std::move(pieces)};
}

template <class Result>
std::optional<std::pair<base::Shared<ServiceWrapperB1>, base::Shared<Result>>> ReadFailure(
    const std::optional<std::string>& text, std::string_view where) {
  return ReadMessage(where, [&] {
    const auto [service, pieces] = Keyed(text, where);
    return std::pair(service, Result::FromErrorText(RecordText::Piece(pieces, 1, where)));
  });
}

}  // namespace

void KeyedMessageReceiver::OnMessageIdReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "KeyedMessageReceiver.OnMessageIdReply";
  const auto read = ReadMessage(kWhere, [&] {
    const auto [service, id] = KeyAndId(text, kWhere);
    return std::pair(service, KeyedMessageResult::FromMessageId(id));
  });
  if (read) read->first->RaiseMessageA(*read->second);
}

void KeyedMessageReceiver::OnMessageIdFailed(std::optional<std::string> text) {
  if (const auto read = ReadFailure<KeyedMessageResult>(text, "KeyedMessageReceiver.OnMessageIdFailed"))
    read->first->RaiseMessageA(*read->second);
}

void KeyedMessageReceiver::OnMessageReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "KeyedMessageReceiver.OnMessageReply";
  const auto read = ReadMessage(kWhere, [&] {
    const auto [service, pieces] = Keyed(text, kWhere);
    const std::string& data = RecordText::Piece(pieces, 1, kWhere);
    const std::string& messageText = RecordText::Piece(pieces, 2, kWhere);
    const auto message = ServiceRecordB8::Parse(data, messageText);
    return std::pair(service, KeyedMessageResult::FromMessageId(message->Id()));
  });
  if (read) read->first->RaiseMessageB(*read->second);
}

void KeyedMessageReceiver::OnMessageFailed(std::optional<std::string> text) {
  if (const auto read = ReadFailure<KeyedMessageResult>(text, "KeyedMessageReceiver.OnMessageFailed"))
    read->first->RaiseMessageB(*read->second);
}

void KeyedMessageReceiver::OnAttachmentIdReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "KeyedMessageReceiver.OnAttachmentIdReply";
  const auto read = ReadMessage(kWhere, [&] {
    const auto [service, id] = KeyAndId(text, kWhere);
    return std::pair(service, KeyedAttachmentResult::FromAttachmentId(id));
  });
  if (read) read->first->RaiseAttachment(*read->second);
}

void KeyedMessageReceiver::OnAttachmentFailed(std::optional<std::string> text) {
  if (const auto read = ReadFailure<KeyedAttachmentResult>(text, "KeyedMessageReceiver.OnAttachmentFailed"))
    read->first->RaiseAttachment(*read->second);
}

// Every pair is checked before the first message is made, so that a refused list registers nothing.
void KeyedMessageReceiver::OnMessageListReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "KeyedMessageReceiver.OnMessageListReply";
  const auto read = ReadMessage(kWhere, [&] {
    const auto [service, pieces] = Keyed(text, kWhere);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 1; i < pieces.size() && pieces[i] != kListEnd; i += 2) {
      pairs.emplace_back(pieces[i], RecordText::Piece(pieces, i + 1, kWhere));
      MessagePairs(base::Split(pairs.back().second, kFieldSeparator[0]));
    }
    std::vector<base::Shared<ServiceRecordB8>> messages;
    for (const auto& [data, messageText] : pairs)
      messages.push_back(ServiceRecordB8::Parse(data, messageText));
    return std::pair(service, KeyedMessageListResult::FromList(std::move(messages)));
  });
  if (read) read->first->RaiseMessageList(*read->second);
}

void KeyedMessageReceiver::OnMessageListFailed(std::optional<std::string> text) {
  if (const auto read = ReadFailure<KeyedMessageListResult>(text, "KeyedMessageReceiver.OnMessageListFailed"))
    read->first->RaiseMessageList(*read->second);
}

void KeyedMessageReceiver::RequestMessages(int32_t) {}
void KeyedMessageReceiver::RequestMessage(int32_t, int32_t) {}
void KeyedMessageReceiver::RequestAttachment(int32_t, int32_t) {}
void KeyedMessageReceiver::PostMessage(int32_t, const base::Shared<ServiceRecordB8>&) {}
void KeyedMessageReceiver::RemoveMessage(int32_t, int32_t) {}
void KeyedMessageReceiver::Subscribe(int32_t) {}

}  // namespace mobile
