/*
 * Checks how events and server answers travel through GameRoot to listeners, and what ends a
 * listener's or a routine's life. Listener components write a word for every call into heard, so
 * the order and number of deliveries can be compared. Refusals and messages surface as events
 * instead, which an EventLog records from its construction on; it must therefore exist before the
 * action.
 */
#include "core/UiState.h"
#include "core/assets/AssetLoader.h"
#include "protocol/ResponseEnvelope.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Listener : public GameBehaviour {
 public:
  // The handler names this component as its owner, even if another component registers it.
  EventHandler Note(std::string word) {
    return {this, [this, word] { heard.push_back(word); }};
  }
  ResponseHandler NoteAnswer(std::string word) {
    return {this, [this, word] { heard.push_back(word); }};
  }

  std::vector<std::string> heard;
};

ResponseEnvelope Answer(RequestKind kind, ResultCode code = ResultCode::Ok) {
  GameMessage message(kind);
  message.resultCode = code;
  return ResponseEnvelope(message);
}

using Events = GameTest;

TEST_F(Events, ReachTheListenersOfThatMomentInOrder) {
  auto& listener = Spawn<Listener>();
  // The handler changes the listener list while the event is being delivered. The first dispatch
  // still reaches the second listener, already removed by then, and does not reach the one just
  // added; only the second dispatch does.
  listener.AddEventListener("Bell", {listener, [&listener] {
                                       listener.RemoveAllEventListeners();
                                       listener.AddEventListener("Bell", listener.Note("added"));
                                     }});
  listener.AddEventListener("Bell", listener.Note("removed meanwhile"));

  GameRoot::DispatchEvent("Bell");
  GameRoot::DispatchEvent("Bell");
  GameRoot::DispatchEvent("Unknown");
  EXPECT_THAT(listener.heard, ElementsAre("removed meanwhile", "added"));
}

TEST_F(Events, AComponentTakesBackWhatItRegisteredForOthers) {
  auto& witness = Spawn<Listener>();
  auto& registrar = Spawn<Listener>();
  registrar.AddEventListener("Bell", witness.Note("bell"));
  registrar.AddResponseListener(RequestKind::UseItem, witness.NoteAnswer("first"));
  // One answer goes to a single listener per component and request kind here: "second" is not
  // heard, neither before nor after the registrar's end.
  registrar.AddResponseListener(RequestKind::UseItem, witness.NoteAnswer("second"));
  const auto raise = [] {
    GameRoot::DispatchEvent("Bell");
    GameRoot::Instance().OnResponse(Answer(RequestKind::UseItem));
  };

  raise();
  // The handlers belong to the witness, which lives on. They fall silent because the component
  // that registered them is gone, so the second raise() adds nothing.
  DestroyImmediate(registrar);
  raise();
  EXPECT_THAT(witness.heard, ElementsAre("bell", "first"));
}

TEST_F(Events, ARefusalIsShownAndReachesNoListener) {
  auto& listener = Spawn<Listener>();
  listener.AddResponseListener(RequestKind::BuyFromShop, listener.NoteAnswer("bought"));
  const EventLog boxes(EventName::MessageBox);
  const EventLog failures(EventName::RequestFailed);

  const struct {
    ResultCode code;
    int textId;
    bool offersAWayOut;
  } cases[] = {{ResultCode::NotEnoughGold, 80150031, false},
               {ResultCode::NotEnoughPremium, 80320028, true},
               {ResultCode::NotEnoughEnergy, 80150061, true}};
  for (const auto& [code, textId, offersAWayOut] : cases) {
    GameRoot::Instance().OnResponse(Answer(RequestKind::BuyFromShop, code));
    EXPECT_EQ(boxes.Last().Get<int>(0), textId);
    // Argument 3 is a button, with -1 for none, and argument 4 the action behind it. They go
    // together: a refusal that offers a way out has both, and plain lack of gold has neither.
    EXPECT_EQ(boxes.Last().Get<int>(3), offersAWayOut ? 0 : -1);
    EXPECT_EQ(!boxes.Last()[4].IsNull(), offersAWayOut);
    EXPECT_EQ(failures.Last().Get<Shared<ResponseEnvelope>>(0)->message.resultCode, code);
  }
  EXPECT_THAT(listener.heard, ElementsAre());
}

TEST_F(Events, AMessageCarriesItsLabelsAndThenItsArguments) {
  const EventLog boxes(EventName::MessageBox);
  const EventLog texts(EventName::MessageBoxTexts);

  GameRoot::ShowMessage(80260016, 2, nullptr, 3, 1, {"$5", "oil"});
  // The event reorders the parameters: the trailing 1 becomes argument 1, then come 2 and 3. The
  // text arguments start at 5, behind the action at 4.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(boxes.Last().Get<int>(i), i);
  EXPECT_EQ(GameRoot::GetText(80260016, boxes.Last().TextArgsFrom(5)), "Buy oil for $5?");

  GameRoot::ShowTextOrMessage("One\\ntwo", 80999999);
  EXPECT_EQ(boxes.Last().Get<int>(3), kNoButton);
  // The text holds a backslash and an n, as table texts can, and these two characters become one
  // line break.
  EXPECT_EQ(texts.Last().Get<std::string>(0), "One\ntwo");
  EXPECT_TRUE(texts.Last()[2].IsNull());
}

TEST_F(Events, ATrackedRoutineOutlivesHidingButNotItsComponent) {
  auto& witness = Spawn<Listener>();
  auto& hidden = Spawn<Listener>();
  // An inactive object must not stop the delays started on it, even though they start after the
  // hiding.
  hidden.GetGameObject().SetActive(false);
  const auto note = [&witness](const char* word) {
    return Callback<>(witness, [&witness, word] { witness.heard.push_back(word); });
  };
  hidden.StartDelayed(note("soon"), 0.1f);
  hidden.StartDelayed(note("late"), 1);

  RunSeconds(0.5f);
  // Half a second in, "soon" is over and "late" has half a second to go. The callbacks are owned
  // by the witness, so it is the end of the hidden component that stops the second one.
  Destroy(hidden.GetGameObject());
  RunSeconds(1);
  EXPECT_THAT(witness.heard, ElementsAre("soon"));
}

TEST_F(Events, InputIsUnblockedAlsoWhenTheBlockIsCutShort) {
  auto& panel = Spawn<Listener>();
  panel.StartTrackedCoroutine(GameBehaviour::MakeInputBlockRoutine(10));
  // The block takes hold as soon as the routine starts, before a frame has run.
  EXPECT_TRUE(GameBehaviour::GetUiState().inputBlocked);
  // Far less than the 10 seconds have passed, so the release has to come from the routine being
  // torn down, not from its normal end.
  DestroyImmediate(panel.GetGameObject());
  EXPECT_FALSE(GameBehaviour::GetUiState().inputBlocked);
}

}  // namespace
}  // namespace game
