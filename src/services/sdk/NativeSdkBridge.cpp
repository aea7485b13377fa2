#include "services/sdk/NativeSdkBridge.h"

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/application/JavaRuntime.h"
#include "engine/assets/JsonUtility.h"
#include "services/sdk/NativeSdkReceiver.h"

namespace game {
namespace {

/// Made on the bridge's first use, as the SDK's object is obtained once.
struct BridgeState {
  BridgeState() {
    NativeSdkReceiver::E0().Add(Listener());
    if (const auto& runtime = JavaRuntime::Current()) {
      const Value instance =
          runtime->CallStatic(NativeSdkBridge::kJavaClass, NativeSdkBridge::kInstanceMethod,
                              {Value(NativeSdkBridge::kInstanceArgument)});
      if (instance.Is<Shared<JavaObject>>()) sdk = instance.As<Shared<JavaObject>>();
    }
  }
  static Callback<bool> Listener() { return {&NativeSdkBridge::SetInitialised}; }

  Shared<JavaObject> sdk;
  bool initialised = false;
};

BridgeState& State() { return WorldState<BridgeState>(); }

void CallSdk(std::string_view method, const JavaArguments& arguments = {}) {
  if (const Shared<JavaObject>& sdk = State().sdk) sdk->Call(method, arguments);
}

void PostRecord(std::string_view method, const NativeSdkItem& record, Value extra) {
  NativeSdkBridge::EnsureInitialised();
  CallSdk(method, {Value(JsonUtility::ToJson(record)), std::move(extra)});
}

}  // namespace

void NativeSdkRequest::Describe(TypeBuilder<NativeSdkRequest>& type) {
  type.Field("requestA", &NativeSdkRequest::requestA)
      .Field("requestB", &NativeSdkRequest::requestB)
      .Field("requestC", &NativeSdkRequest::requestC)
      .Field("requestD", &NativeSdkRequest::requestD)
      .Field("requestE", &NativeSdkRequest::requestE)
      .Field("requestF", &NativeSdkRequest::requestF);
}

void NativeSdkBridge::StartInit(std::string text) { CallSdk(Method::kStartInit, {Value(std::move(text))}); }

void NativeSdkBridge::PostItemA(const NativeSdkItem& record, Value extra) {
  PostRecord(Method::kPostItemA, record, std::move(extra));
}
void NativeSdkBridge::PostItemB(const NativeSdkItem& record, Value extra) {
  PostRecord(Method::kPostItemB, record, std::move(extra));
}
void NativeSdkBridge::PostItemC(const NativeSdkItem& record, Value extra) {
  PostRecord(Method::kPostItemC, record, std::move(extra));
}

void NativeSdkBridge::PostRequest(const NativeSdkRequest& record) {
  EnsureInitialised();
  CallSdk(Method::kPostRequest, {Value(JsonUtility::ToJson(record))});
}

void NativeSdkBridge::PostTextList(std::vector<std::string> texts, Value extra) {
  EnsureInitialised();
  CallSdk(Method::kPostTextList, {Value(std::move(texts)), std::move(extra)});
}

void NativeSdkBridge::PostText(Value value) {
  EnsureInitialised();
  CallSdk(Method::kPostText, {std::move(value)});
}

void NativeSdkBridge::Shutdown() {
  CallSdk(Method::kShutdown);
  State().initialised = false;
}

void NativeSdkBridge::CallPlainA() { CallSdk(Method::kCallPlainA); }
void NativeSdkBridge::CallPlainB() { CallSdk(Method::kCallPlainB); }
void NativeSdkBridge::CallPlainC() { CallSdk(Method::kCallPlainC); }

bool NativeSdkBridge::IsInitialised() { return State().initialised; }
void NativeSdkBridge::SetInitialised(bool value) { State().initialised = value; }

void NativeSdkBridge::EnsureInitialised() {
  if (!State().initialised) throw StateError(kNotInitialised);
}

void NativeSdkBridge::DetachInitListener() { NativeSdkReceiver::E0().Remove(BridgeState::Listener()); }

}  // namespace game
