/*
 * Runs Pack through ToolMain, after registering the demo types in builds with demo scenes.
 */
#include "pack/Pack.h"
#include "source/ToolMain.h"
#ifdef TACTICS_DEMO_SCENES
#include "support/demo/LibraryDemoPanel.h"
#endif

int main(int argc, char** argv) {
#ifdef TACTICS_DEMO_SCENES
  util::RegisterDemoTypes();
#endif
  return tools::ToolMain(argc, argv, tools::Pack);
}
