#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cutscene/Cutscene.h"

namespace cutscene {

/// A transform's place in the hierarchy and its pose there.
struct TransformData {
  Ref<Transform> transform;
  Ref<Transform> parent;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale;
};

/// Descendants count whether they are active or not.
enum class TransformSnapshotMode { All, RootOnly, DescendantsOnly };

/// The transforms of a tree, to be put back later.
class TransformSnapshot {
 public:
  TransformSnapshot() = default;
  TransformSnapshot(const Ref<GameObject>& object, TransformSnapshotMode mode) { Capture(object, mode); }

  /// Does nothing for a null object.
  void Capture(const Ref<GameObject>& object, TransformSnapshotMode mode);
  /// Skips what has been destroyed since.
  void Restore() const;

 private:
  std::vector<TransformData> records;
};

/// The stored fields of a script, a data asset, or the scripts of an object. The engine's own components,
/// such as transforms and renderers, are no scripts.
class ObjectSnapshot {
 public:
  ObjectSnapshot() = default;
  explicit ObjectSnapshot(const Ref<Object>& target, bool includeChildren = false);

  /// Skips what has been destroyed since.
  void Restore() const;

 private:
  void Record(Object& object);

  std::vector<std::pair<Ref<Object>, std::string>> states;
};

}  // namespace cutscene
