#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"

namespace game {

/// How a native SDK call ended. Code 0 is success.
struct SdkStatus {
  static void Describe(TypeBuilder<SdkStatus>& type);

  int Code = 0;
  std::string Message;
};

/// An item that the native SDK reports. The field names are the SDK's JSON keys.
struct NativeSdkItem {
  static void Describe(TypeBuilder<NativeSdkItem>& type);

  std::string textA;
  std::string textB;
  std::string textC;
  std::int64_t number = 0;
  std::string textD;
  std::string textE;
  std::string textF;
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
};

/// One entry of a list that the native SDK reports. `textC` holds the decimal integer that orders a list.
struct NativeSdkEntry {
  static void Describe(TypeBuilder<NativeSdkEntry>& type);

  std::string textA;
  std::string textB;
  std::string textC;
  std::string textD;
  std::string textE;
  std::string textF;
};

/// An item with a text and two numbers.
struct SdkResultA {
  static void Describe(TypeBuilder<SdkResultA>& type);

  SdkStatus Status;
  NativeSdkItem item;
  std::string text;
  int A1 = 0;
  int A2 = 0;
};

/// An entry with two numbers.
struct SdkResultB {
  static void Describe(TypeBuilder<SdkResultB>& type);

  SdkStatus Status;
  NativeSdkEntry entry;
  int B1 = 0;
  int B2 = 0;
};

/// An item with two texts.
struct SdkResultC {
  static void Describe(TypeBuilder<SdkResultC>& type);

  SdkStatus Status;
  NativeSdkItem item;
  std::string extra;
  std::string text;
};

/// The status alone.
struct SdkResultD {
  static void Describe(TypeBuilder<SdkResultD>& type);

  SdkStatus Status;
};

}  // namespace game
