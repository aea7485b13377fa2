#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Picture.h"

namespace engine {

/// Remembers the picture that a painter painted last, so that the next frame repaints only the pixels that
/// can differ: those under the triangles that moved, changed or came and went, and under the batches whose
/// texture has new content.
class PictureChanges {
 public:
  /// Boxes of whole pixels of `picture` that hold all that may differ from the picture remembered, which it
  /// then replaces. One box of the whole picture when there is none, when the size has changed or when the
  /// batches no longer line up; none when nothing has changed. `zoom` is what the painter magnifies the
  /// picture by.
  std::vector<Rect> Compare(const Picture& picture, float zoom = 1);
  /// The next picture is painted whole.
  void Forget() { known = false; }

 private:
  Picture last;
  std::vector<int> revisions;
  bool known = false;
};

}  // namespace engine
