#pragma once

#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/receivers/SdkLineParser.h"
#include "mobile/records/StatusResults.h"

namespace mobile {

/// Asks the line list receiver for its list and shows the first record on six texts.
class LineListDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitle = "Line list";
  static constexpr std::string_view kCountPrefix = "The list holds ";
  static constexpr std::string_view kCountSuffix = " records";
  static constexpr std::string_view kLabels[] = {
      "First: ", "Second: ", "Third: ", "Entry A: ", "Entry B: ", "Detail: "};

  static void Describe(base::TypeBuilder<LineListDemo>& type);

  void Request();

  base::Ref<engine::GameObject> display1;
  base::Ref<engine::GameObject> display2;
  base::Ref<engine::GameObject> display3;
  base::Ref<engine::GameObject> display4;
  base::Ref<engine::GameObject> display5;
  base::Ref<engine::GameObject> display6;
  /// The receiver's list as it last answered; empty until then.
  std::vector<SdkLineRecord> records;

 private:
  void OnListLoaded();
};

/// Drives the persistent native facade with a fixed sequence of calls.
class FacadeCallsDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kTextA = "demo-a";
  static constexpr std::string_view kTextB = "demo-b";
  static constexpr std::string_view kTextC = "demo-c";
  static constexpr std::string_view kTextD = "demo-d";
  static constexpr std::string_view kTextE = "demo-e";
  static constexpr std::string_view kTextF = "demo-f";
  static constexpr std::string_view kTextG = "demo-g";
  static constexpr std::string_view kTextH = "demo-h";
  static constexpr std::string_view kTextI = "demo-i";
  static constexpr std::string_view kTextJ = "demo-j";
  static constexpr std::string_view kTextK = "demo-k";
  static constexpr std::string_view kTextL = "demo-l";
  static constexpr std::string_view kTextM = "demo-m";
  static constexpr std::string_view kTextN = "demo-n";
  static constexpr std::string_view kTextO = "demo-o";
  static constexpr int64_t kSequenceNumber = 100;

  static void Describe(base::TypeBuilder<FacadeCallsDemo>& type);

  /// Whole seconds, cut toward zero.
  static int64_t WholeSeconds(double seconds) { return static_cast<int64_t>(seconds); }

  void CallSingle();
  void CallSequence();
  void CallPair();
};

/// Logs the pairs that the pair receiver delivers; three buttons log fixed lines.
class PairLogDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kPairLine = "A pair arrived";
  static constexpr std::string_view kFirstPrefix = "Grant: ";
  static constexpr std::string_view kSecondPrefix = "Value: ";
  static constexpr std::string_view kLineA = "First button pressed";
  static constexpr std::string_view kLineB = "Second button pressed";
  static constexpr std::string_view kLineC = "Third button pressed";

  static void Describe(base::TypeBuilder<PairLogDemo>& type);

  void Listen();
  void LogA();
  void LogB();
  void LogC();

 private:
  void OnPair(const SdkIntPair& pair);
};

}  // namespace mobile
