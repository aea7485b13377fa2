#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/Util.h"

namespace util {

class OrbitCameraController;
class SoundBank;
class SoundEmitter;
class SoundEntry;
class SoundManager;
class ViewportFitter;
class WebImageLoader;

/// The helper families at work, a tab each: screen fitting, protected values, text encodings, the orbit
/// camera, sound, the bridges to the phone (`game::BridgesPage`) and a picture from the web. Every button
/// drives the real classes and writes their answer beside it.
class HelperPanels : public Behaviour {
 public:
  static void Describe(TypeBuilder<HelperPanels>& type);

  Ref<ViewportFitter> fittedCamera;
  Ref<OrbitCameraController> orbitCamera;
  Ref<SoundManager> soundManager;
  /// They share one exclusive key.
  std::vector<Ref<SoundEmitter>> emitters;
  Ref<SoundBank> soundBank;
  Ref<SoundEntry> firstTrack;
  /// Cross-faded to from the first.
  Ref<SoundEntry> secondTrack;
  Ref<SoundEntry> jingle;
  Ref<WebImageLoader> webImage;

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  template <class T>
  T& Part(std::string_view name) const;
  void Show(std::string_view label, std::string text) const;
  void OpenTab(std::string_view page);

  void ShowFitting() const;
  void UsePortraitWindow();
  void UseLandscapeWindow();
  void EncryptSecret();
  void StoreSecret();
  void ReadSecret();
  void OrbitCamera();
  void ZoomCamera();
  void PanCamera();
  void ShowOrbit() const;
  void PlayJingle();
  void PlayEmitters();
  void PlayBank();
  void ShowSound() const;
  void LoadWebPicture(std::string_view name);
  Routine ShowWebPicture();

  /// The frame each emitter was heard first in, since the last press; 0 while it waits.
  std::vector<int> emitterStarts;
};

}  // namespace util
