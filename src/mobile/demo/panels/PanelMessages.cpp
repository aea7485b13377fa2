/*
 * Copies the title and the text into owned strings for one native call.
 */
#include "mobile/demo/panels/PanelMessages.h"

#include "mobile/native/SdkNativeCalls.h"

namespace mobile {

void PanelMessages::Show(std::string_view title, std::string_view text) {
  SdkNativeCalls::CallNative4(std::string(title), std::string(text), 0);
}

}  // namespace mobile
