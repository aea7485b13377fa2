/*
 * Plays script lines against a running game. A line is matched to a form in the command table, and
 * the member function beside it acts through the pointer or calls the engine and the game
 * directly. Waits and gestures pass their frames through `RunFrame`, which throws once the game
 * has logged an unexpected error or has quit; `Execute` adds the line's place to a failure. `Hear`
 * collects the log for this under `logMutex`. `Run` and `Converse` both end in `Finish`, which
 * quits the game and reports the errors that were announced but never came.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <array>
#include <istream>

#include "app/CannedAnswers.h"
#include "app/Monkey.h"
#include "app/SceneQueries.h"
#include "app/ScriptRequest.h"
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/assets/SceneManager.h"
#include "engine/gui/GuiPass.h"
#include "engine/render/Capture.h"
#include "engine/web/WebRequest.h"
#include "model/RequestChannel.h"
#include "rules/RulesServer.h"
#include "rules/storage/Sqlite.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/system/MessageBoxPanel.h"

namespace app {
namespace {

// In seconds of game time. A wait may have to sit out a whole battle; a click only a transition.
constexpr float kLongestWait = 300;
constexpr float kLongestAim = 10;
// Gives the last click time to take effect before `ClickUntil` looks again and perhaps clicks once
// more.
constexpr int kFramesBetweenClicks = 30;

/// The error lines that the game logs in normal play.
constexpr std::string_view kHarmlessErrors[] = {
    "The game is initialised already",  // After a change of language, and on leaving the map editor.
};

// A type of its own, so that a quit can be told from a failure: `Execute` accepts it from a click,
// `WaitQuit` hopes for it, and `PlayMonkey` starts the game again.
class GameHasQuit : public Error {
 public:
  GameHasQuit() : Error("the game has quit") {}
};

std::string WhatIsOpen() {
  const std::vector<std::string> panels = OpenPanels();
  return fmt::format("in scene \"{}\", with {} open", SceneManager::GetActiveScene().name,
                     panels.empty() ? "no panel" : Join(", ", panels));
}

// Answers nothing as soon as one text at or below the object fits. With "50" wanted, only a label
// that reads exactly "50" will do; with "Gold", one that reads "Gold: 50" does too. Otherwise the
// reason quotes all the texts that were seen.
std::optional<std::string> WhyTextIsNotShown(const std::string& path, const std::string& wanted) {
  const Ref<GameObject> object = FindByPath(path);
  if (!object) return path + " is not there";
  std::vector<std::string> shown;
  for (const ShownText& label : VisibleTexts(object)) {
    // A number must be all there, or 50 would pass for 150.
    if (TryParseInt(wanted) ? label.text == wanted : ContainsText(label.text, wanted)) return std::nullopt;
    shown.push_back(label.text);
  }
  return fmt::format("{} shows \"{}\", not \"{}\"", path, Join("\", \"", shown), wanted);
}

}  // namespace

// `CommandFor` takes the first form that fits, so the order matters where two can fit the same
// line. "answer push FILE" has to stand before "answer KIND FILE", and "send refused KIND ARG..."
// before "send KIND ARG...", or the general form would take "push" or "refused" for a kind.
std::span<const ScriptDriver::Command> ScriptDriver::Commands() {
  static constexpr Command kCommands[] = {
      {"wait panel NAME", &ScriptDriver::WaitPanel},
      {"wait text PATH TEXT", &ScriptDriver::WaitText},
      {"wait shown PATH", &ScriptDriver::WaitShown},
      {"wait gone PATH", &ScriptDriver::WaitGone},
      {"wait quit", &ScriptDriver::WaitQuit},
      {"frames COUNT", &ScriptDriver::Frames},
      {"click gui LABEL", &ScriptDriver::ClickGui},
      {"wait gui LABEL", &ScriptDriver::WaitGui},
      {"expect log TEXT", &ScriptDriver::ExpectLog},
      {"click at X Y", &ScriptDriver::ClickAt},
      {"click PATH", &ScriptDriver::Click},
      {"click PATH until PATH", &ScriptDriver::ClickUntil},
      {"drag PATH by DX DY", &ScriptDriver::DragBy},
      {"drag PATH PATH", &ScriptDriver::DragTo},
      {"hold PATH SECONDS", &ScriptDriver::Hold},
      {"press PATH", &ScriptDriver::Press},
      {"release", &ScriptDriver::Release},
      {"move PATH", &ScriptDriver::Move},
      {"key NAME", &ScriptDriver::Key},
      {"key NAME SECONDS", &ScriptDriver::HoldKey},
      {"mouse X Y", &ScriptDriver::MoveMouse},
      {"type TEXT", &ScriptDriver::TypeText},
      {"expect text PATH TEXT", &ScriptDriver::ExpectText},
      {"expect error TEXT", &ScriptDriver::ExpectError},
      {"scene NAME", &ScriptDriver::LoadScene},
      {"open PANEL", &ScriptDriver::OpenPanel},
      {"open PANEL ARGUMENT", &ScriptDriver::OpenPanel},
      {"answer push FILE", &ScriptDriver::AnswerPush},
      {"answer web NAME FILE", &ScriptDriver::AnswerWeb},
      {"answer KIND FILE", &ScriptDriver::Answer},
      {"send refused KIND ARG...", &ScriptDriver::SendRefused},
      {"send KIND ARG...", &ScriptDriver::Send},
      {"native OBJECT METHOD TEXT", &ScriptDriver::DeliverNative},
      {"editor on", &ScriptDriver::EditorOn},
      {"save fails", &ScriptDriver::SaveFails},
      {"save works", &ScriptDriver::SaveWorks},
      {"dump", &ScriptDriver::Dump},
      {"dump NAME", &ScriptDriver::KeepDump},
      {"expect dump NAME", &ScriptDriver::ExpectDump},
      {"screenshot FILE", &ScriptDriver::Screenshot},
      {"monkey COUNT", &ScriptDriver::RunMonkey},
      {"monkey COUNT here", &ScriptDriver::RunMonkeyHere},
      {"restart", &ScriptDriver::Restart},
      {"quit", &ScriptDriver::Quit},
  };
  return kCommands;
}

// The log sink and the pointer call back into this object through `this`, so it must stay at its
// address while they live. The game itself starts only in `Run` or `Converse`.
ScriptDriver::ScriptDriver(Options options)
    : options(std::move(options)),
      sink([this](LogLevel level, std::string_view line) { Hear(level, line); }),
      pointer([this] { RunFrame(); }) {}

void ScriptDriver::Run(const std::vector<ScriptLine>& script) {
  // Matches every line before the game starts, so that a misspelt command at the end of a long
  // script fails at once rather than after minutes of play. What a form does not check, such as
  // the name of a key, still fails only when its line runs.
  for (const ScriptLine& line : script) CommandFor(line);
  player.emplace(options);
  for (const ScriptLine& line : script) {
    if (!quitAsked) Execute(line);
  }
  Finish();
}

void ScriptDriver::Converse(std::istream& input) {
  player.emplace(options);
  int number = 0;
  int failures = 0;
  // The flush is in the loop's step, so it follows a failed line as well as a good one, and
  // whoever types or pipes in lines gets each answer before sending the next.
  for (std::string text; !quitAsked && std::getline(input, text); std::fflush(stdout)) {
    try {
      // Blank lines and comments are counted and answered with "ok" too, so there is one answer
      // for each line read.
      if (const auto line = ParseScriptLine(text, fmt::format("line {}", ++number))) Execute(*line);
      fmt::print("ok\n");
    } catch (const Error& failure) {
      // A failed line does not end the conversation; the failures are added up and reported after
      // `Finish`.
      ++failures;
      fmt::print("error: {}\n", failure.what());
    }
  }
  Finish();
  if (failures > 0) throw Error(fmt::format("{} of {} lines failed", failures, number));
}

// When no form fits, the message offers those that begin with the same word: a bare "click" is
// answered with all the click forms. The line must have at least one word, which `ParseScriptLine`
// sees to.
const ScriptDriver::Command& ScriptDriver::CommandFor(const ScriptLine& line) {
  std::vector<std::string_view> nearForms;
  for (const Command& command : Commands()) {
    if (MatchForm(line, command.form)) return command;
    if (command.form.substr(0, command.form.find(' ')) == line.words.front())
      nearForms.push_back(command.form);
  }
  throw FormatError(nearForms.empty()
                        ? fmt::format("{}: there is no command \"{}\"", line.place, line.words.front())
                        : fmt::format("{}: expected {}", line.place, Join(" | ", nearForms)));
}

void ScriptDriver::Execute(const ScriptLine& line) {
  const Command& command = CommandFor(line);
  // Kept beyond this call: `ExpectError` stores it with its announcement, and `Finish` names it as
  // the last line that ran.
  place = line.place;
  try {
    // These three make sense after the game has quit; other commands would reach for a world that
    // is gone.
    const bool needsGame = command.run != &ScriptDriver::Restart && command.run != &ScriptDriver::Quit &&
                           command.run != &ScriptDriver::WaitQuit;
    if (needsGame) RequireGame();
    (this->*command.run)(*MatchForm(line, command.form));
    FailOnErrorLine();
  } catch (const GameHasQuit& failure) {
    // Quitting is what the last click of a script may be for.
    if (!command.form.starts_with("click")) throw Error(fmt::format("{}: {}", place, failure.what()));
  } catch (const std::exception& failure) {
    throw Error(fmt::format("{}: {}", place, failure.what()));
  }
}

void ScriptDriver::Finish() {
  // Quitting comes first, because the game may log errors on its way out, and these can still meet
  // an announcement or fail the script.
  player->Quit();
  if (errorLine) throw Error(fmt::format("{}: on quitting, the game logged an error: {}", place, *errorLine));
  for (const Announcement& announced : announcements) {
    if (!announced.met)
      throw Error(fmt::format("{}: no error line contained \"{}\"", announced.place, announced.text));
  }
}

// An error line is expected when it contains a harmless text or an announced one. The loop does
// not stop at the first match, so one line can meet several announcements, and an announcement
// goes on covering later lines after it has been met. Of the unexpected lines only the first is
// kept, as those after it are often its consequences.
void ScriptDriver::Hear(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  heardLines.emplace_back(line);
  if (heardLines.size() > kLoggedLinesKept) heardLines.pop_front();
  if (!IsFailure(level)) return;
  bool expected =
      std::ranges::any_of(kHarmlessErrors, [&](std::string_view text) { return ContainsText(line, text); });
  for (Announcement& announced : announcements) {
    if (ContainsText(line, announced.text)) expected = announced.met = true;
  }
  if (!expected && !errorLine) errorLine = line;
}

void ScriptDriver::FailOnErrorLine() {
  const std::scoped_lock lock(logMutex);
  // Taking the line out reports it once; in a conversation the next line then starts with a clean
  // slate.
  if (errorLine) throw Error("the game logged an error: " + *std::exchange(errorLine, std::nullopt));
}

void ScriptDriver::RequireGame() const {
  if (!player->IsRunning()) throw Error("the game has quit");
}

void ScriptDriver::RunFrame() {
  // The log is checked before the quit, so that a game which logs an error and then quits is
  // reported by its error. The other way round, a click would let the quit pass and the error
  // would surface later.
  player->RunFrame();
  FailOnErrorLine();
  if (!player->IsRunning()) throw GameHasQuit();
}

// Runs frames until `obstacle` has no more reason to give, and throws the latest reason when the
// time is up. It looks before it checks the time, so a limit of 0 means one look and no frame.
// Looks 0 to 29 are one frame apart, 30 to 59 two, and from look 150 on six.
void ScriptDriver::Await(const Obstacle& obstacle, float seconds) {
  const double end = Time::UnscaledTime() + seconds;
  for (int looks = 0; const std::optional<std::string> reason = obstacle(); ++looks) {
    if (Time::UnscaledTime() >= end) throw Error(fmt::format("{}, {}", *reason, WhatIsOpen()));
    // Searching the scene costs more than a frame does, so a long wait looks less often.
    for (int frame = 0; frame <= std::min(looks / 30, 5); ++frame) RunFrame();
  }
}

// Waits until the object can be clicked and has come to rest, and answers its middle. Two
// successful looks in a row must find it within one pixel: from (100, 200) to (103, 200) it still
// moves, from there to (103.5, 200) it rests. The first look has nothing to compare with, so at
// least one frame passes.
Vector2 ScriptDriver::Aim(const std::string& path) {
  std::optional<Vector2> point;
  Await(
      [&]() -> std::optional<std::string> {
        // Emptied on each look, so that an object that vanished or was covered in between has to
        // prove itself steady again.
        const std::optional<Vector2> before = std::exchange(point, std::nullopt);
        const Ref<GameObject> object = FindByPath(path);
        if (!object) return path + " is not there";
        if (const auto reason = WhyNotClickable(*object)) return path + ' ' + *reason;
        point = ScreenPointOf(*object);
        if (!before || Vector2::Distance(*before, *point) > 1) return path + " keeps moving";
        return std::nullopt;
      },
      kLongestAim);
  // The obstacle clears only after `point` has been set in the same look.
  return *point;
}

void ScriptDriver::WaitPanel(Arguments arguments) {
  Await(
      [&]() -> std::optional<std::string> {
        if (Contains(OpenPanels(), arguments[0])) return std::nullopt;
        return arguments[0] + " did not open";
      },
      kLongestWait);
}

void ScriptDriver::WaitText(Arguments arguments) {
  Await([&] { return WhyTextIsNotShown(arguments[0], arguments[1]); }, kLongestWait);
}

void ScriptDriver::WaitShown(Arguments arguments) {
  Await(
      [&]() -> std::optional<std::string> {
        if (FindByPath(arguments[0])) return std::nullopt;
        return arguments[0] + " did not appear";
      },
      kLongestWait);
}

void ScriptDriver::WaitGone(Arguments arguments) {
  Await(
      [&]() -> std::optional<std::string> {
        if (!FindByPath(arguments[0])) return std::nullopt;
        return arguments[0] + " is still there";
      },
      kLongestWait);
}

void ScriptDriver::WaitQuit(Arguments) {
  try {
    // This obstacle never clears, so the wait ends by the quit's exception or fails when the time
    // is up. If the game has quit already, there is nothing to wait for.
    if (player->IsRunning()) Await([] { return "the game did not quit"; }, kLongestAim);
  } catch (const GameHasQuit&) {
    // As hoped.
  }
}

void ScriptDriver::Frames(Arguments arguments) {
  for (int left = ParseInt(arguments[0]); left > 0; --left) RunFrame();
}

void ScriptDriver::Click(Arguments arguments) { pointer.Click(Aim(arguments[0])); }

void ScriptDriver::ClickUntil(Arguments arguments) {
  Await(
      [&]() -> std::optional<std::string> {
        // Looked for before the first click, so nothing is clicked when it is there already.
        if (FindByPath(arguments[1])) return std::nullopt;
        // A target that is missing or covered is passed over for this round instead of failing the
        // line, as it may be on its way out because the last click worked. Unlike `Aim`, this does
        // not wait for the target to rest.
        if (const Ref<GameObject> target = FindByPath(arguments[0]); target && !WhyNotClickable(*target)) {
          pointer.Click(*ScreenPointOf(*target));
        }
        for (int frame = 0; frame < kFramesBetweenClicks; ++frame) RunFrame();
        return arguments[1] + " did not appear";
      },
      kLongestWait);
}

namespace {

std::optional<engine::GuiControl> GuiButton(const std::string& label) {
  for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
    if (control.kind == engine::GuiControl::Kind::Button && control.text == label) return control;
  }
  return std::nullopt;
}

// Any kind of control will do here, a label too, whereas `ClickGui` looks only at buttons.
std::optional<std::string> WhyGuiIsNotShown(const std::string& label) {
  for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
    if (control.text == label && control.shown.width > 0 && control.shown.height > 0) return std::nullopt;
  }
  return fmt::format("no control \"{}\" is drawn", label);
}

}  // namespace

void ScriptDriver::ClickGui(Arguments arguments) {
  std::optional<Vector2> point;
  Await(
      [&]() -> std::optional<std::string> {
        const std::optional<engine::GuiControl> button = GuiButton(arguments[0]);
        if (!button || button->shown.width <= 0 || button->shown.height <= 0)
          return fmt::format("no button \"{}\" is drawn", arguments[0]);
        // A disabled button is waited for like a missing one, but has its own message when the
        // time runs out.
        if (!button->enabled) return fmt::format("the button \"{}\" is disabled", arguments[0]);
        point = engine::GuiPass::ScreenPointOf(*button);
        return std::nullopt;
      },
      kLongestAim);
  pointer.Click(*point);
}

void ScriptDriver::WaitGui(Arguments arguments) {
  Await([&] { return WhyGuiIsNotShown(arguments[0]); }, kLongestWait);
}

// Each line it finds is used up, with those before it, so that two in a row must be logged in that order.
void ScriptDriver::ExpectLog(Arguments arguments) {
  // The log sink adds to these lines under the same lock. There is no waiting here: only what has
  // been logged by now counts.
  const std::scoped_lock lock(logMutex);
  const auto found = std::ranges::find_if(
      heardLines, [&](const std::string& line) { return ContainsText(line, arguments[0]); });
  if (found == heardLines.end())
    throw Error(fmt::format("no line logged since contained \"{}\" (only the last {} lines are kept)",
                            arguments[0], kLoggedLinesKept));
  // With lines A, B and C kept and B found, only C is left for the next `expect log`.
  heardLines.erase(heardLines.begin(), found + 1);
}

void ScriptDriver::DragBy(Arguments arguments) {
  const Vector2 from = Aim(arguments[0]);
  // The offset is in screen pixels, and these count from the bottom left, so a positive DY drags
  // upwards.
  pointer.Drag(from, from + Vector2(ParseFloat(arguments[1]), ParseFloat(arguments[2])));
}

void ScriptDriver::DragTo(Arguments arguments) {
  // Both ends are aimed at before the button goes down, so the target must be reachable before the
  // drag begins.
  const Vector2 from = Aim(arguments[0]);
  pointer.Drag(from, Aim(arguments[1]));
}

void ScriptDriver::Hold(Arguments arguments) { pointer.Hold(Aim(arguments[0]), ParseFloat(arguments[1])); }

void ScriptDriver::Press(Arguments arguments) { pointer.Press(Aim(arguments[0])); }
void ScriptDriver::Release(Arguments) { pointer.Release(); }
void ScriptDriver::Move(Arguments arguments) { pointer.MoveTo(Aim(arguments[0])); }

namespace {

// Throws before anything is pressed, so a wrong name leaves no key held down.
KeyCode RequireKey(const std::string& name) {
  const std::optional<KeyCode> key = ParseKeyCode(name);
  if (!key) throw ArgumentError("there is no key " + name);
  return *key;
}

}  // namespace

void ScriptDriver::Key(Arguments arguments) { pointer.Tap(RequireKey(arguments[0])); }

void ScriptDriver::HoldKey(Arguments arguments) {
  pointer.HoldKey(RequireKey(arguments[0]), ParseFloat(arguments[1]));
}

void ScriptDriver::MoveMouse(Arguments arguments) {
  pointer.PlaceAt({ParseFloat(arguments[0]), ParseFloat(arguments[1])});
}

// Goes to the bare pixel: nothing checks what is there or waits for it to rest.
void ScriptDriver::ClickAt(Arguments arguments) {
  pointer.Click({ParseFloat(arguments[0]), ParseFloat(arguments[1])});
}

void ScriptDriver::TypeText(Arguments arguments) { pointer.Type(arguments[0]); }

void ScriptDriver::ExpectText(Arguments arguments) {
  // With no time to wait, the text must be there at the first look, and no frame runs.
  Await([&] { return WhyTextIsNotShown(arguments[0], arguments[1]); }, 0);
}

void ScriptDriver::ExpectError(Arguments arguments) {
  const std::scoped_lock lock(logMutex);
  // Has to come before the line that provokes the error, since `Hear` compares an error with the
  // announcements at the moment it is logged.
  announcements.push_back({arguments[0], place});
}

void ScriptDriver::LoadScene(Arguments arguments) {
  const Shared<AsyncOperation> load = player->LoadScene(arguments[0]);
  while (!load->IsDone()) RunFrame();
}

void ScriptDriver::OpenPanel(Arguments arguments) {
  game::Callback<game::UIPanel&> handOver;
  if (arguments.size() > 1) {
    // The argument is copied into the callback, because `arguments` lives only as long as this
    // command and the panel may be handed over later.
    handOver =
        game::ValuesOnly([argument = arguments[1]](game::UIPanel& panel) { panel.ApplyArgument(argument); });
  }
  // The item tip and the message box stay open with the other resident panels, and a tip or a question that
  // earlier input left up would cover the panel that this sets up.
  game::GameRoot::DispatchEvent(game::EventName::ItemTipHideRequested);
  if (const auto box = game::UIPanelManager::Find<game::MessageBoxPanel>(); box && box->IsVisible())
    box->Dismiss();
  // Runs no frame of its own; a script that needs the panel settled follows this with `wait
  // panel`.
  game::UIPanelManager::OpenPanel(arguments[0], handOver, nullptr, /*closeAll=*/true);
}

void ScriptDriver::Send(Arguments arguments) { SendRequest(ParseRequest(arguments)); }

void ScriptDriver::SendRefused(Arguments arguments) { SendRefusedRequest(ParseRequest(arguments)); }

// As a phone hands an SDK's answer to the game.
void ScriptDriver::DeliverNative(Arguments arguments) {
  const Ref<GameObject> object = FindByPath(arguments[0]);
  if (!object) throw Error(arguments[0] + " is not there");
  object->SendMessage(arguments[1], Value(arguments[2]));
}

// What only an editor shows, such as the service layer's log lines, shows from here on.
void ScriptDriver::EditorOn(Arguments) { engine::Application::SetEditor(true); }

namespace {

/// Every change to the save is refused, as on a full disk. The triggers live in the file, beside its rows.
constexpr char kRefuseWrites[] = R"(
    CREATE TRIGGER IF NOT EXISTS script_refuses_insert BEFORE INSERT ON player_rows
      BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
    CREATE TRIGGER IF NOT EXISTS script_refuses_update BEFORE UPDATE ON player_rows
      BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
    CREATE TRIGGER IF NOT EXISTS script_refuses_delete BEFORE DELETE ON player_rows
      BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END)";
constexpr char kAcceptWrites[] = R"(
    DROP TRIGGER IF EXISTS script_refuses_insert;
    DROP TRIGGER IF EXISTS script_refuses_update;
    DROP TRIGGER IF EXISTS script_refuses_delete)";

/// Runs the statements on the game's save through a connection of its own, as another program would.
void ChangeSave(const char* statements) {
  const std::filesystem::path save =
      engine::Application::StreamingAssetsPath() / rules::RulesServer::kDatabaseFile;
  // Without a save there is no table to put the triggers on, so the line has to come after the
  // game has made one.
  if (!std::filesystem::exists(save)) throw StateError("there is no save yet: " + save.string());
  // The connection is a temporary, gone at the end of this statement, so it does not stay open
  // beside the game's own.
  rules::Sqlite::Connection(save).Execute(statements);
}

}  // namespace

void ScriptDriver::SaveFails(Arguments) { ChangeSave(kRefuseWrites); }

void ScriptDriver::SaveWorks(Arguments) { ChangeSave(kAcceptWrites); }

// With "plays/hub.play" as the script, "shop.json" becomes "plays/shop.json", and an absolute path
// stays as it is. Lines from an included script also count from the main script's folder. For
// standard input the working directory takes its place.
std::filesystem::path ScriptDriver::BesideScript(const std::string& file) const {
  if (!options.script || *options.script == "-") return std::filesystem::absolute(file);
  return std::filesystem::path(*options.script).parent_path() / file;
}

void ScriptDriver::Answer(Arguments arguments) {
  const rules::RequestKind kind = ParseRequestKind(arguments[0]);
  cannedAnswers->Add(kind, CannedAnswers::ReadMessage(BesideScript(arguments[1])));
  game::RequestChannel::Instance()->InstallStandIn(cannedAnswers);
}

void ScriptDriver::AnswerPush(Arguments arguments) {
  CannedAnswers::Push(CannedAnswers::ReadMessage(BesideScript(arguments[0])));
}

void ScriptDriver::AnswerWeb(Arguments arguments) {
  const Shared<WebRequest> answer = CannedAnswers::StartWebAnswer(BesideScript(arguments[1]));
  while (!answer->IsDone()) RunFrame();
  CannedAnswers::DeliverWebAnswer(arguments[0], answer);
}

// Lists the clickable objects by paths that a `click` line can use, then the visible texts, then
// the immediate-mode controls, disabled ones included. Line breaks within a text are written as
// "\n", so that each entry keeps to one line.
std::string ScriptDriver::DumpText() {
  std::string text = WhatIsOpen() + "\n";
  for (const Ref<GameObject>& object : ClickableObjects())
    text += fmt::format("  click {}\n", ShortPath(*object));
  for (const ShownText& label : VisibleTexts()) {
    text += fmt::format("  text  {} \"{}\"\n", ShortPath(*label.object), Replace(label.text, "\n", "\\n"));
  }
  for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
    const Rect& rect = control.rect;
    text += fmt::format("  gui   {}{} ({}, {}, {}, {}) \"{}\"\n",
                        control.kind == engine::GuiControl::Kind::Button ? "button" : "label",
                        control.enabled ? "" : " disabled", rect.x, rect.y, rect.width, rect.height,
                        Replace(control.text, "\n", "\\n"));
  }
  return text;
}

void ScriptDriver::Dump(Arguments) { fmt::print("{}", DumpText()); }

void ScriptDriver::KeepDump(Arguments arguments) {
  // A second dump under the same name replaces the first.
  const std::string& text = keptDumps[std::string(arguments[0])] = DumpText();
  fmt::print("{}", text);
}

void ScriptDriver::ExpectDump(Arguments arguments) {
  const auto kept = keptDumps.find(std::string(arguments[0]));
  if (kept == keptDumps.end()) throw Error(fmt::format("No dump is kept as \"{}\"", arguments[0]));
  const std::string now = DumpText();
  // Compares the whole text, so a reordered entry or a control that moved counts as a difference
  // too.
  if (now != kept->second) {
    throw Error(
        fmt::format("The dump differs from \"{}\".\nThen:\n{}Now:\n{}", arguments[0], kept->second, now));
  }
}

void ScriptDriver::Screenshot(Arguments arguments) {
  // A relative path counts from the working directory, not from the script's folder as for the
  // answers.
  SaveScreenshot(std::filesystem::absolute(arguments[0]));
}

void ScriptDriver::RunMonkey(Arguments arguments) { PlayMonkey(ParseInt(arguments[0]), false); }

// For a tool scene, which leads nowhere else.
void ScriptDriver::RunMonkeyHere(Arguments arguments) { PlayMonkey(ParseInt(arguments[0]), true); }

// Makes the given number of gestures and prints the report, whether or not they all succeed. A
// gesture that makes the game quit counts as one of them, and play goes on in a restarted game.
void ScriptDriver::PlayMonkey(int gestures, bool staysHome) {
  // Takes the seed of the command line, the same one that the world is given.
  Monkey monkey(options.seed, pointer, staysHome);
  for (int left = gestures; left > 0; --left) {
    try {
      monkey.Step();
    } catch (const GameHasQuit&) {
      // This catch must stay ahead of the one for `Error`, the base class, which would otherwise
      // take a quit for a failure.
      player->Restart();
      monkey.NoteRestart();
    } catch (const Error&) {
      // What it came to, for whoever reads why it failed.
      fmt::print("{}", monkey.Report());
      // The dump searches the scene, so it is made only while there is a game. The failure is then
      // thrown on, for `Execute` to add the place.
      if (player->IsRunning()) Dump({});
      throw;
    }
  }
  fmt::print("{}", monkey.Report());
}

void ScriptDriver::Restart(Arguments) { player->Restart(); }

// Only sets the flag that ends the loops in `Run` and `Converse`; the game itself is quit in
// `Finish`.
void ScriptDriver::Quit(Arguments) { quitAsked = true; }

}  // namespace app
