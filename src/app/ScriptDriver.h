#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/CannedAnswers.h"
#include "app/Player.h"
#include "app/Pointer.h"
#include "app/Script.h"

namespace app {

/// Plays the game as a script says, through real input and hit tests. A command that cannot be carried out,
/// or an error line in the log that was not announced, fails the script: an `Error` with its place and the
/// reason.
class ScriptDriver {
 public:
  /// How many of the latest lines logged `expect log` looks through. It checks what the commands just before
  /// it logged; a long script that never uses it must not keep every line of its run.
  static constexpr size_t kLoggedLinesKept = 64;

  explicit ScriptDriver(Options options);

  /// Checks every line before it starts the game.
  void Run(const std::vector<ScriptLine>& script);
  /// Answers each line with "ok" or "error: " and the reason, and goes on. Fails at the end if any line did.
  void Converse(std::istream& input);

 private:
  using Arguments = const std::vector<std::string>&;
  /// Says what is still in the way, or nothing.
  using Obstacle = std::function<std::optional<std::string>()>;

  struct Command {
    std::string_view form;
    void (ScriptDriver::*run)(Arguments);
  };
  struct Announcement {
    std::string text;
    std::string place;
    bool met = false;
  };

  static std::span<const Command> Commands();
  static const Command& CommandFor(const ScriptLine& line);
  void Execute(const ScriptLine& line);
  void Finish();

  void Hear(LogLevel level, std::string_view line);
  void FailOnErrorLine();
  void RequireGame() const;
  void RunFrame();
  void Await(const Obstacle& obstacle, float seconds);
  /// Where to press to hit the object, once it is there, uncovered and at rest.
  Vector2 Aim(const std::string& path);

  void WaitPanel(Arguments arguments);
  void WaitText(Arguments arguments);
  void WaitShown(Arguments arguments);
  void WaitGone(Arguments arguments);
  void WaitQuit(Arguments arguments);
  void Frames(Arguments arguments);
  void Click(Arguments arguments);
  void ClickUntil(Arguments arguments);
  void ClickGui(Arguments arguments);
  void WaitGui(Arguments arguments);
  void ExpectLog(Arguments arguments);
  void DragBy(Arguments arguments);
  void DragTo(Arguments arguments);
  void Hold(Arguments arguments);
  void Press(Arguments arguments);
  void Release(Arguments arguments);
  void Move(Arguments arguments);
  void Key(Arguments arguments);
  void HoldKey(Arguments arguments);
  void MoveMouse(Arguments arguments);
  void ClickAt(Arguments arguments);
  void TypeText(Arguments arguments);
  void ExpectText(Arguments arguments);
  void ExpectError(Arguments arguments);
  void LoadScene(Arguments arguments);
  void OpenPanel(Arguments arguments);
  void Answer(Arguments arguments);
  void AnswerPush(Arguments arguments);
  void AnswerWeb(Arguments arguments);
  void Send(Arguments arguments);
  void SendRefused(Arguments arguments);
  void DeliverNative(Arguments arguments);
  void EditorOn(Arguments arguments);
  void SaveFails(Arguments arguments);
  void SaveWorks(Arguments arguments);
  void Dump(Arguments arguments);
  void KeepDump(Arguments arguments);
  void ExpectDump(Arguments arguments);
  std::string DumpText();
  void Screenshot(Arguments arguments);
  void RunMonkey(Arguments arguments);
  void RunMonkeyHere(Arguments arguments);
  void PlayMonkey(int gestures, bool staysHome);
  void Restart(Arguments arguments);
  void Quit(Arguments arguments);

  /// A file that the script names: beside the script, or in the working folder for standard input.
  std::filesystem::path BesideScript(const std::string& file) const;

  Options options;
  /// What `dump NAME` printed, by name.
  std::map<std::string, std::string, std::less<>> keptDumps;
  std::string place;
  /// Installed again by each `answer`, since a restart makes a new channel.
  std::shared_ptr<CannedAnswers> cannedAnswers = std::make_shared<CannedAnswers>();
  bool quitAsked = false;

  /// Worker threads log too.
  std::mutex logMutex;
  std::vector<Announcement> announcements;
  std::optional<std::string> errorLine;
  /// The latest lines logged since the last one that `expect log` found, at most `kLoggedLinesKept`.
  std::deque<std::string> heardLines;
  LogSink sink;

  Pointer pointer;
  std::optional<Player> player;
};

}  // namespace app
