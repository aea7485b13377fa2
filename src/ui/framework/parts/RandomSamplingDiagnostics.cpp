/*
 * Measures how often the random helpers give each result and logs the figures for comparison by
 * eye. Each test hands a draw as a function to CountTrue or CountItems, which repeat it kDraws
 * times, and then prints the counts. RunAll makes six such runs, 300 million draws in all, and
 * returns only when they are done. Picks run on an array and on a list, so that both kinds of
 * argument are covered.
 */
#include "ui/framework/parts/RandomSamplingDiagnostics.h"

#include <array>
#include <string_view>
#include <vector>

#include "base/Text.h"
#include "content/helpers/RandomPick.h"
#include "engine/application/Debug.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr int kDraws = 50'000'000;
constexpr int kPercent = 100;
constexpr int kChancePercent = 32;
constexpr std::array<std::string_view, 6> kItems{"ember", "wick", "oil", "glass", "brass", "flint"};
/// In percent.
constexpr std::array<int, kItems.size()> kWeights{40, 25, 15, 10, 7, 3};

std::vector<std::string_view> ItemsAsList() { return {kItems.begin(), kItems.end()}; }

int CountTrue(const auto& draw) {
  int count = 0;
  for (int i = 0; i < kDraws; ++i) count += draw() ? 1 : 0;
  return count;
}

std::array<int, kItems.size()> CountItems(const auto& draw) {
  std::array<int, kItems.size()> counts{};
  // A draw is counted at the position of its name, so the names in kItems must differ.
  for (int i = 0; i < kDraws; ++i) ++At(counts, IndexOf(kItems, draw()));
  return counts;
}

void LogShare(std::string_view outcome, int expectedPercent, int count) {
  Debug::Log(fmt::format("{}: expected {}, seen {}", outcome, static_cast<double>(expectedPercent) / kPercent,
                         static_cast<double>(count) / kDraws));
}

void TestPick(std::string_view heading, const auto& items) {
  const auto counts = CountItems([&] { return RandomPick::PickOne(items); });
  Debug::Log(heading);
  // An even pick would bring each of the six close to 8,333,333.
  for (size_t i = 0; i < kItems.size(); ++i) Debug::Log(fmt::format("{}: {}", kItems[i], counts[i]));
}

void TestWeightedPick(std::string_view heading, const auto& items) {
  const auto counts = CountItems([&] { return RandomPick::PickWeighted(items, kWeights); });
  Debug::Log(heading);
  // The weights add up to 100, so each is also the expected percentage: 40 for the first item is
  // logged as an expected 0.4.
  for (size_t i = 0; i < kItems.size(); ++i) LogShare(kItems[i], kWeights[i], counts[i]);
}

}  // namespace

void RandomSamplingDiagnostics::RunAll() {
  TestCoinFlip();
  TestChance();
  TestPick("Picks from an array", kItems);
  TestPick("Picks from a list", ItemsAsList());
  TestWeightedPick("Weighted picks from an array", kItems);
  TestWeightedPick("Weighted picks from a list", ItemsAsList());
}

void RandomSamplingDiagnostics::TestCoinFlip() {
  const int heads = CountTrue(RandomPick::CoinFlip);
  Debug::Log("Coin flips");
  Debug::Log(fmt::format("true: {}", heads));
  Debug::Log(fmt::format("false: {}", kDraws - heads));
}

void RandomSamplingDiagnostics::TestChance() {
  const int hits = CountTrue([] { return RandomPick::Chance(kChancePercent, kPercent); });
  Debug::Log("Chances");
  LogShare("true", kChancePercent, hits);
  LogShare("false", kPercent - kChancePercent, kDraws - hits);
}

void RandomSamplingDiagnostics::Update() {
  if (Input::GetKeyDown(KeyCode::O)) {
    Debug::Log("A shuffled copy: " + Join(", ", RandomPick::ShuffledCopy(ItemsAsList())));
  } else if (Input::GetKeyDown(KeyCode::P)) {
    // Each press drains a full list of its own.
    std::vector<std::string_view> items = ItemsAsList();
    Debug::Log("A drained list: " + Join(", ", RandomPick::DrainShuffled(items)));
  }
}

}  // namespace game
