#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// The opening tag of an SVG document, which tells its size without the cost of drawing it.
class SvgRoot {
 public:
  static bool IsSvg(std::string_view bytes);

  /// Throws `FormatError` when there is no such tag.
  explicit SvgRoot(std::string_view document);

  /// The numbers of an attribute, or none when it is absent. Throws `FormatError` for anything but numbers.
  std::vector<float> Numbers(const std::string& attribute) const;
  /// From `width` and `height`, or else from `viewBox`. Throws `FormatError` when there is none.
  Vector2 Size() const;

 private:
  std::map<std::string, std::string> attributes;
};

}  // namespace engine
