// The project tool against programs and libraries that do the same work: plistutil for converting a
// property list, nlohmann-json for reading and writing text of the same size.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "Figures.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/SeededRandom.h"
#include "xcode/json/TokenJsonCodec.h"
#include "xcode/model/ProjectObjects.h"
#include "xcode/plist/PropertyListCodec.h"
#include "xcode/text/ProjectTextCodec.h"

// POSIX leaves it to the program to declare this variable. It is passed on so that child processes
// inherit this one's environment.
extern char** environ;

namespace xcode {
namespace {

namespace fs = std::filesystem;

/// A folder of this run's own, removed when the program ends.
const fs::path& WorkFolder() {
  struct Folder {
    Folder() : path(fs::temp_directory_path() / fmt::format("xcode-bench-{}", getpid())) {
      fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
  };
  // Made on the first call and destroyed at normal program exit, which is when the folder goes.
  // The process id in its name keeps simultaneous runs apart.
  static const Folder folder;
  return folder.path;
}

/// Runs the two in turns, `rounds` times, so that the machine's load weighs on both alike, and reports their
/// ratio against the target.
template <class Ours, class Theirs>
void ReportRatio(benchmark::State& state, std::string_view what, double target, int rounds, Ours ours,
                 Theirs theirs) {
  // One iteration already holds all the rounds, which is why the benchmarks that use this ask for
  // a single iteration.
  for (auto _ : state) bench::ReportRatio(what, target, ours, theirs, rounds);
}

// Runs a program to its end and throws if it cannot be started, is killed by a signal or exits
// with anything but 0, so a failed run never passes for a fast one. The arguments are taken by
// value because the spawn call wants pointers to writable characters, and these point into the
// strings held here.
void RunProcess(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  // The argument array has to end with a null pointer, which is how the callee finds its length.
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The child's standard output is discarded, so that it does not mix with the report. Its error
  // output still shows.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // A name without a slash is looked up in PATH. The call returns the error number itself instead
  // of setting errno.
  const int failed = posix_spawnp(&child, pointers[0], &files, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) throw base::IoError(fmt::format("cannot start {}", arguments[0]));
  int status = 0;
  // Waiting here makes the timed span cover the child's whole run, and also reaps it.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw base::StateError(fmt::format("{} failed", arguments[0]));
}

void BinaryToXmlAgainstPlistutil(benchmark::State& state) {
  // A fixed seed gives the same tree on every run, so figures from different runs can be compared.
  base::SeededRandom random(5);
  PropertyListValue tree = PropertyListValue::Dictionary();
  for (int i = 0; i < 100000; ++i) {
    PropertyListValue value;
    // The four kinds of value take turns, so each makes up a quarter of the entries. The default
    // case gets i = 3, 7, 11 and so on, where i % 8 alternates between 3 and 7, so the booleans
    // alternate between true and false.
    switch (i % 4) {
      case 0: value = PropertyListValue::Integer(random.Next()); break;
      case 1: value = PropertyListValue::Text(fmt::format("value {}", random.Next())); break;
      case 2: value = PropertyListValue::Real(random.NextDouble()); break;
      default: value = PropertyListValue::Boolean(i % 8 == 3);
    }
    tree.AddUnchecked(fmt::format("key{}", i), std::move(value));
  }
  const fs::path binary = WorkFolder() / "large.bplist";
  PropertyListCodec::WriteBinaryFile(tree, binary);
  const std::string ours = (WorkFolder() / "ours.xml").string(),
                    theirs = (WorkFolder() / "theirs.xml").string();
  // Both sides start a process, read the same file and write an XML file of their own, so the cost
  // of starting a program is part of both figures.
  ReportRatio(
      state, "xcode plist to-xml of 100,000 entries, against plistutil", 1.5, 9,
      [&] { RunProcess({XCODE_PROGRAM, "plist", "to-xml", binary.string(), ours}); },
      [&] { RunProcess({"plistutil", "-i", binary.string(), "-o", theirs, "-f", "xml"}); });
}
BENCHMARK(BinaryToXmlAgainstPlistutil)->Iterations(1)->UseRealTime();

/// A project of the given number of objects: groups of file references, with their build files.
std::string LargeProjectText(int objectCount) {
  base::SeededRandom random(11);
  // Ids have 24 hexadecimal digits, a fixed prefix of 8 and the number in 16: 10 becomes
  // A1B2C3D4000000000000000A.
  const auto id = [&](int n) { return fmt::format("{:08X}{:016X}", 0xA1B2C3D4u, n); };
  const auto objects = NewDictionary();
  // Numbers below `files` are build files, the next `files` are file references, then come the
  // group and the project. For an objectCount of 20,000, files is 9,998: build files are 0 to
  // 9,997, references 9,998 to 19,995, the group 19,996 and the project 19,997.
  const int files = objectCount / 2 - 2;
  const auto children = NewList();
  for (int i = 0; i < files; ++i) {
    const auto build = NewDictionary();
    build->Add(ProjectKey::kType, ProjectType::kBuildFile);
    // Points to the reference that the next loop adds. Links are made by id, so the target need
    // not exist yet.
    build->Add(ProjectKey::kFileReference, id(files + i));
    objects->Add(id(i), build);
  }
  for (int i = 0; i < files; ++i) {
    const auto file = NewDictionary();
    file->Add(ProjectKey::kType, ProjectType::kFileReference);
    file->Add(ProjectKey::kLastKnownFileType, "sourcecode.c.objc");
    file->Add(ProjectKey::kPath, fmt::format("Sources/File {}.m", random.Next()));
    file->Add(ProjectKey::kSourceTree, "<group>");
    objects->Add(id(files + i), file);
    children->Add(id(files + i));
  }
  const auto group = NewDictionary();
  group->Add(ProjectKey::kType, ProjectType::kGroup);
  group->Add(ProjectKey::kChildren, children);
  group->Add(ProjectKey::kSourceTree, "<group>");
  objects->Add(id(2 * files), group);
  const auto project = NewDictionary();
  project->Add(ProjectKey::kType, ProjectType::kProject);
  project->Add(ProjectKey::kMainGroup, id(2 * files));
  objects->Add(id(2 * files + 1), project);
  ProjectDictionary root;
  root.Add(ProjectKey::kArchiveVersion, 1);
  root.Add(ProjectKey::kObjects, objects);
  root.Add(ProjectKey::kRootObject, id(2 * files + 1));
  return *ProjectTextCodec().Encode(root, true);
}

/// JSON of the same size and about the same shape: one object per project object.
std::string JsonOfSize(std::size_t size) {
  nlohmann::json objects = nlohmann::json::object();
  base::SeededRandom random(13);
  int n = 0;
  std::string text;
  // The size is known only after writing the text, so objects are added 1,000 at a time and
  // everything is written again. The result is at least the size asked for and may exceed it by up
  // to a batch.
  while (text.size() < size) {
    // n carries on from batch to batch, so that new objects get new ids instead of replacing
    // earlier ones.
    for (int i = 0; i < 1000; ++i, ++n) {
      objects[fmt::format("{:08X}{:016X}", 0xA1B2C3D4u, n)] = {
          {"isa", "PBXFileReference"},
          {"lastKnownFileType", "sourcecode.c.objc"},
          {"path", fmt::format("Sources/File {}.m", random.Next())},
          {"sourceTree", "<group>"}};
    }
    text = nlohmann::json{{"objects", objects}}.dump(1, '\t');
  }
  return text;
}

void ProjectAgainstNlohmann(benchmark::State& state) {
  // Both texts are made before the timing starts, and the JSON is sized by the project text, so
  // the two sides handle about the same number of bytes.
  const std::string project = LargeProjectText(20000);
  const std::string json = JsonOfSize(project.size());
  ReportRatio(
      state,
      fmt::format("A 20,000-object project decoded and encoded ({} kB), against nlohmann-json",
                  project.size() / 1000),
      2.0, 15,
      [&] {
        // Each round makes its own codec and does the full trip, text to dictionary and back, as
        // the other side parses and dumps.
        ProjectTextCodec codec;
        const std::optional<ProjectDictionary> root = codec.Decode(project);
        benchmark::DoNotOptimize(codec.Encode(*root, true));
      },
      [&] { benchmark::DoNotOptimize(nlohmann::json::parse(json).dump(1, '\t')); });
}
BENCHMARK(ProjectAgainstNlohmann)->Iterations(1)->UseRealTime();

void JsonDecodeAgainstNlohmann(benchmark::State& state) {
  nlohmann::json document = nlohmann::json::array();
  base::SeededRandom random(17);
  std::string text;
  while (text.size() < 5'000'000) {
    for (int i = 0; i < 2000; ++i) {
      // The library reads a braced list as an object when every element is a pair that starts with
      // a string, and otherwise as an array. So "values" becomes an array and "nested" an object.
      // The quotes, backslash, line break and accented letter make the decoder handle escapes and
      // multi-byte characters.
      document.push_back(
          {{"name", fmt::format("entry {} é", random.Next())},
           {"values", {random.NextDouble(), random.Next(), true, nullptr}},
           {"nested", {{"text", "a \"quoted\" \\ line\n"}, {"list", nlohmann::json::array({1, 2, 3})}}}});
    }
    // Written without indentation, so the 5 MB hold next to no white space for a parser to skip.
    text = document.dump();
  }
  // Only decoding is timed here, both sides reading the same text.
  ReportRatio(
      state, fmt::format("TokenJsonCodec.Decode of {:.1f} MB, against nlohmann-json", text.size() / 1e6), 2.0,
      15, [&] { benchmark::DoNotOptimize(TokenJsonCodec::Decode(text)); },
      [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
}
BENCHMARK(JsonDecodeAgainstNlohmann)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace xcode
