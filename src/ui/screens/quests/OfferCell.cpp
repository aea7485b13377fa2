/*
 * Builds a progress line's two arguments; the colour opens in the first and closes in the second,
 * covering whatever stands between them.
 */
#include "ui/screens/quests/OfferCell.h"

namespace game::OfferCell {
namespace {

constexpr char kReachedOpen[] = "<color=#7fd083>";
constexpr char kReachedClose[] = "</color>";

}  // namespace

TextArgs ProgressArgs(int count, int target) {
  if (count < target) return {count, target};
  return {kReachedOpen + std::to_string(count), std::to_string(target) + kReachedClose};
}

}  // namespace game::OfferCell
