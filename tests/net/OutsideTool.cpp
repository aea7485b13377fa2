/*
 * Runs a command through popen and collects all of its standard output.
 */
#include "net/OutsideTool.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

std::string RunOutsideTool(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("Cannot start: " + command);
  std::string output;
  std::array<char, 65536> chunk;
  while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe.get()))
    output.append(chunk.data(), read);
  // Releasing first keeps the deleter from closing the pipe again; only pclose reports the exit
  // status.
  if (pclose(pipe.release()) != 0) throw std::runtime_error("Failed: " + command);
  return output;
}
