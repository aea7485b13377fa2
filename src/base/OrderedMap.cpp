/*
 * Supplies the code promised by the header's `extern template` lines, so the two lists must match.
 */
#include "base/OrderedMap.h"

namespace base {

template class OrderedMap<int, int>;
template class OrderedMap<int, float>;
template class OrderedMap<std::string, int>;
template class OrderedMap<std::string, bool>;
template class OrderedMap<std::string, std::string>;
template class OrderedSet<int>;

}  // namespace base
