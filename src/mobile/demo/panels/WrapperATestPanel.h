#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Shared.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "mobile/services/wrappers/ScoreRecords.h"

namespace mobile {

class CodeMessageResultList;
class ValueRecordResult;

/// The test bench of the game service's front: the signed-in user, sixteen buttons in four sections that call
/// the service, and a heading with the score value its handlers keep. What the service reports goes to the
/// service log. The first panel of a world subscribes the class's handlers; they reach whichever panel of the
/// class lives then.
class WrapperATestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Wrapper A test panel";
  static constexpr std::string_view kUserIdPrefix = "User: ";
  static constexpr std::string_view kUserNamePrefix = "Name: ";
  static constexpr std::string_view kUserDetailPrefix = "Detail: ";
  static constexpr std::string_view kStoredValuePrefix = "Stored score: ";
  static constexpr std::string_view kNumbersHeading = "Numbers and state";
  static constexpr std::string_view kDataHeading = "Data records";

  // The buttons, in the order they are drawn. The two send buttons share their label and their text.
  static constexpr std::string_view kSignIn = "Sign in";
  static constexpr std::string_view kLoadGroups = "Load groups";
  static constexpr std::string_view kLoadUserA = "Load user A";
  static constexpr std::string_view kLogA = "Log A";
  static constexpr std::string_view kLoadUserIds = "Load user ids";
  static constexpr std::string_view kLoadUserB = "Load user B";
  static constexpr std::string_view kLoadValues = "Load values";
  static constexpr std::string_view kLogB = "Log B";
  static constexpr std::string_view kShowBoards = "Show boards";
  static constexpr std::string_view kSendText = "Send text";
  static constexpr std::string_view kSignOut = "Sign out";
  static constexpr std::string_view kSaveState = "Save state";
  static constexpr std::string_view kSubmitC = "Submit C";
  static constexpr std::string_view kSubmitD = "Submit D";
  static constexpr std::string_view kLoadDataRecord = "Load data record";

  /// What the send buttons hand on.
  static constexpr std::string_view kSentText = "hello from the test panel";
  /// Between a value's name and its number, and between the two texts of the user line.
  static constexpr std::string_view kSeparator = " = ";
  static constexpr float kSubmitCOffset = 2.432f;
  static constexpr float kSubmitDNumber = 88.66f;
  /// The keys of the score that the keyed handlers look for.
  static constexpr int32_t kScopeA = 2;
  static constexpr int32_t kScopeB = 1;

  static constexpr std::string_view kNoticeLine = "Wrapper A: a notice arrived";
  static constexpr std::string_view kValuesLoadedLine = "Wrapper A: named values answered";
  static constexpr std::string_view kValuesListLine = "Wrapper A: the named values are";
  static constexpr std::string_view kGroupsLoadedLine = "Wrapper A: groups answered";
  static constexpr std::string_view kScoreTenthsPrefix = "Wrapper A: score / 100 = ";
  static constexpr std::string_view kScorePrefix = "Wrapper A: score = ";
  static constexpr std::string_view kScoreIsBLine = "Wrapper A: the score is user B's, kept";
  static constexpr std::string_view kNoScoreLine = "Wrapper A: the board holds no score of keys 2 and 1";
  static constexpr std::string_view kDataLine = "Wrapper A: a data record answered";
  static constexpr std::string_view kDataTextPrefix = "Wrapper A: data text = ";
  static constexpr std::string_view kDataFirstPrefix = "Wrapper A: data first = ";
  static constexpr std::string_view kDataSecondPrefix = "Wrapper A: data second = ";
  static constexpr std::string_view kDataNumberPrefix = "Wrapper A: data number = ";
  static constexpr std::string_view kErrorCodePrefix = "Wrapper A: error code = ";
  static constexpr std::string_view kErrorMessagePrefix = "Wrapper A: error message = ";
  static constexpr std::string_view kKeyedStoppedLine = "Wrapper A: keyed results stopped after a success";
  static constexpr std::string_view kKeyedStoppedOnFailureLine =
      "Wrapper A: keyed results stopped on a failure";

  static void Describe(base::TypeBuilder<WrapperATestPanel>& type);

  /// Once a world: registers the two number values, subscribes the class's handlers and starts the service.
  void OnStartup();
  void DrawGui();

  /// Whether a panel of the class has subscribed in this world.
  static bool& Initialised();
  /// The score value the keyed handler last kept; 0 until one arrives.
  static int64_t& StoredValue();

  void OnRecordResult(const base::Shared<ValueRecordResult>& result);
  void OnSecondSignal();
  void OnRecordsReady(const base::Shared<CodeMessageResultList>& result);
  void OnUserResult(const base::Shared<CodeMessageResultList>& result);
  void OnEntriesResult(const base::Shared<CodeMessageResultList>& result);
  void OnEntryDetails(const base::Shared<ScoreBoardSetResult>& result);
  void OnKeyedValue(const base::Shared<ServiceRecordB1>& result);
  void OnKeyedResult(const base::Shared<ServiceRecordB1>& result);
  void OnDetailsResult(const base::Shared<DataRecordArgs>& result);
  /// Takes one keyed-result subscription of this panel away and says so; nothing subscribes it.
  void StopKeyedResults(const base::Shared<ServiceRecordB1>& result);

  int32_t Counter = 200;
  std::string IdA = "player.alpha";
  std::string IdB = "player.bravo";
  std::string IdC = "value.charlie";
  std::string IdD = "value.delta";

 private:
  void Start() override;
  void OnGUI() override;
};

}  // namespace mobile
