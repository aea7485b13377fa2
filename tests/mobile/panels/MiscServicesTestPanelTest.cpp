/*
 * Plays both sides of a panel that talks to phone services: clicks on drawn controls stand for the
 * player, and messages sent to the service objects stand for the phone's answers. Results are read
 * from the log lines, the open popups, the drawn controls and the rendered frame. Where an answer
 * is handled by a listener that a button adds, the click has to come before the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "engine/gui/GuiPass.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "mobile/demo/panels/MiscServicesTestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/receivers/CodedCallbackRegistry.h"
#include "mobile/receivers/DatePickers.h"
#include "mobile/receivers/ItemListService.h"
#include "mobile/services/NotificationScheduler.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/ServiceInfoRecords.h"

namespace mobile {
namespace {

using engine::Rect;

// The base constructor sets a height of 720 first and this one then raises it to 1500. The lowest
// thing checked is the picture under the last heading, which ends near y = 1430.
class MiscPanel : public PanelTest {
 protected:
  // Tall enough for every row.
  MiscPanel() { engine::Screen::SetResolution(1280, 1500); }

  // Runs the start-up frame and then drops its log lines, so a test sees only what its own steps
  // write. A test of the start-up lines has to spawn the panel itself.
  MiscServicesTestPanel& Panel() {
    MiscServicesTestPanel& panel = Spawn<MiscServicesTestPanel>();
    RunFrames(1);
    lines.clear();
    return panel;
  }
  // Reads the popups that exist at the moment of the call, so those opened by earlier steps of the
  // same test count too.
  static std::vector<std::string> PopupMessages() {
    std::vector<std::string> messages;
    for (const auto& popup : engine::FindObjectsOfType<MessageDialogRunner>())
      messages.push_back(popup->message);
    return messages;
  }
  // A plain red PNG in Base64, the text form in which the picture messages below carry an image.
  // The caller picks a size that tells one picture from another.
  static std::string Png(int width, int height) {
    return base::ToBase64(engine::Bitmap(width, height, {255, 0, 0, 255}).EncodePng());
  }
};

// Columns are 220 apart, so the fourth starts at 10 + 3 * 220 = 670. Rows are 90 apart, a gap adds
// 50 and a heading takes 50 more: the row at 290 is followed by a heading at 290 + 90 + 50 = 430
// and by buttons at 480. A change to one row height moves everything below it.
TEST_F(MiscPanel, TheControlsStandWhereTheRowsGapRowAndHeadingsPutThem) {
  Panel();
  const std::vector<std::pair<std::string_view, Rect>> expected = {
      {MiscServicesTestPanel::kTitle, {10, 10, 1280, 40}},
      {MiscServicesTestPanel::kFeatureLabel, {10, 60, 200, 75}},
      {MiscServicesTestPanel::kGreetingLabel, {670, 60, 200, 75}},
      {MiscServicesTestPanel::kNumberLabel, {10, 150, 200, 75}},
      {MiscServicesTestPanel::kInfoLabel, {450, 150, 200, 75}},
      {MiscServicesTestPanel::kSecondListLabel, {10, 290, 200, 75}},
      {MiscServicesTestPanel::kFirstListLabel, {230, 290, 200, 75}},
      {MiscServicesTestPanel::kListsHeading, {10, 430, 1280, 40}},
      {MiscServicesTestPanel::kDateLabels[0], {10, 480, 200, 75}},
      {MiscServicesTestPanel::kDateLabels[3], {670, 480, 200, 75}},
      {MiscServicesTestPanel::kDateFromLabel, {10, 570, 200, 75}},
      {MiscServicesTestPanel::kCallbacksLabel, {10, 660, 200, 75}},
      {MiscServicesTestPanel::kRequestsHeading, {10, 800, 1280, 40}},
      {MiscServicesTestPanel::kTrackLabel, {10, 850, 200, 75}},
      {MiscServicesTestPanel::kReportLabel, {230, 850, 200, 75}},
      {MiscServicesTestPanel::kPicturesHeading, {10, 990, 1280, 40}},
      {MiscServicesTestPanel::kCaptureLabel, {10, 1040, 210, 75}},
      {MiscServicesTestPanel::kTextRequestLabel, {230, 1040, 200, 75}},
      {MiscServicesTestPanel::kPictureListLabel, {890, 1040, 200, 75}},
      {MiscServicesTestPanel::kShownHeading, {10, 1180, 1280, 40}},
  };
  for (const auto& [label, rect] : expected) {
    const auto drawn = Drawn(label);
    // Exactly one match is required, since a repeated label would leave it open which control is
    // measured. The assertion also stops the test before an empty list is indexed.
    ASSERT_EQ(drawn.size(), 1u) << label;
    EXPECT_EQ(drawn[0].rect, rect) << label;
  }
  // Nothing is drawn below the last heading before a picture has come.
  for (const engine::GuiControl& control : engine::GuiPass::Current().Controls())
    EXPECT_LE(control.rect.y, 1180);
}

TEST_F(MiscPanel, TheFeatureQuestionAlwaysGetsTheFailurePopup) {
  Panel();
  ClickGui(MiscServicesTestPanel::kFeatureLabel);
  // The whole list is compared, so a second popup would fail the test as well.
  EXPECT_EQ(PopupMessages(), (std::vector<std::string>{std::string(MiscServicesTestPanel::kFeatureNo)}));
  EXPECT_EQ(engine::FindObjectsOfType<MessageDialogRunner>()[0]->title, MiscServicesTestPanel::kFailureTitle);
}

TEST_F(MiscPanel, TheStartUpHandlersLogThePhonesReports) {
  // Spawned directly because Panel() would clear the two start-up lines that open the expected
  // log.
  Spawn<MiscServicesTestPanel>();
  RunFrames(1);
  const auto phone = ServiceWrapperC1::Instance();
  phone->GetGameObject().SendMessage("OnStarted", base::Value(std::string()));
  phone->GetGameObject().SendMessage("OnPair", base::Value(std::string("0.5|-2")));
  // With no second number there is no pair to report: this message adds no log line and accounts
  // for the single warning counted at the end.
  phone->GetGameObject().SendMessage("OnPair", base::Value(std::string("0.5")));
  phone->GetGameObject().SendMessage("OnStopped", base::Value(std::string()));
  phone->GetGameObject().SendMessage("OnText", base::Value(std::string("hi")));
  ServiceWrapperC3::Instance()->GetGameObject().SendMessage("OnState", base::Value(std::string("4")));
  // The flag still reads true although OnStopped arrived after OnStarted.
  EXPECT_TRUE(ServiceWrapperC1::HasStarted());
  EXPECT_EQ(lines, (std::vector<std::string>{"Miscellaneous services: started", "", "Phone: started",
                                             "Phone pair: 0.5 and -2", "Phone: stopped", "Phone text: \"hi\"",
                                             "Phone state: 4"}));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(MiscPanel, ListeningTwiceMakesOneListGiveItsLinesTwice) {
  Panel();
  // Each click adds another listener, so the one message for the second list is handled twice,
  // while the first list, clicked once, is handled once.
  ClickGui(MiscServicesTestPanel::kSecondListLabel);
  ClickGui(MiscServicesTestPanel::kSecondListLabel);
  ClickGui(MiscServicesTestPanel::kFirstListLabel);
  // Items are parted by "^^" and their fields by "|", with commas inside a field. For the sword
  // the panel shows only the first entry of the third and fourth fields, "red" and "k1"; "blue"
  // and "k2" do not appear.
  ItemListService::Instance()->GetGameObject().SendMessage(
      "OnSecondItems", base::Value(std::string("sword|s|red,blue|k1,k2|v1,v2^^bow|b|green|k3|v3")));
  ItemListService::Instance()->GetGameObject().SendMessage(
      "OnFirstItems", base::Value(std::string("sword|s|red|k1|v1^^bow|b|green|k3|v3")));
  std::vector<std::string> ours;
  // Drops the lines with these four openings and keeps the rest. The match is on the start of the
  // line and on case, so "The second list holds 2 items" stays.
  for (const std::string& line : lines) {
    if (!line.starts_with("First item list") && !line.starts_with("Second item list") &&
        !line.starts_with("First list") && !line.starts_with("Second list"))
      ours.push_back(line);
  }
  const std::vector<std::string> once = {"The second list holds 2 items",
                                         "Item: sword",
                                         "  pair: k1",
                                         "  value: red",
                                         "Item: bow",
                                         "  pair: k3",
                                         "  value: green"};
  std::vector<std::string> expected = once;
  expected.insert(expected.end(), once.begin(), once.end());
  expected.push_back("The first list holds 2 items");
  expected.push_back("sword -> k1");
  expected.push_back("bow -> k3");
  EXPECT_EQ(ours, expected);
  // One popup for each handled list: two for the second list and one for the first.
  EXPECT_EQ(PopupMessages().size(), 3u);
}

TEST_F(MiscPanel, PictureResultsReplaceTheShownPictureAndAFailureOrAnEmptyListLeaveIt) {
  MiscServicesTestPanel& panel = Panel();
  ClickGui(MiscServicesTestPanel::kGalleryLabel);
  // The width of 3 marks this picture; the later ones are 5 and 4 wide.
  ServiceWrapperB3::Instance()->GetGameObject().SendMessage("OnImage", base::Value(Png(3, 2)));
  ASSERT_TRUE(panel.ShownImage);
  EXPECT_EQ(panel.ShownImage->Width(), 3);
  RunFrames(1);
  // Stretched over 200 by 200 below the last heading; rows of the shot count from the bottom.
  const engine::Bitmap shot = engine::TakeScreenshot();
  // Turns a distance from the top into a row counted from the bottom: in a shot 1500 high, top
  // 1232 is row 1500 - 1 - 1232 = 267.
  const auto red = [&](int x, int top) { return shot.At(x, shot.height - 1 - top).r == 255; };
  // The first two points lie just inside opposite corners of the square from (10, 1230) to (210,
  // 1430). The other two lie just past its right and bottom edges, so a picture drawn too large
  // fails as well.
  EXPECT_TRUE(red(12, 1232));
  EXPECT_TRUE(red(207, 1427));
  EXPECT_FALSE(red(213, 1330));
  EXPECT_FALSE(red(100, 1433));
  // The handler removed itself: a second picture changes nothing.
  const base::Ref<engine::Texture2D> shown = panel.ShownImage;
  // No button was clicked since the first picture, so no handler is left to take this one.
  ServiceWrapperB3::Instance()->GetGameObject().SendMessage("OnImage", base::Value(Png(5, 5)));
  EXPECT_EQ(panel.ShownImage, shown);
  ClickGui(MiscServicesTestPanel::kCameraLabel);
  // Empty text stands for a failed picture: the popup opens and the old picture stays.
  ServiceWrapperB3::Instance()->GetGameObject().SendMessage("OnImage", base::Value(std::string()));
  EXPECT_EQ(panel.ShownImage, shown);
  EXPECT_EQ(PopupMessages().back(), MiscServicesTestPanel::kImageFailed);
  ClickGui(MiscServicesTestPanel::kPictureListLabel);
  // An empty list is logged as zero pictures and is no reason to clear the shown one. Unlike the
  // single-picture handler, this one stays subscribed: the next list arrives without another
  // click.
  ServiceWrapperB11::Instance()->GetGameObject().SendMessage("OnImages", base::Value(std::string()));
  EXPECT_EQ(panel.ShownImage, shown);
  EXPECT_EQ(lines.back(), "Pictures received: 0 in the list");
  ServiceWrapperB11::Instance()->GetGameObject().SendMessage("OnImages", base::Value(Png(4, 4)));
  EXPECT_EQ(panel.ShownImage->Width(), 4);
  RunFrames(1);
  // The replaced texture is destroyed, not just let go, so after a frame the old reference tests
  // false.
  EXPECT_FALSE(shown);
}

TEST_F(MiscPanel, TheInformationPopupShowsAllTenLabelsEvenWithAValueMissing) {
  // Empties one value of the shared record before the text is built from it.
  ServiceInfoRecord::Instance().vendor.reset();
  const std::string text = MiscServicesTestPanel::ServiceInfoText();
  // The leading line break makes a label count only at the start of a line. "Vendor: " followed at
  // once by a break shows that the label stays when its value is missing.
  for (const std::string_view label :
       {"Name: Item requests", "\nVendor: \n", "\nNumber: 9", "\nShort code: IR", "\nCode: IR-100",
        "\nKind: Standard", "\nDetail: "})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  Panel();
  ClickGui(MiscServicesTestPanel::kInfoLabel);
  EXPECT_EQ(lines, (std::vector<std::string>{"Limit: session limit in seconds", "Limit value: 7200",
                                             "Limit: requests at once", "Limit: 1"}));
}

TEST_F(MiscPanel, TheCodedCallbacksAndTheDatePickerWriteWhatTheyReceive) {
  Panel();
  // This one click sets up both the coded callbacks and the date picker; no other button is
  // pressed before their answers come.
  ClickGui(MiscServicesTestPanel::kCallbacksLabel);
  const std::string separator(NotificationScheduler::kSeparator);
  // The text before the separator is the code and the text after it the answer, so "7" and "2"
  // become "Coded reply 7: 2".
  CodedCallbackRegistry::HandleReply("7" + separator + "2");
  CodedCallbackRegistry::HandleReply("3" + separator + "0");
  DatePickerA::HandleReply("2024-02-29 13:45:00");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Coded reply 7: 2");
  EXPECT_EQ(lines[1], "Coded reply 3: 0");
  // Only the opening is compared, which leaves the printed form of the date open.
  EXPECT_TRUE(lines[2].starts_with("Date picked: ")) << lines[2];
}

}  // namespace
}  // namespace mobile
