/*
 * Works out which parts of a picture need repainting by comparing it with the one before. Batches
 * are matched by their position in the list, then triangles by their position in the batch. Area
 * gathers a box for each difference, merges the boxes and cuts them to the picture. Compare
 * replaces the remembered picture on each call, so it must see the pictures in the order in which
 * they are painted.
 */
#include "engine/render/backend/PictureChanges.h"

#include "engine/render/backend/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace engine {
namespace {

using Corner = Picture::Corner;

int RevisionOf(const Picture::Batch& batch) { return batch.texture ? batch.texture->Revision() : 0; }

bool SameCorners(std::span<const Corner> a, std::span<const Corner> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

/// The magnification matters only through the size at which vector art is drawn.
float ScaleOf(const Picture::Batch& batch, float zoom) {
  return batch.texture ? TextureVariant(batch, zoom).scale : 1;
}

// Everything but the corners' values that affects how a batch looks. Equal corner counts also let
// Compare step through both batches in parallel.
bool SameFill(const Picture::Batch& a, const Picture::Batch& b, float zoom) {
  return a.texture.InstanceId() == b.texture.InstanceId() && a.texture.IsSet() == b.texture.IsSet() &&
         static_cast<bool>(a.texture) == static_cast<bool>(b.texture) &&
         ScaleOf(a, zoom) == ScaleOf(b, zoom) && a.grayscale == b.grayscale && a.blend == b.blend &&
         a.clip == b.clip && a.cornerCount == b.cornerCount;
}

/// Whole pixels around the triangles that changed, so that every pixel whose centre one of them can hold is
/// inside. Boxes that overlap become one.
class Area {
 public:
  void Add(std::span<const Corner> corners, const Rect& clip) {
    if (corners.empty()) return;
    Vector2 min = corners.front().position;
    Vector2 max = min;
    for (const Corner& corner : corners) {
      min = Vector2::Min(min, corner.position);
      max = Vector2::Max(max, corner.position);
    }
    min = Vector2::Max(min, clip.Min());
    max = Vector2::Min(max, clip.Max());
    // Triangles wholly outside the clip end up with min above max and add no box.
    if (!(min.x < max.x && min.y < max.y)) return;
    // One pixel of margin beyond the rounding: a span from 2.3 to 5.6 becomes 1 to 7.
    const Vector2 low(std::floor(min.x) - 1, std::floor(min.y) - 1);
    const Vector2 high(std::ceil(max.x) + 1, std::ceil(max.y) + 1);
    boxes.push_back(Rect::MinMax(low, high));
  }

  std::vector<Rect> Within(const Rect& whole) {
    // Past a few dozen boxes, looking for overlaps costs more than painting over.
    constexpr size_t kMostBoxes = 48;
    // A box that has grown may now overlap one it was already tested against, so passes repeat
    // until one merges nothing.
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size();) {
          // Above the limit, boxes merge even when they lie apart: with 50, the first two merges
          // need no overlap.
          if (boxes.size() > kMostBoxes || boxes[i].Overlaps(boxes[j])) {
            boxes[i] = Rect::MinMax(Vector2::Min(boxes[i].Min(), boxes[j].Min()),
                                    Vector2::Max(boxes[i].Max(), boxes[j].Max()));
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
          } else {
            ++j;
          }
        }
      }
    }
    std::vector<Rect> within;
    for (const Rect& box : boxes) {
      if (const Rect part = box.Intersection(whole); !part.IsEmpty()) within.push_back(part);
    }
    return within;
  }

 private:
  std::vector<Rect> boxes;
};

}  // namespace

std::vector<Rect> PictureChanges::Compare(const Picture& picture, float zoom) {
  const Rect whole = picture.Area();
  const bool linedUp = known && last.width == picture.width && last.height == picture.height &&
                       last.batches.size() == picture.batches.size();
  Area changed;
  if (linedUp) {
    for (size_t i = 0; i < picture.batches.size(); ++i) {
      const Picture::Batch& before = last.batches[i];
      const Picture::Batch& now = picture.batches[i];
      const auto oldCorners = last.CornersOf(before);
      const auto newCorners = picture.CornersOf(now);
      if (!SameFill(before, now, zoom) || revisions[i] != RevisionOf(now)) {
        // The old place is repainted as well as the new one, or the earlier triangles would stay
        // visible.
        changed.Add(oldCorners, before.clip);
        changed.Add(newCorners, now.clip);
        continue;
      }
      if (SameCorners(oldCorners, newCorners)) continue;
      // With the same fill, only triangles whose own corners differ count, so one moving quad in a
      // large batch costs two triangles' boxes, old and new.
      for (size_t corner = 0; corner + 2 < newCorners.size(); corner += 3) {
        const auto oldTriangle = oldCorners.subspan(corner, 3);
        const auto newTriangle = newCorners.subspan(corner, 3);
        if (SameCorners(oldTriangle, newTriangle)) continue;
        changed.Add(oldTriangle, before.clip);
        changed.Add(newTriangle, now.clip);
      }
    }
  }

  // The comparison above reads spans of `last`, so it is overwritten only now.
  last.width = picture.width;
  last.height = picture.height;
  last.corners = picture.corners;
  last.batches = picture.batches;
  revisions.resize(picture.batches.size());
  // The numbers are stored apart because a remembered batch refers to the live texture, whose
  // revision will have moved on by the next call.
  std::ranges::transform(picture.batches, revisions.begin(), RevisionOf);
  const bool wasKnown = std::exchange(known, true);
  if (!linedUp || !wasKnown) return {whole};
  return changed.Within(whole);
}

}  // namespace engine
