#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Parse.h"
#include "gtest/gtest.h"

namespace util {

/// The source folder of these tests, which the build links beside the test program.
inline std::filesystem::path UtilTestFiles() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "util_test_files";
}

/// Runs a Python script of the test folder and hands each line that it prints to `read`.
inline void ReadScriptOutput(const std::string& scriptAndArguments,
                             const std::function<void(const std::string&)>& read) {
  const std::string command = "python3 " + (UtilTestFiles() / scriptAndArguments).string();
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe) << command;
  std::string line;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe.get())) {
    line += buffer;
    if (line.back() != '\n') continue;
    line.pop_back();
    read(line);
    line.clear();
  }
}

/// One step of a model sequence: "OP ARGS = RESULT ; STATE".
struct ModelStep {
  std::string op;
  std::vector<int> arguments;
  std::string result;
  std::string state;
  std::string line;

  static ModelStep Parse(const std::string& line) {
    ModelStep step;
    step.line = line;
    const size_t equals = line.find(" = ");
    const size_t semicolon = line.find(" ;", equals);
    std::istringstream words(line.substr(0, equals));
    words >> step.op;
    for (std::string word; words >> word;) step.arguments.push_back(base::ParseInt(word));
    step.result = line.substr(equals + 3, semicolon - equals - 3);
    step.state = semicolon + 3 <= line.size() ? line.substr(semicolon + 3) : "";
    return step;
  }
  int Arg(int i) const { return arguments.at(i); }
  bool Fails() const { return result == "!"; }
};

/// Replays every sequence of one kind: `start` gets the argument of each "new" line, `apply` each step and
/// answers the result text, and `state` answers the container's state text after every step. A container
/// that can only show its state by emptying itself passes `finalStateOnly`, and is compared at the end of
/// each sequence.
template <class Container>
int ReplayModel(const std::string& kind, int seed, int count,
                const std::function<std::unique_ptr<Container>(int)>& start,
                const std::function<std::string(Container&, const ModelStep&)>& apply,
                const std::function<std::string(Container&)>& state, bool finalStateOnly = false) {
  std::unique_ptr<Container> container;
  std::string expectedFinal;
  int sequences = 0;
  int failures = 0;
  const auto report = [&](const std::string& what) {
    if (++failures <= 5) ADD_FAILURE() << "sequence " << sequences << ": " << what;
  };
  const auto endSequence = [&] {
    if (!container || !finalStateOnly) return;
    if (const std::string after = state(*container); after != expectedFinal) {
      report("ends as " + after + " instead of " + expectedFinal);
    }
  };
  ReadScriptOutput(
      "model/collections_model.py " + kind + " " + std::to_string(seed) + " " + std::to_string(count),
      [&](const std::string& line) {
        if (line.starts_with("new ")) {
          endSequence();
          container = start(base::ParseInt(line.substr(4)));
          expectedFinal.clear();
          ++sequences;
          return;
        }
        const ModelStep step = ModelStep::Parse(line);
        std::string result;
        try {
          result = apply(*container, step);
        } catch (const base::Error&) {
          result = "!";
        }
        expectedFinal = step.state;
        const std::string after = finalStateOnly ? step.state : state(*container);
        if (result != step.result || after != step.state) report(line + "\n  gave " + result + " ; " + after);
      });
  endSequence();
  return sequences;
}

}  // namespace util
