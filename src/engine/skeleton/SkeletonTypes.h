#pragma once

namespace engine {

void RegisterSkeletonTypes();

}  // namespace engine
