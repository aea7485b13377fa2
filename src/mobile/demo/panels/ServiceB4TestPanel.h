#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/ReplyServices.h"

namespace mobile {

/// Hands texts and pictures to the phone's request service: plain calls with fixed texts and the picture set
/// in the scene, captures of the screen, a picture picked from the phone's gallery, and a request whose
/// outcome is logged. The service's four outcomes are shown in the phone's own popups.
class ServiceB4TestPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitle = "Image and text hand-over";
  static constexpr std::string_view kHeadingShare = "Sharing";
  static constexpr std::string_view kHeadingChecks = "Checks and requests";
  static constexpr std::string_view kHeadingPick = "Picked pictures";
  static constexpr std::string_view kHeadingDirect = "Direct hand-over";

  static constexpr std::string_view kSendLabel = "Send text";
  static constexpr std::string_view kCaptureLabel = "Send screen";
  static constexpr std::string_view kShareLabel = "Share picture";
  static constexpr std::string_view kPrepareLabel = "Prepare text";
  static constexpr std::string_view kCaptureNothingLabel = "Capture only";
  static constexpr std::string_view kTestImageLabel = "Test picture";
  static constexpr std::string_view kRequestLabel = "Request outcome";
  static constexpr std::string_view kPickLabel = "Pick picture";
  static constexpr std::string_view kDirectTextLabel = "Hand text";
  static constexpr std::string_view kDirectImageLabel = "Hand picture";

  /// The hand-over text that several buttons pass.
  static constexpr std::string_view kHandOverText = "Shared from the hand-over panel";
  static constexpr std::string_view kSendText = "A text from the hand-over panel";
  static constexpr std::string_view kShareText = "A picture from the hand-over panel";
  static constexpr std::string_view kShareSubject = "Hand-over panel";
  static constexpr std::string_view kCaptureText = "The screen of the hand-over panel";
  static constexpr std::string_view kCaptureShareText = "Shared screen";
  static constexpr std::string_view kTestTextA = "first";
  static constexpr std::string_view kTestTextB = "second";
  static constexpr std::string_view kTestTextC = "third";
  static constexpr std::string_view kRequestText = "Tell me the outcome";
  static constexpr std::string_view kRequestId = "hand-over-request";
  static constexpr std::string_view kOutcomeLogPrefix = "Hand-over outcome: ";

  static constexpr std::string_view kPopupTitle = "Hand-over";
  static constexpr std::string_view kSharedText = "It was shared";
  static constexpr std::string_view kNotSharedText = "It was not shared";
  static constexpr std::string_view kRequestedText = "The request went through";
  static constexpr std::string_view kNotRequestedText = "The request did not go through";
  static constexpr std::string_view kPickFailedTitle = "No picture";
  static constexpr std::string_view kPickFailedText = "The phone gave no picture";

  static void Describe(base::TypeBuilder<ServiceB4TestPanel>& type);

  void OnStartup();
  void DrawGui();
  /// The style of the title and the headings: white, 16 points, bold and italic, from the upper left,
  /// wrapped.
  void CreateStyles();

  void OnResultA(const CodeMessageResultList& result);
  void OnResultB(const CodeMessageResultList& result);
  void OnResultC(const CodeMessageResultList& result);
  void OnResultD(const CodeMessageResultList& result);
  /// Keeps the picked picture in place of the last one and hands it on; a failed pick shows a popup and
  /// hands on the last one. Listens for one pick only.
  void OnImagePicked(const ImageReplyResult& result);
  /// Writes one line, always, for each outcome of a request.
  static void LogListOutcome(ReplyKind outcome);

  // Captures of the screen at the end of the frame, each handing the picture to one of the service's
  // operations and destroying it then. They are started on the panel.
  engine::Routine CaptureForInvoke3();
  engine::Routine CaptureForNothing();
  engine::Routine CaptureForInvoke2();
  engine::Routine CaptureForInvoke4();

  engine::GUIStyle TitleStyle;
  /// The last picture that the phone's gallery gave.
  base::Ref<engine::Texture2D> PickedImage;
  /// Set in the scene.
  base::Ref<engine::Texture2D> ShareImage;

 private:
  void Awake() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }
};

}  // namespace mobile
