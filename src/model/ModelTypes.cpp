/*
 * Registers the model's singletons and the storefront's component in one call, whose type list
 * names each class that is covered.
 */
#include "model/ModelTypes.h"

#include "base/Describe.h"
#include "model/LocalAccounts.h"
#include "model/LoginManager.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "model/RequestChannel.h"

namespace game {

void RegisterModelTypes() {
  RegisterTypes<RequestChannel, PlayerDataCache, LoginManager, LocalAccounts, PlatformService,
                StoreClientBehaviour>();
}

}  // namespace game
