#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

// One-shot runners: each lives on a scene object of its own that outlives scene loads, does one thing, hands
// the result to its callback and destroys its object.
namespace mobile {

/// Calls an action once after a delay.
class DelayedActionRunner : public engine::Behaviour {
 public:
  static constexpr std::string_view kNamePrefix = "DelayedAction ";

  static void Describe(base::TypeBuilder<DelayedActionRunner>& type);
  /// A runner on a new object named `kNamePrefix` and the name.
  static DelayedActionRunner& Create(std::string_view name);

  void Awake() override;
  /// Calls the action, if there is one, after the delay in scaled seconds, then destroys the object.
  void Run(base::Callback<> action, float seconds);

 private:
  void Complete();

  base::Callback<> action;
};

/// Fetches a picture over http or https. The first picture fetched for an address is kept for the rest of the
/// world, and a later request for it is answered at once.
class TextureDownloadRunner : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<TextureDownloadRunner>& type);
  static TextureDownloadRunner& Create();
  /// Keeps the texture for the address unless one is kept already.
  static void AddToCache(const std::string& url, base::Ref<engine::Texture2D> texture);

  void Awake() override;
  /// Raises `Loaded` with the picture, a new texture each time it is fetched, or with null when the fetch
  /// fails or the address is not http or https.
  void Download(std::string url);

  const std::string& Url() const { return url; }
  base::Event<base::Ref<engine::Texture2D>> Loaded;

 private:
  engine::Routine Fetch();
  void Finish(base::Ref<engine::Texture2D> texture);

  std::string url;
};

/// Loads a resource and makes an instance of it.
class AssetLoadRunner : public engine::Behaviour {
 public:
  static constexpr std::string_view kMissingWarning = "There is no asset at ";

  static void Describe(base::TypeBuilder<AssetLoadRunner>& type);
  static AssetLoadRunner& Create();

  void Awake() override;
  /// Raises `Loaded` with a new instance of the asset when it is a scene object, else with null; a missing
  /// asset is also warned of.
  void Load(std::string path);

  base::Event<base::Ref<engine::GameObject>> Loaded;

 private:
  engine::Routine LoadAsset();

  std::string path;
};

/// Takes the screen at the end of the frame.
class ScreenCaptureRunner : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<ScreenCaptureRunner>& type);
  static ScreenCaptureRunner& Create();

  void Awake() override;
  void Capture();

  /// Called with a new texture of the screen.
  base::Callback<engine::Texture2D&> Captured;

 private:
  void Hand(engine::Texture2D& texture);
};

/// Takes the screen at the end of the frame, after drawing, into a new texture, and hands it to the consumer.
/// With `destroyAfter` the texture is destroyed once the consumer has it, at the end of the frame; the
/// capture members of the panels and bridges keep only what their consumers store.
engine::Routine CaptureScreenAtEndOfFrame(engine::Behaviour& owner,
                                          base::Callback<engine::Texture2D&> consumer, bool destroyAfter);

/// Starts the runners.
namespace ServiceRunner {
/// The callback gets the picture, or null.
void EnsureAndSubscribe(std::string url, base::Callback<base::Ref<engine::Texture2D>> loaded);
void LoadAndInstantiate(std::string path, base::Callback<base::Ref<engine::GameObject>> loaded);
void CaptureScreen(base::Callback<engine::Texture2D&> captured);
}  // namespace ServiceRunner

/// Runs the action once after the delay, on a runner named after the name.
namespace SdkUtil {
void RunDelayed(float seconds, base::Callback<> action, std::string_view name);
}  // namespace SdkUtil

}  // namespace mobile
