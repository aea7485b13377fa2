#include "json/JsonOracle.h"

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"
#include "util/json/JsonTokenCodec.h"

namespace util {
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

JsonOracle::JsonOracle(int seed, int count) : seed(seed), count(count) {
  const std::filesystem::path file = folder.Path() / "documents";
  std::string printed;
  if (RunPython({JSON_ORACLE, "write", std::to_string(seed), std::to_string(count), file.string()},
                &printed) != 0) {
    throw base::IoError("The oracle wrote no documents: " + printed);
  }
  documents = base::Split(base::ReadFile(file), '\0');
  documents.pop_back();
}

std::string JsonOracle::Check(const std::vector<std::string>& outputs, bool asTexts) const {
  const std::filesystem::path file = folder.Path() / "outputs";
  std::string joined;
  for (const std::string& output : outputs) joined += output + '\0';
  base::WriteFile(file, joined);
  std::string printed;
  const int code = RunPython({JSON_ORACLE, "check", std::to_string(seed), std::to_string(count),
                              file.string(), asTexts ? "texts" : "values"},
                             &printed);
  return code == 0 ? std::string() : printed.empty() ? "python3 failed" : printed;
}

}  // namespace util

void base::PrintTo(const Value& value, std::ostream* out) { *out << util::JsonTokenCodec::Serialize(value); }
