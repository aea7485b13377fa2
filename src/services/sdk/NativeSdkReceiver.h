#pragma once

#include <string>

#include "core/GameBehaviour.h"
#include "services/sdk/NativeSdkRecords.h"

namespace game {

/// Where the native SDK's results arrive: it sends each as JSON text, by object and method name, through
/// `GameObject::SendMessage`. Each receiver reads its record and raises a success or a failure event; an
/// event without subscribers does nothing. A text that does not read raises the receiver's failure event
/// with `kUnreadableResult` and the reason, except for `OnInitResult`, whose failure message delivery logs.
class NativeSdkReceiver : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<NativeSdkReceiver>& type);

  /// The status code of a result text that does not read.
  static constexpr int kUnreadableResult = 1001;

  void OnItemResultA(std::string json);
  void OnItemResultB(std::string json);
  void OnStatusResultA(std::string json);
  void OnEntryResult(std::string json);
  /// Throws `FormatError` for a text that does not read.
  void OnInitResult(std::string json);
  void OnItemListResultA(std::string json);
  void OnItemListResultB(std::string json);
  void OnItemTextResult(std::string json);
  /// Passes the text on as it is.
  void OnTextResult(std::string text);
  void OnStatusResultB(std::string json);

  // The events are the running world's, shared by all receivers.

  /// Initialisation succeeded or not; `E1` follows with its status.
  static Event<bool>& E0();
  static Event<SdkStatus>& E1();
  /// Item, text and two numbers of a list result; an empty item, an empty text and zeros when the second
  /// number is not positive.
  static Event<NativeSdkItem, std::string, int, int>& E2();
  static Event<SdkStatus>& E3();
  static Event<NativeSdkItem, std::string, int, int>& E4();
  static Event<SdkStatus>& E5();
  static Event<NativeSdkEntry, int, int>& E6();
  static Event<SdkStatus>& E7();
  static Event<NativeSdkItem>& E8();
  static Event<SdkStatus>& E9();
  static Event<NativeSdkItem>& E10();
  static Event<SdkStatus>& E11();
  static Event<NativeSdkItem, std::string>& E12();
  static Event<SdkStatus>& E13();
  static Event<std::string>& E14();
  /// Status results, success or not.
  static Event<SdkStatus>& E15();
  static Event<SdkStatus>& E16();

 private:
  template <class Result>
  static Result Read(const std::string& json);
  /// The record of the text, or none after the failure event has had the reason.
  template <class Result>
  static std::optional<Result> ReadOrFail(const std::string& json, const Event<SdkStatus>& failure);
  static void ReceiveItemList(const std::string& json,
                              const Event<NativeSdkItem, std::string, int, int>& success,
                              const Event<SdkStatus>& failure);
};

}  // namespace game
