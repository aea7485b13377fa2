/*
 * Registers the rendering types and then the importers that create some of them, so that start-up
 * code needs a single call.
 */
#include "engine/render/RenderTypes.h"

#include "base/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/RenderImporters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

namespace engine {

void RegisterRenderTypes() {
  RegisterTypes<Texture, Texture2D, RenderTexture, Sprite, Shader, Material, ShaderVariantCollection, Mesh>();
  RegisterTypes<Camera, Renderer, SpriteRenderer, TextMesh, MeshFilter, MeshRenderer, SkinnedMeshRenderer>();
  RegisterTypes<Light, ParticleSystem, PlayableDirector, SortingLayerList>();
  // `ImportMaterial` fills its result through the type description of `Material`, which is among
  // the types registered above.
  RegisterRenderImporters();
}

}  // namespace engine
