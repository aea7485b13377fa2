#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "base/Text.h"

namespace rules {

using namespace base;

using IntMap = OrderedMap<int, int>;

}  // namespace rules

/// Ties a plain struct to the message of that name in protocol/schema/, member by member and by name. The
/// schema alone holds the field numbers. See ProtoCodec.h.
#define PROTO_MESSAGE(Message, ...)                                  \
  static constexpr std::string_view kProtoName = #Message;           \
  static constexpr std::string_view kProtoFieldNames = #__VA_ARGS__; \
  template <class Visitor>                                           \
  decltype(auto) ProtoVisit(Visitor&& visit) {                       \
    return visit(__VA_ARGS__);                                       \
  }                                                                  \
  template <class Visitor>                                           \
  decltype(auto) ProtoVisit(Visitor&& visit) const {                 \
    return visit(__VA_ARGS__);                                       \
  }                                                                  \
  static_assert(true)
