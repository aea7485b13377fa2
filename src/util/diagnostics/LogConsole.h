#pragma once

#include <string>
#include <vector>

#include "engine/application/Debug.h"
#include "util/Singletons.h"

namespace util {

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
};

/// Lists the log over the whole screen, for developers. It listens only while it is enabled, which at first
/// it is not.
class LogConsole : public MonoSingleton<LogConsole> {
 public:
  static void Describe(TypeBuilder<LogConsole>& type);

  LogConsole() { SetEnabled(false); }

  /// The oldest entry makes room; 0 for no bound.
  int maxEntries = 100;
  bool showLog = true;
  bool showWarning = false;
  bool showError = true;
  /// The entry whose stack trace shows, or -1.
  int selectedIndex = -1;

  const std::vector<LogEntry>& Entries() const { return entries; }
  void OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type);

  /// A button in its type's colour, unless that type is hidden. True when it was clicked.
  static bool DrawEntry(const LogEntry& entry, bool showLog, bool showWarning, bool showError);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGUI() override;
  void DrawToolbar();
  void DrawList();
  void DrawDetail();

  std::vector<LogEntry> entries;
  Vector2 listScroll;
  Vector2 detailScroll;
};

/// Shows the frame rate in the top left corner.
class FpsCounter : public Behaviour {
 public:
  static void Describe(TypeBuilder<FpsCounter>& type);

  /// The seconds over which it takes the mean.
  float updateInterval = 0.5f;

  float Fps() const { return fps; }

 protected:
  void Start() override { timeLeft = updateInterval; }

 private:
  void Update() override;
  void OnGUI() override;

  int frames = 0;
  float fps = 0;
  float timeLeft = 0;
  float accumulated = 0;
};

}  // namespace util
