#pragma once

#include <string>

#include "core/GameBehaviour.h"

namespace engine {
struct Scene;
}

namespace game {

/// What concerns every screen rather than one: the Escape key, the notices of the platform and of pushed
/// answers, and the backdrop's coming and going with the scenes. It sits on the root object.
class BackKeyHandler : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BackKeyHandler>& type);

  /// Goes back one step if Escape was let go in this frame.
  void OnBackKey();
  /// Asks whether to quit, or takes the question back.
  static void ConfirmQuit();
  /// Gives the system's own exit dialog its texts, on a platform that has one.
  static void PrepareExitDialog();

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Update() override { OnBackKey(); }

  void OnSceneLoaded(const Scene& scene);
  void OnOpenStoreNotice();
  void OnQuitNotice();
  void OnCodeNotice(const EventArgs& args);
  void OnSdkError(const EventArgs& args);
  void OnServiceError(int code, const std::string& text);
  void OnSpecialRows(const EventArgs& args);
};

}  // namespace game
