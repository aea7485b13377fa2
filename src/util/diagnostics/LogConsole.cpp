/*
 * Keeps a bounded list of log messages and draws it with filters and a stack trace, and separately
 * measures the frame rate. Messages arrive through the application's log event, to which the
 * console subscribes while enabled. The drawing code reads the same list and moves
 * `selectedIndex`, which has to follow whenever entries are removed.
 */
#include "util/diagnostics/LogConsole.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Numbers.h"
#include "engine/application/Application.h"
#include "engine/gui/GuiLayout.h"

namespace util {

void LogConsole::Describe(TypeBuilder<LogConsole>& type) {
  type.Base<SingletonBehaviour>()
      .Field("maxEntries", &LogConsole::maxEntries)
      .Field("showLog", &LogConsole::showLog)
      .Field("showWarning", &LogConsole::showWarning)
      .Field("showError", &LogConsole::showError);
}

void LogConsole::OnEnable() { Application::LogMessageReceived() += {this, &LogConsole::OnLogMessage}; }
void LogConsole::OnDisable() { Application::LogMessageReceived() -= {this, &LogConsole::OnLogMessage}; }

void LogConsole::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
  // The method is public, so it can also be called without the subscription.
  if (!Enabled()) return;
  entries.push_back({type, message, stackTrace});
  if (maxEntries <= 0 || Count(entries) <= maxEntries) return;
  RemoveAt(entries, 0);
  // Removing the front entry shifts the others down by one: a selection of 5 becomes 4. A
  // selection of 0 becomes -1, since its entry is gone, and -1 stays -1.
  selectedIndex = std::max(selectedIndex - 1, -1);
}

void LogConsole::OnGUI() {
  GUILayout::BeginVertical();
  GUILayout::Label("Log");
  DrawToolbar();
  DrawList();
  // Tested after the toolbar and the list, as "Clear" may just have emptied the entries and a
  // click may just have chosen another one.
  if (HasIndex(entries, selectedIndex)) DrawDetail();
  GUILayout::EndVertical();
}

void LogConsole::DrawToolbar() {
  GUILayout::BeginHorizontal();
  showLog = GUILayout::Toggle(showLog, "Information");
  showWarning = GUILayout::Toggle(showWarning, "Warnings");
  showError = GUILayout::Toggle(showError, "Errors");
  if (GUILayout::Button("Clear")) {
    entries.clear();
    selectedIndex = -1;
  }
  GUILayout::EndHorizontal();
}

void LogConsole::DrawList() {
  listScroll = GUILayout::BeginScrollView(listScroll);
  for (int i = 0; i < Count(entries); ++i) {
    // Hidden entries are passed too, so `i` remains an index into the full list whatever the
    // filters are.
    if (DrawEntry(entries[i], showLog, showWarning, showError)) selectedIndex = i;
  }
  GUILayout::EndScrollView();
}

void LogConsole::DrawDetail() {
  constexpr float kDetailHeight = 128;
  detailScroll = GUILayout::BeginScrollView(detailScroll, {.height = kDetailHeight});
  GUILayout::Label(entries[selectedIndex].stackTrace);
  GUILayout::EndScrollView();
}

bool LogConsole::DrawEntry(const LogEntry& entry, bool showLog, bool showWarning, bool showError) {
  GUIStyle style = GUI::Skin().label;
  bool shown = true;
  switch (entry.type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      shown = showError;
      style.textColor = Color::Red();
      break;
    case LogType::Warning:
      shown = showWarning;
      style.textColor = Color::Yellow();
      break;
    case LogType::Log:
      shown = showLog;
      style.textColor = Color::White();
      break;
  }
  // The order matters: `Button` both draws and reports the click, so it must not run for a hidden
  // type.
  return shown && GUILayout::Button("> " + entry.message, style);
}

void FpsCounter::Describe(TypeBuilder<FpsCounter>& type) {
  type.Base<Behaviour>().Field("updateInterval", &FpsCounter::updateInterval);
}

void FpsCounter::Update() {
  // While time stands still there is no rate to add.
  if (Time::DeltaTime() <= 0) return;
  ++frames;
  timeLeft -= Time::DeltaTime();
  // Adds this frame's own rate. The time scale cancels out of the delta: at scale 0.5 and a delta
  // of 0.01 it adds 50.
  accumulated += Time::TimeScale() / Time::DeltaTime();
  if (timeLeft > 0) return;
  // The mean of the single rates. `frames` is at least 1 here, as it was raised above.
  fps = accumulated / static_cast<float>(frames);
  timeLeft = updateInterval;
  accumulated = 0;
  frames = 0;
}

// Between intervals this repeats the last mean. The fraction is cut off, so 59.9 shows as 59.
void FpsCounter::OnGUI() { GUI::Label({10, 10, 100, 25}, fmt::format("FPS: {}", TruncateToInt(fps))); }

}  // namespace util
