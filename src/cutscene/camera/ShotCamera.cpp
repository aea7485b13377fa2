/*
 * Creates and finds the viewpoints of a cutscene, and draws a single one into a texture on demand.
 * New shots are gathered under a container object, either below a given parent or at the root of
 * the scene. A shot's camera is switched off in Awake, so its picture comes from RenderToTexture,
 * which keeps one texture and replaces it when the size changes.
 */
#include "cutscene/camera/ShotCamera.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/render/Texture.h"

namespace cutscene {
namespace {

constexpr char kContainerName[] = "Shots";
constexpr char kNewShotName[] = "Shot";

Transform& ContainerUnder(const Ref<Transform>& parent) {
  if (parent) {
    const Ref<Transform> child = parent->Find(kContainerName);
    return child ? *child : GameObject::Create(kContainerName, parent).GetTransform();
  }
  // The leading slash limits the search to the root of the scene, so a container below some parent
  // is not taken for the scene's own.
  const Ref<GameObject> root = GameObject::Find(std::string("/") + kContainerName);
  return (root ? *root : GameObject::Create(kContainerName)).GetTransform();
}

}  // namespace

void ShotCamera::Describe(TypeBuilder<ShotCamera>& type) {
  type.Base<Behaviour>()
      .Field("controller", &ShotCamera::controller)
      .Field("extraValueA", &ShotCamera::extraValueA)
      .Field("extraValueB", &ShotCamera::extraValueB);
}

ShotCamera& ShotCamera::Create(Ref<Transform> parent) {
  ShotCamera& shot = GameObject::Create(kNewShotName, ContainerUnder(parent)).AddComponent<ShotCamera>();
  SetClipPlanes(shot.Cam());
  return shot;
}

// When several shots share the name, the first one that the search returns wins.
Ref<ShotCamera> ShotCamera::FindByName(std::string_view name) {
  return FirstOrDefault(FindObjectsOfType<ShotCamera>(),
                        [&](const auto& shot) { return shot->Name() == name; });
}

void ShotCamera::SetClipPlanes(Camera& camera) {
  camera.SetNearClipPlane(0.01f);
  camera.SetFarClipPlane(1000);
}

Camera& ShotCamera::Cam() {
  if (!camera) camera = GetGameObject().GetOrAddComponent<Camera>();
  return *camera;
}

void ShotCamera::Awake() {
  // A disabled camera no longer draws by itself, but RenderToTexture can still call Render on it.
  Cam().SetEnabled(false);
  DropTexture();
}

// Destroys whatever texture the camera has as its target, including one that was assigned from
// outside.
void ShotCamera::DropTexture() {
  DestroyImmediate(Cam().TargetTexture());
  Cam().SetTargetTexture(nullptr);
}

// Each call draws over the last picture. A call with another size destroys the old texture, so a
// caller must not hold on to the earlier reference.
RenderTexture& ShotCamera::RenderToTexture(int width, int height) {
  const Ref<RenderTexture> present = Cam().TargetTexture();
  if (!present || present->Width() != width || present->Height() != height) {
    DropTexture();
    ownTexture = RenderTexture::Create(width, height);
    ownTexture->hideFlags = HideFlags::DontSave;
    Cam().SetTargetTexture(ownTexture);
  }
  Cam().Render();
  return *Cam().TargetTexture();
}

}  // namespace cutscene
