#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextMesh.h"

namespace mobile {

/// Reads and writes the world-space texts that the demo scenes show.
namespace DemoText {
/// The text of the text mesh on the component's object; empty when the object or the mesh is missing.
std::string GetText(const base::Ref<engine::Component>& component);
/// Sets every live text mesh of the component's object and its children; nothing when the object is gone.
/// Returns how many meshes the search found.
int SetText(const base::Ref<engine::Component>& component, std::string_view text);
/// The same for a scene object.
int SetText(const base::Ref<engine::GameObject>& object, std::string_view text);
/// Sets every text mesh of the component's object and its children and returns their number.
int SetAllTexts(engine::Component& component, std::string_view text);
/// Puts the texture as the main texture of the object's renderer.
void SetPicture(engine::GameObject& object, base::Ref<engine::Texture> texture);
}  // namespace DemoText

/// The renderer material of a demo object.
namespace DemoMaterialUtil {
/// Gives the renderer a material of its own, so that texture changes stay on this object.
void MakeUnique(engine::Component& component);
base::Ref<engine::Texture> GetMainTexture(engine::Component& component);
void SetMainTexture(engine::Component& component, base::Ref<engine::Texture> texture);
}  // namespace DemoMaterialUtil

/// The two text meshes that a demo panel writes its status into.
class DemoDebugText : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<DemoDebugText>& type);

  void SetBoth(std::string_view text);
  /// The first text of the first debug text in the loaded scenes; empty when there is none.
  static std::string GetFirstText();

  base::Ref<engine::TextMesh> textA;
  base::Ref<engine::TextMesh> textB;
};

/// Sets both texts of the first debug text in the loaded scenes; nothing when there is none.
void SetDebugTexts(std::string_view text);

/// A demo button with an enabled and a disabled look.
class DemoObject : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<DemoObject>& type);

  /// Shows the enabled look, when there is one, and sets the flag.
  void SetTextureA();
  /// Shows the disabled look, when there is one, and clears the flag.
  void SetTextureB();
  bool IsEnabledLook() const { return flag; }

  bool flag = false;
  base::Ref<engine::Texture> enabledTexture;
  base::Ref<engine::Texture> disabledTexture;
};

}  // namespace mobile
