#include "xcode/editor/Commands.h"

#include <fmt/format.h>
#include <cstdio>
#include <filesystem>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "xcode/plist/PropertyListCodec.h"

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
  fs::path file;
  std::string message;
};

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
  std::fputs(kUsage.data(), stderr);
  return kFailed;
}

int PlistCommand(const std::vector<std::string>& arguments) {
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

}  // namespace

int RunCommand(const std::vector<std::string>& arguments) {
  // Log lines go to standard error, so that standard output holds only what a command prints.
  base::LogSink log([](base::LogLevel level, std::string_view line) {
    if (level != base::LogLevel::Info) fmt::print(stderr, "{}\n", line);
  });
  try {
    if (arguments.size() >= 2 && arguments[0] == "plist") return PlistCommand(arguments);
    return Usage();
  } catch (const FileError& error) {
    fmt::print(stderr, "xcode: {}: {}\n", error.file.string(), error.message);
    return kFailed;
  } catch (const std::exception& error) {
    fmt::print(stderr, "xcode: {}\n", error.what());
    return kFailed;
  }
}

}  // namespace xcode
