#include "data/config/ConfigTableSet.h"

namespace rules {

ConfigTableSet::ConfigTableSet() = default;
ConfigTableSet::ConfigTableSet(ConfigTableSet&&) noexcept = default;
ConfigTableSet& ConfigTableSet::operator=(ConfigTableSet&&) noexcept = default;
ConfigTableSet::~ConfigTableSet() = default;

}  // namespace rules

template void rules::ProtoCodec::Decode(base::BytesView bytes, rules::ConfigTableSet& value);
template base::Bytes rules::ProtoCodec::Encode(const rules::ConfigTableSet& value);
// 310349081
