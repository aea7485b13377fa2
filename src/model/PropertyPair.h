#pragma once

#include <string>
#include <vector>

#include "base/Type.h"

namespace game {

/// A member that two described types both have; see `GameDataUtil::BuildPropertyMap`.
struct PropertyPair {
  std::string name;
  const base::Property* source = nullptr;
  const base::Property* target = nullptr;
};

using PropertyMap = std::vector<PropertyPair>;

}  // namespace game
