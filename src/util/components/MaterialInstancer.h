#pragma once

#include "base/OrderedMap.h"
#include "util/Util.h"

namespace engine {
class Material;
class Renderer;
class SkeletonRenderer;
}  // namespace engine

namespace util {

/// Gives a skeleton its own copy of each material it shares, and has the skeleton draw with the copies, so
/// that what is set on them touches no one else. The copies go again on clean-up.
class MaterialInstancer : public Behaviour {
 public:
  static void Describe(TypeBuilder<MaterialInstancer>& type);

  /// Names a copy: the source's name and this.
  static constexpr char kCloneSuffix[] = " (Instance)";

  Ref<Renderer> targetRenderer;

  /// Copies the materials that have no copy yet, unless the count of them is as it was.
  void Refresh();
  /// Destroys the copies and the skeleton's overrides at once.
  void Cleanup();
  bool IsInstanced() const { return instanced != 0; }
  /// By source material.
  const OrderedMap<Ref<Material>, Ref<Material>>& Clones() const { return clones; }

 protected:
  void Awake() override;
  virtual Material& CreateClone(const Material& source);

  bool instancingEnabled = true;

 private:
  void Start() override { Refresh(); }
  void LateUpdate() override { CheckMaterials(); }
  void OnDisable() override { Cleanup(); }
  void OnDestroy() override { Cleanup(); }
  void CheckMaterials();

  int instanced = 0;
  int lastMaterialCount = 0;
  OrderedMap<Ref<Material>, Ref<Material>> clones;
  Ref<SkeletonRenderer> skeletonRenderer;
};

/// The same, with two tint settings preset on each copy where its shader has them.
class TintedMaterialInstancer : public MaterialInstancer {
 public:
  static void Describe(TypeBuilder<TintedMaterialInstancer>& type);

  static constexpr char kTintAmount[] = "_TintAmount";
  static constexpr char kTintMode[] = "_TintMode";

 protected:
  void Awake() override;
  Material& CreateClone(const Material& source) override;
};

}  // namespace util
