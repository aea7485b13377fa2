#include "services/sdk/SdkFacade.h"

namespace game {

SdkDesktopImpl& SdkDesktopImpl::Instance() { return WorldState<SdkDesktopImpl>(); }
SdkFacadeStub& SdkFacadeStub::Instance() { return WorldState<SdkFacadeStub>(); }

}  // namespace game
