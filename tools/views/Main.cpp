/*
 * Generates the view headers for the source folders into the output folder.
 */
#include "source/ToolMain.h"
#include "views/ViewGenerator.h"

int main(int argc, char** argv) {
  return tools::ToolMain(argc, argv, [](const auto& sourceFolders, const auto& outputFolder) {
    tools::GenerateViews(tools::SourceTree(sourceFolders), outputFolder);
  });
}
