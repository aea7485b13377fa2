/*
 * Finds cutscenes and their parts by name, and runs whole plays on behalf of callers. A registry
 * held in the world's state maps names to players; registering and unregistering keep it current,
 * and FindByName reads it. PlayByName builds on the look-ups: it tries the resources first and
 * falls back on the registry. Look-ups inside a cutscene walk its groups, or the list that
 * ValidateDirectables has filled. Frame capture is a coroutine that drives Seek itself, so it
 * needs the cutscene to be stopped.
 */
#include <unordered_map>

#include "base/Collections.h"
#include "base/Text.h"
#include "cutscene/core/CutscenePlayer.h"
#include "cutscene/tracks/Groups.h"
#include "engine/application/Debug.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"

namespace cutscene {
namespace {

// Holds one player for a name: when a second cutscene registers under the same name, it takes the
// place of the first.
struct Registry {
  std::unordered_map<std::string, Ref<CutscenePlayer>> instancesByName;
};

/// The bottom left of the screen, opaque. What lies beyond the screen is black.
Bitmap ReadScreen(int width, int height) {
  const Bitmap screen = TakeScreenshot();
  Bitmap part(width, height, Color::Black());
  // Bounded by both sizes, so that neither bitmap is read or written outside itself. With 200
  // columns asked of a screen 150 wide, columns 150 to 199 keep the black fill.
  for (int y = 0; y < std::min(height, screen.height); ++y) {
    for (int x = 0; x < std::min(width, screen.width); ++x)
      part.At(x, y) = Color(screen.At(x, y)).WithAlpha(1);
  }
  return part;
}

}  // namespace

void CutscenePlayer::RegisterByName() { WorldState<Registry>().instancesByName[Name()] = this; }

void CutscenePlayer::UnregisterByName() {
  // Compares the player and not the name, because the entry under its name may by now belong to
  // another cutscene, and the object may have been renamed since it registered.
  std::erase_if(WorldState<Registry>().instancesByName,
                [this](const auto& entry) { return entry.second == this; });
}

Ref<CutscenePlayer> CutscenePlayer::FindByName(const std::string& name) {
  const auto& instances = WorldState<Registry>().instancesByName;
  if (const auto entry = instances.find(name); entry != instances.end()) return entry->second;
  Debug::LogError("There is no cutscene named " + name);
  return nullptr;
}

Ref<CutscenePlayer> CutscenePlayer::LoadFromResources(const std::string& path) {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(path);
  const Ref<CutscenePlayer> cutscene = prefab ? prefab->GetComponent<CutscenePlayer>() : nullptr;
  if (!cutscene) Debug::LogWarning("No resource is a cutscene named " + path);
  return cutscene;
}

Ref<CutscenePlayer> CutscenePlayer::PlayByName(const std::string& name, Callback<> onFinished) {
  // A resource wins over a cutscene in the scene. The scene is searched only after
  // LoadFromResources has logged its warning, so that warning alone does not mean that nothing
  // plays.
  if (const Ref<CutscenePlayer> resource = LoadFromResources(name)) {
    const Ref<CutscenePlayer> copy = Instantiate(*resource);
    Debug::Log("Playing a copy of a cutscene from the resources");
    copy->PlayAll({copy, [copy, onFinished] {
                     Destroy(copy->GetGameObject());
                     Debug::Log("The copy of the cutscene has finished, and is destroyed");
                     onFinished();
                   }});
    return resource;
  }
  const Ref<CutscenePlayer> inScene = FindByName(name);
  if (inScene) inScene->PlayAll(std::move(onFinished));
  return inScene;
}

Ref<IDirectable> CutscenePlayer::FindDirectableByPath(std::string_view path) const {
  const std::vector<std::string> names = Split(path, '/');
  // The first name picks a group, and each further name a child of what was found before.
  // "Intro/Camera" takes the group Intro, then its child Camera; a name without a match ends the
  // walk with null.
  Ref<IDirectable> found = FirstOrDefault(LivingDirectables(groups), [&](const Ref<IDirectable>& group) {
    return EqualsIgnoreCase(group->DirectableName(), names.front());
  });
  for (size_t i = 1; found && i < names.size(); ++i)
    found = DirectableExtensions::FindChild(*found, names[i]);
  if (!found) Debug::LogWarning(fmt::format("The cutscene has nothing at {}", path));
  return found;
}

void CutscenePlayer::SetActorOfGroup(std::string_view groupName, Ref<GameObject> actor) {
  if (currentTime > 0) {
    Debug::LogError("Actors can be assigned only while the cutscene stands at its beginning",
                    GetGameObject());
    return;
  }
  for (const Ref<CutsceneGroup>& group : groups) {
    // The first actor group of that name gets the actor; later ones with the same name are left
    // alone.
    if (group.As<ActorGroup>() && EqualsIgnoreCase(group->DirectableName(), groupName))
      return group->SetActor(actor);
  }
  Debug::LogError(fmt::format("The cutscene has no actor group named {}", groupName), GetGameObject());
}

std::vector<Ref<GameObject>> CutscenePlayer::GetAffectedActors() const {
  std::vector<Ref<GameObject>> actors;
  for (const Ref<CutsceneGroup>& group : groups) {
    if (group.As<ActorGroup>()) actors.push_back(group->Actor());
  }
  return actors;
}

std::vector<std::string> CutscenePlayer::GetDirectableLabels() const {
  std::vector<std::string> labels;
  for (const Ref<IDirectable>& directable : allDirectables) {
    if (const auto labeled = directable.As<ILabeledDirectable>()) labels.push_back(labeled->Label());
  }
  return labels;
}

void CutscenePlayer::CaptureFrames(int width, int height, int frameRate, FramesCallback onCaptured) {
  // A negative rate would give a negative step, and the loop in CaptureRoutine would then never
  // get past the length.
  if (width <= 0 || height <= 0 || frameRate <= 0) {
    throw ArgumentError("Capturing a cutscene takes a positive size and frame rate");
  }
  if (isActive) {
    Debug::LogWarning("The cutscene is stopped, so that its frames can be captured", GetGameObject());
    Stop();
  }
  StartCoroutine(CaptureRoutine(width, height, 1.f / static_cast<float>(frameRate), std::move(onCaptured)));
}

Routine CutscenePlayer::CaptureRoutine(int width, int height, float step, FramesCallback onCaptured) {
  std::vector<Ref<Texture2D>> frames;
  // Starts one step in, so at 10 frames a second the first picture shows 0.1 and the beginning
  // itself has none.
  for (float time = step; time <= length; time += step) {
    Seek(time);
    // The sampled state must have been drawn before the screen is read.
    co_await WaitForEndOfFrame();
    frames.push_back(Texture2D::Create(ReadScreen(width, height)));
  }
  onCaptured(frames);
}

}  // namespace cutscene
