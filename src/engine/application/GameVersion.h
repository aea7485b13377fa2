#pragma once

namespace engine {

/// Of the program and of the content that is built with it.
inline constexpr char kGameVersion[] = "1.0.0";

}  // namespace engine
