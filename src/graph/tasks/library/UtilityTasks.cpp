// Timing, picking and debugging tasks.

#include "engine/application/Debug.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Screen.h"
#include "graph/services/UpdateLoopHost.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

/// Keeps its time between checks, and starts over each time it answers true.
class TimeoutCondition final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<TimeoutCondition>& type) {
    // The time is described as transient because it is running state, while timeout is a setting.
    // Reset is described as well, so that it can be reached through reflection.
    type.Base<ConditionTask>()
        .Field("timeout", &TimeoutCondition::timeout)
        .TransientField("currentTime", &TimeoutCondition::currentTime)
        .Method("Reset", &TimeoutCondition::Reset);
  }
  std::string InfoText() const override {
    return fmt::format("Timeout {:.2f} / {}", currentTime, timeout.DisplayText());
  }
  void Reset() { currentTime = 0; }

 private:
  // Time left over from an earlier period of use is dropped, so the wait starts in full whenever
  // the condition is enabled.
  void EnableHook() override { Reset(); }
  // Time advances only when a check is made, by one frame's time for each. The comparison comes
  // before the addition: with a timeout of 1 and frames of 0.25, four checks answer false while
  // the time climbs to 1, and the fifth answers true and sets it to 0. A timeout of 0 answers true
  // on every check.
  bool CheckHook() override {
    if (currentTime >= timeout.GetValue()) {
      Reset();
      return true;
    }
    currentTime += Time::DeltaTime();
    return false;
  }

  BoundParameterOf<float> timeout = 1.0f;
  float currentTime = 0;
};

// Raises the flag and ends in the same call; the lowering is left to a routine that waits for the
// next frame.
class OneFrameTrigger final : public ActionTask {
 public:
  static void Describe(TypeBuilder<OneFrameTrigger>& type) {
    type.Base<ActionTask>().Field("flag", &OneFrameTrigger::flag);
  }
  std::string InfoText() const override { return "Trigger " + flag.DisplayText() + " for a frame"; }

 private:
  void ExecuteHook() override {
    // A flag that is already up is left alone and isn't lowered later, so a value that something
    // else has set stays. The action succeeds either way.
    if (!flag.GetValue()) {
      flag.SetValue(true);
      StartRoutine(Lower());
    }
    EndActionSuccess();
  }

  // The flag is lowered whatever has been written to it in the meantime.
  Routine Lower() {
    co_await NextFrame();
    flag.SetValue(false);
  }

  BoundParameterOf<bool> flag;
};

/// Runs until the mouse button goes down over something, and stores what it hit.
class MousePickAction : public ActionTask {
 public:
  static void Describe(TypeBuilder<MousePickAction>& type) {
    type.Base<ActionTask>()
        .Field("buttonKey", &MousePickAction::buttonKey)
        .Field("layerMask", &MousePickAction::layerMask)
        .Field("saveGameObjectAs", &MousePickAction::saveGameObjectAs)
        .Field("saveDistanceAs", &MousePickAction::saveDistanceAs)
        .Field("savePositionAs", &MousePickAction::savePositionAs);
  }
  std::string InfoText() const override { return "Wait for a click into " + saveGameObjectAs.DisplayText(); }

 private:
  // Supplies the one step in which the picking tasks differ. An empty result means nothing lies
  // under the pointer, and the task goes on waiting.
  virtual std::optional<TaskSupport::PointerHit> Pick() const = 0;

  void UpdateHook() override {
    // The button counts only in the frame in which it goes down, so holding it doesn't pick again
    // while the pointer moves.
    if (!Input::GetMouseButtonDown(buttonKey)) return;
    const std::optional<TaskSupport::PointerHit> hit = Pick();
    // A click into nothing leaves all three variables as they were, and the next click gets its
    // chance.
    if (!hit) return;
    // The results are stored before the action ends, so that whatever runs next finds them in
    // place.
    savePositionAs.SetValue(hit->point);
    saveGameObjectAs.SetValue(hit->object);
    saveDistanceAs.SetValue(hit->distance);
    EndActionSuccess();
  }

 protected:
  int buttonKey = 0;
  // All bits of -1 are set, so every layer is included at first.
  int layerMask = -1;

 private:
  BoundParameterOf<Ref<GameObject>> saveGameObjectAs;
  BoundParameterOf<float> saveDistanceAs;
  BoundParameterOf<Vector3> savePositionAs;
};

class WaitMousePick final : public MousePickAction {
 public:
  static void Describe(TypeBuilder<WaitMousePick>& type) { type.Base<MousePickAction>(); }

 private:
  std::optional<TaskSupport::PointerHit> Pick() const override {
    return TaskSupport::PickUnderPointer(layerMask);
  }
};

class WaitMousePick2D final : public MousePickAction {
 public:
  static void Describe(TypeBuilder<WaitMousePick2D>& type) { type.Base<MousePickAction>(); }

 private:
  std::optional<TaskSupport::PointerHit> Pick() const override {
    return TaskSupport::PickUnderPointer2D(layerMask);
  }
};

class DrawDebugLine final : public ActionTask {
 public:
  static void Describe(TypeBuilder<DrawDebugLine>& type) {
    type.Base<ActionTask>()
        .Field("from", &DrawDebugLine::from)
        .Field("to", &DrawDebugLine::to)
        .Field("color", &DrawDebugLine::color)
        .Field("timeToShow", &DrawDebugLine::timeToShow);
  }

 private:
  void ExecuteHook() override {
    // The drawing call takes the time to show, so the action needn't stay running for the line to
    // remain visible.
    Debug::DrawLine(from.GetValue(), to.GetValue(), color, timeToShow);
    EndActionSuccess();
  }

  BoundParameterOf<Vector3> from, to;
  Color color = Color::White();
  float timeToShow = 0.1f;
};

// Chooses between two independent outputs, a log line and a label at the agent. ExecuteHook asks
// about the line, and ShowsLabel about the label.
enum class VerboseMode { LogAndDisplayLabel, LogOnly, DisplayLabelOnly };
void Describe(TypeBuilder<VerboseMode>& type) {
  type.Enumerator("LogAndDisplayLabel", VerboseMode::LogAndDisplayLabel)
      .Enumerator("LogOnly", VerboseMode::LogOnly)
      .Enumerator("DisplayLabelOnly", VerboseMode::DisplayLabelOnly);
}

enum class LogMode { Message, Warning, Error };
void Describe(TypeBuilder<LogMode>& type) {
  type.Enumerator("Message", LogMode::Message)
      .Enumerator("Warning", LogMode::Warning)
      .Enumerator("Error", LogMode::Error);
}

std::string AgentName(const Task& task) {
  const Ref<Component> agent = task.GetAgent();
  return agent ? agent->GetGameObject().Name() : "(no agent)";
}

// The object that goes with a log entry as its context; null without an agent.
Ref<Object> AgentObject(const Task& task) {
  const Ref<Component> agent = task.GetAgent();
  return agent ? Ref<Object>(&agent->GetGameObject()) : nullptr;
}

/// Ends after its seconds with its status, as both logging tasks do.
class TimedLogTask : public ActionTask {
 public:
  static void Describe(TypeBuilder<TimedLogTask>& type) {
    type.Base<ActionTask>()
        .Field("secondsToRun", &TimedLogTask::secondsToRun)
        .Field("finishStatus", &TimedLogTask::finishStatus);
  }

 protected:
  float secondsToRun = 1;
  // Only 1 means success; any other number ends the action with failure.
  int finishStatus = 1;

 private:
  void UpdateHook() override {
    // The subclasses do their work in ExecuteHook and never end the action there; this is where it
    // ends. With 0 seconds or less, that is the first update.
    if (ElapsedTime() >= secondsToRun) EndAction(finishStatus == 1);
  }
};

constexpr float kLabelPadding = 10;
constexpr float kLabelIndent = 4;

class DebugLogText final : public TimedLogTask {
 public:
  static void Describe(TypeBuilder<DebugLogText>& type) {
    type.Base<TimedLogTask>()
        .Field("log", &DebugLogText::log)
        .Field("labelYOffset", &DebugLogText::labelYOffset)
        .Field("verboseMode", &DebugLogText::verboseMode)
        .Field("logMode", &DebugLogText::logMode);
  }
  std::string InfoText() const override { return "Log " + log.DisplayText(); }

  // Called by the host's GUI event while the action runs. The text is read anew on each draw, so
  // the label follows a changing variable, whereas the log line holds the value from the start.
  void DrawLabel() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Component> agent = GetAgent();
    if (!camera || !agent) return;
    const Vector3 point =
        camera->WorldToScreenPoint(agent->GetTransform().Position() + Vector3::Up() * labelYOffset);
    const GUIStyle style = GUI::Skin().label;
    const std::string text = log.GetValue();
    const Vector2 size = style.CalcSize(text);
    // Screen points count up from the bottom and GUI areas down from the top, so y is turned over:
    // at a height of 1080, a point at 300 gives 780. A text 100 wide at x 500 gives a box from 450
    // that is 110 wide.
    const Rect area{point.x - size.x / 2, static_cast<float>(Screen::Height()) - point.y,
                    size.x + kLabelPadding, size.y};
    // The colour tints all that is drawn after it, so the order matters: half-transparent white
    // for the box, then dark grey for the text.
    GUI::SetColor({1, 1, 1, 0.5f});
    GUI::DrawTexture(area, Texture2D::White());
    GUI::SetColor({0.2f, 0.2f, 0.2f, 1});
    GUI::Label({area.x + kLabelIndent, area.y, area.width, area.height}, text, style);
    // Put back to white so that later GUI drawing isn't tinted.
    GUI::SetColor(Color::White());
  }

 private:
  // ExecuteHook and StopHook both ask this, so that what is added is also removed. The mode and
  // the seconds therefore must not change while the action runs. Without any running time there is
  // no label at all.
  bool ShowsLabel() const { return verboseMode != VerboseMode::LogOnly && secondsToRun > 0; }

  void ExecuteHook() override {
    if (verboseMode != VerboseMode::DisplayLabelOnly) {
      const std::string line = fmt::format("{}: {}", AgentName(*this), log.GetValue());
      if (logMode == LogMode::Message) Debug::Log(line, AgentObject(*this));
      if (logMode == LogMode::Warning) Debug::LogWarning(line, AgentObject(*this));
      if (logMode == LogMode::Error) Debug::LogError(line, AgentObject(*this));
    }
    if (ShowsLabel()) {
      if (const Ref<UpdateLoopHost> host = UpdateLoopHost::Current())
        host->onGUI.Add({this, &DebugLogText::DrawLabel});
    }
  }

  // The host's event holds a callback to this task, which has to be taken off before the task goes
  // away.
  void StopHook() override {
    if (!ShowsLabel()) return;
    if (const Ref<UpdateLoopHost> host = UpdateLoopHost::Current())
      host->onGUI.Remove({this, &DebugLogText::DrawLabel});
  }

  BoundParameterOf<std::string> log = std::string("Hello World");
  float labelYOffset = 0;
  VerboseMode verboseMode = VerboseMode::LogAndDisplayLabel;
  LogMode logMode = LogMode::Message;
};

// Logs a variable of any type under its name, once, when the action starts.
class DebugLogVariable final : public TimedLogTask {
 public:
  static void Describe(TypeBuilder<DebugLogVariable>& type) {
    type.Base<TimedLogTask>().Field("log", &DebugLogVariable::log).Field("prefix", &DebugLogVariable::prefix);
  }
  std::string InfoText() const override { return "Log " + prefix.DisplayText() + " " + log.DisplayText(); }

 private:
  void ExecuteHook() override {
    const Value value = log.GetBoxed();
    // With agent Door, prefix Now and a variable speed of 4, the line reads "Door: Now speed = 4".
    // A parameter without a name leaves that place empty.
    Debug::Log(fmt::format("{}: {} {} = {}", AgentName(*this), prefix.GetValue(), log.Name().value_or(""),
                           value.IsNull() ? "null" : value.ToString()),
               AgentObject(*this));
  }

  ObjectParameter log;
  BoundParameterOf<std::string> prefix;
};

}  // namespace

void detail::RegisterUtilityTasks() {
  // The two shared base classes are in the list as well, because the descriptions of the concrete
  // tasks name them as their base.
  RegisterTypes<TimeoutCondition, OneFrameTrigger, MousePickAction, WaitMousePick, WaitMousePick2D,
                DrawDebugLine, VerboseMode, LogMode, TimedLogTask, DebugLogText, DebugLogVariable>();
}

}  // namespace graph
