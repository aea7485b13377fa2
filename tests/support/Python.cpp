#include "support/Python.h"

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>

#include "base/Errors.h"

namespace {

std::string Quoted(std::string_view argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// The python3 of the system's packages, which holds the modules that the package list installs; a python3
/// found first on the path may be another one without them.
std::string PythonProgram() {
  constexpr char kSystemPython[] = "/usr/bin/python3";
  std::error_code error;
  return std::filesystem::exists(kSystemPython, error) ? kSystemPython : "python3";
}

}  // namespace

int RunPython(const std::vector<std::string>& arguments, std::string* printed) {
  std::string command = PythonProgram();
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw base::IoError("python3 could not be started");
  std::string output;
  char buffer[4096];
  while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  const int status = pclose(pipe);
  if (printed) *printed = output;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
