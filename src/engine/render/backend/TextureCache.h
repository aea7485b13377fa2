#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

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

/// Keeps a painter's `Copy` of each texture variant while it is in use. Copies that were not drawn in the
/// last frame are kept a while, for a texture that comes back, but only so many bytes of them.
template <class Copy>
class TextureCache {
 public:
  /// `bytesOf` tells how much memory a copy holds; the copies not drawn in the last frame keep at most
  /// `idleBudget` bytes.
  explicit TextureCache(size_t (*bytesOf)(const Copy&), size_t idleBudget = kIdleBytes)
      : bytesOf(bytesOf), idleBudget(idleBudget) {}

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

  /// Lets go of the copies that have not been drawn for long, and of the longest unused beyond the budget.
  void EndFrame() {
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& pair) { return pair.second.idleFrames > kMaxIdleFrames; });
    std::vector<typename Entries::iterator> idle;
    size_t idleBytes = 0;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      if (entry->second.idleFrames <= 1) continue;
      idle.push_back(entry);
      idleBytes += bytesOf(entry->second.copy);
    }
    if (idleBytes <= idleBudget) return;
    // The longest unused first, and among those the order of the keys, so that each run lets go of the same.
    std::ranges::sort(idle, [](const auto& one, const auto& other) {
      return std::tie(other->second.idleFrames, one->first) < std::tie(one->second.idleFrames, other->first);
    });
    for (const auto& entry : idle) {
      if (idleBytes <= idleBudget) break;
      idleBytes -= bytesOf(entry->second.copy);
      entries.erase(entry);
    }
  }

  void Clear() { entries.clear(); }

 private:
  static constexpr int kMaxIdleFrames = 600;
  static constexpr size_t kIdleBytes = 16 << 20;

  struct Entry {
    Copy copy;
    int revision = -1;
    int idleFrames = 0;
  };
  using Entries = std::map<std::tuple<int, float, bool>, Entry>;

  size_t (*bytesOf)(const Copy&);
  size_t idleBudget;
  Entries entries;
};

}  // namespace engine
