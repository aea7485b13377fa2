#include "mobile/demo/panels/ServiceB1TestPanel.h"

#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Log.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/KeyedMessages.h"

namespace mobile {
namespace {

void Log(const std::string& line) { ServiceLog::Write(line, ServiceLog::kLog); }

void LogError(std::string_view prefix, const CodeMessageResult& error) {
  Log(std::string(prefix) + base::ToText(error.Code()) + std::string(ServiceB1TestPanel::kErrorSeparator) +
      error.Message());
}

void LogValue(const base::Shared<ServiceRecordB8>& record) {
  Log(std::string(ServiceB1TestPanel::kValuePrefix) +
      (record ? record->GetValue(ServiceB1TestPanel::kValueKey) : std::string()));
}

/// An answer that carries a record: its error line, or its own line and the record's value. True when the
/// answer was no error.
bool ReportRecord(const KeyedMessageResult& result, std::string_view errorPrefix, std::string_view line) {
  if (const auto& error = result.Error()) {
    LogError(errorPrefix, *error);
    return false;
  }
  Log(std::string(line));
  LogValue(result.message);
  return true;
}

}  // namespace

void ServiceB1TestPanel::Describe(base::TypeBuilder<ServiceB1TestPanel>& type) { type.Base<TestPanelBase>(); }

ServiceWrapperB1& ServiceB1TestPanel::Client() {
  return *KeyedMessageReceiver::Instance()->DefaultServiceB();
}

void ServiceB1TestPanel::OnGUI() { DrawGui(); }

void ServiceB1TestPanel::DrawGui() {
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  if (engine::GUI::Button(FirstRow(), kSendLabel)) Send();
  if (engine::GUI::Button(NextColumn(), kRegisterLabel)) RegisterCategory();
  if (engine::GUI::Button(NextColumn(), kOpenLabel)) OpenCategory(false);
  if (engine::GUI::Button(NextColumn(), kResendLabel)) OpenCategory(true);
  if (engine::GUI::Button(NextColumn(), kListLabel)) ListRecords();
}

void ServiceB1TestPanel::Send() {
  const auto category = ServiceRecordB7::Create(std::string(kCategoryText));
  const auto record = ServiceRecordB8::Create(category, std::string(kRecordText));
  record->SetValue(kFirstKey, std::string(kFirstValue));
  record->SetValue(kValueKey, std::string(kSentValue));
  ServiceWrapperB1& client = Client();
  client.Send(record);
  client.messageEventA.Add({this, &ServiceB1TestPanel::OnSendResult});
}

void ServiceB1TestPanel::RegisterCategory() {
  ServiceWrapperB1& client = Client();
  client.OpenAttachment(ServiceRecordB7::Create(std::string(kCategoryText)));
  client.attachmentEvent.Add({this, &ServiceB1TestPanel::OnPlainResult});
}

void ServiceB1TestPanel::OpenCategory(bool resend) {
  ServiceWrapperB1& client = Client();
  client.OpenAttachment(ServiceRecordB7::Create(std::string(kCategoryText)));
  if (resend) {
    client.messageEventB.Add({this, &ServiceB1TestPanel::OnItemResend});
  } else {
    client.messageEventB.Add({this, &ServiceB1TestPanel::OnItemResult});
  }
}

void ServiceB1TestPanel::ListRecords() {
  const ServiceB1Query query{std::string(kQueryText), std::string(kRecordText)};
  ServiceWrapperB1& client = Client();
  client.messageListEvent.Add({this, &ServiceB1TestPanel::OnListResult});
  // The query travels to the phone, which has no part here: only the request remains.
  KeyedMessageReceiver::Instance()->RequestMessages(client.Key());
}

void ServiceB1TestPanel::OnSendResult(const KeyedMessageResult& result) {
  if (result.service) result.service->messageEventA.Remove({this, &ServiceB1TestPanel::OnSendResult});
  ReportRecord(result, kSendErrorPrefix, kSentLine);
}

void ServiceB1TestPanel::OnPlainResult(const KeyedAttachmentResult& result) {
  if (result.service) result.service->attachmentEvent.Remove({this, &ServiceB1TestPanel::OnPlainResult});
  if (const auto& error = result.Error()) return LogError(kPlainErrorPrefix, *error);
  Log(std::string(kPlainLine));
}

void ServiceB1TestPanel::OnItemResult(const KeyedMessageResult& result) {
  if (result.service) result.service->messageEventB.Remove({this, &ServiceB1TestPanel::OnItemResult});
  ReportRecord(result, kItemErrorPrefix, kItemLine);
}

void ServiceB1TestPanel::OnItemResend(const KeyedMessageResult& result) {
  if (result.service) result.service->messageEventB.Remove({this, &ServiceB1TestPanel::OnItemResend});
  if (!ReportRecord(result, kItemErrorPrefix, kItemLine)) return;
  Log(std::string(kResendLine));
  if (!result.message || !result.message->Attachment()) return Log(std::string(kNoCategoryLine));
  result.message->SetValue(kValueKey, std::string(kResentValue));
  ServiceWrapperB1& client = Client();
  client.Send(result.message);
  client.messageEventA.Add({this, &ServiceB1TestPanel::OnSendResult});
}

void ServiceB1TestPanel::OnListResult(const KeyedMessageListResult& result) {
  if (const auto& error = result.Error()) return LogError(kItemErrorPrefix, *error);
  Log(std::string(kCountPrefix) + base::ToText(result.messages.size()));
  for (const base::Shared<ServiceRecordB8>& record : result.messages) {
    if (!record) continue;
    base::Log::Info("{}", record->Attachment() ? record->Attachment()->Data() : std::string());
    LogValue(record);
  }
}

}  // namespace mobile
