/*
 * Runs a Python script as an independent judge of the JSON code. The constructor has it write
 * documents to a file and splits them at zero bytes; Check joins the rewritten texts the same way
 * and hands them back with the same seed and count.
 */
#include "json/JsonOracle.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"
#include "util/json/JsonTokenCodec.h"

namespace util {
JsonOracle::JsonOracle(int seed, int count) : seed(seed), count(count) {
  const std::filesystem::path file = folder.Path() / "documents";
  std::string printed;
  if (RunPython({JSON_ORACLE, "write", std::to_string(seed), std::to_string(count), file.string()},
                &printed) != 0) {
    throw base::IoError("The oracle wrote no documents: " + printed);
  }
  // A zero byte ends each document, so the split leaves an empty last piece, which the next line
  // removes.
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
  // Empty text means agreement, so a run that fails without printing anything needs a message of
  // its own.
  return code == 0 ? std::string() : printed.empty() ? "python3 failed" : printed;
}

}  // namespace util

// Defined in the namespace of Value, where GoogleTest finds it by argument-dependent lookup.
void base::PrintTo(const Value& value, std::ostream* out) { *out << util::JsonTokenCodec::Serialize(value); }
