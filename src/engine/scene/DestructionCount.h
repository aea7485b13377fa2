#pragma once

#include <cstdint>

namespace engine {

namespace detail {
inline uint64_t destructionCount = 0;
}

/// Goes up by one whenever the destruction of a scene object, component or asset begins, the moment its
/// references start to test false. While it reads the same, whatever was alive when it was last read still
/// lives: code that keeps many references may check them again only once it has moved. Main thread only.
inline uint64_t DestructionCount() { return detail::destructionCount; }

}  // namespace engine
