#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

// The keyed message service: messages of a text, key/value texts and an attachment, each known to the phone
// by an id drawn from the request counter, and the service objects that the phone's replies name by key.
namespace mobile {

/// A message's attachment. It registers itself under its id when it is made.
class ServiceRecordB7 : public base::SharedObject {
 public:
  /// Draws the next request number as id and registers the attachment under it.
  static base::Shared<ServiceRecordB7> Create(std::string data);
  /// Throws `ArgumentError` for an id that no attachment holds.
  static base::Shared<ServiceRecordB7> Lookup(int32_t id);

  int32_t Id() const { return id; }
  const std::string& Data() const { return data; }

 private:
  int32_t id = 0;
  std::string data;
};

/// A message: its text, its key/value texts in the order they were set, and its attachment.
class ServiceRecordB8 : public base::SharedObject {
 public:
  /// A registered message with the attachment and the text.
  static base::Shared<ServiceRecordB8> Create(base::Shared<ServiceRecordB7> attachment, std::string text);
  /// Reads "text|key|value|...", optionally closed by the end marker, after which nothing is read. The text
  /// is checked whole before anything is made, so a refused one draws no id and registers nothing: throws
  /// `RangeError` for a key without its value.
  static base::Shared<ServiceRecordB8> Parse(std::string_view attachmentData, std::string_view messageText);
  /// Throws `ArgumentError` for an id that no message holds.
  static base::Shared<ServiceRecordB8> Lookup(int32_t id);

  /// Draws the next request number as id and registers the message under it.
  void Register();
  /// The empty text for a key the message does not hold.
  const std::string& GetValue(std::string_view key) const;
  void SetValue(std::string_view key, std::string value);
  /// The keys and the values, each list joined at the list separator, in the order they were set. Throws
  /// `NullError` for a message without an attachment.
  std::pair<std::string, std::string> PrepareSend() const;

  int32_t Id() const { return id; }
  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  const base::Shared<ServiceRecordB7>& Attachment() const { return attachment; }
  const base::OrderedMap<std::string, std::string>& Values() const { return values; }

 private:
  base::Shared<ServiceRecordB7> attachment;
  std::string text;
  base::OrderedMap<std::string, std::string> values;
  int32_t id = 0;
};

class ServiceWrapperB1;

/// What the keyed service's results share: the error that can come in place of the answer, and the service
/// object that raises them.
template <class Result>
class KeyedServiceResult : public CodeMessageResultList {
 public:
  /// Throws as `CodeMessageResult::Parse` does.
  static base::Shared<Result> FromErrorText(std::string_view text) {
    return base::MakeShared<Result>(CodeMessageResult::Parse(text));
  }
  using CodeMessageResultList::CodeMessageResultList;

  /// Set by the service object that raises the result.
  base::Shared<ServiceWrapperB1> service;
};

/// One message, or the error that came instead.
class KeyedMessageResult : public KeyedServiceResult<KeyedMessageResult> {
 public:
  /// The registered message of the id; throws `ArgumentError` for an unknown one.
  static base::Shared<KeyedMessageResult> FromMessageId(int32_t id);
  using KeyedServiceResult::KeyedServiceResult;

  base::Shared<ServiceRecordB8> message;
};

/// One attachment, or the error that came instead.
class KeyedAttachmentResult : public KeyedServiceResult<KeyedAttachmentResult> {
 public:
  static base::Shared<KeyedAttachmentResult> FromAttachmentId(int32_t id);
  using KeyedServiceResult::KeyedServiceResult;

  base::Shared<ServiceRecordB7> attachment;
};

/// A list of messages, or the error that came instead (the list is then empty).
class KeyedMessageListResult : public KeyedServiceResult<KeyedMessageListResult> {
 public:
  static base::Shared<KeyedMessageListResult> FromList(std::vector<base::Shared<ServiceRecordB8>> messages);
  using KeyedServiceResult::KeyedServiceResult;

  std::vector<base::Shared<ServiceRecordB8>> messages;
};

/// A service object that listeners subscribe to. The phone's replies name it by its key.
class ServiceWrapperB1 : public base::SharedObject {
 public:
  /// Registers the new object under the key; throws `ArgumentError` for a key that is taken.
  static base::Shared<ServiceWrapperB1> Create(int32_t key);
  /// Throws `ArgumentError` for a key that no object holds.
  static base::Shared<ServiceWrapperB1> Lookup(int32_t key);

  int32_t Key() const { return key; }

  void RaiseMessageA(KeyedMessageResult& result);
  void RaiseMessageB(KeyedMessageResult& result);
  void RaiseAttachment(KeyedAttachmentResult& result);
  void RaiseMessageList(KeyedMessageListResult& result);

  /// Readies the message for the phone, which has no part here. Throws `NullError` for no message or a
  /// message without an attachment.
  void Send(const base::Shared<ServiceRecordB8>& message);
  /// Requests of the phone's service that have no effect here; each throws `NullError` for no argument.
  void Acknowledge(const base::Shared<ServiceRecordB8>& message);
  void Discard(const base::Shared<ServiceRecordB8>& message);
  void OpenAttachment(const base::Shared<ServiceRecordB7>& attachment);

  base::Event<const KeyedMessageResult&> messageEventA;
  base::Event<const KeyedMessageResult&> messageEventB;
  base::Event<const KeyedAttachmentResult&> attachmentEvent;
  base::Event<const KeyedMessageListResult&> messageListEvent;

 private:
  int32_t key = 0;
};

/// Receives the phone's answers to message requests. Each answer starts with the key of the service object
/// that asked and is raised through it; an answer that does not read is one warning, raises nothing and
/// registers nothing.
class KeyedMessageReceiver : public util::PluginMonoSingleton<KeyedMessageReceiver> {
 public:
  static constexpr int32_t kDefaultKeyA = -1;
  static constexpr int32_t kDefaultKeyB = -2;

  static void Describe(base::TypeBuilder<KeyedMessageReceiver>& type);

  /// Survives scene loads and makes the two service objects that always exist.
  void Awake() override;

  const base::Shared<ServiceWrapperB1>& DefaultServiceA() const { return defaultServiceA; }
  const base::Shared<ServiceWrapperB1>& DefaultServiceB() const { return defaultServiceB; }

  void OnMessageIdReply(std::optional<std::string> text);
  void OnMessageIdFailed(std::optional<std::string> text);
  void OnMessageReply(std::optional<std::string> text);
  void OnMessageFailed(std::optional<std::string> text);
  void OnAttachmentIdReply(std::optional<std::string> text);
  void OnAttachmentFailed(std::optional<std::string> text);
  void OnMessageListReply(std::optional<std::string> text);
  void OnMessageListFailed(std::optional<std::string> text);

  /// Requests whose answers arrive above; the phone's part is absent here.
  void RequestMessages(int32_t key);
  void RequestMessage(int32_t key, int32_t messageId);
  void RequestAttachment(int32_t key, int32_t attachmentId);
  void PostMessage(int32_t key, const base::Shared<ServiceRecordB8>& message);
  void RemoveMessage(int32_t key, int32_t messageId);
  void Subscribe(int32_t key);

 private:
  base::Shared<ServiceWrapperB1> defaultServiceB;
  base::Shared<ServiceWrapperB1> defaultServiceA;
};

}  // namespace mobile
