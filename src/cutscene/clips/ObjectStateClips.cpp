/*
 * Changes state on the actor when the time enters a clip and undoes or repeats it as the time
 * crosses the clip's edges. The switching clips store both the state they found and the state they
 * applied: leaving and re-entering work from the applied one, going back before the clip from the
 * found one. The sorting clip instead captures its orders ahead of entering, and the message clips
 * pass through one helper that acts while the game plays. Clips that undo something rely on
 * OnEnter, or on the earlier capture, having run first.
 */
#include "cutscene/clips/ObjectStateClips.h"

#include <fmt/format.h>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/application/Application.h"

namespace cutscene {
namespace {

// Toggle is the one mode that looks at the current state: it turns true into false, while Activate
// gives true and Deactivate false whatever `current` is.
bool Switched(ActivationMode mode, bool current) {
  return mode == ActivationMode::Toggle ? !current : mode == ActivationMode::Activate;
}

std::string ModeName(ActivationMode mode) {
  return TypeOf<ActivationMode>().EnumeratorName(ToUnderlying(mode));
}

// With `invert` the opposite of the stored state is set: a stored true disables and a stored false
// enables. Scripts destroyed since they were recorded are skipped.
void SetStates(const OrderedMap<Ref<Behaviour>, bool>& states, bool invert) {
  for (const auto& [behaviour, enabled] : states) {
    if (behaviour) behaviour->SetEnabled(enabled != invert);
  }
}

}  // namespace

void Describe(TypeBuilder<ActivationMode>& type) {
  type.Enumerator("Deactivate", ActivationMode::Deactivate)
      .Enumerator("Activate", ActivationMode::Activate)
      .Enumerator("Toggle", ActivationMode::Toggle);
}

void ActiveStateKeeperClip::Describe(TypeBuilder<ActiveStateKeeperClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &ActiveStateKeeperClip::length)
      .Field("activeBefore", &ActiveStateKeeperClip::activeBefore)
      .Field("activeAfter", &ActiveStateKeeperClip::activeAfter);
}

// The flag recorded here is written again by each OnUpdate(), which is how a switch made by
// something else inside the clip is overruled.
void ActiveStateKeeperClip::OnEnter() { activeBefore = Actor()->ActiveSelf(); }
void ActiveStateKeeperClip::OnUpdate(float /*time*/) { Actor()->SetActive(activeBefore); }
void ActiveStateKeeperClip::OnExit() { activeAfter = Actor()->ActiveSelf(); }
void ActiveStateKeeperClip::OnReverse() { Actor()->SetActive(activeAfter); }

void SetActorActiveClip::Describe(TypeBuilder<SetActorActiveClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &SetActorActiveClip::length)
      .Field("mode", &SetActorActiveClip::mode);
}

std::string SetActorActiveClip::Info() const { return ModeName(mode) + " the actor"; }

void SetActorActiveClip::OnEnter() {
  GameObject& actor = *Actor();
  originalActive = actor.ActiveSelf();
  actor.SetActive(Switched(mode, originalActive));
  // Read back from the actor, so that OnExit() and OnReverseEnter() work from the flag it really
  // has.
  appliedActive = actor.ActiveSelf();
  // Fixed here, so that a length edited later does not change what leaving does.
  isTemporary = Length() > 0;
}

void SetActorActiveClip::OnExit() {
  // Reverses the applied flag instead of restoring the found one. Activating an actor that was
  // already active therefore leaves it inactive after the clip, and OnReverse() still brings back
  // the true it found.
  if (isTemporary) Actor()->SetActive(!appliedActive);
}

void SetActorActiveClip::OnReverseEnter() {
  if (isTemporary) Actor()->SetActive(appliedActive);
}

void SetActorActiveClip::OnReverse() { Actor()->SetActive(originalActive); }

void SetActorActiveTimedClip::Describe(TypeBuilder<SetActorActiveTimedClip>& type) {
  // `length` and `mode` are inherited through the base description, so this type adds no fields;
  // it differs in its starting length of 1.
  type.Base<SetActorActiveClip>();
}

void ComponentEnableClip::Describe(TypeBuilder<ComponentEnableClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &ComponentEnableClip::length)
      .Field("componentTypeNames", &ComponentEnableClip::componentTypeNames)
      .Field("mode", &ComponentEnableClip::mode);
}

std::string ComponentEnableClip::Info() const {
  return fmt::format("{} {} kinds of script", ModeName(mode), componentTypeNames.size());
}

void ComponentEnableClip::OnEnter() {
  // Emptied on each entry, so that scripts matched in an earlier pass, perhaps under another list
  // of names, are not switched along with the present ones.
  originalStates.Clear();
  appliedStates.Clear();
  for (Component* component : Actor()->Components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    // Components that are not behaviours have no enabled flag and fail the cast; the rest must
    // have their type's name in the list.
    if (!behaviour || !Contains(componentTypeNames, behaviour->GetType().name)) continue;
    // The found state has to be stored before the switch. Under Toggle each script turns from its
    // own state, so one that is on and one that is off swap.
    originalStates.Set(behaviour, behaviour->Enabled());
    behaviour->SetEnabled(Switched(mode, behaviour->Enabled()));
    appliedStates.Set(behaviour, behaviour->Enabled());
  }
  isTemporary = Length() > 0;
}

void ComponentEnableClip::OnExit() {
  if (isTemporary) SetStates(appliedStates, true);
}

void ComponentEnableClip::OnReverseEnter() {
  if (isTemporary) SetStates(appliedStates, false);
}

// Not tied to `isTemporary`: a clip without a length is undone too when the time goes back before
// it.
void ComponentEnableClip::OnReverse() { SetStates(originalStates, false); }

void RendererSortingOffsetClip::Describe(TypeBuilder<RendererSortingOffsetClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &RendererSortingOffsetClip::length)
      .Field("orderOffset", &RendererSortingOffsetClip::orderOffset);
}

bool RendererSortingOffsetClip::OnInitialize() {
  Capture();
  // Having no actor does not fail initialization; the lists are then left empty.
  return true;
}

// The two lists run in parallel, with one index standing for a renderer and its order, so they
// must be cleared and filled together.
void RendererSortingOffsetClip::Capture() {
  renderers.clear();
  originalOrders.clear();
  if (const Ref<GameObject> actor = Actor()) {
    for (const Ref<Renderer>& renderer : actor->GetComponentsInChildren<Renderer>(true)) {
      renderers.push_back(renderer);
      originalOrders.push_back(renderer->SortingOrder());
    }
  }
}

// Orders are worked out from the captured values, not the current ones, so entering twice does not
// add the offset twice. A captured order of 3 with an offset of 10 gives 13, and OnReverse() gives
// 3 again.
void RendererSortingOffsetClip::OnEnter() { SetOrders(orderOffset); }
void RendererSortingOffsetClip::OnReverse() { SetOrders(0); }

void RendererSortingOffsetClip::SetOrders(int offset) const {
  // Asked for afresh so that a renderer that still exists but has left the actor's hierarchy is
  // not touched.
  const std::vector<Ref<Renderer>> present = Actor()->GetComponentsInChildren<Renderer>(true);
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (renderers[i] && Contains(present, renderers[i])) {
      renderers[i]->SetSortingOrder(originalOrders[i] + offset);
    }
  }
}

void ActorMessageClip::Describe(TypeBuilder<ActorMessageClip>& type) {
  type.Base<CutsceneClip>().Field("message", &ActorMessageClip::message);
}

void ActorMessageClip::OnEnter() { ObjectStateClips::SendToActor(*this, message, {}); }

void ActorPropertiesClip::Describe(TypeBuilder<ActorPropertiesClip>& type) {
  type.Base<BlendedClip>().Field("displayText", &ActorPropertiesClip::displayText);
}

// The validity test comes first, so a clip without curves shows the hint even when it has a
// `displayText`; that text in turn goes before the one made from the curves.
std::string ActorPropertiesClip::Info() const {
  if (!IsValid()) return "Add a curve for a member of the actor";
  if (!displayText.empty()) return displayText;
  return AnimationData().DisplayText();
}

Ref<Object> ActorPropertiesClip::ParametersTarget() const {
  const Ref<GameObject> actor = Actor();
  return actor ? Ref<Object>(actor) : nullptr;
}

namespace ObjectStateClips {

void SendToActor(const CutsceneClip& clip, const std::string& message, const Value& argument) {
  // Returns before the actor is dereferenced, so moving through the timeline outside play neither
  // sends messages nor needs an actor.
  if (!Application::IsPlaying()) return;
  GameObject& actor = *clip.Actor();
  // A null argument marks a message without a value, as ActorMessageClip sends it, and is left out
  // of the log line.
  if (argument.IsNull()) {
    Log::Info("{} tells {} to {}", clip.Name(), actor.Name(), message);
  } else {
    Log::Info("{} tells {} to {} ({})", clip.Name(), actor.Name(), message, argument.ToString());
  }
  actor.SendMessage(message, argument, SendMessageOptions::RequireReceiver);
}

}  // namespace ObjectStateClips

}  // namespace cutscene
