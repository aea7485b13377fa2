#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// One of the project's sorting layers.
struct SortingLayerEntry {
  std::string name;
  int id = 0;
};

void Describe(TypeBuilder<SortingLayerEntry>& type);

/// The project's sorting layers, from the hindmost to the foremost, as the resource `SortingLayers` gives
/// them. Their ids rise along the list, since a layer's id is its rank in drawing; one of them is "Default",
/// with id 0.
class SortingLayerList : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<SortingLayerList>& type);

  std::vector<SortingLayerEntry> layers;
};

/// The coarse order of drawing. Without the project's list, the layers are "Background", "Default" and
/// "Foreground", with the ids -1, 0 and 1.
namespace SortingLayer {
/// From the hindmost to the foremost.
std::vector<int> Ids();
bool IsValid(int id);
/// Empty for an unknown id.
std::string IdToName(int id);
/// 0 for an unknown name.
int NameToId(std::string_view name);
/// Its place in the list, from 0 for the hindmost; 0 for an unknown id.
int GetLayerValueFromId(int id);
int GetLayerValueFromName(std::string_view name);
}  // namespace SortingLayer

/// Shows something in the world, to every camera that sees its object's layer. Subclasses write `Draw`.
class Renderer : public Behaviour, public Drawable {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  int SortingLayerId() const { return sortingLayerId; }
  void SetSortingLayerId(int value) { sortingLayerId = value; }
  std::string SortingLayerName() const { return SortingLayer::IdToName(sortingLayerId); }
  void SetSortingLayerName(std::string_view name) { sortingLayerId = SortingLayer::NameToId(name); }

  /// The material in use, which others may use too; the default one when it was given none.
  Material& SharedMaterial() const;
  /// A material that only this renderer uses: the first call swaps the shared one for a copy.
  Material& GetMaterial();
  void SetMaterial(Ref<Material> value);
  /// Every material it has, each one that only this renderer uses; the first is `GetMaterial`.
  std::vector<Ref<Material>> GetMaterials();
  /// The first becomes the material, the others follow it.
  void SetMaterials(std::vector<Ref<Material>> list);
  /// The materials as they are, copied or not, in order: empty for a renderer given none. No copy is made.
  std::vector<Ref<Material>> SharedMaterials() const;

  /// The box around what it shows, in the world; just its position when it shows nothing.
  virtual Bounds GetBounds() { return {GetTransform().Position(), {}}; }

  std::optional<DrawOrder> OrderIn(const Camera* camera) override;

 protected:
  /// An override must call this one.
  void OnDestroy() override;

 private:
  int sortingLayerId = 0;
  int sortingOrder = 0;
  Ref<Material> material;
  /// Stands in for `material`. It is not stored, so a copy of the object does not share it.
  Ref<Material> ownMaterial;
  /// All the copies made so far; a caller may swap one out and bring it back.
  std::vector<Ref<Material>> copies;
  /// The materials after the first.
  std::vector<Ref<Material>> moreMaterials;
};

}  // namespace engine
