/*
 * Logs the null-list error outside the templates, whose header includes no logger.
 */
#include "util/collections/ListHelpers.h"

#include "util/diagnostics/Logger.h"

namespace util::detail {

void LogInvalidList() { Logger::Error(CollectionText::InvalidListMessage); }

}  // namespace util::detail
