#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "services/sdk/NativeSdkRecords.h"

namespace game {

/// A request to the native SDK. Callers fill the first two fields; the field names are the SDK's JSON keys.
struct NativeSdkRequest {
  static void Describe(TypeBuilder<NativeSdkRequest>& type);

  std::string requestA;
  std::string requestB;
  std::string requestC;
  std::string requestD;
  std::string requestE;
  std::string requestF;
};

/// Sends requests to the native SDK's Java object, through the native seam; records travel as their JSON
/// text. Records may be posted only once the SDK has reported its start through `NativeSdkReceiver`. Where
/// there is no Java, nothing is sent.
namespace NativeSdkBridge {

inline constexpr char kLogTag[] = "NativeSdk";
inline constexpr char kJavaClass[] = "com.lanternwatch.sdk.NativeSdk";
/// The static method that hands out the SDK's object, and what it is given.
inline constexpr char kInstanceMethod[] = "getInstance";
inline constexpr char kInstanceArgument[] = "lanternwatch";
inline constexpr char kNotInitialised[] = "The native SDK has not started yet";

namespace Method {
inline constexpr char kStartInit[] = "startInit";
inline constexpr char kPostItemA[] = "postItemA";
inline constexpr char kPostItemB[] = "postItemB";
inline constexpr char kPostItemC[] = "postItemC";
inline constexpr char kPostRequest[] = "postRequest";
inline constexpr char kPostTextList[] = "postTextList";
inline constexpr char kPostText[] = "postText";
inline constexpr char kShutdown[] = "shutdown";
inline constexpr char kCallPlainA[] = "callPlainA";
inline constexpr char kCallPlainB[] = "callPlainB";
inline constexpr char kCallPlainC[] = "callPlainC";
}  // namespace Method

void StartInit(std::string text);
// These throw `StateError` before the start, and send nothing then. `extra` goes as it is, null or not.
void PostItemA(const NativeSdkItem& record, Value extra);
void PostItemB(const NativeSdkItem& record, Value extra);
void PostItemC(const NativeSdkItem& record, Value extra);
void PostRequest(const NativeSdkRequest& record);
void PostTextList(std::vector<std::string> texts, Value extra);
void PostText(Value value);
/// Also forgets that the SDK has started.
void Shutdown();
void CallPlainA();
/// Also what a failure with code 10 calls.
void CallPlainB();
/// Also what a failure with code 11 calls.
void CallPlainC();

bool IsInitialised();
/// What the SDK's start report sets.
void SetInitialised(bool value);
/// Throws `StateError` unless the SDK has started.
void EnsureInitialised();
/// Stops listening to the start report.
void DetachInitListener();

}  // namespace NativeSdkBridge
}  // namespace game
