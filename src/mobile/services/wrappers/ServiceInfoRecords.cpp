/*
 * Turns a service kind into text, fetches the records from the world state and reads short texts
 * from them.
 */
#include "mobile/services/wrappers/ServiceInfoRecords.h"

#include "engine/scene/WorldState.h"

namespace mobile {

std::string ServiceInfoKindName(ServiceInfoKind kind) {
  switch (kind) {
    case ServiceInfoKind::Standard: return "Standard";
    case ServiceInfoKind::Extended: return "Extended";
  }
  // A number outside the named kinds comes out as its digits: 7 gives "7".
  return std::to_string(static_cast<int32_t>(kind));
}

ServiceInfoRecord& ServiceInfoRecord::Instance() { return engine::WorldState<ServiceInfoRecord>(); }

std::string ServiceInfoRecord::GetFixedText() { return "Item requests are ready"; }

// "IR-100" gives "IR"; a code shorter than two characters comes back whole.
std::string ServiceInfoRecord::GetShortCode() { return Instance().code.substr(0, 2); }

ServiceInfoRecordA& ServiceInfoRecordA::Instance() { return engine::WorldState<ServiceInfoRecordA>(); }

ServiceInfoRecordB& ServiceInfoRecordB::Instance() { return engine::WorldState<ServiceInfoRecordB>(); }

}  // namespace mobile
