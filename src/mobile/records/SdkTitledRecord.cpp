#include "mobile/records/SdkTitledRecord.h"

namespace mobile {

std::string SdkEnumKName(SdkEnumK value) {
  switch (value) {
    case SdkEnumK::Open: return "Open";
    case SdkEnumK::Active: return "Active";
    case SdkEnumK::Waiting: return "Waiting";
    case SdkEnumK::Done: return "Done";
    case SdkEnumK::Expired: return "Expired";
    case SdkEnumK::Withdrawn: return "Withdrawn";
    case SdkEnumK::Unset: return "Unset";
  }
  return std::to_string(static_cast<int32_t>(value));
}

}  // namespace mobile
