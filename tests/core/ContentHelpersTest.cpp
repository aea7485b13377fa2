/*
 * Checks the small helpers used by content: how vectors truncate, how tuples fold, how weights
 * steer a pick and when the message bus delivers.
 */
#include "content/helpers/FieldDecorations.h"
#include "content/helpers/IntVectors.h"
#include "content/helpers/RandomPick.h"
#include "content/helpers/Tuples.h"
#include "content/lockstep/FrameMessageBus.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using ContentHelpers = WorldTest;

TEST_F(ContentHelpers, VectorsTruncateAndTuplesFoldInOrder) {
  EXPECT_EQ(IntVector2::From({1.9f, -1.9f}), (IntVector2{1, -1}));
  EXPECT_THROW(IntVector3::One() / IntVector3::Zero(), Error);
  EXPECT_EQ(TupleMath::Max(std::tuple(2, 5, 3)), 5);
  // The sum equals (17 * 23 + 1) * 23 + 2, so swapping the two elements would change the hash.
  EXPECT_EQ(TupleMath::Hash(std::tuple(1, 2)), 8993 + 23 + 2);
}

TEST_F(ContentHelpers, PicksFollowTheWeightsAndAShuffleLosesNothing) {
  RandomPick::Reseed();
  std::vector items = {1, 2, 3};
  EXPECT_EQ(RandomPick::PickWeighted(items, std::vector{0, 0, 4}), 3);
  // Without a weight above zero the pick falls back to the first item.
  EXPECT_EQ(RandomPick::PickWeighted(items, std::vector{0, 0, 0}), 1);
  EXPECT_THAT(RandomPick::DrainShuffled(items), testing::UnorderedElementsAre(1, 2, 3));
  // Draining emptied the list itself, so nothing is left to pick from.
  EXPECT_THROW(RandomPick::PickOne(items), RangeError);
}

TEST_F(ContentHelpers, APostedMessageWaitsForTheClocksNextFrame) {
  auto& bus = lockstep::FrameMessageBus::Instance();
  std::vector<int> heard;
  bus.AddListener(7, Callback<int>(ValuesOnly([&heard](int value) { heard.push_back(value); })));
  bus.Post(7, 1);
  bus.Process();
  bus.Send(7, 2);
  bus.Send(7, "of another type");
  lockstep::FrameClock::Instance().StepFree();
  bus.Process();
  // The sent 2 overtakes the posted 1, which the first Process() held back because the frame had
  // not yet stepped.
  EXPECT_THAT(heard, testing::ElementsAre(2, 1));
}

}  // namespace
}  // namespace game
