#include "mobile/demo/panels/ServiceB9TestPanel.h"

#include <string>

#include "base/Format.h"
#include "base/Ref.h"
#include "base/Text.h"
#include "engine/gui/Gui.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {
namespace {

using engine::Rect;

/// Each button is 150 x 50.
bool Button(float x, float y, std::string_view label) { return engine::GUI::Button({x, y, 150, 50}, label); }

base::Ref<ServiceWrapperB9> Store() { return ServiceWrapperB9::Instance(); }

}  // namespace

void ServiceB9TestPanel::Describe(base::TypeBuilder<ServiceB9TestPanel>& type) {
  type.Base<TestPanelBase>().Field("Step", &ServiceB9TestPanel::Step);
}

void ServiceB9TestPanel::Subscribe() {
  ServiceWrapperB9::OperationEvent() += {this, &ServiceB9TestPanel::OnResult};
  ServiceWrapperB9::ValueEvent() += {this, &ServiceB9TestPanel::OnItem};
  ServiceWrapperB9::ValuesEvent() += {this, &ServiceB9TestPanel::OnItemList};
}

void ServiceB9TestPanel::Unsubscribe() {
  ServiceWrapperB9::OperationEvent() -= {this, &ServiceB9TestPanel::OnResult};
  ServiceWrapperB9::ValueEvent() -= {this, &ServiceB9TestPanel::OnItem};
}

// The store is asked for at each click: it is absent only while the game quits.
void ServiceB9TestPanel::DrawGui() {
  if (Button(170, 70, kStoreTextLabel)) {
    if (const auto store = Store()) store->StoreValue(kKeyText, kValueText);
  }
  if (Button(170, 130, kFetchTextLabel)) {
    if (const auto store = Store()) store->FetchValue(kKeyText);
  }
  if (Button(330, 70, kRaiseStepLabel)) {
    Step += 1.1f;
    if (const auto store = Store()) store->StoreValue(kKeyStep, base::ToText(Step));
  }
  if (Button(330, 130, kFetchStepLabel)) {
    if (const auto store = Store()) store->FetchValue(kKeyStep);
  }
  if (Button(490, 70, kStoreBytesLabel)) {
    // The value travels as Base64, as the store's replies do.
    const base::Bytes bytes(kBytesText.begin(), kBytesText.end());
    if (const auto store = Store()) store->StoreValue(kKeyBytes, base::ToBase64(bytes));
  }
  if (Button(490, 130, kFetchBytesLabel)) {
    if (const auto store = Store()) store->FetchValue(kKeyBytes);
  }
  if (Button(170, 500, kMenuLabel)) LoadScene(kMenuScene);
}

void ServiceB9TestPanel::OnResult(const CodeMessageResultList& result) {
  PlatformDialogs::ShowMessage(kResultTitle, result.IsSuccess() ? kSucceededText : kFailedText);
}

void ServiceB9TestPanel::OnItem(const ServiceRecordB9& record) {
  if (record.IsError()) {
    PlatformDialogs::ShowMessage(record.Key(), kErrorText);
    return;
  }
  PlatformDialogs::ShowMessage(record.Key(), record.GetText().value_or(""));
}

void ServiceB9TestPanel::OnItemList(const KeyValueList& records) {
  for (const auto& record : records) {
    ServiceLog::Write(std::string(kListPrefix) + record->Key() + std::string(kListSuffix));
  }
}

void PendingResultWatcher::Describe(base::TypeBuilder<PendingResultWatcher>& type) {
  type.Base<engine::Behaviour>();
}

void PendingResultWatcher::OnStartup() {
  ServiceSingletonBase::Enable();
  ServiceSingletonBase::ThirdEvent() += {this, &PendingResultWatcher::OnThirdEvent};
  ServiceSingletonBase::SecondEvent() += {this, &PendingResultWatcher::OnSecondEvent};
  ServiceSingletonBase::PairEvent() += {this, &PendingResultWatcher::OnPairResult};
  ServiceSingletonBase::TextEvent() += {this, &PendingResultWatcher::OnTextResult};
  Invoke({this, &PendingResultWatcher::CheckPending}, kCheckDelaySeconds);
}

void PendingResultWatcher::Unsubscribe() {
  ServiceSingletonBase::ThirdEvent() -= {this, &PendingResultWatcher::OnThirdEvent};
  ServiceSingletonBase::SecondEvent() -= {this, &PendingResultWatcher::OnSecondEvent};
  ServiceSingletonBase::PairEvent() -= {this, &PendingResultWatcher::OnPairResult};
}

void PendingResultWatcher::CheckPending() {
  const ServiceUriPair pair = ServiceSingletonBase::PendingPair();
  if (!ServiceUriPair::IsEmpty(pair)) MessageDialogRunner::Create(std::string(kPairTitle), pair.first);
  const ServiceUriText text = ServiceSingletonBase::PendingText();
  if (!ServiceUriText::IsEmpty(text)) MessageDialogRunner::Create(std::string(kWaitingTextTitle), text.text);
}

void PendingResultWatcher::OnSecondEvent() { ServiceLog::Write(std::string(kSecondLine)); }
void PendingResultWatcher::OnThirdEvent() { ServiceLog::Write(std::string(kThirdLine)); }

void PendingResultWatcher::OnPairResult(const ServiceUriPair& pair) {
  MessageDialogRunner::Create(std::string(kPairTitle), pair.first);
}

void PendingResultWatcher::OnTextResult(const ServiceUriText& text) {
  MessageDialogRunner::Create(std::string(kTextTitle), text.text);
}

}  // namespace mobile
