/*
 * Drives the panel with simulated mouse clicks and checks what arrives at the service's three
 * hand-over places. The fixture puts recording functions into those places, which fill `calls` and
 * `handed`, while picked pictures come in as Base64 text sent to the object of ServiceWrapperB3. A
 * click looks its button up in the current GUI pass, so frames have to run after the panel is
 * spawned and before the first click. The capture test also counts live engine objects and lets
 * Python check the PNG that was handed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "mobile/demo/panels/ServiceB4TestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

using Panel = ServiceB4TestPanel;
using engine::Rect;

// The recorders installed by the constructor hold `this`, so they may run only while the fixture
// is alive.
class ImageTextPanel : public PanelTest {
 protected:
  // What each place of the service is handed: "place text|second|picture size".
  ImageTextPanel() {
    // Writes one line for each hand-over, such as "3 hello|-|2x3"; a missing second text and a
    // missing picture both become "-", so a test can tell them from an empty text.
    const auto record = [this](std::string place, std::string_view text,
                               std::optional<std::string_view> second,
                               const base::Ref<engine::Texture2D>& image) {
      calls.push_back(place + " " + std::string(text) + "|" + std::string(second.value_or("-")) + "|" +
                      (image ? std::to_string(image->Width()) + "x" + std::to_string(image->Height()) : "-"));
      // The pixels are encoded during the call because a captured texture is destroyed after its
      // hand-over. Calls without a picture add nothing here, so an index into `handed` need not
      // match one into `calls`.
      if (image) handed.push_back(image->Pixels().EncodePng());
    };
    ServiceWrapperB4::FirstHandOver() = base::ValuesOnly(
        [record](std::string_view text, std::optional<std::string_view> second,
                 const base::Ref<engine::Texture2D>& image) { record("4", text, second, image); });
    ServiceWrapperB4::SecondHandOver() = base::ValuesOnly(
        [record](std::string_view text, std::optional<std::string_view> second,
                 const base::Ref<engine::Texture2D>& image) { record("2", text, second, image); });
    // This place takes the picture first and has no second text, so its lines always carry "-" in
    // the middle.
    ServiceWrapperB4::ThirdHandOver() =
        base::ValuesOnly([record](const base::Ref<engine::Texture2D>& image, std::string_view text) {
          record("3", text, {}, image);
        });
  }

  /// Clicks the control drawn at that place, and lets two frames pass.
  void ClickAt(float x, float y) {
    // Buttons are found by place because captions such as "Send screen" are drawn more than once.
    // The comparison is exact, so the caller must give the very corner of the control, as in the
    // layout table below.
    for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
      if (control.rect.x == x && control.rect.y == y) {
        engine::InputQueue::MoveMouse(engine::GuiPass::ScreenPointOf(control));
        engine::InputQueue::Press(engine::KeyCode::Mouse0);
        engine::InputQueue::Release(engine::KeyCode::Mouse0);
        // The frames draw the GUI again, so the walk over the controls ends here instead of going
        // on with the next one.
        RunFrames(2);
        return;
      }
    }
    // This marks the test as failed without ending it, so the checks after a missed click still
    // run and may fail as a consequence.
    ADD_FAILURE() << "nothing is drawn at " << x << ", " << y;
  }

  // The message is handled before this returns: the tests look at the picked picture straight
  // afterwards, without running a frame.
  static void SendPicture(const std::string& text) {
    ServiceWrapperB3::Instance()->GetGameObject().SendMessage("OnImage", text);
  }

  static std::string Png(int width, int height) {
    return base::ToBase64(engine::Bitmap(width, height).EncodePng());
  }

  // One line for each hand-over in the order they came, gathered over the whole test unless the
  // test itself removes some.
  std::vector<std::string> calls;
  // The PNG bytes of each picture that was handed over, in the same order.
  std::vector<std::string> handed;
};

TEST_F(ImageTextPanel, LabelsStandAtTheLeftAndTakeTheScreensWidthAndTheButtonsTheirPlaces) {
  Spawn<Panel>();
  RunFrames(2);
  // Reads the GUI pass that is current at the time of the call, so the same function serves again
  // after the resolution has changed.
  const auto drawn = [] {
    std::vector<std::pair<std::string, Rect>> list;
    for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
      list.emplace_back(control.text, control.rect);
    }
    return list;
  };
  // The rows repeat every 120 units, with the buttons 40 below their label and 170 apart. A label
  // is as wide as the whole screen although it starts at 10, so it reaches to 1290 on a screen of
  // 1280.
  const std::vector<std::pair<std::string, Rect>> expected = {
      {"Image and text hand-over", {10, 20, 1280, 40}},
      {"Send text", {10, 60, 150, 50}},
      {"Send screen", {180, 60, 150, 50}},
      {"Sharing", {10, 140, 1280, 40}},
      {"Send text", {10, 180, 150, 50}},
      {"Send screen", {180, 180, 150, 50}},
      {"Share picture", {350, 180, 150, 50}},
      {"Checks and requests", {10, 260, 1280, 40}},
      {"Prepare text", {10, 300, 150, 50}},
      {"Capture only", {180, 300, 150, 50}},
      {"Test picture", {350, 300, 150, 50}},
      {"Request outcome", {520, 300, 150, 50}},
      {"Picked pictures", {10, 380, 1280, 40}},
      {"Pick picture", {10, 420, 150, 50}},
      {"Send screen", {180, 420, 150, 50}},
      {"Direct hand-over", {10, 500, 1280, 40}},
      {"Hand text", {10, 540, 150, 50}},
      {"Hand picture", {180, 540, 150, 50}}};
  EXPECT_EQ(drawn(), expected);

  engine::Screen::SetResolution(800, 600);
  RunFrames();
  // Entry 3 is the "Sharing" label, whose width follows the screen from 1280 to 800; entry 4 is
  // the button below it, which keeps its size.
  EXPECT_EQ(drawn()[3].second, Rect(10, 140, 800, 40));
  EXPECT_EQ(drawn()[4].second, Rect(10, 180, 150, 50));
}

// Without a picture set in the scene the picture buttons hand over none, and nothing fails.
TEST_F(ImageTextPanel, EachButtonReachesItsOperationOfTheService) {
  Spawn<Panel>();
  RunFrames(2);
  // Seven clicks leave three recorded lines. The other buttons are checked only through the
  // absence of warnings and of further lines.
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{
           {10, 60}, {10, 180}, {350, 180}, {10, 300}, {350, 300}, {10, 540}, {180, 540}}) {
    ClickAt(x, y);
  }
  const std::string send(Panel::kSendText);
  EXPECT_EQ(calls, (std::vector<std::string>{"2 " + send + "|-|-", "4 " + send + "|-|-",
                                             "4 " + std::string(Panel::kShareText) + "|" +
                                                 std::string(Panel::kShareSubject) + "|-"}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ImageTextPanel, EveryClickOnTheRequestAddsTheOutcomeLineOnceForTheNextOutcomeOnly) {
  Spawn<Panel>();
  RunFrames(2);
  // Each click adds a waiting handler of its own, so after two clicks the single outcome "0" is
  // logged twice, as "None".
  ClickAt(520, 300);
  ClickAt(520, 300);
  auto& service = ServiceWrapperB4::Instance()->GetGameObject();
  service.SendMessage("OnReply", std::string("0"));
  EXPECT_EQ(CountLines(std::string(Panel::kOutcomeLogPrefix) + "None"), 2);
  // Both handlers left with the outcome before, so this one finds none and the total stays at two.
  service.SendMessage("OnReply", std::string("3"));
  EXPECT_EQ(CountLines(Panel::kOutcomeLogPrefix), 2);
  ClickAt(520, 300);
  service.SendMessage("OnReply", std::string("3"));
  EXPECT_EQ(CountLines(std::string(Panel::kOutcomeLogPrefix) + "3"), 1);
  // An outcome that is no number: one warning, and the waiting line stays for a good one.
  ClickAt(520, 300);
  warnings.clear();
  service.SendMessage("OnReply", std::string("seven"));
  EXPECT_EQ(warnings.size(), 1u);
  // The handler that outlived "seven" logs now, which makes the third "None" line after the two
  // from the start.
  service.SendMessage("OnReply", std::string("0"));
  EXPECT_EQ(CountLines(std::string(Panel::kOutcomeLogPrefix) + "None"), 3);
}

// The capture reads the screen at the end of the frame in which its button was clicked, hands a new texture
// of the screen's size to the service then, and destroys it.
TEST_F(ImageTextPanel, ACaptureHandsTheScreenOverAtTheEndOfTheClicksFrameAndDestroysIt) {
  Spawn<Panel>();
  RunFrames(2);
  size_t objectsWhileHanded = 0;
  // The service is made before the objects are counted.
  ServiceWrapperB4::Instance();
  // The recorder is kept and called from the new function, so `calls` and `handed` go on filling
  // while the objects are counted in the middle of the hand-over.
  const auto inner = ServiceWrapperB4::SecondHandOver();
  ServiceWrapperB4::SecondHandOver() =
      base::ValuesOnly([&, inner](std::string_view text, std::optional<std::string_view> second,
                                  const base::Ref<engine::Texture2D>& image) {
        objectsWhileHanded = engine::World::Current().LiveObjectCount();
        inner(text, second, image);
      });
  ClickAt(180, 60);
  const std::string shared(Panel::kCaptureShareText);
  EXPECT_EQ(calls, (std::vector<std::string>{"2 " + shared + "|-|1280x720"}));
  // The first capture made what the drawing needs; the second is counted.
  RunFrames();
  // Counted while no capture is alive: during the hand-over there must be exactly one object more,
  // the texture, and one frame later the count must be back here.
  const size_t before = engine::World::Current().LiveObjectCount();
  ClickAt(180, 60);
  EXPECT_EQ(objectsWhileHanded, before + 1);
  RunFrames();
  EXPECT_EQ(engine::World::Current().LiveObjectCount(), before);
  // Drops the second of two equal lines, so the last comparison of this test lists each kind of
  // capture once; `handed` keeps both pictures.
  calls.erase(calls.begin() + 1);

  // Python reads the picture that was handed over: a PNG whose chunks all check and whose header says
  // 1280 x 720.
  ASSERT_EQ(handed.size(), 2u);
  TempFolder folder;
  base::WriteFile(folder.Path() / "capture.png", handed[0]);
  std::string printed;
  // A failed assert in the script gives a nonzero exit code. The script steps 12 bytes beyond each
  // chunk's body, for its length, type and checksum of 4 bytes each; the checksum covers type and
  // body.
  ASSERT_EQ(
      RunPython(
          {"-c",
           "import struct, sys, zlib\n"
           "data = open(sys.argv[1], 'rb').read()\n"
           "assert data[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
           "at = 8\n"
           "while at < len(data):\n"
           "    n, kind = struct.unpack('>I4s', data[at:at + 8])\n"
           "    body = data[at + 8:at + 8 + n]\n"
           "    assert zlib.crc32(kind + body) == struct.unpack('>I', data[at + 8 + n:at + 12 + n])[0]\n"
           "    if kind == b'IHDR': print('%dx%d' % struct.unpack('>II', body[:8]))\n"
           "    at += 12 + n\n",
           (folder.Path() / "capture.png").string()},
          &printed),
      0)
      << printed;
  EXPECT_EQ(printed, "1280x720\n");

  // The three other captures, each once: the one that captures only hands over nothing.
  ClickAt(180, 180);
  ClickAt(180, 300);
  ClickAt(180, 420);
  EXPECT_EQ(calls, (std::vector<std::string>{"2 " + shared + "|-|1280x720", "4 " + shared + "|-|1280x720",
                                             "3 " + std::string(Panel::kCaptureText) + "|-|1280x720"}));
}

TEST_F(ImageTextPanel, APickKeepsTheNewPictureDestroysTheOldAndHandsItOnOnce) {
  Panel& panel = Spawn<Panel>();
  RunFrames(2);
  ClickAt(10, 420);
  EXPECT_TRUE(ServiceWrapperB3::Instance()->RequestPending());
  SendPicture(Png(2, 3));
  ASSERT_TRUE(panel.PickedImage);
  const base::Ref<engine::Texture2D> first = panel.PickedImage;
  EXPECT_EQ(first->Width(), 2);
  const std::string handOver = "3 " + std::string(Panel::kHandOverText) + "|-|";
  EXPECT_EQ(calls, (std::vector<std::string>{handOver + "2x3"}));
  // The handler listened for one pick only.
  SendPicture(Png(4, 4));
  EXPECT_EQ(panel.PickedImage, first);

  ClickAt(10, 420);
  SendPicture(Png(5, 6));
  // The old texture is gone after this frame. `first` still refers to it but then tests false,
  // which is how a reference shows that its object was destroyed.
  RunFrames();
  EXPECT_FALSE(first);
  ASSERT_TRUE(panel.PickedImage);
  EXPECT_EQ(panel.PickedImage->Height(), 6);
  // Three pictures were sent but two lines stand here: the 4x4 one came while no pick was waiting
  // and was not handed on.
  EXPECT_EQ(calls, (std::vector<std::string>{handOver + "2x3", handOver + "5x6"}));
}

TEST_F(ImageTextPanel, AFailedPickShowsAPopupAndStillHandsOnTheLastPicture) {
  Panel& panel = Spawn<Panel>();
  RunFrames(2);
  ClickAt(10, 420);
  // An empty reply is a failed pick. The hand-over still takes place, here with no picture at all
  // because none was picked before, so its line ends in "-".
  SendPicture("");
  EXPECT_FALSE(panel.PickedImage);
  EXPECT_EQ(calls, (std::vector<std::string>{"3 " + std::string(Panel::kHandOverText) + "|-|-"}));
  EXPECT_EQ(Popups(), (std::vector<std::string>{std::string(Panel::kPickFailedTitle) + ": " +
                                                std::string(Panel::kPickFailedText)}));
  // A reply that is no Base64 is one warning; the panel still waits for its pick.
  ClickAt(10, 420);
  warnings.clear();
  SendPicture("not base64!");
  EXPECT_EQ(warnings.size(), 1u);
  SendPicture(Png(1, 1));
  EXPECT_TRUE(panel.PickedImage);
  RunFrames();
  EXPECT_EQ(Drawn("Pick picture").size(), 1u);
}

}  // namespace
}  // namespace mobile
