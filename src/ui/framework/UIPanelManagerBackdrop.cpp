// What stands behind the panels.

#include "content/ContentTask.h"
#include "core/assets/ContentHolder.h"
#include "core/ui/UiUtil.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIPanelManager.h"
#include "util/scene/TransformUtil.h"

namespace game {
namespace {

// Keeps what is seen behind the panels: a sprite and a tint on the root canvas, and a prefab
// instance in the world. Loading and showing are separate steps. LoadBackdropObject parks its
// instance, inactive, as the pending one, and ShowBackdropObject later swaps it in for the current
// one, so the old backdrop stays until the new one is ready. The references live in world state,
// shared by the static methods.
struct Backdrop {
  Ref<GameObject> auxiliaryObject;
  Ref<GameObject> imageObject;
  Ref<GameObject> tintObject;
  Ref<GameObject> current;
  /// Loaded and inactive, until it replaces the current one.
  Ref<GameObject> pending;
};

// Writes the found object back into the caller's slot, so the deep search runs only while that
// slot is empty. A root canvas must be set by then.
GameObject& FindOnRootCanvas(Ref<GameObject>& cached, std::string_view name) {
  if (!cached) cached = TransformUtil::FindObjectDeep(UIPanelManager::RootCanvas()->GetTransform(), name);
  if (!cached) throw StateError(fmt::format("The root canvas has no {}", name));
  return *cached;
}

}  // namespace

GameObject& UIPanelManager::GetAuxiliaryObject() {
  return FindOnRootCanvas(WorldState<Backdrop>().auxiliaryObject, "RootAuxiliary");
}

Image& UIPanelManager::GetBackdropImage() {
  return *FindOnRootCanvas(WorldState<Backdrop>().imageObject, "RootBackdrop").GetComponent<Image>();
}

Image& UIPanelManager::GetTintImage() {
  return *FindOnRootCanvas(WorldState<Backdrop>().tintObject, "RootTint").GetComponent<Image>();
}

void UIPanelManager::SetAuxiliaryObjectActive(bool active) { GetAuxiliaryObject().SetActive(active); }

void UIPanelManager::SetBackdropImageActive(bool active) {
  GetBackdropImage().GetGameObject().SetActive(active);
}

void UIPanelManager::LoadBackdropSprite(std::string_view name, Callback<> onDone) {
  if (name.empty() || name == kNoBackdropSprite) return;
  Image& image = GetBackdropImage();
  if (image.GetSprite() && image.GetSprite()->Name() == name) return;
  UiUtil::LoadSpriteInto(image, name, ValuesOnly([onDone] { onDone(); }), UiUtil::kKeepSize,
                         /*loadOnly=*/true);
}

void UIPanelManager::ApplyBackdropSprite(std::string_view name) {
  Image& image = GetBackdropImage();
  // Every name but kNoBackdropSprite enables the image, the empty one included.
  image.SetEnabled(name != kNoBackdropSprite);
  const Ref<ContentHolder> holder = image.GetComponent<ContentHolder>();
  // The name is localised before comparing, as the held task goes by the localised asset. A task
  // for another sprite stays in the holder.
  if (holder && holder->heldTask && holder->heldTask->Name() == UiUtil::LocalizeAssetName(name)) {
    holder->SetTask(nullptr);
  }
}

void UIPanelManager::LoadBackdropObject(std::string_view name, Callback<> onDone) {
  if (name.empty()) return;
  const Ref<GameObject> current = WorldState<Backdrop>().current;
  // One that was loaded for a screen which never showed it must not take this one's place.
  if (current && current->Name() == name) return SetPendingBackdrop(nullptr);

  GameRoot::LoadAsset(name, nullptr,
                      ValuesOnly([prefabName = std::string(name), onDone](GameObject& instance) {
                        // The next LoadBackdropObject compares this name with the one asked for,
                        // to see whether that backdrop already stands.
                        instance.SetName(prefabName);
                        DontDestroyOnLoad(instance);
                        SetPendingBackdrop(instance);
                        instance.SetActive(false);
                        // Comes last, so that a callback which calls ShowBackdropObject(true)
                        // finds the instance pending, and its activation is not undone by the line
                        // above.
                        onDone();
                      }));
}

void UIPanelManager::ShowBackdropObject(bool show) {
  Backdrop& backdrop = WorldState<Backdrop>();
  if (!show) return Destroy(std::exchange(backdrop.current, nullptr));
  // With A current and B pending, the inner exchange empties the pending slot and yields B, the
  // outer one makes B current and yields A, and A is destroyed. With nothing pending, the current
  // one is just activated again.
  if (backdrop.pending) Destroy(std::exchange(backdrop.current, std::exchange(backdrop.pending, nullptr)));
  if (backdrop.current) backdrop.current->SetActive(true);
}

// Takes over the object and destroys the one that was pending before; null only discards. Passing
// the object that is already pending would destroy it.
void UIPanelManager::SetPendingBackdrop(Ref<GameObject> object) {
  Destroy(std::exchange(WorldState<Backdrop>().pending, object));
}

void UIPanelManager::SetBackdropTint(Color tint) {
  Image& image = GetTintImage();
  image.SetColor(tint);
  image.SetEnabled(tint.a != 0);
}

}  // namespace game
