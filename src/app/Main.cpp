/*
 * Turns the command line into options, then runs either the interactive frame loop or a script,
 * read from a file or from standard input. Failures travel as exceptions up to the entry point,
 * which prints them and returns a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "app/Player.h"
#include "app/ScriptDriver.h"
#ifdef TACTICS_DEMO_SCENES
#include "support/demo/LibraryDemoPanel.h"
#endif

namespace app {
namespace {

int Play(const Options& options) {
  if (!options.script) {
    Player player(options);
    while (player.IsRunning()) player.RunFrame();
    return player.ExitCode();
  }
  if (*options.script == "-") {
    ScriptDriver(options).Converse(std::cin);
  } else {
    // The whole script is read before the driver exists, so an unreadable one fails before any
    // play begins.
    const std::vector<ScriptLine> script = ReadScript(*options.script);
    ScriptDriver(options).Run(script);
  }
  return EXIT_SUCCESS;
}

void Report(const std::exception& failure) {
  // Pushes out buffered output first, so the message lands after what was printed before the
  // failure.
  std::fflush(stdout);
  std::cerr << failure.what() << '\n';
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  std::optional<app::Options> options;
  try {
#ifdef TACTICS_DEMO_SCENES
    util::RegisterDemoTypes();
#endif
    options = app::ParseOptions(argc, argv);
    // No options and no exception means that the help was printed, which counts as success.
    if (!options) return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    app::Report(failure);
    return EXIT_FAILURE;
  }
  try {
    return app::Play(*options);
  } catch (const std::exception& failure) {
    // Such as a data folder that cannot be written: there is no log to write to.
    app::Report(failure);
    if (app::Player::ShowsMessageWindows(*options))
      app::Player::ShowMessageWindow(*options, failure.what(), true);
    return EXIT_FAILURE;
  }
}
