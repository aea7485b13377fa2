#pragma once

#include <string>
#include <string_view>

#include "util/Util.h"

namespace util {

class OrbitCameraController;
class ViewportFitter;

/// The helper families at work, a tab each: screen fitting, protected values, text encodings and the orbit
/// camera. Every button drives the real classes and writes their answer beside it.
class HelperPanels : public Behaviour {
 public:
  static void Describe(TypeBuilder<HelperPanels>& type);

  Ref<ViewportFitter> fittedCamera;
  Ref<OrbitCameraController> orbitCamera;

 private:
  void Start() override;
  void Update() override;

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
};

}  // namespace util
