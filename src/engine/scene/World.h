#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UpdateList.h"
#include "engine/scene/WorldState.h"

namespace engine {

/// The steps of a frame, in order. The engine's systems join theirs with `World::On`.
enum class FrameStep {
  Loads,  ///< Time has advanced; loads and web requests begun in an earlier frame finish.
  Scene,  ///< A scene asked for in an earlier frame replaces the old one.
  Start,
  FixedUpdate,
  Input,
  PointerEvents,
  Update,
  Tweens,
  Skeletons,
  Media,  ///< Video and sound.
  Routines,
  LateUpdate,
  BoneFollowers,
  Layout,  ///< Layout and UI meshes.
  Draw,    ///< Cameras and canvases.
  Gui,
  EndOfFrame,
  Destroy,  ///< Also the time between two frames.
};

/// What a world is handed from outside. The same settings and input give the same game.
struct WorldSettings {
  /// Holds the streaming assets, the preferences and the caches.
  std::filesystem::path dataFolder;
  /// The shipped content, which is only read.
  std::filesystem::path contentFolder;
  /// Every generator derives from it.
  uint64_t seed = 1;
  /// The date of the first frame, from which it advances with the frames. Without one, the system's clock.
  std::optional<DateTime> startDate;
  /// A script or a test plays: nothing reaches outside the data folder, and opening an address only logs it.
  bool scripted = true;
};

/// One run of the engine: it owns every object and all class-wide state, and runs the frames. There is one at
/// a time. Destroying it is quitting.
class World {
 public:
  static constexpr float kDefaultFrameSeconds = 1.0f / 60;

  explicit World(WorldSettings settings = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// Throws when no world is running.
  static World& Current() {
    if (!current) [[unlikely]]
      ThrowNone();
    return *current;
  }
  static bool Exists() { return current != nullptr; }

  const WorldSettings& Settings() const { return settings; }
  const Clock& GetClock() const { return *clock; }

  /// Runs one frame that is `seconds` long before scaling.
  void RunFrame(float seconds = kDefaultFrameSeconds);
  FrameStep Step() const { return step; }
  /// Raised in every frame at that step, after the world's own share of it.
  Event<>& On(FrameStep frameStep) { return stepEvents[static_cast<size_t>(frameStep)]; }

  /// Asks the host to end the world after this frame. An exit code other than 0 says that the game failed.
  void RequestQuit(int exitCode = 0) {
    quitRequested = true;
    requestedExitCode = exitCode;
  }
  bool IsQuitRequested() const { return quitRequested; }
  int ExitCode() const { return requestedExitCode; }
  /// True while the world is being torn down.
  bool IsQuitting() const { return quitting; }
  /// Raised at quit, once every object is gone.
  Event<> shutDown;
  /// Raised after the `FixedUpdate` calls of each fixed step, so that physics moves in the same steps.
  Event<> fixedStepDone;

  void AnnouncePause(bool paused);
  void AnnounceFocus(bool focused);

  /// The transforms without a parent, prefabs left out. Do not change the hierarchy while walking it.
  std::span<Transform* const> Roots() const { return roots; }
  /// Destroys every tree that is not persistent. The callbacks that those objects own are skipped meanwhile.
  void UnloadScene();
  /// Scene objects, components and assets.
  size_t LiveObjectCount() const { return objects.size() + heldObjects; }

  struct Times {
    double scaled = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    /// Scaled time that no fixed step has used up yet.
    double unspent = 0;
  };
  /// Game code reads these through `Time`.
  Times times;

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class Object;
  friend class ScriptableObject;
  friend class Transform;
  friend class WakeHold;
  friend void Destroy(Ref<Object>, float);
  friend void DestroyImmediate(Ref<Object>);
  friend void detail::Adopt(std::unique_ptr<Object>);
  friend void* detail::FindState(size_t);
  friend void* detail::AddState(size_t, std::shared_ptr<void>);

  // Nearly every step of making and waking objects asks for it, so finding it is inline.
  static inline constinit World* current = nullptr;
  [[noreturn]] static void ThrowNone();

  Scheduler& GetScheduler() { return scheduler; }
  std::span<UpdateList> UpdateLists() { return updateLists; }
  void QueueStart(Behaviour& behaviour) { awaitingStart.emplace_back(behaviour); }
  bool IsWakingHeld() const { return wakeHolds > 0; }

  void AdvanceTime(float seconds);
  void RunOwnShare();
  void RunUpdates(UpdatePhase phase) { updateLists[static_cast<size_t>(phase)].Run(); }
  void RunStarts();
  void RunFixedUpdates();
  template <class Hook>
  void Announce(Hook hook);

  // Every new object passes here: inline, so that making one calls nothing for it.
  void Adopt(std::unique_ptr<Object> object) {
    object->ownerIndex = objects.size();
    objects.push_back(std::move(object));
  }
  /// For a part that another object holds and frees along with itself: only counted.
  void AdoptHeld(Object& part);
  void DestroyLater(Ref<Object> object, float delay);
  void DestroyNow(Object& object);
  void DestroyPending();
  void DestroyTrees(bool persistentToo);
  void Retire(Object& object) { object.Retire(); }
  void Reprieve(Object& object) { object.beingDestroyed = false; }
  void Bury(Object& object);
  void FreeBuried();

  struct Doomed {
    Ref<Object> object;
    double time;
  };

  WorldSettings settings;
  std::unique_ptr<Clock> clock;
  FrameStep step = FrameStep::Destroy;
  std::array<Event<>, static_cast<size_t>(FrameStep::Destroy) + 1> stepEvents;
  bool quitRequested = false;
  int requestedExitCode = 0;
  bool quitting = false;
  int wakeHolds = 0;

  std::vector<std::unique_ptr<Object>> objects;
  /// Live objects that are parts of others, and so not in `objects`.
  size_t heldObjects = 0;
  std::vector<std::unique_ptr<Object>> buried;
  std::vector<Doomed> doomed;
  std::vector<Transform*> roots;

  std::vector<Ref<Behaviour>> awaitingStart;
  std::array<UpdateList, kUpdatePhaseCount> updateLists{
      UpdateList(UpdatePhase::Fixed), UpdateList(UpdatePhase::Normal), UpdateList(UpdatePhase::Late),
      UpdateList(UpdatePhase::Gui)};
  Scheduler scheduler;

  std::vector<std::shared_ptr<void>> states;
  std::vector<size_t> stateOrder;
};

}  // namespace engine
