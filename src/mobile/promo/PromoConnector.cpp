/*
 * Collects two access lists, sends them to the promo service as one text and turns the reply into
 * state and an event. Connect needs both lists filled beforehand, and the outcome comes in through
 * OnConnectReply. `state` follows the current phase while `connected` holds the outcome of the
 * last reply, which lets a resume restore what a pause dropped.
 */
#include "mobile/promo/PromoConnector.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/native/Separators.h"
#include "mobile/promo/PromoNativeCalls.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

// Values are checked before they enter the list, because Joined escapes nothing and a separator
// inside a value would read as a boundary.
template <class Item>
void AddOnce(std::vector<base::Shared<Item>>& list, base::Shared<Item> item, std::string_view operation) {
  if (item) RequireNoSeparator(item->Value(), operation, {kPromoFieldSeparator, kPromoListSeparator});
  const auto same = [&](const base::Shared<Item>& kept) { return SameConstant(kept, item); };
  if (std::ranges::none_of(list, same)) list.push_back(std::move(item));
}

template <class Item>
std::string Joined(const std::vector<base::Shared<Item>>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += kPromoFieldSeparator;
    text += list[i]->Value();
  }
  return text;
}

}  // namespace

void PromoConnector::Describe(base::TypeBuilder<PromoConnector>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnConnectReply", &PromoConnector::OnConnectReply);
}

// Keeps the object, and with it the lists and the connection state, across scene changes.
void PromoConnector::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void PromoConnector::AddOptionA(base::Shared<PromoValueTableA> item) {
  AddOnce(optionsA, std::move(item), "PromoConnector.AddOptionA");
}

void PromoConnector::AddOptionB(base::Shared<PromoValueTableB> item) {
  AddOnce(optionsB, std::move(item), "PromoConnector.AddOptionB");
}

void PromoConnector::Connect() {
  if (optionsA.empty() || optionsB.empty()) {
    engine::Debug::LogWarning(kNoOptionsWarning);
    return;
  }
  // With access.1 and access.2 in the first list and scope.1 in the second, the text is
  // "access.1~access.2;scope.1".
  const std::string text = Joined(optionsA) + std::string(kPromoListSeparator) + Joined(optionsB);
  // Set before the native call, so that a reply arriving during the call is not overwritten with
  // Connecting.
  state = Connecting;
  PromoNativeCallsA::CallA7(base::Value(text));
}

void PromoConnector::Disconnect() {
  PromoNativeCallsA::CallA0();
  state = NotConnected;
}

bool PromoConnector::OnConnectReply(std::string reply) {
  constexpr std::string_view kWhere = "PromoConnector.OnConnectReply";
  const std::vector<std::string> pieces = base::Split(reply, kPromoFieldSeparator);
  const int32_t code = RecordText::Int(pieces.front(), kWhere);
  const bool success = code == kConnectedCode;
  // Built before any member is written, so a reply that fails to parse leaves the old state.
  // "5~denied" gives code 5 and the message "denied"; "-1" needs no message.
  const PromoConnectResult result =
      success ? PromoConnectResult() : PromoConnectResult(code, RecordText::Piece(pieces, 1, kWhere));
  const bool wasConnected = connected;
  state = success ? Connected : NotConnected;
  connected = success;
  // A repeated success says nothing new; losing a connection that stood must be heard.
  if (!wasConnected || !success) ConnectResult.Invoke(result);
  return success;
}

void PromoConnector::HandlePause(bool paused) {
  if (!connected) return;
  if (paused) {
    // `connected` stays true here: it makes the resume call Connect and keeps the success reply
    // after it silent.
    PromoNativeCallsA::CallA0();
    state = NotConnected;
  } else {
    Connect();
  }
}

}  // namespace mobile
