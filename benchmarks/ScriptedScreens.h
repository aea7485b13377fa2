#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// A script line that notes the processor time, once the lines before it have been carried out.
inline constexpr std::string_view kMark = "# measure";
/// A script line that runs the step of the name that follows, in the game, between frames.
inline constexpr std::string_view kSetUp = "# set up ";

/// The folder of the benchmark program, beside the player and its content.
std::filesystem::path BuildFolder();
double ProcessorSeconds();
/// Plays the lines on a new data folder, and answers the processor time between each two marks; nothing when
/// the script failed, which `state` is told.
std::vector<double> Play(benchmark::State& state, std::vector<std::string> lines,
                         std::map<std::string, std::function<void()>> steps = {});
/// From the title to the hub, as a player who has seen the opening.
std::vector<std::string> ToHub();

}  // namespace app
