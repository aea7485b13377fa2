#include "mobile/MobileTypes.h"

#include "base/Describe.h"
#include "mobile/native/PersistentNativeFacade.h"

namespace mobile {

void RegisterMobileTypes() { base::RegisterTypes<PersistentNativeFacade>(); }

}  // namespace mobile
