#include "pack/Pack.h"
#include "source/ToolMain.h"

int main(int argc, char** argv) { return tools::ToolMain(argc, argv, tools::Pack); }
