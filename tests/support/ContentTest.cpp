/*
 * Points the world at the `content` folder beside the running test program, brings its shipped
 * files into the data folder, then restarts with these settings.
 */
#include "support/ContentTest.h"

#include "engine/assets/ShippedFiles.h"

std::filesystem::path BuiltContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

ContentTest::ContentTest() {
  settings.contentFolder = BuiltContentFolder();
  engine::UpdateShippedFiles(settings.contentFolder, settings.dataFolder);
  Restart();
}
