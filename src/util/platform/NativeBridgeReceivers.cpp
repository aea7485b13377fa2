/*
 * Passes calls to two native libraries and turns their text answers into numeric codes. Outgoing
 * calls go through CallNative; answers arrive at the OnAnswer methods, which Describe registers by
 * name. There TryParseResult looks the text up in the receiver's name table, and an event passes
 * on the code with a text. An answer that names no result still raises the event, with the
 * receiver's failure code.
 */
#include "util/platform/NativeBridgeReceivers.h"

#include <array>
#include <utility>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/application/JavaRuntime.h"

namespace util {
namespace {

constexpr char kSendPrefix[] = "Native bridge sends: ";
constexpr char kParsedPrefix[] = "Native bridge answered: ";

// N is written out with each table, so it must be raised along with a new entry, or the table will
// not compile.
template <class Result, size_t N>
using ResultNames = std::array<std::pair<std::string_view, Result>, N>;

// The texts are what answers are matched against, and the enum values are the codes listeners get,
// so renumbering the enum changes what they receive.
constexpr ResultNames<BridgeResultA, 5> kNamesA = {{{"Success", BridgeResultA::Success},
                                                    {"Cancelled", BridgeResultA::Cancelled},
                                                    {"Failed", BridgeResultA::Failed},
                                                    {"Timeout", BridgeResultA::Timeout},
                                                    {"NotSignedIn", BridgeResultA::NotSignedIn}}};
constexpr ResultNames<BridgeResultB, 6> kNamesB = {{{"Ok", BridgeResultB::Ok},
                                                    {"Pending", BridgeResultB::Pending},
                                                    {"Refused", BridgeResultB::Refused},
                                                    {"NetworkError", BridgeResultB::NetworkError},
                                                    {"Unavailable", BridgeResultB::Unavailable},
                                                    {"Unknown", BridgeResultB::Unknown}}};

/// Dropped where there is no native side.
void CallNative(std::string_view nativeClass, std::string_view method, const JavaArguments& arguments) {
  if (const auto& runtime = JavaRuntime::Current()) runtime->CallStatic(nativeClass, method, arguments);
}

template <class Names>
std::optional<std::string_view> FindName(const Names& names, std::string_view answer, int& code) {
  // Spaces and letter case do not count: " success " finds "Success".
  const std::string wanted = ToLower(Trim(answer));
  for (const auto& [name, value] : names) {
    if (!wanted.empty() && ToLower(name) == wanted) {
      code = static_cast<int>(value);
      // Gives the table's spelling, not the answer's. The view points at a string literal, so it
      // stays valid after the call.
      return name;
    }
  }
  // Here code is left untouched; ParseResult fills in the failure code.
  return std::nullopt;
}

// The way back from code to name. The failure codes stand in neither table, so they give none.
template <class Names>
std::optional<std::string_view> NameOf(const Names& names, int code) {
  for (const auto& [name, value] : names) {
    if (static_cast<int>(value) == code) return name;
  }
  return std::nullopt;
}

/// The code of the result the answer names, with a line in the log; the failure code, and false, for none.
template <class Names>
bool ParseResult(const Names& names, std::string_view answer, int failureCode, int& code) {
  if (const auto name = FindName(names, answer, code)) {
    Log::Info("{}{}", kParsedPrefix, *name);
    return true;
  }
  // Overwrites the 0 that the callers start with, which would otherwise read as Success or Ok.
  code = failureCode;
  return false;
}

}  // namespace

void NativeBridgeReceiverA::Describe(TypeBuilder<NativeBridgeReceiverA>& type) {
  type.Base<SingletonBehaviour>()
      .Method("OnAnswerMessage", &NativeBridgeReceiverA::OnAnswerMessage)
      .Method("OnAnswerName", &NativeBridgeReceiverA::OnAnswerName);
}

void NativeBridgeReceiverA::Awake() {
  MonoSingleton::Awake();
  // The native side addresses its answers to this name, so another name would cut them off.
  GetGameObject().SetName(kObjectName);
}

void NativeBridgeReceiverA::SendText(std::string text) {
  // Logged first, because the next line moves the text away.
  Log::Info("{}{}", kSendPrefix, text);
  CallNative(kNativeClass, kSendMethod, {Value(std::move(text))});
}

void NativeBridgeReceiverA::SendFlag(bool value) { CallNative(kNativeClass, kFlagMethod, {Value(value)}); }

bool NativeBridgeReceiverA::TryParseResult(std::string_view answer, int& code) {
  return ParseResult(kNamesA, answer, kFailureCode, code);
}

void NativeBridgeReceiverA::OnAnswerMessage(std::string answer) {
  int code = 0;
  // The result can be ignored, since code is set either way. "cancelled" is passed on as (1,
  // "cancelled"), while OnAnswerName would pass on (1, "Cancelled").
  TryParseResult(answer, code);
  ResultWithMessage.Invoke(code, answer);
}

// A code without a name shows as its digits.
void NativeBridgeReceiverA::OnAnswerName(std::string answer) {
  int code = 0;
  TryParseResult(answer, code);
  const auto name = NameOf(kNamesA, code);
  // An unknown answer arrives as (-1, "-1").
  ResultWithName.Invoke(code, name ? std::string(*name) : std::to_string(code));
}

void NativeBridgeReceiverB::Describe(TypeBuilder<NativeBridgeReceiverB>& type) {
  type.Base<SingletonBehaviour>()
      .Method("OnAnswerMessage", &NativeBridgeReceiverB::OnAnswerMessage)
      .Method("OnAnswerName", &NativeBridgeReceiverB::OnAnswerName);
}

void NativeBridgeReceiverB::Awake() {
  MonoSingleton::Awake();
  GetGameObject().SetName(kObjectName);
  // Comes after the naming, so that an answer to this call can already find the object.
  Initialise();
}

void NativeBridgeReceiverB::Initialise() { CallNative(kNativeClass, kInitialiseMethod, {}); }

// The arguments go over by position. Six of them share one type, so a swapped pair would still
// compile.
void NativeBridgeReceiverB::SendRecord(std::string a, std::string b, std::string c, std::string d,
                                       std::string e, std::string f, Value extra) {
  CallNative(kNativeClass, NativeBridgeReceiverA::kSendMethod,
             {Value(std::move(a)), Value(std::move(b)), Value(std::move(c)), Value(std::move(d)),
              Value(std::move(e)), Value(std::move(f)), std::move(extra)});
}

bool NativeBridgeReceiverB::TryParseResult(std::string_view answer, int& code) {
  const bool parsed = ParseResult(kNamesB, answer, kFailureCode, code);
  // The failure code alone does not show what came, so the text is logged as well; receiver A
  // stays silent here.
  if (!parsed) Log::Warning("The native bridge answered \"{}\", which names no result", answer);
  return parsed;
}

void NativeBridgeReceiverB::OnAnswerMessage(std::string answer) {
  int code = 0;
  TryParseResult(answer, code);
  ResultWithMessage.Invoke(code, answer);
}

void NativeBridgeReceiverB::OnAnswerName(std::string answer) {
  int code = 0;
  TryParseResult(answer, code);
  // Unlike A, an unknown answer gives an empty name: (-9999, "").
  ResultWithName.Invoke(code, std::string(NameOf(kNamesB, code).value_or("")));
}

}  // namespace util
