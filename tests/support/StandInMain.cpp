// standin-game-server [--data DIR] -- COMMAND...: runs a stand-in game server on a free port of 127.0.0.1,
// prints "port N", and runs COMMAND with every {port} in its arguments replaced. The file after a --script
// argument is handed over as a filled-in copy. DIR holds the packed configuration file.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/Files.h"
#include "support/StandInGameServer.h"
#include "support/TempFolder.h"

namespace {

std::string FillIn(std::string text, const std::string& port) {
  for (std::size_t at = text.find("{port}"); at != std::string::npos;
       at = text.find("{port}", at + port.size()))
    text.replace(at, 6, port);
  return text;
}

int Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::filesystem::path content;
    int at = 1;
    if (at + 1 < argc && std::string(argv[at]) == "--data") {
      content = argv[at + 1];
      at += 2;
    }
    if (at >= argc || std::string(argv[at]) != "--" || at + 1 >= argc) {
      std::cerr << "usage: standin-game-server [--data DIR] -- COMMAND...\n";
      return 2;
    }
    StandInGameServer server(content);
    const std::string port = std::to_string(server.Port());
    std::cout << "port " << port << std::endl;
    const TempFolder folder;
    std::vector<std::string> command;
    for (int i = at + 1; i < argc; ++i) {
      std::string argument = FillIn(argv[i], port);
      if (!command.empty() && command.back() == "--script" && argument != "-") {
        const std::filesystem::path script(argument);
        argument = folder.Write(script.filename(), FillIn(base::ReadTextFile(script), port)).string();
      }
      command.push_back(std::move(argument));
    }
    return Run(std::move(command));
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
