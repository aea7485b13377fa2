#include "screens/HubFixture.h"

namespace game {
namespace {}  // namespace
}  // namespace game
