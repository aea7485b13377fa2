#include "support/Python.h"

#include <sys/wait.h>
#include <cstdio>

#include "base/Errors.h"

namespace {

std::string Quoted(std::string_view argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

int RunPython(const std::vector<std::string>& arguments, std::string* printed) {
  std::string command = "python3";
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
