#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// One character of a text, with the style that the tags before it give it.
struct StyledCharacter {
  enum class Kind : std::uint8_t {
    Letter,
    /// Part of a tag: it takes no room.
    Markup,
    /// The first character of an image tag, which stands for the whole image.
    Image,
  };

  char32_t code = 0;
  Kind kind = Kind::Letter;
  bool bold = false;
  bool italic = false;
  Color32 color;
  float size = 0;
  /// Of an image: width over height. Its height is `size`.
  float aspect = 1;
};

/// Gives one entry for each character of `text`, tags included, starting in `style`.
///
/// The tags are <b>, <i>, <color=#rrggbb[aa]>, <color=name>, <#rrggbb>, <size=30>, <size=+4> and <size=80%>,
/// each with its closing tag, and the image <quad size=30 width=1 />. A tag that is left open lasts to the
/// end. Anything else in angle brackets is ordinary text.
void StyleText(std::string_view text, const StyledCharacter& style, bool readTags,
               std::vector<StyledCharacter>& styled);

}  // namespace engine
