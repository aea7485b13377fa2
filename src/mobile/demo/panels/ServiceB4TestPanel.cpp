#include "mobile/demo/panels/ServiceB4TestPanel.h"

#include "engine/application/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {
namespace {

using engine::Rect;

base::Ref<ServiceWrapperB4> Service() { return ServiceWrapperB4::Instance(); }

void HandToInvoke3(engine::Texture2D& texture) {
  if (const auto service = Service()) service->Invoke3(&texture, ServiceB4TestPanel::kCaptureText);
}
void HandToNothing(engine::Texture2D& texture) {
  if (const auto service = Service())
    service->HandOverTextAndImage(ServiceB4TestPanel::kCaptureText, &texture);
}
void HandToInvoke2(engine::Texture2D& texture) {
  if (const auto service = Service())
    service->Invoke2(ServiceB4TestPanel::kCaptureShareText, std::nullopt, &texture);
}
void HandToInvoke4(engine::Texture2D& texture) {
  if (const auto service = Service())
    service->Invoke4(ServiceB4TestPanel::kCaptureShareText, std::nullopt, &texture);
}

void Popup(const CodeMessageResultList& result, std::string_view success, std::string_view failure) {
  PlatformDialogs::ShowMessage(ServiceB4TestPanel::kPopupTitle, result.IsSuccess() ? success : failure);
}

std::string OutcomeName(ReplyKind outcome) {
  if (outcome == ReplyKind::None) return "None";
  return std::to_string(static_cast<int32_t>(outcome));
}

}  // namespace

void ServiceB4TestPanel::Describe(base::TypeBuilder<ServiceB4TestPanel>& type) {
  type.Base<engine::Behaviour>().Field("ShareImage", &ServiceB4TestPanel::ShareImage);
}

void ServiceB4TestPanel::OnStartup() {
  ServiceWrapperB4::ResultA() += {this, &ServiceB4TestPanel::OnResultA};
  ServiceWrapperB4::ResultB() += {this, &ServiceB4TestPanel::OnResultB};
  ServiceWrapperB4::ResultC() += {this, &ServiceB4TestPanel::OnResultC};
  ServiceWrapperB4::ResultD() += {this, &ServiceB4TestPanel::OnResultD};
  CreateStyles();
}

void ServiceB4TestPanel::CreateStyles() {
  TitleStyle = engine::GUIStyle{.fontSize = 16,
                                .fontStyle = engine::FontStyle::BoldAndItalic,
                                .alignment = engine::TextAnchor::UpperLeft,
                                .wordWrap = true,
                                .textColor = engine::Color::White()};
}

void ServiceB4TestPanel::DrawGui() {
  const auto label = [this](float y, std::string_view text) {
    engine::GUI::Label({10, y, static_cast<float>(engine::Screen::Width()), 40}, text, TitleStyle);
  };
  const auto button = [](float x, float y, std::string_view text) {
    return engine::GUI::Button({x, y, 150, 50}, text);
  };

  label(20, kTitle);
  if (button(10, 60, kSendLabel)) {
    if (const auto service = Service()) service->Invoke2(kSendText, std::nullopt, nullptr);
  }
  if (button(180, 60, kCaptureLabel)) StartCoroutine(CaptureForInvoke2());

  label(140, kHeadingShare);
  if (button(10, 180, kSendLabel)) {
    if (const auto service = Service()) service->Invoke4(kSendText, std::nullopt, nullptr);
  }
  if (button(180, 180, kCaptureLabel)) StartCoroutine(CaptureForInvoke4());
  if (button(350, 180, kShareLabel)) {
    if (const auto service = Service()) service->Invoke4(kShareText, kShareSubject, ShareImage);
  }

  label(260, kHeadingChecks);
  // Its operation with the hand-over text has no platform part here.
  if (button(10, 300, kPrepareLabel)) Service();
  if (button(180, 300, kCaptureNothingLabel)) StartCoroutine(CaptureForNothing());
  if (button(350, 300, kTestImageLabel)) {
    if (const auto service = Service()) service->IsMissing(kTestTextA, kTestTextB, kTestTextC, ShareImage);
  }
  if (button(520, 300, kRequestLabel)) {
    if (const auto service = Service()) service->RequestReply(kRequestText, kRequestId, &LogListOutcome);
  }

  label(380, kHeadingPick);
  if (button(10, 420, kPickLabel)) {
    ServiceWrapperB3::ImageReceived() += {this, &ServiceB4TestPanel::OnImagePicked};
    if (const auto picker = ServiceWrapperB3::Instance()) picker->RequestFromGallery();
  }
  if (button(180, 420, kCaptureLabel)) StartCoroutine(CaptureForInvoke3());

  label(500, kHeadingDirect);
  // Their operations, with a text and with the shared picture, have no platform part here.
  if (button(10, 540, kDirectTextLabel)) Service();
  if (button(180, 540, kDirectImageLabel)) Service();
}

void ServiceB4TestPanel::OnResultA(const CodeMessageResultList& result) {
  Popup(result, kSharedText, kNotSharedText);
}
void ServiceB4TestPanel::OnResultB(const CodeMessageResultList& result) {
  Popup(result, kSharedText, kNotSharedText);
}
void ServiceB4TestPanel::OnResultC(const CodeMessageResultList& result) {
  Popup(result, kSharedText, kNotSharedText);
}
void ServiceB4TestPanel::OnResultD(const CodeMessageResultList& result) {
  Popup(result, kRequestedText, kNotRequestedText);
}

void ServiceB4TestPanel::OnImagePicked(const ImageReplyResult& result) {
  if (result.IsSuccess()) {
    if (PickedImage) engine::Destroy(PickedImage.Get());
    PickedImage = result.image;
  } else {
    MessageDialogRunner::Create(std::string(kPickFailedTitle), std::string(kPickFailedText));
  }
  if (const auto service = Service()) service->Invoke3(PickedImage, kHandOverText);
  ServiceWrapperB3::ImageReceived() -= {this, &ServiceB4TestPanel::OnImagePicked};
}

void ServiceB4TestPanel::LogListOutcome(ReplyKind outcome) {
  engine::Debug::Log(std::string(kOutcomeLogPrefix) + OutcomeName(outcome));
}

engine::Routine ServiceB4TestPanel::CaptureForInvoke3() {
  return CaptureScreenAtEndOfFrame(*this, &HandToInvoke3, /*destroyAfter=*/true);
}
engine::Routine ServiceB4TestPanel::CaptureForNothing() {
  return CaptureScreenAtEndOfFrame(*this, &HandToNothing, /*destroyAfter=*/true);
}
engine::Routine ServiceB4TestPanel::CaptureForInvoke2() {
  return CaptureScreenAtEndOfFrame(*this, &HandToInvoke2, /*destroyAfter=*/true);
}
engine::Routine ServiceB4TestPanel::CaptureForInvoke4() {
  return CaptureScreenAtEndOfFrame(*this, &HandToInvoke4, /*destroyAfter=*/true);
}

}  // namespace mobile
