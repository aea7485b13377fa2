/*
 * Moves one camera object to wherever the shots are and swaps it with the game's camera. Enable
 * deactivates the game's camera, if there is one, and shows the render camera; UpdateShot then
 * blends two viewpoints and writes the result to the director; Disable reverses the swap. The
 * shared Director state remembers the current shot, which tells a cut from a movement within a
 * shot. The director's object carries the blended view and the render camera below it carries the
 * shake, so the damping doesn't pick up the wobble.
 */
#include "cutscene/camera/DirectorCamera.h"

#include "base/Describe.h"
#include "cutscene/camera/ShotCamera.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace cutscene {
namespace {

constexpr char kIdleTag[] = "Untagged";
/// At a damping of 1, the share of the remaining way that is covered in a second.
constexpr float kFollowRate = 3;

/// An offset that drifts after a target.
struct Wobble {
  // The velocity is kept from step to step, so a new target bends the movement instead of jerking
  // it.
  Vector3 Step(float smoothTime) {
    return offset =
               Vector3::SmoothDamp(offset, target, velocity, smoothTime, Mathf::kInfinity, Time::DeltaTime());
  }

  Vector3 offset;
  Vector3 target;
  Vector3 velocity;
};

struct Director {
  Event<IShotCamera&> shotChanged;
  Event<> cameraEnabled;
  Event<> cameraDisabled;

  Ref<DirectorCamera> current;
  // Null after Enable, which makes the first UpdateShot count as a cut.
  Ref<IShotCamera> currentShot;
  Ref<GameCameraProxy> gameCamera;
  bool isEnabled = false;

  /// Seconds until the wobbles get new targets.
  float shakeTimer = 0;
  Wobble shakePosition;
  Wobble shakeRotation;
};

Director& State() { return WorldState<Director>(); }

/// All that is blended from one shot to the next.
struct View {
  static View Of(IShotCamera& shot) {
    return {shot.Position(), shot.Rotation(), shot.FieldOfView(), shot.ExtraValueA(), shot.ExtraValueB()};
  }

  View Towards(const View& to, EaseType ease, float t) const {
    return {Easing::Ease(ease, position, to.position, t), Easing::Ease(ease, rotation, to.rotation, t),
            Easing::Ease(ease, fieldOfView, to.fieldOfView, t),
            Easing::Ease(ease, extraValueA, to.extraValueA, t),
            Easing::Ease(ease, extraValueB, to.extraValueB, t)};
  }

  // Uses the virtual setters, so the director can refuse a field of view when it keeps its own.
  void ApplyTo(IShotCamera& shot) const {
    shot.SetPosition(position);
    shot.SetRotation(rotation);
    shot.SetFieldOfView(fieldOfView);
    shot.SetExtraValueA(extraValueA);
    shot.SetExtraValueB(extraValueB);
  }

  // Of and Towards fill these fields by position. The last three are all floats, so a changed
  // order would still compile and mix up their values.
  Vector3 position;
  Quaternion rotation;
  float fieldOfView;
  float extraValueA;
  float extraValueB;
};

}  // namespace

// IShotCamera has no description of its own, so its two extra values are listed here.
void DirectorCamera::Describe(TypeBuilder<DirectorCamera>& type) {
  type.Base<Behaviour>()
      .Field("copyGameCameraSettings", &DirectorCamera::copyGameCameraSettings)
      .Field("swapMainCameraTag", &DirectorCamera::swapMainCameraTag)
      .Field("toggleRenderCameraObject", &DirectorCamera::toggleRenderCameraObject)
      .Field("keepOwnFieldOfView", &DirectorCamera::keepOwnFieldOfView)
      .Field("persistAcrossScenes", &DirectorCamera::persistAcrossScenes)
      .Field("extraValueA", &DirectorCamera::extraValueA)
      .Field("extraValueB", &DirectorCamera::extraValueB);
}

Ref<GameCameraProxy> DirectorCamera::GameCamera() { return State().gameCamera; }
void DirectorCamera::SetGameCamera(Ref<GameCameraProxy> proxy) { State().gameCamera = proxy; }
bool DirectorCamera::IsEnabled() { return State().isEnabled; }
Event<IShotCamera&>& DirectorCamera::OnShotChanged() { return State().shotChanged; }
Event<>& DirectorCamera::OnCameraEnabled() { return State().cameraEnabled; }
Event<>& DirectorCamera::OnCameraDisabled() { return State().cameraDisabled; }

DirectorCamera& DirectorCamera::GetOrCreateRoot() {
  Ref<DirectorCamera>& current = State().current;
  if (!current) current = FindObjectOfType<DirectorCamera>();
  if (!current) {
    current = GameObject::Create(kObjectName).AddComponent<DirectorCamera>();
    // Only a newly made director gets this range; one found in the scene keeps the clip planes it
    // was set up with.
    ShotCamera::SetClipPlanes(current->Cam());
  }
  return *current;
}

Camera& DirectorCamera::GetOrCreateRenderCamera() {
  // The render camera's object may be inactive, because ShowRenderCamera switches it off between
  // cutscenes, so the search has to include such objects.
  if (!renderCamera) renderCamera = GetComponentInChildren<Camera>(true);
  if (!renderCamera) {
    GameObject& object = GameObject::Create(kRenderCameraName, GetTransform());
    renderCamera = object.AddComponent<Camera>();
    object.AddComponent<AudioListener>();
  }
  return *renderCamera;
}

void DirectorCamera::Awake() {
  Ref<DirectorCamera>& current = State().current;
  // The whole object goes, along with its render camera, and it returns before Disable could touch
  // the state of the director in use.
  if (current && current != this) return DestroyImmediate(GetGameObject());
  current = this;
  if (persistAcrossScenes) DontDestroyOnLoad(*this);
  // Starts with the render camera put away. This also fires OnCameraDisabled, so its handlers must
  // cope with a call that no Enable came before.
  Disable();
}

void DirectorCamera::SetFieldOfView(float value) {
  if (!keepOwnFieldOfView) IShotCamera::SetFieldOfView(value);
}

void DirectorCamera::Enable() {
  DirectorCamera& director = GetOrCreateRoot();
  Director& state = State();
  // A game camera that is already known is kept. The last test stops the director from taking over
  // from itself, since its own camera may carry the main tag.
  if (const Ref<Camera> main = Camera::Main(); !state.gameCamera && main && main != director.Cam()) {
    state.gameCamera = main->GetGameObject().GetOrAddComponent<GameCameraProxy>();
  }
  if (state.gameCamera) director.TakeOverFrom(*state.gameCamera);
  // Removes the offset that an earlier Shake may have left on the render camera.
  SequencerTransformUtil::ResetLocalTransform(director.Cam().GetTransform(), false);
  director.ShowRenderCamera(true);

  state.isEnabled = true;
  state.currentShot = nullptr;
  state.cameraEnabled();
}

void DirectorCamera::TakeOverFrom(GameCameraProxy& gameCamera) {
  gameCamera.GetGameObject().SetActive(false);
  if (copyGameCameraSettings) {
    // CopyFrom overwrites the field of view, so it is read beforehand.
    const float ownFieldOfView = FieldOfView();
    Cam().CopyFrom(gameCamera.Cam());
    // Set on the camera directly, because the director's own SetFieldOfView does nothing while
    // this flag is on.
    if (keepOwnFieldOfView) Cam().SetFieldOfView(ownFieldOfView);
  }
  SetPosition(gameCamera.Position());
  SetRotation(gameCamera.Rotation());
}

// The event fires first, while IsEnabled is still true and the render camera has not been put
// away. It works on the stored director and does not create one. The game camera stays in the
// state, so the next Enable takes over from the same one.
void DirectorCamera::Disable() {
  Director& state = State();
  state.cameraDisabled();
  if (state.current) state.current->ShowRenderCamera(false);
  if (state.gameCamera) state.gameCamera->GetGameObject().SetActive(true);
  state.isEnabled = false;
}

void DirectorCamera::ShowRenderCamera(bool shown) {
  GameObject& object = Cam().GetGameObject();
  // The tag is given up again afterwards so that a search for the main camera can find the game's
  // own.
  if (swapMainCameraTag) object.SetTag(std::string(shown ? Camera::kMainTag : kIdleTag));
  if (toggleRenderCameraObject) object.SetActive(shown);
}

void DirectorCamera::UpdateShot(Ref<IShotCamera> from, Ref<IShotCamera> to, EaseType ease, float weight,
                                float damping) {
  DirectorCamera& director = GetOrCreateRoot();
  Director& state = State();
  if (!from) from = state.gameCamera;
  if (!from) from = director;
  if (!to) to = director;

  // Decided by the shot that is blended to, so a change of `from` alone is no cut.
  const bool isCut = to != state.currentShot;
  View view = View::Of(*from).Towards(View::Of(*to), ease, weight);
  if (!isCut && damping > 0) {
    // The way is measured from where the director stands now. At a damping of 1 and a frame of
    // 0.02 seconds it covers 0.06 of the rest, and at a damping of 2 half as much.
    view = View::Of(director).Towards(view, EaseType::Linear, Time::DeltaTime() * (kFollowRate / damping));
  }
  view.ApplyTo(director);
  // Handlers find the director already at the new view.
  if (isCut) state.shotChanged(*to);
  state.currentShot = to;
}

// Meant to be called once a frame, as each call uses up a frame's time. An intensity of 0.5 gives
// a smoothing time of 2 seconds and targets within 0.3 units and 7.5 degrees; more intensity means
// wider and quicker movement.
void DirectorCamera::Shake(float intensity, float weight) {
  constexpr float kGentlestShift = 0.2f;
  constexpr float kGentlestTurn = 5;
  const float strength = Clamp01(intensity);
  const float smoothTime = 3 - 2 * strength;

  Director& state = State();
  if (state.shakeTimer <= 0) {
    state.shakeTimer = Random::Range(0.2f, 0.3f);
    state.shakePosition.target = Random::InsideUnitSphere() * (kGentlestShift * (1 + strength));
    state.shakeRotation.target = Random::InsideUnitSphere() * (kGentlestTurn * (1 + strength));
  }
  state.shakeTimer -= Time::DeltaTime();

  Transform& camera = RenderCamera().GetTransform();
  // The weight scales the result and not the wobble itself, so at 0 the camera rests exactly in
  // place while the drift goes on underneath.
  camera.SetLocalPosition(state.shakePosition.Step(smoothTime) * Clamp01(weight));
  camera.SetLocalEulerAngles(state.shakeRotation.Step(smoothTime) * Clamp01(weight));
}

}  // namespace cutscene
