#include "mobile/demo/panels/ServiceB5TestPanel.h"

#include <string>

#include "base/Format.h"
#include "base/Text.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/SavedDataService.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

void Log(const std::string& line) { ServiceLog::Write(line, ServiceLog::kLog); }
void Log(std::string_view line) { Log(std::string(line)); }

void LogError(const CodeMessageResult& error) {
  Log(std::string(ServiceB5TestPanel::kErrorPrefix) + error.Message());
}

}  // namespace

void ServiceB5TestPanel::Describe(base::TypeBuilder<ServiceB5TestPanel>& type) {
  type.Base<TestPanelBase>()
      .Field("FirstTarget", &ServiceB5TestPanel::FirstTarget)
      .Field("SecondTarget", &ServiceB5TestPanel::SecondTarget);
}

void ServiceB5TestPanel::OnGUI() { DrawGui(); }

void ServiceB5TestPanel::DrawGui() {
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  if (engine::GUI::Button(FirstRow(), kReadyLabel)) {
    ServiceWrapperA::SignInFinished().Add({this, &ServiceB5TestPanel::OnServiceReady});
    ServiceWrapperA::EnsureRunner();
  }
  if (engine::GUI::Button(NextRow(), kSendFirstLabel)) SendTo(FirstTarget);
  if (engine::GUI::Button(NextColumn(), kSendSecondLabel)) SendTo(SecondTarget);
  if (engine::GUI::Button(NextRow(), kListLabel)) RequestList();
  if (engine::GUI::Button(NextColumn(), kActLabel)) ActOnFirstItem();
  if (engine::GUI::Button(NextRow(), kRequestFirstLabel)) RequestFor(FirstTarget);
  if (engine::GUI::Button(NextColumn(), kRequestSecondLabel)) RequestFor(SecondTarget);
  if (engine::GUI::Button(NextRow(), kPairsLabel)) SendToPairs();
}

void ServiceB5TestPanel::SendTo(std::string_view) {
  Log(kSendingLine);
  ServiceWrapperB5::RecordResultEvent().Add({this, &ServiceB5TestPanel::OnSendResult});
  // The target and the payload go to the phone, whose part is absent here.
  ServiceWrapperB5::Instance();
}

void ServiceB5TestPanel::RequestFor(std::string_view) {
  Log(kRequestingLine);
  ServiceWrapperB5::NameResultEvent().Add({this, &ServiceB5TestPanel::OnRequestResult});
  ServiceWrapperB5::Instance();
}

void ServiceB5TestPanel::RequestList() {
  Log(kListingLine);
  ServiceWrapperB5::ListResultEventA().Add({this, &ServiceB5TestPanel::OnItemList});
  ServiceWrapperB5::Instance()->ListRecordsA();
}

void ServiceB5TestPanel::ActOnFirstItem() {
  Log(kActingLine);
  const base::Shared<ServiceRecordB6> item = FirstItemFor(FirstTarget);
  if (!item) return Log(kNoItemLine);
  item->dataLoaded.Add({this, &ServiceB5TestPanel::OnItemAction});
  ServiceRecordB6::Service()->LoadRecord(item->name);
}

void ServiceB5TestPanel::SendToPairs() {
  Log(kPairingLine);
  if (!FirstPairedGroup()) return Log(kNoPairLine);
  ServiceWrapperB5::ListResultEventB().Add({this, &ServiceB5TestPanel::OnPairsResult});
  // The group and the payload go to the phone, whose part is absent here.
  ServiceWrapperB5::Instance();
}

base::Shared<ServiceRecordB6> ServiceB5TestPanel::FirstItemFor(std::string_view group) const {
  const Items* items = SingleGroups.Find(group);
  return items && !items->empty() ? items->front() : nullptr;
}

const ServiceB5TestPanel::Items* ServiceB5TestPanel::FirstPairedGroup() const {
  return PairedGroups.empty() ? nullptr : &PairedGroups.begin()->second;
}

int ServiceB5TestPanel::PairedGroupCount() const {
  Log(std::string(kPairedCountPrefix) + base::ToText(PairedGroups.Count()));
  return PairedGroups.Count();
}

void ServiceB5TestPanel::LogCounts() const {
  Log(kSeparatorLine);
  Log(std::string(kPairedCountPrefix) + base::ToText(PairedGroups.Count()));
  Log(std::string(kSingleCountPrefix) + base::ToText(SingleGroups.Count()));
  Log(kSeparatorLine);
}

void ServiceB5TestPanel::Regroup() {
  const Groups walked = SingleGroups;
  for (const auto& [group, items] : walked) {
    if (items.size() < 2) continue;
    PairedGroups.TryAdd(group, items);
    SingleGroups.Remove(group);
  }
  LogCounts();
}

void ServiceB5TestPanel::OnServiceReady(const base::Shared<CodeMessageResultList>& result) {
  ServiceWrapperA::SignInFinished().Remove({this, &ServiceB5TestPanel::OnServiceReady});
  if (result && result->IsSuccess()) return Log(kReadyLine);
  PlatformDialogs::ShowMessage(kNotReadyTitle, kNotReadyMessage);
}

void ServiceB5TestPanel::OnSendResult(const base::Shared<SavedRecordResult>& result) {
  ServiceWrapperB5::RecordResultEvent().Remove({this, &ServiceB5TestPanel::OnSendResult});
  if (!result) return;
  if (const auto& error = result->Error()) return LogError(*error);
  Log(std::string(kSentPrefix) + (result->record ? result->record->textA : std::string()));
  Log(kSeparatorLine);
}

void ServiceB5TestPanel::OnRequestResult(const base::Shared<SavedNameResult>& result) {
  ServiceWrapperB5::NameResultEvent().Remove({this, &ServiceB5TestPanel::OnRequestResult});
  if (!result) return;
  if (const auto& error = result->Error()) return LogError(*error);
  Log(std::string(kRequestedPrefix) + result->name);
  Log(kSeparatorLine);
}

void ServiceB5TestPanel::OnItemList(const base::Shared<SavedListResultA>& result) {
  ServiceWrapperB5::ListResultEventA().Remove({this, &ServiceB5TestPanel::OnItemList});
  if (!result) return;
  if (const auto& error = result->Error()) {
    return Log(std::string(kErrorPrefix) + error->Message() + std::string(kCodeSeparator) +
               base::ToText(error->Code()));
  }
  Log(std::string(kListPrefix) + base::ToText(result->records.size()) + std::string(kListSuffix));
  for (const auto& item : result->records) {
    if (item) Log(std::string(kGroupPrefix) + item->textA);
  }
  Log(kSeparatorLine);
  SingleGroups.Clear();
  for (const auto& item : result->records) {
    if (item) SingleGroups.GetOrAdd(item->textA).push_back(item);
  }
  Log(kGroupedLine);
  Regroup();
}

void ServiceB5TestPanel::OnPairsResult(const base::Shared<SavedListResultB>& result) {
  ServiceWrapperB5::ListResultEventB().Remove({this, &ServiceB5TestPanel::OnPairsResult});
  if (!result) return;
  if (const auto& error = result->Error()) return LogError(*error);
  Log(kPairsLine);
  for (const auto& item : result->records) {
    if (!item) continue;
    PairedGroups.Remove(item->textA);
    if (!SingleGroups.ContainsKey(item->textA)) SingleGroups.Add(item->textA, Items{item});
  }
  LogCounts();
  for (const auto& item : result->records) {
    if (item) Log(std::string(kGroupPrefix) + item->textA);
  }
}

void ServiceB5TestPanel::OnItemAction(const base::Shared<SavedDataResult>& result) {
  if (result && result->record) {
    result->record->dataLoaded.Remove({this, &ServiceB5TestPanel::OnItemAction});
  }
  if (!result) return;
  if (const auto& error = result->Error()) return LogError(*error);
  const size_t bytes = result->record && result->record->data ? result->record->data->size() : 0;
  Log(std::string(kDataPrefix) + base::ToText(bytes));
}

}  // namespace mobile
