#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Shared.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite;

/// A picture that a slot can show: a piece of an image, placed on the slot's bone.
struct Attachment {
  base::Ref<Sprite> image;
  /// The piece, in fractions of the image, from its bottom left.
  Rect region;
  /// In the bone's space, clockwise from the bottom left.
  std::array<Vector2, 4> corners;
};

/// An outfit: the picture for each slot and attachment name. What a skin lacks comes from the default skin.
class Skin {
 public:
  struct Entry {
    int slotIndex = 0;
    std::string name;
    base::Shared<const Attachment> attachment;
  };

  explicit Skin(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  /// In the order in which they were first set.
  const std::vector<Entry>& Entries() const { return entries; }

  /// Null when the skin has none there.
  base::Shared<const Attachment> GetAttachment(int slotIndex, std::string_view attachmentName) const;
  void SetAttachment(int slotIndex, std::string_view attachmentName,
                     base::Shared<const Attachment> attachment);

 private:
  std::string name;
  std::vector<Entry> entries;
};

}  // namespace engine
