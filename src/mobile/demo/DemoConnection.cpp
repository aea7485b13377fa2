/*
 * Toggles the connection and shows its state on the demo's texts and buttons. Toggle only sends a
 * request to the hub; the outcome is written by separate calls, ShowOpened, ShowClosed and
 * ShowStartResult. No state is stored here: it is read from SdkEventHubC whenever it is needed.
 */
#include "mobile/demo/DemoConnection.h"

#include <string>

#include "engine/application/Debug.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/hubs/SdkEventHubE.h"

namespace mobile {

bool DemoConnection::IsOpen() { return SdkEventHubC::GetState() == static_cast<int32_t>(SdkEnumC::Ready); }

void DemoConnection::Toggle() {
  const int32_t state = SdkEventHubC::GetState();
  engine::Debug::Log(std::string(kTogglePrefix) + SdkEnumCName(state));
  const base::Ref<SdkEventHubC> hub = SdkEventHubC::Instance();
  // Any state other than Ready takes the opening branch. The text changes even if there is no hub
  // to ask.
  if (IsOpen()) {
    SetDebugTexts(kClosingText);
    if (hub) hub->RequestIfNotState1();
  } else {
    SetDebugTexts(kOpeningText);
    if (hub) hub->RequestIfIdle();
  }
}

void DemoConnection::ShowOpened(const base::Ref<engine::GameObject>& connectionText) {
  SetDebugTexts(kOpenedText);
  const base::Ref<SdkEventHubE> profiles = SdkEventHubE::Instance();
  // The name is left empty when the hub or the own profile is absent.
  DemoText::SetText(connectionText, profiles && profiles->OwnProfile() ? profiles->OwnProfile()->Name : "");
}

void DemoConnection::ShowClosed(const base::Ref<engine::GameObject>& connectionText) {
  SetDebugTexts(kClosedText);
  DemoText::SetText(connectionText, kClosedText);
}

void DemoConnection::ShowStartResult(const SdkStateResult& result) {
  const std::string line = std::string(kStartResultPrefix) + std::to_string(result.Code);
  SetDebugTexts(line);
  engine::Debug::Log(line);
}

void DemoConnection::RefreshButtons(const std::vector<base::Ref<DemoObject>>& buttons,
                                    const base::Ref<engine::Component>& labelled) {
  const int32_t state = SdkEventHubC::GetState();
  for (const base::Ref<DemoObject>& button : buttons) {
    if (!button) continue;
    IsOpen() ? button->SetTextureB() : button->SetTextureA();
  }
  if (!labelled) return;
  // Ready gives the close label, Initial or Off the open label, and any state in between the busy
  // label.
  const bool idle =
      state == static_cast<int32_t>(SdkEnumC::Initial) || state == static_cast<int32_t>(SdkEnumC::Off);
  DemoText::SetAllTexts(*labelled, IsOpen() ? kCloseLabel : idle ? kOpenLabel : kBusyLabel);
}

}  // namespace mobile
