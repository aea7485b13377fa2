/*
 * Tests a panel for keyed values and a watcher for waiting results, by clicking drawn buttons and
 * by sending the service objects their replies as text messages. The effects are read from the
 * panel's fields, the log lines, the warnings and the popups. The service's events outlive the
 * panels that listen to them, so several tests switch a listener off or destroy it and then send
 * again to see which handlers still answer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/ServiceB9TestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/ServiceSingletonBase.h"
#include "support/Python.h"

namespace mobile {
namespace {

using Panel = ServiceB9TestPanel;

// Uses the same "%.8g" format as the Python script below, so the two texts can be compared
// directly. Eight digits are enough to show the rounding of a float sum, as in "4.4000001".
std::string EightDigits(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value));
  return text;
}

class KeyedValuePanel : public PanelTest {
 protected:
  // The text is a row of keys and values parted by "|", with or without "#end" after the last
  // pair.
  static void SendValues(std::string_view text) {
    ServiceWrapperB9::Instance()->GetGameObject().SendMessage("OnValuesReply", std::string(text));
  }
};

TEST_F(KeyedValuePanel, ItsSevenButtonsStandWhereThePanelPutsThem) {
  Spawn<Panel>();
  RunFrames(2);
  const std::vector<std::pair<std::string_view, engine::Rect>> expected = {
      {Panel::kStoreTextLabel, {170, 70, 150, 50}},  {Panel::kFetchTextLabel, {170, 130, 150, 50}},
      {Panel::kRaiseStepLabel, {330, 70, 150, 50}},  {Panel::kFetchStepLabel, {330, 130, 150, 50}},
      {Panel::kStoreBytesLabel, {490, 70, 150, 50}}, {Panel::kFetchBytesLabel, {490, 130, 150, 50}},
      {Panel::kMenuLabel, {170, 500, 150, 50}}};
  for (const auto& [label, rect] : expected) {
    ASSERT_EQ(Drawn(label).size(), 1u) << label;
    EXPECT_EQ(Drawn(label)[0].rect, rect) << label;
  }
  // The loop looks only for the labels it knows, so this count is what rules out an eighth
  // control.
  EXPECT_EQ(engine::GuiPass::Current().Controls().size(), expected.size());
}

// The sums in 32-bit floats, as Python's struct rounds each one: 1.1, then three times 1.1 more.
TEST_F(KeyedValuePanel, ThreeClicksOnTheStepButtonGiveTheFloat32Sums) {
  // Python adds in 64-bit doubles, so `f` packs each sum into four bytes and reads it back to
  // round it as a float. Each printed line holds the float's bits as an integer, then its eight
  // digits.
  std::string printed;
  ASSERT_EQ(RunPython({"-c",
                       "import struct\n"
                       "f = lambda x: struct.unpack('<f', struct.pack('<f', x))[0]\n"
                       "s = f(1.1)\n"
                       "for _ in range(3):\n"
                       "    s = f(s + f(1.1))\n"
                       "    print(struct.unpack('<I', struct.pack('<f', s))[0], '%.8g' % s)\n"},
                      &printed),
            0)
      << printed;
  std::istringstream sums(printed);
  Panel& panel = Spawn<Panel>();
  RunFrames(2);
  EXPECT_EQ(panel.Step, 1.1f);
  for (int click = 0; click < 3; ++click) {
    uint32_t expected = 0;
    std::string digits;
    ASSERT_TRUE(sums >> expected >> digits);
    Click(Panel::kRaiseStepLabel);
    // Comparing the bits asks for exactly the same float, with no tolerance, so adding in double
    // and rounding only at the end could be noticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(panel.Step), expected) << "click " << click + 1;
    EXPECT_EQ(EightDigits(panel.Step), digits);
  }
  EXPECT_EQ(EightDigits(panel.Step), "4.4000001");
}

// Switching the panel off stops its outcome and value handlers but not the list's, so a list is logged once
// for every time the panel was switched on; a destroyed panel logs nothing.
TEST_F(KeyedValuePanel, ListsAreLoggedOnceForEveryActivationWhileThePanelLives) {
  Panel& panel = Spawn<Panel>("KeyedValues");
  RunFrames();
  const auto handlers = [] {
    return std::vector<size_t>{ServiceWrapperB9::OperationEvent().Count(),
                               ServiceWrapperB9::ValueEvent().Count(),
                               ServiceWrapperB9::ValuesEvent().Count()};
  };
  // The counts are taken as a starting point and only differences are checked, so handlers that
  // others may have added do not matter.
  const std::vector<size_t> active = handlers();
  SendValues("demo.text|one|demo.step|2.2|#end");
  EXPECT_EQ(CountLines(std::string(Panel::kListPrefix) + "demo.text" + std::string(Panel::kListSuffix)), 1);
  EXPECT_EQ(CountLines(std::string(Panel::kListPrefix) + "demo.step" + std::string(Panel::kListSuffix)), 1);

  panel.SetEnabled(false);
  EXPECT_EQ(handlers(), (std::vector<size_t>{active[0] - 1, active[1] - 1, active[2]}));
  panel.SetEnabled(true);
  SendValues("demo.bytes|Ynl0ZXM=");
  EXPECT_EQ(CountLines("demo.bytes"), 2);
  // An empty list logs nothing.
  SendValues("#end");
  // The first list had two keys and one handler, the second had one key and two handlers: 2 + 2 =
  // 4 lines, and the empty list added none.
  EXPECT_EQ(CountLines(Panel::kListPrefix), 4);

  engine::DestroyImmediate(engine::GameObject::Find("KeyedValues"));
  SendValues("demo.gone|x");
  EXPECT_EQ(CountLines("demo.gone"), 0);
}

TEST_F(KeyedValuePanel, ValuesThatDoNotReadAreOneWarningAndThePanelKeepsDrawing) {
  Spawn<Panel>();
  RunFrames();
  // Each text goes out both as a list and as a single value, so a text that cannot be read gives
  // two warnings. "|" can be read both times, as an empty key with an empty value, and gives none.
  for (const std::string_view text : {"demo.text", "|", ""}) {
    warnings.clear();
    SendValues(text);
    ServiceWrapperB9::Instance()->GetGameObject().SendMessage("OnValueReply", std::string(text));
    EXPECT_EQ(warnings.size(), text == "|" ? 0u : 2u) << text;
  }
  // Failure messages add no list line, and the second carries no text at all; the panel must still
  // draw and take a click afterwards.
  ServiceWrapperB9::Instance()->GetGameObject().SendMessage("OnValueFailed", std::string("demo.step"));
  ServiceWrapperB9::Instance()->GetGameObject().SendMessage("OnOperationFailed", base::Value());
  EXPECT_EQ(CountLines(Panel::kListPrefix), 1);  // the "|" list: one value of the empty key
  RunFrames();
  EXPECT_EQ(Drawn(Panel::kRaiseStepLabel).size(), 1u);
  Click(Panel::kRaiseStepLabel);
}

class Watcher : public PanelTest {
 protected:
  // Signals carry no text, so they are sent with the empty default value; pairs and texts pass
  // their own.
  static void Send(std::string_view method, const base::Value& text = {}) {
    ServiceSingletonBase::Instance()->GetGameObject().SendMessage(method, text);
  }
};

TEST_F(Watcher, TheWaitingResultsAreEmptySoTheCheckShowsNothing) {
  Spawn<PendingResultWatcher>();
  RunFrames(2);
  EXPECT_TRUE(ServiceSingletonBase::Instance()->Enabled());
  EXPECT_TRUE(ServiceUriPair::IsEmpty(ServiceSingletonBase::PendingPair()));
  EXPECT_TRUE(ServiceUriText::IsEmpty(ServiceSingletonBase::PendingText()));
  // A pair whose first text is empty counts as empty whatever its second.
  EXPECT_TRUE(ServiceUriPair::IsEmpty(ServiceUriPair("", "https://example.org/")));
  // Time has to pass before the popups are looked at, since a check that comes some time after the
  // start would otherwise go unnoticed.
  RunSeconds(2.5f);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(Watcher, SignalsAreLoggedAndPairsAndTextsShowInAPopup) {
  Spawn<PendingResultWatcher>();
  RunFrames(2);
  Send("OnSecond");
  Send("OnThird");
  Send("OnFirst");
  EXPECT_EQ(CountLines(PendingResultWatcher::kSecondLine), 1);
  EXPECT_EQ(CountLines(PendingResultWatcher::kThirdLine), 1);
  Send("OnPair", std::string("https://example.org/a|second"));
  Send("OnText", std::string("https://example.org/b"));
  // The popup for a pair shows its first text only; "second" appears nowhere.
  EXPECT_EQ(Popups(), (std::vector<std::string>{
                          std::string(PendingResultWatcher::kPairTitle) + ": https://example.org/a",
                          std::string(PendingResultWatcher::kTextTitle) + ": https://example.org/b"}));
}

TEST_F(Watcher, AfterItStopsWatchingOnlyTextsStillShowUntilItIsDestroyed) {
  PendingResultWatcher& watcher = Spawn<PendingResultWatcher>("Watcher");
  RunFrames(2);
  watcher.SetEnabled(false);
  Send("OnSecond");
  Send("OnPair", std::string("https://example.org/a|second"));
  // Switching the watcher off has removed its handlers for signals and pairs, while the one for
  // texts stays and still opens a popup below.
  EXPECT_EQ(CountLines(PendingResultWatcher::kSecondLine), 0);
  EXPECT_TRUE(Popups().empty());
  Send("OnText", std::string("https://example.org/b"));
  EXPECT_EQ(Popups().size(), 1u);

  // The handler of a watcher that is gone is skipped.
  engine::DestroyImmediate(engine::GameObject::Find("Watcher"));
  Send("OnText", std::string("https://example.org/c"));
  // The popups are counted over the whole test, so an unchanged 1 means that the last text opened
  // none.
  EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(Watcher, PairsAndTextsThatDoNotReadAreOneWarningEach) {
  Spawn<PendingResultWatcher>();
  RunFrames(2);
  // Three ways to be unreadable: no separator, a first part that is no address, and no text at
  // all.
  for (const base::Value& text :
       {base::Value(std::string("no separator")), base::Value(std::string("no uri|x")), base::Value()}) {
    warnings.clear();
    Send("OnPair", text);
    EXPECT_EQ(warnings.size(), 1u);
  }
  warnings.clear();
  Send("OnText", std::string("not an address"));
  Send("OnText", base::Value());
  // Nothing is cleared between the two sends, so this is one warning for each.
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
}  // namespace mobile
