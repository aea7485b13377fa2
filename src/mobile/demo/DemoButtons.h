#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "util/Singletons.h"

namespace mobile {

/// A button of the demo scenes: a textured mesh with a collider, clicked through a ray from the main camera.
class DemoButton : public engine::Behaviour {
 public:
  /// How long the pressed look stays after a click, in seconds.
  static constexpr float kPressedSeconds = 0.1f;

  static void Describe(base::TypeBuilder<DemoButton>& type);

  void Awake() override;
  void Update() override;

  virtual void OnClick();
  /// Back to the normal look.
  void Release();
  /// Only buttons with a switched look change it; the flag is set either way.
  void SwitchOn();
  void SwitchOff();
  void UseAlternativeTexture();
  void RestoreOriginalTexture();
  std::string GetText();
  /// Sets every text mesh of the button and returns their number.
  int SetAllTexts(std::string_view text);

  base::Event<> Clicked;
  base::Ref<engine::Texture> normalTexture;
  base::Ref<engine::Texture> pressedTexture;
  base::Ref<engine::Texture> switchedTexture;
  base::Ref<engine::Texture> alternativeTexture;
  base::Ref<engine::Texture> originalTexture;
  base::Ref<engine::AudioClip> clickSound;
  base::Ref<engine::AudioClip> switchedClickSound;
  bool switchedOn = false;

 protected:
  void ClickAsButton();

 private:
  void ShowTexture(const base::Ref<engine::Texture>& texture);
  bool IsUnderMouse() const;
};

/// A button that returns to the scene where the first of its kind woke up; it stays for the rest of the run
/// and hides while that scene is active.
class DemoBackButton : public DemoButton {
 public:
  static void Describe(base::TypeBuilder<DemoBackButton>& type);

  /// Empty until the first back button claims the scene it woke up in.
  static std::string& HomeScene();
  static std::string ActiveSceneName();

  void Awake() override;
  void Update() override;
  void OnClick() override;
  void GoHome();

 private:
  void UpdateVisibility();
};

/// Loads the demo scenes; it outlives each of them.
class DemoSceneLoader : public util::PluginMonoSingleton<DemoSceneLoader> {
 public:
  static void Describe(base::TypeBuilder<DemoSceneLoader>& type);

  void Awake() override;
  /// Replaces the loaded scenes with the named one.
  void LoadScene(const std::string& name);
  void ReloadActiveScene();
};

/// Something that a click on the demo button of its object sets off.
class DemoButtonListener : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<DemoButtonListener>& type);

  void Start() override;
  virtual void OnButtonClicked() {}
};

class DemoUrlLink : public DemoButtonListener {
 public:
  static void Describe(base::TypeBuilder<DemoUrlLink>& type);
  void OnButtonClicked() override;

  std::string url;
};

/// Sends its message, without a value, to the target; a target without a receiver is no error.
class DemoMessageSender : public DemoButtonListener {
 public:
  static void Describe(base::TypeBuilder<DemoMessageSender>& type);
  void OnButtonClicked() override;

  base::Ref<engine::GameObject> target;
  std::string message;
};

class DemoSceneLink : public DemoButtonListener {
 public:
  static void Describe(base::TypeBuilder<DemoSceneLink>& type);
  void OnButtonClicked() override { Go(); }
  void Go();

  std::string sceneName;
};

}  // namespace mobile
