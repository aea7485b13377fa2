/*
 * Checks services around the signed-in game: battle speed, tables parsed from rows, display
 * choices, selection groups and the Android exit dialog. The row-based tests first change or add
 * the rows and then let the service read them. The dialog tests replace the current Java runtime
 * with a recording one, press the captured buttons by hand and run frames until the quit request
 * arrives.
 */
#include <atomic>
#include <thread>

#include "base/Collections.h"
#include "base/Ref.h"
#include "core/ConstantId.h"
#include "data/rows/Rows.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "services/DisplaySettings.h"
#include "services/GameSpeedControl.h"
#include "services/IndexedPairTable.h"
#include "services/RowGroupIndex.h"
#include "services/SelectionGroup.h"
#include "services/android/AndroidBridge.h"
#include "services/android/ExitConfirmDialog.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Services : public SignedInTest {
 protected:
  // Changes the loaded row in place, so it has to run before the service under test reads that
  // constant.
  static void SetConstant(int id, const char* value) { ConfigTables::GetRow<ConstantRow>(id)->value = value; }
};

TEST_F(Services, EachPlayerHasASpeedOfTheirOwn) {
  SetConstant(ConstantId::GameSpeedSteps, "1|1.5|2");
  GameSpeedControl speed;
  speed.LoadSpeedSteps();
  EXPECT_TRUE(speed.NextStep());
  EXPECT_EQ(speed.GetCurrentSpeed(), 1.5f);

  Shared<PlayerProfile>& profile = PlayerDataCache::Instance()->profile;
  // The chosen step belongs to the player id: the first player was at 1.5, while a new id starts
  // at the first step, speed 1.
  profile->playerId = "another";
  EXPECT_EQ(speed.GetCurrentSpeed(), 1);
  // An index outside the three steps is clamped: -3 becomes 0, speed 1, and 5 becomes 2, speed 2.
  speed.SetStepIndex(-3);
  EXPECT_EQ(speed.GetCurrentSpeed(), 1);
  speed.SetStepIndex(5);
  EXPECT_EQ(speed.GetCurrentSpeed(), 2);
  // From the last step there is nothing higher, so the call returns false and wraps round to index
  // 0.
  EXPECT_FALSE(speed.NextStep());
  EXPECT_EQ(speed.GetStepIndex(), 0);

  // Without a profile there is no player to keep the switch for, so setting it has no effect and
  // it reads as false.
  profile = nullptr;
  speed.SetSwitch(true);
  EXPECT_FALSE(speed.GetSwitch());
}

TEST_F(Services, AFreezeLastsASecondAndEndsAtTheChosenSpeed) {
  SetConstant(ConstantId::GameSpeedSteps, "1|3");
  GameSpeedControl speed;
  speed.LoadSpeedSteps();
  speed.SetLastStep();
  speed.Freeze();
  // The times add up: after 0.9 s the freeze still holds at 0.01, and after 1.1 s the one-second
  // limit has passed and the chosen step, 3, is back.
  for (const auto& [seconds, scale] : {std::pair(0.9f, 0.01f), {0.2f, 3.f}}) {
    RunSeconds(seconds);
    speed.UpdateFreeze();
    EXPECT_EQ(Time::TimeScale(), scale);
  }
  EXPECT_FALSE(speed.running);
}

TEST_F(Services, TablesReadFromRowsKeepTheirPositions) {
  SetConstant(ConstantId::AiAttackFactors, "0.1|x|0.3");
  GameSpeedControl speed;
  speed.LoadSpeedSteps();
  // Positions count from 1, and the unreadable "x" keeps its place: 3 still finds 0.3, while 2
  // throws instead of giving a neighbour's value.
  EXPECT_EQ(speed.GetValueA(3), 0.3f);
  EXPECT_THROW(speed.GetValueA(2), RangeError);

  SetConstant(ConstantId::OpeningBattles, "7*3|8*5");
  const IndexedPairTable battles;
  // The counter is a zero-based index read at each call: 1 picks the second pair, 8*5, and 2 lies
  // past the end of the two.
  GameRoot::Instance().battleCounter = 1;
  EXPECT_EQ(std::tuple(battles.HasIndex(), battles.GetFirst(), battles.GetSecond()), std::tuple(true, 8, 5));
  GameRoot::Instance().battleCounter = 2;
  EXPECT_FALSE(battles.HasIndex());

  // The kinds become 1, 0 and 1, so group 1 gets rows 3 and 1, in the order of the id string and
  // not of the table.
  for (const int id : {1, 2, 3}) AddRow<StageConditionRow>(id).displayKind = id % 2;
  RowGroupIndex index;
  EXPECT_EQ(index.AddIds("3,2,1"), 3);
  EXPECT_THAT(Select(index.groups.Get(1), [](const auto& row) { return row->id; }), ElementsAre(3, 1));
}

using Display = WorldTest;

TEST_F(Display, AChoiceIsAppliedAndFoundAgain) {
  using namespace DisplaySettings;
  const int largest = GetMaxResolutionIndex();
  Apply(largest, 0);
  // An index past the end rejects the whole call, so mode 1 is not applied either.
  Apply(largest + 1, 1);
  EXPECT_EQ(GetResolutionList().back(), "1920 x 1080");
  EXPECT_EQ(std::pair(GetCurrentResolutionIndex(), GetCurrentModeIndex()), std::pair(largest, 0));

  SetResolution(777, 555);
  EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::FullScreenWindow);
  const ExpectedError error("777 x 555");
  EXPECT_EQ(GetCurrentResolutionIndex(), -1);
}

using Selection = WorldTest;

TEST_F(Selection, MovesAmongTheActiveMembers) {
  auto& group = Spawn<SelectionGroup>();
  std::vector<Ref<SelectionMember>> members;
  for (int i = 0; i < 4; ++i) {
    GameObject& object = Spawn<Image>().GetGameObject();
    // Kept inactive while it is put together, so that the member becomes active with its group and
    // highlight already set.
    object.SetActive(false);
    members.push_back(object.AddComponent<SelectionMember>());
    members[i]->group = group;
    members[i]->highlight = GameObject::Create();
    object.SetActive(true);
  }
  DestroyImmediate(members[3]->GetGameObject());
  members.pop_back();

  members[0]->Select();
  // An inactive member is passed over when the selection moves, so its highlight stays on beside
  // that of member 1.
  members[0]->GetGameObject().SetActive(false);
  members[1]->Select();
  EXPECT_THAT(Select(members, [](const auto& member) { return member->highlight->ActiveSelf(); }),
              ElementsAre(true, true, false));
  EXPECT_FALSE(members[1]->GetComponent<Image>()->RaycastTarget());
  EXPECT_TRUE(members[2]->GetComponent<Image>()->RaycastTarget());
}

/// Stands for every Java object at once, and keeps what it is told.
struct RecordingObject : JavaObject {
  // Returning itself lets chained calls go on with the same object. A method whose name ends in
  // "Button" stores its listener under the label, and runOnUiThread runs its callback at once on
  // the calling thread.
  Value Call(std::string_view method, const JavaArguments& arguments) override {
    if (method == "runOnUiThread") arguments[0].As<Callback<>>()();
    if (method.ends_with("Button"))
      buttons.Set(arguments[0].As<std::string>(), arguments[1].As<Shared<DialogListener>>());
    shown += method == "show";
    return *this;
  }

  OrderedMap<std::string, Shared<DialogListener>> buttons;
  int shown = 0;
};

struct RecordingRuntime : JavaRuntime {
  Shared<JavaObject> CurrentActivity() override { return object; }
  Shared<JavaObject> New(std::string_view, const JavaArguments&) override { return object; }
  Value CallStatic(std::string_view, std::string_view, const JavaArguments&) override { return object; }
  Value GetStatic(std::string_view, std::string_view) override { return {}; }

  Shared<RecordingObject> object = MakeShared<RecordingObject>();
};

using ExitDialog = WorldTest;

TEST_F(ExitDialog, ShowsOnceAtATimeAndQuitsOnTheMainThread) {
  ExitConfirmDialog::ShowIfPresent();
  EXPECT_FALSE(ExitConfirmDialog::HasInstance());
  ExitConfirmDialog& dialog = *ExitConfirmDialog::Instance();
  dialog.SetTexts("Title", "Quit?", "Yes", "No");
  dialog.Show();  // Without Android, which must not leave it stuck.

  const auto runtime = MakeShared<RecordingRuntime>();
  JavaRuntime::Current() = runtime;
  const RecordingObject& java = *runtime->object;
  dialog.Show();
  dialog.Show();
  EXPECT_EQ(java.shown, 1);
  EXPECT_THAT(java.buttons.Keys(), ElementsAre("Yes", "No"));

  // Declining closes the dialog, which is what lets the next Show count as a second one.
  java.buttons.Get("No")->OnClick(-2);
  dialog.Show();
  EXPECT_EQ(java.shown, 2);
  java.buttons.Get("Yes")->OnClick(-1);
  EXPECT_FALSE(world->IsQuitRequested());
  // The click only leaves a note for the game's thread; the quit is requested once frames run.
  RunFrames(2);
  EXPECT_TRUE(world->IsQuitRequested());
}

// Android calls the buttons on its own thread while the game goes on making objects, and so grows and moves
// the table that tells live objects from dead ones.
TEST_F(ExitDialog, ConfirmsFromAndroidsThreadWhileTheGameRuns) {
  const auto runtime = MakeShared<RecordingRuntime>();
  JavaRuntime::Current() = runtime;
  ExitConfirmDialog::Instance()->Show();
  // SetTexts was not called here, so the button carries its default label.
  const Shared<DialogListener> confirm = runtime->object->buttons.Get("Quit");

  // Relaxed, so that the flag orders nothing for the data-race checker.
  std::atomic<bool> clicked = false;
  std::thread android([confirm, &clicked] {
    confirm->OnClick(-1);
    clicked.store(true, std::memory_order_relaxed);
  });
  while (!clicked.load(std::memory_order_relaxed)) GameObject::Create();
  // Goes on creating objects until the table's address changes, so that at least one move happens
  // with nothing but the relaxed flag between it and the click.
  for (const auto* table = base::detail::trackingSlots; base::detail::trackingSlots == table;)
    GameObject::Create();
  android.join();
  EXPECT_FALSE(world->IsQuitRequested());
  RunFrames(2);
  EXPECT_TRUE(world->IsQuitRequested());
}

}  // namespace
}  // namespace game
