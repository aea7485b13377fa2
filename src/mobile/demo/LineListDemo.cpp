/*
 * Implements three small demos that are driven by their registered methods. The list demo sends a
 * request and waits for one loaded event, then stores the records, reports their number in a
 * dialog and writes the first record to six displays. The facade demo makes its calls in a fixed
 * order on one shared facade, and the pair demo logs what arrives once it has subscribed.
 */
#include "mobile/demo/LineListDemo.h"

#include <string>

#include "engine/application/Debug.h"
#include "engine/scene/Time.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/PersistentNativeFacade.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/receivers/SdkSmallReceivers.h"

namespace mobile {

namespace {

// A string_view does not convert to std::string by itself, so the constants pass through here
// before they are joined or handed to calls that take a string.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

void LineListDemo::Describe(base::TypeBuilder<LineListDemo>& type) {
  type.Base<engine::Behaviour>()
      .Field("display1", &LineListDemo::display1)
      .Field("display2", &LineListDemo::display2)
      .Field("display3", &LineListDemo::display3)
      .Field("display4", &LineListDemo::display4)
      .Field("display5", &LineListDemo::display5)
      .Field("display6", &LineListDemo::display6)
      .Method("Request", &LineListDemo::Request);
}

void LineListDemo::Request() {
  // The returned instance is dropped, so the call counts only for its effect; the request and the
  // event are both reached through the class.
  SdkLineParser::Instance();
  SdkLineParser::RequestList();
  SdkLineParser::ListLoaded() += {this, &LineListDemo::OnListLoaded};
}

void LineListDemo::OnListLoaded() {
  // The subscription lasts for one answer: Request adds it again each time, and a list loaded
  // without a new request from this demo does not change the displays.
  SdkLineParser::ListLoaded() -= {this, &LineListDemo::OnListLoaded};
  records = SdkLineParser::Instance()->Records();
  DialogNativeCalls::CallWith4Default(
      Text(kTitle), Text(kCountPrefix) + std::to_string(records.size()) + Text(kCountSuffix), 0);
  // With no records the dialog has already reported 0, and the displays keep whatever they showed
  // before. The check also guards front(), which must not be called on an empty vector.
  if (records.empty()) return;
  const SdkLineRecord& first = records.front();
  const std::string values[] = {first.first,        first.second,       first.third,
                                first.entryA.value, first.entryB.value, first.detail.d6};
  // Values, displays and kLabels are matched by index, so all three need the same length and
  // order. Pointers are enough here because the displays are members and outlive the call.
  const base::Ref<engine::GameObject>* displays[] = {&display1, &display2, &display3,
                                                     &display4, &display5, &display6};
  for (size_t i = 0; i < std::size(values); ++i) {
    // Displays are checked one at a time as they are written. If display3 is empty, displays 1 and
    // 2 already carry the new texts when i = 2 throws "display 3 is missing".
    if (!*displays[i])
      throw base::NullError("LineListDemo: display " + std::to_string(i + 1) + " is missing");
    DemoText::SetText(*displays[i], Text(kLabels[i]) + values[i]);
  }
}

void FacadeCallsDemo::Describe(base::TypeBuilder<FacadeCallsDemo>& type) {
  type.Base<engine::Behaviour>()
      .Method("CallSingle", &FacadeCallsDemo::CallSingle)
      .Method("CallSequence", &FacadeCallsDemo::CallSequence)
      .Method("CallPair", &FacadeCallsDemo::CallPair);
}

void FacadeCallsDemo::CallSingle() { PersistentNativeFacade::Instance()->Initialize(); }

void FacadeCallsDemo::CallSequence() {
  PersistentNativeFacade& facade = *PersistentNativeFacade::Instance();
  facade.SendTextB(Text(kTextA));
  facade.Send3(Text(kTextB), Text(kTextC), Text(kTextD));
  facade.Send5Long(Text(kTextB), Text(kTextC), Text(kTextD), kSequenceNumber, Text(kTextE), Text(kTextF));
  // The fraction of the engine time is cut off, so 12.9 seconds is sent as 12.
  facade.SendLong(Text(kTextG), WholeSeconds(engine::Time::Now()));
  facade.Send2(Text(kTextH), Text(kTextI));
  facade.SendFlagE(true);
  // The sequence ends with the two float calls, so a change to CallPair also changes what
  // CallSequence sends.
  CallPair();
}

void FacadeCallsDemo::CallPair() {
  PersistentNativeFacade& facade = *PersistentNativeFacade::Instance();
  facade.SendFloats(Text(kTextJ), Text(kTextK), 2.1f, 0.17f, 0.0f, Text(kTextL));
  facade.SendFloatInt(Text(kTextJ), Text(kTextM), Text(kTextN), Text(kTextO), 1.99f, 1, Text(kTextL));
}

void PairLogDemo::Describe(base::TypeBuilder<PairLogDemo>& type) {
  type.Base<engine::Behaviour>()
      .Method("Listen", &PairLogDemo::Listen)
      .Method("LogA", &PairLogDemo::LogA)
      .Method("LogB", &PairLogDemo::LogB)
      .Method("LogC", &PairLogDemo::LogC);
}

// Pairs are logged only after this has run; the three fixed-line buttons work without it.
void PairLogDemo::Listen() { SdkPairReceiver::Instance()->PairReceived += {this, &PairLogDemo::OnPair}; }

void PairLogDemo::OnPair(const SdkIntPair& pair) {
  engine::Debug::Log(kPairLine);
  // The first number is logged by its grant name and the second as plain decimal, so a second
  // value of 7 gives "Value: 7".
  engine::Debug::Log(Text(kFirstPrefix) + GrantCodeName(pair.First()));
  engine::Debug::Log(Text(kSecondPrefix) + std::to_string(pair.Second()));
}

void PairLogDemo::LogA() { engine::Debug::Log(kLineA); }
void PairLogDemo::LogB() { engine::Debug::Log(kLineB); }
void PairLogDemo::LogC() { engine::Debug::Log(kLineC); }

}  // namespace mobile
