#include "support/demo/HelperPanels.h"

#include <array>

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "util/components/OrbitCameraController.h"
#include "util/display/ScreenFitting.h"
#include "util/files/EncryptedPrefs.h"
#include "util/files/MurmurHash3.h"
#include "util/files/StringCipher.h"
#include "util/scene/TransformUtil.h"

namespace util {
namespace {

constexpr std::array<std::string_view, 4> kPages = {"FittingPage", "ProtectionPage", "EncodingPage",
                                                    "OrbitPage"};
constexpr Resolution kPortraitWindow = {720, 1600};
constexpr Resolution kLandscapeWindow = {1334, 750};
/// The demo's own cipher key and vector; the stored preferences use the deployment's settings.
constexpr char kDemoCipherKey[] = "lanterns-and-ledgers-of-the-keep";
constexpr char kDemoCipherIv[] = "night-watch-0001";
constexpr char kSecretKey[] = "demo.secret";

std::string Fixed(float value) { return fmt::format("{:.3f}", value); }

}  // namespace

void HelperPanels::Describe(TypeBuilder<HelperPanels>& type) {
  type.Base<Behaviour>()
      .Field("fittedCamera", &HelperPanels::fittedCamera)
      .Field("orbitCamera", &HelperPanels::orbitCamera);
}

template <class T>
T& HelperPanels::Part(std::string_view name) const {
  const Ref<Transform> found = TransformUtil::FindDeep(GetTransform().Root(), name);
  if (!found) throw RangeError(fmt::format("The helper panels have no {}", name));
  return *found->GetComponent<T>();
}

void HelperPanels::Show(std::string_view label, std::string text) const {
  Part<TextLabel>(label).SetText(std::move(text));
}

void HelperPanels::Start() {
  Part<Button>("FittingTab").onClick += {this, [this] { OpenTab("FittingPage"); }};
  Part<Button>("ProtectionTab").onClick += {this, [this] { OpenTab("ProtectionPage"); }};
  Part<Button>("EncodingTab").onClick += {this, [this] { OpenTab("EncodingPage"); }};
  Part<Button>("OrbitTab").onClick += {this, [this] { OpenTab("OrbitPage"); }};
  Part<Button>("PortraitButton").onClick += {this, &HelperPanels::UsePortraitWindow};
  Part<Button>("LandscapeButton").onClick += {this, &HelperPanels::UseLandscapeWindow};
  Part<Button>("EncryptButton").onClick += {this, &HelperPanels::EncryptSecret};
  Part<Button>("StoreButton").onClick += {this, &HelperPanels::StoreSecret};
  Part<Button>("ReadButton").onClick += {this, &HelperPanels::ReadSecret};
  Part<Button>("OrbitButton").onClick += {this, &HelperPanels::OrbitCamera};
  Part<Button>("ZoomButton").onClick += {this, &HelperPanels::ZoomCamera};
  Part<Button>("PanButton").onClick += {this, &HelperPanels::PanCamera};
  Show("HashResult", MurmurHash3::Verify() ? "Hash self-test: passed" : "Hash self-test: FAILED");
  OpenTab("FittingPage");
}

void HelperPanels::OpenTab(std::string_view page) {
  for (const std::string_view each : kPages) Part<Transform>(each).GetGameObject().SetActive(each == page);
  // The fitted view belongs to the fitting tab only.
  fittedCamera->GetGameObject().SetActive(page == "FittingPage");
}

// Every frame, because a new window shape arrives a frame or two after it is asked for.
void HelperPanels::Update() {
  if (Part<Transform>("FittingPage").GetGameObject().ActiveSelf()) ShowFitting();
}

void HelperPanels::ShowFitting() const {
  // The fitter narrows the rectangle it finds, so each new window shape starts from the whole screen.
  Camera& camera = *fittedCamera->GetComponent<Camera>();
  camera.SetRect({0, 0, 1, 1});
  fittedCamera->Fit();
  const Rect area = camera.GetRect();
  const Ref<Transform> filled = TransformUtil::FindDeep(Part<Transform>("FittingPage"), "Lantern");
  Show("FittingResult",
       fmt::format("Screen {}x{}: view x {} y {} w {} h {}; half height {} units; scaled size {}; slot {}",
                   Screen::Width(), Screen::Height(), Fixed(area.x), Fixed(area.y), Fixed(area.width),
                   Fixed(area.height), Fixed(camera.OrthographicSize()),
                   Part<ScreenScaledLayout>("FittingPage").GetScaledSize(),
                   filled ? "filled by " + filled->GetGameObject().Name() : "empty"));
}

void HelperPanels::UsePortraitWindow() {
  Screen::SetResolution(kPortraitWindow.width, kPortraitWindow.height);
}
void HelperPanels::UseLandscapeWindow() {
  Screen::SetResolution(kLandscapeWindow.width, kLandscapeWindow.height);
}

void HelperPanels::EncryptSecret() {
  const std::string text = Part<InputField>("SecretField").GetText();
  const std::string cipher = StringCipher::EncryptText(kDemoCipherKey, kDemoCipherIv, text);
  Show("CipherResult", fmt::format("AES-256: {} -> back: {}", cipher,
                                   StringCipher::DecryptText(kDemoCipherKey, kDemoCipherIv, cipher)));
}

void HelperPanels::StoreSecret() {
  EncryptedPrefs::SetString(kSecretKey, Part<InputField>("SecretField").GetText());
  const std::string hashed = EncryptedPrefs::HashKey(kSecretKey);
  Show("StoreResult", fmt::format("Stored under {} as {}", hashed, PlayerPrefs::GetString(hashed)));
}

void HelperPanels::ReadSecret() {
  Show("ReadResult", "Read back: " + EncryptedPrefs::GetString(kSecretKey, "(nothing stored)"));
}

void HelperPanels::OrbitCamera() {
  orbitCamera->Orbit({0, 45});
  ShowOrbit();
}

void HelperPanels::ZoomCamera() {
  orbitCamera->Zoom(0.1f);
  ShowOrbit();
}

void HelperPanels::PanCamera() {
  orbitCamera->Pan({1, 0});
  ShowOrbit();
}

void HelperPanels::ShowOrbit() const {
  const OrbitCameraController& orbit = *orbitCamera;
  const Vector3 camera = orbit.GetTransform().Position();
  const Vector3 target = orbit.target->GetTransform().Position();
  Show("OrbitResult", fmt::format("Camera at ({}, {}, {}), target at ({}, {}, {}), distance {}",
                                  Fixed(camera.x), Fixed(camera.y), Fixed(camera.z), Fixed(target.x),
                                  Fixed(target.y), Fixed(target.z), Fixed((camera - target).Magnitude())));
}

}  // namespace util
