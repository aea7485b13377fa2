/*
 * Parses the command line into options and fills in what was not given. Several defaults depend on
 * other options or on the environment, so they are settled only after parsing: a script, for
 * instance, fixes the seed and the start date so that its runs are repeatable.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr char kScriptDate[] = "2026-03-04 12:00:00";

fs::path UserDataFolder() {
  // An empty variable counts as unset; otherwise the result would be a path relative to the
  // working folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tactics";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tactics";
  throw ArgumentError("There is no home folder to keep the save in: name a folder with --data");
}

DateTime ParseNow(const std::string& text) {
  const std::optional<DateTime> date = DateTime::TryParse(text);
  if (!date) throw ArgumentError(fmt::format("--now: \"{}\" is not a date like \"{}\"", text, kScriptDate));
  return date->WithKind(DateTimeKind::Utc);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  // Optional, so that a value left out differs from one given: --seed 0 stays 0 and does not fall
  // back to the default.
  std::optional<std::string> content, data, now;
  std::optional<uint64_t> seed;

  CLI::App parser("Lanternwatch, a tactics role-playing game.", "tactics");
  parser.add_option("--content", content, "The packed content (default: beside the program)")
      ->type_name("DIR");
  parser
      .add_option("--data", data,
                  "Save, preferences and log (default: $XDG_DATA_HOME/tactics or ~/.local/share/tactics)")
      ->type_name("DIR");
  parser.add_flag("--headless", options.headless, "No window; time runs as fast as it can");
  parser.add_option("--script", options.script, "Play a script; - reads it line by line")->type_name("FILE");
  parser.add_option("--seed", seed, "The seed of every generator (default: 1 with a script)")->type_name("N");
  parser.add_option("--now", now, "The date and time to start at, in UTC")->type_name("DATE");
  try {
    // Asking for help is also a ParseError in CLI11, so its handler must stand first, or it would
    // be reported as a mistake.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& failure) {
    throw ArgumentError(fmt::format("{} (see --help)", failure.what()));
  }
  if (options.headless && !options.script) throw ArgumentError("--headless needs a --script to play");

  // The link names the running program itself, so the default content folder does not depend on
  // the working folder.
  options.contentFolder =
      content ? fs::absolute(*content) : fs::read_symlink("/proc/self/exe").parent_path() / "content";
  options.dataFolder = data ? fs::absolute(*data) : UserDataFolder();
  // Two 32-bit draws make one 64-bit seed, the first in the upper half: draws of 1 and 2 give
  // 4294967298.
  options.seed =
      seed.value_or(options.script ? 1 : uint64_t{std::random_device()()} << 32 | std::random_device()());
  // Without --now and without a script, the date stays unset.
  if (now || options.script) options.now = ParseNow(now.value_or(kScriptDate));
  return options;
}

}  // namespace app
