#pragma once

#include <string>
#include <string_view>

#include "mobile/demo/panels/TestPanelBase.h"

namespace mobile {

class KeyedAttachmentResult;
class KeyedMessageListResult;
class KeyedMessageResult;
class ServiceWrapperB1;

/// What the list request asks for: two texts.
struct ServiceB1Query {
  std::string first;
  std::string second;
};

/// The test bench of the keyed message service: one row of five buttons, each making a category or a record,
/// calling the service once and subscribing one handler, which reports what comes back in the service log.
class ServiceB1TestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Keyed record client";
  static constexpr std::string_view kSendLabel = "Send record";
  static constexpr std::string_view kRegisterLabel = "Register category";
  static constexpr std::string_view kOpenLabel = "Open category";
  static constexpr std::string_view kResendLabel = "Open and resend";
  static constexpr std::string_view kListLabel = "List records";

  /// The text of every category the panel makes.
  static constexpr std::string_view kCategoryText = "Test category";
  /// The text of the record that the send button makes.
  static constexpr std::string_view kRecordText = "Test record";
  static constexpr std::string_view kQueryText = "Records of";
  static constexpr std::string_view kFirstKey = "kind";
  static constexpr std::string_view kFirstValue = "test";
  /// The key whose value every handler reports.
  static constexpr std::string_view kValueKey = "score";
  static constexpr std::string_view kSentValue = "100";
  static constexpr std::string_view kResentValue = "200";

  static constexpr std::string_view kSentLine = "Keyed records: the record was sent";
  static constexpr std::string_view kPlainLine = "Keyed records: the category answered";
  static constexpr std::string_view kItemLine = "Keyed records: a record arrived";
  static constexpr std::string_view kResendLine = "Keyed records: sending it again";
  static constexpr std::string_view kNoCategoryLine =
      "Keyed records: the record has no category to send with";
  static constexpr std::string_view kValuePrefix = "Keyed records: score = ";
  static constexpr std::string_view kCountPrefix = "Keyed records: records in the list = ";
  static constexpr std::string_view kSendErrorPrefix = "Keyed records: the send failed, ";
  static constexpr std::string_view kPlainErrorPrefix = "Keyed records: the category failed, ";
  static constexpr std::string_view kItemErrorPrefix = "Keyed records: the request failed, ";
  /// Between an error's code and its message.
  static constexpr std::string_view kErrorSeparator = ": ";

  static void Describe(base::TypeBuilder<ServiceB1TestPanel>& type);

  /// The service object the panel works on: the first of the message service's own.
  static ServiceWrapperB1& Client();

  void DrawGui();

  void OnSendResult(const KeyedMessageResult& result);
  void OnPlainResult(const KeyedAttachmentResult& result);
  void OnItemResult(const KeyedMessageResult& result);
  void OnItemResend(const KeyedMessageResult& result);
  void OnListResult(const KeyedMessageListResult& result);

 private:
  void OnGUI() override;

  void Send();
  void RegisterCategory();
  void OpenCategory(bool resend);
  void ListRecords();
};

}  // namespace mobile
