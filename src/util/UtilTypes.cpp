#include "util/UtilTypes.h"

namespace util {

void RegisterUtilTypes() {}

}  // namespace util
