#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mobile/native/NativeArgument.h"

// The facade's native calls that no call class of its own carries; they go to the first native class, each
// under its own name.
namespace mobile::SdkNativeCalls {

/// 0 when a hub's pair matched, 1 when not.
void PairMatchReport(int32_t matched);
/// The text receiver's call; no arguments.
void ReceiverCall();
/// Tells the native side that hub C's watcher stops a ready service; no arguments.
void HubCNotify();
/// The item request hub's request: two numbers and a list of item ids.
void HubFRequest(int32_t number1, int32_t number2, const std::vector<std::string>& ids);

// The native view service's calls.
void ViewCreateAnchored(int32_t gravity, int32_t kind, int32_t id);
void ViewCreateAt(int32_t x, int32_t y, int32_t kind, int32_t id);
/// Shows the view.
void CallWithInt(int32_t id);
void ViewHide(int32_t id);
/// Destroys the view.
void CallWithIntB(int32_t id);
/// Pauses the view.
void CallWithIntC(int32_t id);
/// Resumes the view.
void CallWithIntD(int32_t id);
void ViewRefresh(int32_t id);
/// Shares its native method with `ViewMoveTo`, which sends three numbers.
void ViewSetPosition(int32_t gravity, int32_t id);
void ViewMoveTo(int32_t x, int32_t y, int32_t id);
/// Starts the view service with its key.
void CallWithStringB(NativeText key);
/// Sets the view service's second text.
void CallWithStringC(NativeText text);
void ServiceSetText1(NativeText text);
void ServiceSetText3(NativeText text);
void ServiceSendTextA(NativeText text);
void ServiceSendTextB(NativeText text);
void ServiceSendTextList(NativeText joined);
void ServiceSendNumbers(int32_t number1, int32_t number2, int32_t number3);
void ServiceSendNumber(int32_t number);
/// Sends "true" or "false".
void ServiceSendFlag(bool flag);
void ServiceCallA();
void ServiceCallB();
void ServiceCallC();
void GetValue();
void ServiceCallE();
void ServiceSendNumberUnchecked(int32_t number);

/// Asks for the record list.
void RecordListRequest();
/// Asks for the records of a text, the number sent as decimal text.
void CallWithStringInt(NativeText text, int32_t number);

// The board hub's calls that no call class carries; numbers go as decimal texts.
void BoardTextIntA(NativeText text, int32_t number);
void BoardTextIntB(NativeText text, int32_t number);
void BoardTextIntC(NativeText text, int32_t number);
void BoardCallH();
void BoardTextsB(NativeText joined);
void BoardRemove(NativeText key);
void BoardPicture(NativeText a, NativeText d, NativeText b, NativeText picture, NativeText c);

// The demo panels' calls.
/// Asks the phone to show a message box with the title and the text; the number goes with them.
void CallNative4(NativeText title, NativeText text, int32_t number);
/// The social client's image upload: the name and the picture as Base64 PNG.
void UploadImage(NativeText name, NativeText pictureBase64);

}  // namespace mobile::SdkNativeCalls
