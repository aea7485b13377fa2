/*
 * Hands the content layer's components to `RegisterTypes` in one call, so whoever sets up the
 * types needs only this function and not the header of each class.
 */
#include "content/ContentTypes.h"

#include "base/Describe.h"
#include "content/ContentConfigManager.h"
#include "content/ContentRegistry.h"
#include "content/ContentTaskManager.h"
#include "content/LocalNotificationService.h"
#include "content/LowMemoryWatcher.h"
#include "content/ServiceBootstrap.h"
#include "content/ServiceUtil.h"
#include "content/StoreService.h"
#include "content/downloads/DownloadQueue.h"

namespace game {

void RegisterContentTypes() {
  // A class that is added here needs its header included above.
  RegisterTypes<ContentRegistry, ContentConfigManager, ContentTaskManager, DownloadQueue,
                LocalNotificationService, LowMemoryWatcher, NameSuffixHelper, ServiceBootstrap,
                StoreService>();
}

}  // namespace game
