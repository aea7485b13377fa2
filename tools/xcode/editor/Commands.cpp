/*
 * Runs the program's commands: it shows and converts property lists, decodes and encodes a project
 * file again, and applies mods to a project. The first argument picks the command, which checks
 * its own argument count and falls back to the usage text. Steps that work on a file are wrapped
 * so that an exception is tied to that file's name; the wrapped error travels up to the runner,
 * which prints it and turns it into an exit code.
 */
#include "xcode/editor/Commands.h"

#include <fmt/format.h>
#include <cstdio>
#include <filesystem>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "xcode/editor/ProjectEditor.h"
#include "xcode/json/ModFile.h"
#include "xcode/plist/PropertyListCodec.h"
#include "xcode/text/ProjectTextCodec.h"

namespace xcode {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: xcode apply [--data-folder DIR] [--base DIR] [--backup] PROJECT MOD.json...\n"
    "       xcode plist show FILE\n"
    "       xcode plist to-xml|to-binary IN OUT\n"
    "       xcode project roundtrip IN OUT\n";

/// A failure of one input file, reported as "FILE: PLACE: PROBLEM".
struct FileError {
  // Empty when the message names its file itself; the runner then prints the message alone.
  fs::path file;
  std::string message;
};

// Runs the step and passes on its result. FileError does not derive from std::exception, so the
// runner needs its own handler for it, placed beside the general one.
template <class Step>
auto About(const fs::path& file, Step&& step) {
  try {
    return step();
  } catch (const base::IoError& error) {
    throw FileError{file, error.what()};
  } catch (const std::exception& error) {
    throw FileError{file, error.what()};
  }
}

int Usage() {
  // The view spans a string literal, so its data ends in a zero, as fputs needs.
  std::fputs(kUsage.data(), stderr);
  return kFailed;
}

int PlistCommand(const std::vector<std::string>& arguments) {
  // The runner has made sure that there is a second argument.
  const std::string& verb = arguments[1];
  if (verb == "show" && arguments.size() == 3) {
    const PropertyListValue value =
        About(arguments[2], [&] { return PropertyListCodec::ReadFile(arguments[2]); });
    std::puts(CanonicalJson(value).c_str());
    return kSucceeded;
  }
  if ((verb == "to-xml" || verb == "to-binary") && arguments.size() == 4) {
    const PropertyListValue value =
        About(arguments[2], [&] { return PropertyListCodec::ReadFile(arguments[2]); });
    // Reading and writing are wrapped apart, so that an error names the input or the output,
    // whichever failed.
    About(arguments[3], [&] {
      if (verb == "to-xml") {
        PropertyListCodec::WriteXmlFile(value, arguments[3]);
      } else {
        PropertyListCodec::WriteBinaryFile(value, arguments[3]);
      }
    });
    return kSucceeded;
  }
  return Usage();
}

int ProjectCommand(const std::vector<std::string>& arguments) {
  if (arguments.size() != 4 || arguments[1] != "roundtrip") return Usage();
  const std::string text = About(arguments[2], [&] { return base::ReadTextFile(arguments[2]); });
  const std::optional<ProjectDictionary> root = About(arguments[2], [&] {
    std::optional<ProjectDictionary> decoded = ProjectTextCodec().Decode(text);
    // The decoder gives no value when the header is missing; throwing inside the step lets the
    // error carry the file's name.
    if (!decoded) throw base::FormatError("line 1: the project file's header is missing");
    return decoded;
  });
  // The text is encoded in full before the output is written, so a failure up to here leaves an
  // existing output file as it was.
  const std::optional<std::string> encoded =
      About(arguments[2], [&] { return ProjectTextCodec().Encode(*root, true); });
  if (!encoded) throw FileError{arguments[2], "the project could not be encoded"};
  About(arguments[3], [&] { base::WriteFile(arguments[3], *encoded); });
  return kSucceeded;
}

// The folders stay empty unless their options are given, and an empty data folder is what the
// check for mods with folders looks for.
struct ApplyOptions {
  fs::path dataFolder;
  fs::path baseFolder;
  bool backup = false;
  fs::path project;
  std::vector<fs::path> mods;
};

std::optional<ApplyOptions> ParseApply(const std::vector<std::string>& arguments) {
  ApplyOptions options;
  std::size_t at = 1;
  // Options stand before the project: the first argument without "--" ends them, and whatever
  // follows is taken as a path.
  for (; at < arguments.size() && arguments[at].starts_with("--"); ++at) {
    const std::string& option = arguments[at];
    if (option == "--backup") {
      options.backup = true;
    } else if ((option == "--data-folder" || option == "--base") && at + 1 < arguments.size()) {
      (option == "--base" ? options.baseFolder : options.dataFolder) = fs::absolute(arguments[++at]);
    } else {
      // Reached by an unknown option, and by a folder option with no argument after it.
      return std::nullopt;
    }
  }
  // At least a project and one mod must remain. For "apply --backup P M.json" `at` is 2 and 4 - 2
  // is enough. `at` does not pass the size, so the subtraction cannot wrap.
  if (arguments.size() - at < 2) return std::nullopt;
  options.project = fs::absolute(arguments[at++]);
  for (; at < arguments.size(); ++at) options.mods.push_back(fs::absolute(arguments[at]));
  return options;
}

int ApplyCommand(const std::vector<std::string>& arguments) {
  const std::optional<ApplyOptions> options = ParseApply(arguments);
  if (!options) return Usage();
  // Every mod is read before anything changes, and the files are written only when all of them applied.
  std::vector<ModFile> mods;
  for (const fs::path& path : options->mods) {
    mods.push_back(About(path, [&] { return ModFile(path, options->baseFolder); }));
    const ModFile& mod = mods.back();
    About(path, [&] {
      // ApplyMod refuses this too, but by then a backup may have been made and earlier mods
      // applied.
      if (!mod.Texts(ModKey::kSourceFolders, false).empty() && options->dataFolder.empty()) {
        throw base::ArgumentError("section \"folders\": a mod with folders needs --data-folder");
      }
    });
  }
  // The editor's errors name the project file themselves.
  ProjectEditor editor = About({}, [&] { return ProjectEditor(options->project, options->dataFolder); });
  // An exit code of its own lets a caller tell this case from a failure.
  if (editor.IsEmpty()) {
    fmt::print(stderr, "xcode: {}: no project to edit\n", options->project.string());
    return kEmptyProject;
  }
  if (options->backup) About(options->project, [&] { editor.Backup(); });
  // The mods share one editor and apply in the order given, so a later mod finds the groups and
  // files that earlier ones added.
  for (ModFile& mod : mods) About(mod.Path(), [&] { editor.ApplyMod(mod); });
  About(options->project, [&] { editor.Save(); });
  return kSucceeded;
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments) {
  // Log lines go to standard error, so that standard output holds only what a command prints.
  base::LogSink log([](base::LogLevel level, std::string_view line) {
    // Info lines are dropped; the other levels are printed.
    if (level != base::LogLevel::Info) fmt::print(stderr, "{}\n", line);
  });
  try {
    // A lone "plist" or "project" lacks its verb and ends at the usage text, while a lone "apply"
    // is turned down by its own parser.
    if (arguments.size() >= 2 && arguments[0] == "plist") return PlistCommand(arguments);
    if (arguments.size() >= 2 && arguments[0] == "project") return ProjectCommand(arguments);
    if (arguments.size() >= 1 && arguments[0] == "apply") return ApplyCommand(arguments);
    return Usage();
  } catch (const FileError& error) {
    if (error.file.empty()) {
      fmt::print(stderr, "xcode: {}\n", error.message);
    } else {
      fmt::print(stderr, "xcode: {}: {}\n", error.file.string(), error.message);
    }
    return kFailed;
  } catch (const std::exception& error) {
    fmt::print(stderr, "xcode: {}\n", error.what());
    return kFailed;
  }
}

}  // namespace xcode
