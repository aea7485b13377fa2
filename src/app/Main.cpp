#include <cstdlib>
#include <iostream>

#include "app/Player.h"
#include "app/ScriptDriver.h"
#ifdef TACTICS_DEMO_SCENES
#include "support/demo/LibraryDemoPanel.h"
#endif

namespace app {
namespace {

void Play(const Options& options) {
  if (!options.script) {
    Player player(options);
    while (player.IsRunning()) player.RunFrame();
  } else if (*options.script == "-") {
    ScriptDriver(options).Converse(std::cin);
  } else {
    const std::vector<ScriptLine> script = ReadScript(*options.script);
    ScriptDriver(options).Run(script);
  }
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  try {
#ifdef TACTICS_DEMO_SCENES
    util::RegisterDemoTypes();
#endif
    if (const auto options = app::ParseOptions(argc, argv)) app::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fflush(stdout);
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
