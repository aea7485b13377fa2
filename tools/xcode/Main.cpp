/*
 * Hands the arguments after the program's name to the command runner.
 */
#include "xcode/editor/Commands.h"

int main(int argc, char** argv) { return xcode::RunCommand(std::vector<std::string>(argv + 1, argv + argc)); }
