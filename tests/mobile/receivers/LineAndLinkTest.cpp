#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/NotificationReceivers.h"
#include "mobile/receivers/SdkLineParser.h"
#include "support/Python.h"

namespace mobile {
namespace {

class LineAndLink : public HubsTest {
 protected:
  static std::string Python(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {std::string(MOBILE_CHECKS) + "/receivers.py"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string printed;
    EXPECT_EQ(RunPython(command, &printed), 0) << printed;
    return base::Trim(printed);
  }
  // An entry as the native side writes it: each part behind a key of the length the receiver strips.
  static std::string Entry(const std::string& first, const std::string& picture,
                           const std::string& detail = "detail::2::3::4::5::6::7") {
    const std::string p(SdkLineParser::kPartPattern);
    return std::string(SdkLineParser::kEntryMarker) + "nm:" + first + p + "title:" + "T" + p +
           "entrA:" + "va::la" + p + "thrd:" + "3rd" + p + "entB:" + "vb" + p + "entryC-key-13" + "vc::lc" +
           p + "image:" + picture + p + "details:" + detail;
  }
};

TEST_F(LineAndLink, LineEntriesReadTheirPartsAndASignedBytePictureFromPython) {
  SdkLineParser& parser = *SdkLineParser::Instance();
  int loaded = 0;
  SdkLineParser::ListLoaded() += base::ValuesOnly([&] { ++loaded; });
  const std::string png = Python({"png", "3", "2"});
  const std::string sep(kFieldSeparator);
  Send(parser, "OnListText",
       Entry("One", png) + sep + "no marker here" + sep +
           Entry("Two", std::string(SdkLineParser::kNoPicture)) + sep +
           std::string(SdkLineParser::kEntryMarker) + "nm:FirstOnly");
  ASSERT_EQ(loaded, 1);
  EXPECT_TRUE(SdkLineParser::IsLoaded());
  ASSERT_EQ(parser.Records().size(), 3u);
  const SdkLineRecord& one = parser.Records()[0];
  EXPECT_EQ(one.first, "One");
  EXPECT_EQ(one.second, "T");
  EXPECT_EQ(one.third, "3rd");
  EXPECT_EQ(one.entryA.value, "va");
  EXPECT_EQ(one.entryA.label, "la");
  EXPECT_EQ(one.entryB.value, "vb");
  EXPECT_FALSE(one.entryB.label);
  EXPECT_EQ(one.entryC.label, "lc");
  EXPECT_EQ(one.detail.d1, "detail");
  EXPECT_EQ(one.detail.d7, "7");
  ASSERT_TRUE(one.picture);
  EXPECT_EQ(one.picture->Width(), 3);
  EXPECT_EQ(one.picture->Height(), 2);
  // Rows count from the bottom, so the file's first row is the texture's top one.
  const engine::Bitmap pixels = one.picture->Pixels();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const engine::Color32 pixel = pixels.At(x, 1 - y);
      EXPECT_EQ(pixel.r, 10 * x);
      EXPECT_EQ(pixel.g, 20 * y);
      EXPECT_EQ(pixel.b, 7);
      EXPECT_EQ(pixel.a, 255 - x);
    }
  }
  EXPECT_FALSE(parser.Records()[1].picture);
  EXPECT_EQ(parser.Records()[2].first, "FirstOnly");
  EXPECT_TRUE(parser.Records()[2].second.empty());

  // A list with one entry that does not read keeps nothing of that list.
  for (const std::string& bad : {Entry("Ok", "none") + sep + Entry("Bad", "-257"), Entry("Bad", "12,x"),
                                 Entry("Bad", "none", "details:2::3"),
                                 std::string(SdkLineParser::kEntryMarker) + "x" +
                                     std::string(SdkLineParser::kPartPattern) + "short"}) {
    Send(parser, "OnListText", bad);
  }
  Send(parser, "OnListText", base::Value());
  EXPECT_EQ(parser.Records().size(), 3u);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(warnings.size(), 5u);

  Send(parser, "OnListText", std::string());
  Send(parser, "OnListText", Entry("Three", "1,2,3"));
  EXPECT_EQ(loaded, 2);
  ASSERT_EQ(parser.Records().size(), 4u);
  ASSERT_TRUE(parser.Records()[3].picture);
  EXPECT_EQ(parser.Records()[3].picture->Width(), SdkLineParser::kPictureSize);
  EXPECT_EQ(SdkLineParser::StripPrefix("-1", 1), "1");
}

TEST_F(LineAndLink, LinksReadAsPythonsUrlsplitReadsThem) {
  LinkEventReceiver& receiver = *LinkEventReceiver::Instance();
  std::vector<UrlRecord> links;
  LinkEventReceiver::LinkReceived() += base::ValuesOnly([&](const UrlRecord& r) { links.push_back(r); });
  const std::vector<std::string> rows = base::Split(Python({"uris", "500", "2910"}), '\n');
  ASSERT_EQ(rows.size(), 500u);
  for (const std::string& row : rows) Send(receiver, "OnLink", base::Split(row, '\t')[0]);
  ASSERT_EQ(links.size(), 500u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string> expected = base::Split(rows[i], '\t');
    ASSERT_TRUE(links[i].Link()) << rows[i];
    const base::Uri& uri = *links[i].Link();
    EXPECT_EQ(uri.Scheme(), expected[1]) << rows[i];
    EXPECT_EQ(uri.Host(), expected[2]) << rows[i];
    EXPECT_EQ(uri.Path(), expected[3]) << rows[i];
    EXPECT_EQ(uri.Query().value_or("<none>"), expected[4]) << rows[i];
    EXPECT_EQ(links[i].Url(), expected[0]);
  }
  links.clear();
  Send(receiver, "OnLink", std::string());
  Send(receiver, "OnLink", std::string("no address"));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_TRUE(links[0].IsEmpty());
  EXPECT_FALSE(links[0].Link());
  EXPECT_EQ(warnings.size(), 1u);

  std::vector<std::string> texts;
  LinkEventReceiver::LinkWithTextReceived() +=
      base::ValuesOnly([&](const LinkWithTextRecord& r) { texts.push_back(r.Host() + " " + r.Text()); });
  Send(receiver, "OnLinkWithText", std::string("https://Example.org/a|hello|ignored"));
  Send(receiver, "OnLinkWithText", std::string("https://example.org/a"));
  EXPECT_EQ(texts, (std::vector<std::string>{"example.org hello"}));

  int noticesE = 0;
  LinkEventReceiver::NoticeE() += base::ValuesOnly([&] { ++noticesE; });
  Send(receiver, "OnNoticeE", base::Value());
  engine::Destroy(receiver.GetGameObject());
  RunFrames();
  EXPECT_EQ(noticesE, 2);
  EXPECT_FALSE(LinkEventReceiver::Instance());
}

TEST_F(LineAndLink, OverlaySizesCountOnlyWhileShown) {
  OverlayEventReceiver& overlay = *OverlayEventReceiver::Instance();
  std::vector<std::string> heard;
  overlay.SizeChanged += base::ValuesOnly([&](const SizeRecord& size) {
    heard.push_back(std::to_string(int(size.Width() * 10)) + "x" + std::to_string(int(size.Height() * 10)));
  });
  overlay.Hidden += base::ValuesOnly([&] { heard.push_back("hidden"); });
  Send(overlay, "OnSizeChanged", std::string("1|2"));
  Send(overlay, "OnShown", base::Value());
  Send(overlay, "OnSizeChanged", std::string("1.5|-2|9"));
  Send(overlay, "OnSizeChanged", std::string("1"));
  Send(overlay, "OnSizeChanged", std::string("a|2"));
  Send(overlay, "OnHidden", base::Value());
  Send(overlay, "OnSizeChanged", std::string("3|4"));
  EXPECT_EQ(heard, (std::vector<std::string>{"15x-20", "hidden"}));
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(OverlayEventReceiver::CurrentText(), "");
}

}  // namespace
}  // namespace mobile
