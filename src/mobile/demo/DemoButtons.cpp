/*
 * Runs the clickable, textured buttons of the demo scenes and what their clicks set off. When the
 * mouse goes down, a button casts a ray from the main camera; a hit on its own collider leads
 * through OnClick to ClickAsButton, which plays a sound, swaps the texture and raises Clicked.
 * Listeners subscribe to that event in Start and then open a URL, send a message or load a scene.
 * The back button adds the trip home, to a scene name that all back buttons share in one static
 * string.
 */
#include "mobile/demo/DemoButtons.h"

#include "engine/application/Application.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "mobile/demo/DemoTexts.h"

namespace mobile {

// The button

void DemoButton::Describe(base::TypeBuilder<DemoButton>& type) {
  // originalTexture is not registered here, because Awake overwrites it with normalTexture.
  type.Base<engine::Behaviour>()
      .Field("normalTexture", &DemoButton::normalTexture)
      .Field("pressedTexture", &DemoButton::pressedTexture)
      .Field("switchedTexture", &DemoButton::switchedTexture)
      .Field("alternativeTexture", &DemoButton::alternativeTexture)
      .Field("clickSound", &DemoButton::clickSound)
      .Field("switchedClickSound", &DemoButton::switchedClickSound)
      .Field("switchedOn", &DemoButton::switchedOn)
      .Method("OnClick", &DemoButton::OnClick)
      .Method("Release", &DemoButton::Release)
      .Method("SwitchOn", &DemoButton::SwitchOn)
      .Method("SwitchOff", &DemoButton::SwitchOff)
      .Method("UseAlternativeTexture", &DemoButton::UseAlternativeTexture)
      .Method("RestoreOriginalTexture", &DemoButton::RestoreOriginalTexture);
}

void DemoButton::Awake() {
  if (!GetComponent<engine::AudioSource>()) {
    engine::AudioSource& source = GetGameObject().AddComponent<engine::AudioSource>();
    source.SetClip(clickSound);
    source.Stop();
  }
  // Comes before any ShowTexture call, so the texture swaps work on the material prepared here.
  if (GetComponent<engine::Renderer>()) DemoMaterialUtil::MakeUnique(*this);
  // Kept apart because UseAlternativeTexture overwrites normalTexture; RestoreOriginalTexture
  // reads this copy.
  originalTexture = normalTexture;
}

void DemoButton::Update() {
  if (engine::Input::GetMouseButtonDown(0) && IsUnderMouse()) OnClick();
}

bool DemoButton::IsUnderMouse() const {
  const base::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return false;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()));
  // The collider must sit on this very object: a hit on a child's collider, or on another object
  // that the ray reports instead, is no click.
  return hit && hit->collider && &hit->collider->GetGameObject() == &GetGameObject();
}

void DemoButton::OnClick() { ClickAsButton(); }

// While switched on, a click only plays the other sound: it returns before the pressed look and
// before Clicked, so listeners hear nothing.
void DemoButton::ClickAsButton() {
  const base::Ref<engine::AudioSource> source = GetComponent<engine::AudioSource>();
  if (switchedOn) {
    if (source) source->PlayOneShot(switchedClickSound);
    return;
  }
  if (source) source->PlayOneShot(clickSound);
  ShowTexture(pressedTexture);
  Clicked.Invoke();
  // A second click within the pressed time keeps the pressed look until its own time is up.
  CancelInvoke({this, &DemoButton::Release});
  // Clicks at 0 s and 0.06 s end in a single release at 0.16 s, since the one due at 0.1 s was
  // cancelled.
  Invoke({this, &DemoButton::Release}, kPressedSeconds);
}

void DemoButton::ShowTexture(const base::Ref<engine::Texture>& texture) {
  if (GetComponent<engine::Renderer>()) DemoMaterialUtil::SetMainTexture(*this, texture);
}

// Reads normalTexture when the delay ends, so a texture exchanged during the pressed time is the
// one that appears.
void DemoButton::Release() { ShowTexture(normalTexture); }

void DemoButton::SwitchOn() {
  if (switchedTexture) ShowTexture(switchedTexture);
  switchedOn = true;
}

void DemoButton::SwitchOff() {
  if (switchedTexture) ShowTexture(normalTexture);
  switchedOn = false;
}

void DemoButton::UseAlternativeTexture() {
  // Replacing normalTexture itself, not just the look, makes later calls of Release and SwitchOff
  // return to the alternative too.
  normalTexture = alternativeTexture;
  ShowTexture(normalTexture);
}

void DemoButton::RestoreOriginalTexture() {
  normalTexture = originalTexture;
  ShowTexture(normalTexture);
}

std::string DemoButton::GetText() { return DemoText::GetText(base::Ref<engine::Component>(*this)); }

int DemoButton::SetAllTexts(std::string_view text) { return DemoText::SetAllTexts(*this, text); }

// The back button

void DemoBackButton::Describe(base::TypeBuilder<DemoBackButton>& type) {
  type.Base<DemoButton>().Method("GoHome", &DemoBackButton::GoHome);
}

// Returned by reference so that Awake can claim the scene by assigning through it; empty means
// unclaimed.
std::string& DemoBackButton::HomeScene() {
  static std::string home;
  return home;
}

std::string DemoBackButton::ActiveSceneName() { return engine::SceneManager::GetActiveScene().name; }

void DemoBackButton::Awake() {
  // Loading the home scene again brings in a fresh copy of its back button. That copy finds the
  // name claimed and itself not persistent, so it removes itself and the surviving button stays
  // the only one.
  if (!HomeScene().empty() && !GetGameObject().IsPersistent()) {
    engine::Destroy(GetGameObject());
    return;
  }
  DemoButton::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  if (HomeScene().empty()) HomeScene() = ActiveSceneName();
}

void DemoBackButton::Update() {
  // Visibility is settled before the click test, so that test follows the collider switch made for
  // the current scene.
  UpdateVisibility();
  DemoButton::Update();
}

// Runs every frame because the button outlives the scene changes that decide whether it shows. Its look may
// be drawn by children (a face and a caption), so all of them hide with it.
void DemoBackButton::UpdateVisibility() {
  const bool visible = ActiveSceneName() != HomeScene();
  for (const base::Ref<engine::Renderer>& renderer : GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->SetEnabled(visible);
  }
  // IsUnderMouse accepts only the collider on this object, so disabling that one is enough to stop
  // clicks while the button is hidden.
  if (const base::Ref<engine::Collider> collider = GetComponent<engine::Collider>())
    collider->SetEnabled(visible);
}

void DemoBackButton::OnClick() {
  ClickAsButton();
  GoHome();
}

void DemoBackButton::GoHome() { DemoSceneLoader::Instance()->LoadScene(HomeScene()); }

// Scene loading

void DemoSceneLoader::Describe(base::TypeBuilder<DemoSceneLoader>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("LoadScene", &DemoSceneLoader::LoadScene)
      .Method("ReloadActiveScene", &DemoSceneLoader::ReloadActiveScene);
}

void DemoSceneLoader::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void DemoSceneLoader::LoadScene(const std::string& name) { engine::SceneManager::LoadScene(name); }

void DemoSceneLoader::ReloadActiveScene() { LoadScene(engine::SceneManager::GetActiveScene().name); }

// Listeners

void DemoButtonListener::Describe(base::TypeBuilder<DemoButtonListener>& type) {
  type.Base<engine::Behaviour>();
}

void DemoButtonListener::Start() {
  if (const base::Ref<DemoButton> button = GetComponent<DemoButton>()) {
    // The pointer names the base method, but the call is virtual, so the override of the derived
    // listener runs. Without a button on the object nothing is subscribed and the listener stays
    // silent.
    button->Clicked += {this, &DemoButtonListener::OnButtonClicked};
  }
}

void DemoUrlLink::Describe(base::TypeBuilder<DemoUrlLink>& type) {
  type.Base<DemoButtonListener>().Field("url", &DemoUrlLink::url);
}

void DemoUrlLink::OnButtonClicked() { engine::Application::OpenURL(url); }

void DemoMessageSender::Describe(base::TypeBuilder<DemoMessageSender>& type) {
  type.Base<DemoButtonListener>()
      .Field("target", &DemoMessageSender::target)
      .Field("message", &DemoMessageSender::message);
}

void DemoMessageSender::OnButtonClicked() {
  if (target) target->SendMessage(message, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void DemoSceneLink::Describe(base::TypeBuilder<DemoSceneLink>& type) {
  type.Base<DemoButtonListener>()
      .Field("sceneName", &DemoSceneLink::sceneName)
      .Method("Go", &DemoSceneLink::Go);
}

void DemoSceneLink::Go() { DemoSceneLoader::Instance()->LoadScene(sceneName); }

}  // namespace mobile
