#include "content/ContentTypes.h"

#include "base/Describe.h"
#include "content/ContentRegistry.h"

namespace game {

void RegisterContentTypes() { RegisterTypes<ContentRegistry>(); }

}  // namespace game
