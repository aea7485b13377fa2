/*
 * Runs a tabbed panel on which buttons call helper objects and labels show the answers. `Start`
 * connects the buttons and opens the first tab, and `OpenTab` shows one page by hiding the others.
 * Fitting and sound change over several frames, so `Update` rewrites their labels while their page
 * is active. `LateUpdate` notes the frame in which an emitter began to sound, in a list that
 * `PlayEmitters` resets and `ShowSound` reports. Scene objects are reached by name through `Part`,
 * so the names in the scene and in the code must agree.
 */
#include "support/demo/HelperPanels.h"

#include <array>

#include "base/Describe.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "util/audio/AudioChannelManager.h"
#include "util/audio/AudioSourceFader.h"
#include "util/audio/SoundEmitter.h"
#include "util/audio/SoundManager.h"
#include "util/components/OrbitCameraController.h"
#include "util/display/ScreenFitting.h"
#include "util/files/EncryptedPrefs.h"
#include "util/files/MurmurHash3.h"
#include "util/files/StringCipher.h"
#include "util/scene/TransformUtil.h"
#include "util/web/WebImageLoader.h"

namespace util {
namespace {

// The scene objects that `OpenTab` switches between. A name without an object makes `Part` throw,
// and a page left out of the list would not be hidden when another tab opens.
constexpr std::array<std::string_view, 7> kPages = {
    "FittingPage", "ProtectionPage", "EncodingPage", "OrbitPage", "SoundPage", "BridgesPage", "WebPage"};
constexpr char kWebPicture[] = "helper-lantern.png";
// `LoadWebPicture` writes no file of this name, which is how the page shows a failed load.
constexpr char kMissingPicture[] = "no-such-picture.png";
constexpr Resolution kPortraitWindow = {720, 1600};
constexpr Resolution kLandscapeWindow = {1334, 750};
/// The demo's own cipher key and vector; the stored preferences use the deployment's settings.
constexpr char kDemoCipherKey[] = "lanterns-and-ledgers-of-the-keep";
// The key's 32 characters make the 256 bits of an AES-256 key, and the vector's 16 make one AES
// block, so a replacement must keep these lengths.
constexpr char kDemoCipherIv[] = "night-watch-0001";
constexpr char kSecretKey[] = "demo.secret";

std::string Fixed(float value) { return fmt::format("{:.3f}", value); }

std::string_view FaderStateName(FaderState state) {
  // Indexed by the enumerator's number, so the order must follow `FaderState`: number 0 reads
  // "stopped" and number 3 "playing". A state added there needs a name here, or the index runs
  // past the end.
  constexpr std::array<std::string_view, 8> kNames = {"stopped",          "ready",      "fading in",
                                                      "playing",          "fading out", "fading to silence",
                                                      "fading to volume", "silenced"};
  return kNames[static_cast<size_t>(state)];
}

std::string DescribeFader(const Ref<AudioSourceFader>& fader) {
  // A fader may have no clip yet; it is then described as "nothing", still with its state and
  // volume.
  const Ref<AudioClip> clip = fader->GetClip();
  return fmt::format("{} {} at {:.2f}", clip ? clip->Name() : "nothing", FaderStateName(fader->State()),
                     fader->GetComponent<AudioSource>()->Volume());
}

}  // namespace

void HelperPanels::Describe(TypeBuilder<HelperPanels>& type) {
  type.Base<Behaviour>()
      .Field("fittedCamera", &HelperPanels::fittedCamera)
      .Field("orbitCamera", &HelperPanels::orbitCamera)
      .Field("soundManager", &HelperPanels::soundManager)
      .Field("emitters", &HelperPanels::emitters)
      .Field("soundBank", &HelperPanels::soundBank)
      .Field("firstTrack", &HelperPanels::firstTrack)
      .Field("secondTrack", &HelperPanels::secondTrack)
      .Field("jingle", &HelperPanels::jingle)
      .Field("webImage", &HelperPanels::webImage);
}

template <class T>
T& HelperPanels::Part(std::string_view name) const {
  // Starts at the root of the hierarchy, not at this object, so a name has to be unambiguous in
  // the whole tree. The search must also reach inactive objects, because `OpenTab` finds the
  // hidden pages through it.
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
  Part<Button>("SoundTab").onClick += {this, [this] { OpenTab("SoundPage"); }};
  Part<Button>("BridgesTab").onClick += {this, [this] { OpenTab("BridgesPage"); }};
  Part<Button>("WebTab").onClick += {this, [this] { OpenTab("WebPage"); }};
  Part<Button>("WebLoadButton").onClick += {this, [this] { LoadWebPicture(kWebPicture); }};
  Part<Button>("WebMissingButton").onClick += {this, [this] { LoadWebPicture(kMissingPicture); }};
  Part<Button>("PortraitButton").onClick += {this, &HelperPanels::UsePortraitWindow};
  Part<Button>("LandscapeButton").onClick += {this, &HelperPanels::UseLandscapeWindow};
  Part<Button>("EncryptButton").onClick += {this, &HelperPanels::EncryptSecret};
  Part<Button>("StoreButton").onClick += {this, &HelperPanels::StoreSecret};
  Part<Button>("ReadButton").onClick += {this, &HelperPanels::ReadSecret};
  Part<Button>("OrbitButton").onClick += {this, &HelperPanels::OrbitCamera};
  Part<Button>("ZoomButton").onClick += {this, &HelperPanels::ZoomCamera};
  Part<Button>("PanButton").onClick += {this, &HelperPanels::PanCamera};
  Part<Button>("MusicButton").onClick += {this, [this] { soundManager->PlayMusic(firstTrack, false); }};
  Part<Button>("CrossfadeButton").onClick += {this, [this] { soundManager->PlayMusic(secondTrack, false); }};
  Part<Button>("JingleButton").onClick += {this, &HelperPanels::PlayJingle};
  Part<Button>("StopMusicButton").onClick += {this, [this] { soundManager->StopMusic(); }};
  Part<Button>("EmitterButton").onClick += {this, &HelperPanels::PlayEmitters};
  Part<Button>("BankButton").onClick += {this, &HelperPanels::PlayBank};
  // The self-test runs once here, since its result does not depend on anything the user does.
  Show("HashResult", MurmurHash3::Verify() ? "Hash self-test: passed" : "Hash self-test: FAILED");
  // Leaves the fitting page as the one active page, whichever pages the scene had active before.
  OpenTab("FittingPage");
}

void HelperPanels::OpenTab(std::string_view page) {
  // Visits the whole list, so the page that was open needs no remembering. A name that is not in
  // the list would hide every page in it.
  for (const std::string_view each : kPages) Part<Transform>(each).GetGameObject().SetActive(each == page);
  // The fitted view belongs to the fitting tab only.
  fittedCamera->GetGameObject().SetActive(page == "FittingPage");
}

// Every frame, because a new window shape arrives a frame or two after it is asked for.
void HelperPanels::Update() {
  // A hidden page is skipped, which saves the searches by name and the text building that its
  // labels would cost in each frame.
  if (Part<Transform>("FittingPage").GetGameObject().ActiveSelf()) ShowFitting();
  if (Part<Transform>("SoundPage").GetGameObject().ActiveSelf()) ShowSound();
}

// Late, so that an emitter that a routine started in this frame counts for it.
void HelperPanels::LateUpdate() {
  for (size_t i = 0; i < emitterStarts.size(); ++i) {
    // A zero means not heard yet, so the first frame of sound is kept and later frames leave it
    // alone. The two lists run in parallel: entry i belongs to emitter i. Before the first press
    // the list of starts is empty and the loop does nothing.
    if (!emitterStarts[i] && emitters[i]->Source()->IsPlaying()) emitterStarts[i] = Time::FrameCount();
  }
}

void HelperPanels::ShowFitting() const {
  // The fitter narrows the rectangle it finds, so each new window shape starts from the whole screen.
  Camera& camera = *fittedCamera->GetComponent<Camera>();
  camera.SetRect({0, 0, 1, 1});
  fittedCamera->Fit();
  const Rect area = camera.GetRect();
  // Searched directly rather than through `Part`, because a missing object is a proper answer
  // here, shown as "empty", and `Part` would throw.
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
  // The cipher text is decrypted again at once with the same key and vector, so the label shows
  // whether the round trip gives back what was typed.
  const std::string cipher = StringCipher::EncryptText(kDemoCipherKey, kDemoCipherIv, text);
  Show("CipherResult", fmt::format("AES-256: {} -> back: {}", cipher,
                                   StringCipher::DecryptText(kDemoCipherKey, kDemoCipherIv, cipher)));
}

void HelperPanels::StoreSecret() {
  EncryptedPrefs::SetString(kSecretKey, Part<InputField>("SecretField").GetText());
  // Reads the entry back through the plain `PlayerPrefs` under the hashed key, so the label shows
  // what really lies in the store and not the decrypted value.
  const std::string hashed = EncryptedPrefs::HashKey(kSecretKey);
  Show("StoreResult", fmt::format("Stored under {} as {}", hashed, PlayerPrefs::GetString(hashed)));
}

void HelperPanels::ReadSecret() {
  // The second argument is the text shown when nothing has been stored under the key.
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
  // Both positions are read after the controller has been called, and the distance is the length
  // of their difference: a camera at (0, 3, 4) with its target at the origin gives 5.000.
  const Vector3 camera = orbit.GetTransform().Position();
  const Vector3 target = orbit.target->GetTransform().Position();
  Show("OrbitResult", fmt::format("Camera at ({}, {}, {}), target at ({}, {}, {}), distance {}",
                                  Fixed(camera.x), Fixed(camera.y), Fixed(camera.z), Fixed(target.x),
                                  Fixed(target.y), Fixed(target.z), Fixed((camera - target).Magnitude())));
}

void HelperPanels::PlayJingle() { soundManager->PlayJingle(jingle, false); }

void HelperPanels::PlayEmitters() {
  // Sets one zero for each emitter, which drops the frames of the last press and makes
  // `LateUpdate` watch again.
  emitterStarts.assign(emitters.size(), 0);
  for (const Ref<SoundEmitter>& emitter : emitters) {
    // An emitter still sounding from the last press would be noted by `LateUpdate` as started at
    // once, so it is stopped first.
    emitter->Stop();
    emitter->PlayDefault();
  }
}

void HelperPanels::PlayBank() {
  const Ref<AudioSource> sound = soundBank->PlayAt("Chime", Vector3{});
  // The bank may return no source, so the result is tested before its name is read.
  Show("BankResult", sound ? "Bank played " + sound->GetGameObject().Name() : "Bank played nothing");
}

void HelperPanels::ShowSound() const {
  Show("MusicResult",
       fmt::format("Current: {}\nNext: {}; spare: {}", DescribeFader(soundManager->CurrentMusic()),
                   DescribeFader(soundManager->NextMusic()), DescribeFader(soundManager->SpareMusic())));
  Show("JingleResult", fmt::format("Jingle: {}{}", DescribeFader(soundManager->Jingle()),
                                   soundManager->IsJinglePlaying() ? ", the music waits" : ""));
  // Empty until the emitter button is pressed for the first time; the label then keeps its text
  // from the scene.
  if (emitterStarts.empty()) return;
  // The frames are reported together, once no emitter is left waiting.
  if (std::ranges::find(emitterStarts, 0) != emitterStarts.end())
    return Show("EmitterResult", "Emitters waiting");
  std::string frames;
  // Frames are given relative to the first emitter in the list: starts of 120, 121 and 123 read
  // "+0, +1, +3".
  for (const int start : emitterStarts)
    frames += fmt::format("{}+{}", frames.empty() ? "" : ", ", start - emitterStarts[0]);
  Show("EmitterResult", "Emitters started in frames " + frames);
}

// The picture is written first, so that the loader reads a real PNG through a file address. A script's world
// has no network until it is given one, and a file address needs none, so the page gives it the local one.
void HelperPanels::LoadWebPicture(std::string_view name) {
  Application::SetScriptedReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  const std::filesystem::path file = Application::PersistentDataPath() / name;
  if (name == kWebPicture) {
    // A dark picture of 48 by 32 with a bright square of 16 by 16 in its middle: columns 16 to 31
    // and rows 8 to 23. A successful load therefore reports 48x32.
    Bitmap picture(48, 32, {20, 24, 42, 255});
    for (int y = 8; y < 24; ++y) {
      for (int x = 16; x < 32; ++x) picture.At(x, y) = {242, 184, 75, 255};
    }
    base::WriteFile(file, base::BytesView(picture.EncodePng()));
  }
  webImage->imageUrl = "file://" + file.string();
  StartCoroutine(ShowWebPicture());
}

Routine HelperPanels::ShowWebPicture() {
  // Waits for the loader's routine to end, since the texture is read right after it.
  co_await webImage->StartCoroutine(webImage->LoadRoutine());
  const Ref<Texture> shown = webImage->targetImage->GetTexture();
  const std::string asked = webImage->imageUrl.substr(webImage->imageUrl.rfind('/') + 1);
  Show("WebResult",
       shown ? fmt::format("Asked for {}: showing a {}x{} picture", asked, shown->Width(), shown->Height())
             : fmt::format("Asked for {}: showing no picture", asked));
}

}  // namespace util
