#pragma once

#include <map>
#include <tuple>

#include "engine/render/Picture.h"

namespace engine {

/// Which pixels of a texture a batch needs.
struct TextureVariant {
  /// For a picture that is shown at `zoom` times its size. The batch has a texture.
  TextureVariant(const Picture::Batch& batch, float zoom);

  Ref<Texture> texture;
  /// Vector art comes in a few sizes to each doubling, so that what grows smoothly is not drawn anew each
  /// frame.
  float scale = 1;
  bool grayscale = false;
};

/// Keeps a painter's `Copy` of each texture variant while it is in use.
template <class Copy>
class TextureCache {
 public:
  /// Calls `refresh` with the copy first, if that is new or stale. A render texture that shows itself gets,
  /// during its own refresh, the copy as it was.
  template <class Refresh>
  Copy& Get(const TextureVariant& variant, Refresh refresh) {
    Entry& entry = entries[{variant.texture.InstanceId(), variant.scale, variant.grayscale}];
    entry.idleFrames = 0;
    if (entry.revision != variant.texture->Revision()) {
      entry.revision = variant.texture->Revision();
      refresh(entry.copy);
    }
    return entry.copy;
  }

  void EndFrame() {
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& pair) { return pair.second.idleFrames > kMaxIdleFrames; });
  }

  void Clear() { entries.clear(); }

 private:
  static constexpr int kMaxIdleFrames = 600;

  struct Entry {
    Copy copy;
    int revision = -1;
    int idleFrames = 0;
  };

  std::map<std::tuple<int, float, bool>, Entry> entries;
};

}  // namespace engine
