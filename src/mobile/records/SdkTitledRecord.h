#pragma once

#include <cstdint>
#include <string>

namespace mobile {

/// The state of a titled record, shown by its member name.
enum class SdkEnumK : int32_t {
  Open = 0,
  Active = 1,
  Waiting = 2,
  Done = 3,
  Expired = 4,
  Withdrawn = 5,
  Unset = 6
};

/// The member name; the decimal number of a value that has none.
std::string SdkEnumKName(SdkEnumK value);

/// A record of the phone's that the demo views show: a title, the id of the person or item it is about, and
/// its state.
struct SdkTitledRecord {
  std::string Title;
  std::string Id;
  SdkEnumK State = SdkEnumK::Unset;
};

}  // namespace mobile
