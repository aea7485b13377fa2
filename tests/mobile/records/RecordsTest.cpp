/*
 * Feeds literal texts to the mobile records, the list codec and the URI parser, then checks the
 * fields or text that come out. The tests also pin which error type each kind of bad input raises:
 * in the separated records, a missing piece gives RangeError and an unreadable number gives
 * FormatError. Records that can be written are checked in both directions, with PythonDecode
 * reading the written text independently of the C++ reader. The tests share no fixture state,
 * except that the shared default config is tested in a world that can be restarted.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/Uri.h"
#include "mobile/MobileCheck.h"
#include "mobile/native/Separators.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/records/LinkWithTextRecord.h"
#include "mobile/records/LocalRecord.h"
#include "mobile/records/NotificationRecords.h"
#include "mobile/records/ServiceConfigs.h"
#include "mobile/records/StatusResults.h"
#include "mobile/records/TextListCodec.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

TEST(CodeMessageResult, ReadsTheCodeAndTheFirstMessagePiece) {
  struct Case {
    const char* text;
    int code;
    const char* message;
  };
  // The code may have blanks around it and may be as low as the smallest 32-bit integer. Pieces
  // after the message are dropped, so "12|a|b" gives 12 and "a".
  for (const Case& c : std::vector<Case>{{"0|done", 0, "done"},
                                         {"-3|", -3, ""},
                                         {"12|a|b", 12, "a"},
                                         {" 42 |ok", 42, "ok"},
                                         {"-2147483648|x", INT32_MIN, "x"}}) {
    const auto result = CodeMessageResult::Parse(c.text);
    EXPECT_EQ(result->Code(), c.code) << c.text;
    EXPECT_EQ(result->Message(), c.message) << c.text;
  }
  // The code itself reads well here, but there is no second piece to take as the message, hence
  // RangeError rather than FormatError.
  EXPECT_THROW(CodeMessageResult::Parse("5"), base::RangeError);
  // The empty text lands in this group because the code is read before the message piece is looked
  // for. 2147483648 is one more than a 32-bit integer can hold.
  for (const char* bad : {"|x", "", "2147483648|x", "x|y"}) {
    // A try block is used instead of EXPECT_THROW because the error text must be checked too;
    // ADD_FAILURE runs only if Parse returns normally.
    try {
      CodeMessageResult::Parse(bad);
      ADD_FAILURE() << bad;
    } catch (const base::FormatError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("CodeMessageResult.Parse"));
    }
  }
  EXPECT_EQ(CodeMessageResult().Code(), 0);
  EXPECT_EQ(CodeMessageResult().Message(), CodeMessageResult::kDefaultMessage);
}

TEST(CodeMessageResultList, SuccessIsHavingNoResultWhateverItsCode) {
  const CodeMessageResultList success;
  EXPECT_TRUE(success.IsSuccess());
  EXPECT_FALSE(success.HasError() || success.IsFailure());
  EXPECT_EQ(success.Error(), nullptr);
  // Code 0 does not make this a success: the list goes by whether a result is present, not by the
  // number inside it.
  const CodeMessageResultList failure(base::MakeShared<CodeMessageResult>(0, "zero"));
  EXPECT_FALSE(failure.IsSuccess());
  EXPECT_TRUE(failure.HasError() && failure.IsFailure());
}

TEST(SdkStatusResult, NamesItsCodeAndReadsItsText) {
  EXPECT_TRUE(SdkStatusResult::FromText("0").IsSuccess());
  EXPECT_EQ(SdkStatusResult::FromText("0").CodeName(), "Success");
  // An absent text reads as code 0, which is success, while an unreadable one throws.
  EXPECT_EQ(SdkStatusResult::FromText(std::nullopt).Code(), 0);
  EXPECT_EQ(SdkStatusResult::FromText(" -1").Code(), -1);
  // A code without a name is given as its decimal digits.
  EXPECT_EQ(SdkStatusResult(1000).CodeName(), "1000");
  EXPECT_TRUE(SdkStatusResult(SdkStatusCode::Failed).IsFailure());
  EXPECT_THROW(SdkStatusResult::FromText("abc"), base::FormatError);
  const SdkStatusTextResult withText("payload", "3");
  EXPECT_EQ(withText.Code(), 3);
  EXPECT_EQ(withText.Text(), "payload");
  // The one-argument form takes the code, not the text, so the text falls back to its default.
  EXPECT_EQ(SdkStatusTextResult("0").Text(), SdkStatusTextResult::kDefaultText);
}

TEST(SdkIntPair, TheFirstTextFillsTheSecondField) {
  // The arguments cross over: "4" goes to Second and "9" to First. Swapping them at a call site
  // still compiles, since both are texts.
  const SdkIntPair pair("4", "9");
  EXPECT_EQ(pair.First(), 9);
  EXPECT_EQ(pair.Second(), 4);
  // Whether the pair is set follows First. ("0", "-1") has First -1 and is unset; ("-1", "0") has
  // First 0 and is set, although Second is -1.
  EXPECT_TRUE(SdkIntPair("0", "-1").IsUnset());
  EXPECT_TRUE(SdkIntPair("-1", "0").IsSet());
  EXPECT_THROW(SdkIntPair("x", "1"), base::FormatError);
  // The text is kept for status -1 but comes back empty for status 2.
  const SdkStatusTextRecord failed("-1", "why");
  EXPECT_EQ(failed.Status(), -1);
  EXPECT_EQ(failed.Text(), "why");
  EXPECT_EQ(SdkStatusTextRecord("2", "why").Text(), "");
}

TEST(LocalRecord, EncodesPiecesThatPythonDecodesAndRefusesTheSeparatorInsideAText) {
  const std::string s(kRecordSeparator);
  const LocalRecord record(7, "a", "b", base::DateTime(0));
  const LocalRecord unicode(-12, "caf\u00e9 \"q\"", "", base::DateTime(int64_t{638000000000000000}));
  // The decoded pieces run id, first text, second text, ticks. The empty second text of the other
  // record still takes its place, so two separators stand side by side; dropping it would shift
  // the ticks into the wrong field.
  EXPECT_EQ(PythonDecode("base64", record.Encode() + "\n" + unicode.Encode() + "\n"),
            "\"7" + s + "a" + s + "b" + s + "0\"\n\"-12" + s + "caf\\u00e9 \\\"q\\\"" + s + s +
                "638000000000000000\"\n");

  // FromText takes the plain joined text, so the base64 layer that Encode adds has to be removed
  // first.
  const LocalRecord back = LocalRecord::FromText(base::FromBase64(unicode.Encode()));
  EXPECT_EQ(back.Id(), -12);
  EXPECT_EQ(back.TextA(), "caf\u00e9 \"q\"");
  EXPECT_EQ(back.TextB(), "");
  EXPECT_EQ(back.Time().Ticks(), 638000000000000000);

  // A separator inside a text would read back as an extra piece, so such a record is refused
  // instead of being written ambiguously.
  EXPECT_THROW(LocalRecord(1, "x" + s + "y", "", base::DateTime(0)).Encode(), base::ArgumentError);
  EXPECT_THROW(LocalRecord::FromText("1" + s + "a" + s + "b"), base::RangeError);
  EXPECT_THROW(LocalRecord::FromText("x" + s + "a" + s + "b" + s + "0"), base::FormatError);
}

TEST(LocalRecord, IsDueOnlyOnceItsMomentHasPassed) {
  const base::ManualClock clock(base::DateTime(2030, 1, 1), base::TimeSpan(0, 2, 0, 0));
  const int64_t now = clock.Now().Ticks();
  // The comparison is strict: one tick before now is due, exactly now is not. Taking the moments
  // from the same clock that IsDue receives keeps the one-tick margin exact.
  EXPECT_TRUE(LocalRecord(1, "", "", base::DateTime(now - 1)).IsDue(clock));
  EXPECT_FALSE(LocalRecord(1, "", "", base::DateTime(now)).IsDue(clock));
  EXPECT_FALSE(LocalRecord(1, "", "", base::DateTime(now + 10)).IsDue(clock));
}

TEST(TextListCodec, SplitsUpToTheEndMarkerAndJoinsWithoutIt) {
  using Texts = std::vector<std::string>;
  const std::string end(kListEnd);
  // An empty text is a list of one empty piece, not an empty list; only a leading end marker gives
  // no pieces at all.
  EXPECT_EQ(TextListCodec::Split("", ","), Texts{""});
  EXPECT_EQ(TextListCodec::Split(end + ",a", ","), Texts{});
  EXPECT_EQ(TextListCodec::Split("a,,b," + end + ",c", ","), (Texts{"a", "", "b"}));
  // The marker ends the list only when it is a whole piece. Glued to "a" it is ordinary text, and
  // reading goes on to "b".
  EXPECT_EQ(TextListCodec::Split("a" + end + ",b", ","), (Texts{"a" + end, "b"}));
  EXPECT_EQ(TextListCodec::Split("a::b", "::"), (Texts{"a", "b"}));
  EXPECT_EQ(TextListCodec::JoinList({"one"}, ","), "one");
  EXPECT_EQ(TextListCodec::JoinList({}, ","), "");
  // A missing entry joins as an empty text and keeps its separators, so the positions of the later
  // entries do not move.
  EXPECT_EQ(TextListCodec::JoinList({"a", std::nullopt, "c"}, ", "), "a, , c");
  EXPECT_EQ(TextListCodec::JoinArray(nullptr, ","), "");
}

TEST(Uri, ParsesAbsoluteAddressesAndEscapesWhatTheyMayNotHold) {
  // Scheme and host are lowered to small letters, spaces become %20, and an escape already
  // present, such as %41, is neither decoded nor escaped again.
  const base::Uri uri = base::Uri::Parse("HTTPS://user@Example.COM:8443/a b/c?q=1 2&r=%41#frag ment");
  EXPECT_EQ(uri.Scheme(), "https");
  EXPECT_EQ(uri.UserInfo(), "user");
  EXPECT_EQ(uri.Host(), "example.com");
  EXPECT_EQ(uri.Port(), 8443);
  EXPECT_EQ(uri.Path(), "/a%20b/c");
  EXPECT_EQ(uri.Query(), "q=1%202&r=%41");
  EXPECT_EQ(uri.Fragment(), "frag%20ment");
  EXPECT_EQ(uri.ToString(), "https://user@example.com:8443/a%20b/c?q=1%202&r=%41#frag%20ment");
  // Without "//" there is no host part, so the whole address is the path.
  EXPECT_EQ(base::Uri::Parse("mailto:someone@example.org").Path(), "someone@example.org");
  EXPECT_EQ(base::Uri::Parse("http://[::1]:80/").Host(), "[::1]");
  // Among the refused texts are a scheme starting with a digit, a port above 65535, a port with a
  // letter, a path without a scheme and an unclosed IPv6 bracket.
  for (const char* bad : {"", "no-scheme", "1http://x", "http://exa mple.com/", "http://x:99999/",
                          "http://x:8a/", "/relative/path", "http://[::1/"}) {
    EXPECT_FALSE(base::Uri::TryParse(bad)) << bad;
  }
  EXPECT_THROW(base::Uri::Parse("http://a b"), base::FormatError);
}

TEST(LinkWithTextRecord, ReadsTheLinkAndItsHostFromTheWireText) {
  const LinkWithTextRecord empty = LinkWithTextRecord::FromText("|hello");
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.Link());
  EXPECT_EQ(empty.Text(), "hello");
  // An empty link piece is valid input, so callers should check IsEmpty before asking for the
  // host.
  EXPECT_THROW(empty.Host(), base::StateError);
  const LinkWithTextRecord link =
      LinkWithTextRecord::FromText("https://play.example.net/open?x=1|come|extra");
  EXPECT_EQ(link.Host(), "play.example.net");
  EXPECT_EQ(link.Text(), "come");
  EXPECT_THROW(LinkWithTextRecord::FromText("https://x.example"), base::RangeError);
  EXPECT_THROW(LinkWithTextRecord::FromText("not a link|t"), base::FormatError);
}

TEST(ServiceConfigs, KeepTheirDefaultsAndReadTheirTexts) {
  const ServiceConfigB defaults;
  EXPECT_EQ(defaults.numberA, 9);
  EXPECT_EQ(defaults.numberB, 0);
  EXPECT_EQ(defaults.textC, defaults.textD);
  EXPECT_TRUE(defaults.blob.data.empty() && defaults.blob.text.empty());
  EXPECT_EQ(ServiceConfigC().seconds, 7200);
  EXPECT_EQ(ServiceConfigA().value, 1);

  // Five texts come first, then two numbers, a base64 blob ("aGk=" is "hi") and textF; a tenth
  // piece is ignored.
  const ServiceConfigB read("a|b|c|d|e|5|6|aGk=|fr-FR|ignored");
  EXPECT_EQ(read.textF, "fr-FR");
  EXPECT_EQ(read.numberA, 5);
  EXPECT_EQ(read.numberB, 6);
  EXPECT_EQ(read.blob.data, "hi");
  EXPECT_EQ(read.ShortCode(), "fr");
  EXPECT_TRUE(ServiceConfigB("a|b|c|d|e|5|6||x").blob.data.empty());
  EXPECT_THROW(ServiceConfigB("a|b|c|d|e|5|6|aGk="), base::RangeError);
  EXPECT_THROW(ServiceConfigB("a|b|c|d|e|5|6|***|x"), base::FormatError);
  // The same text constructs without error above, so it is ShortCode that refuses the one-letter
  // "x"; "fr-FR" gave "fr".
  EXPECT_THROW(ServiceConfigB("a|b|c|d|e|5|6||x").ShortCode(), base::RangeError);
  // This value does not fit in 32 bits, so seconds must stay a 64-bit field.
  EXPECT_EQ(ServiceConfigC("long|-9000000000").seconds, -9000000000);
  EXPECT_EQ(ServiceConfigA("n|12").name, "n");
  EXPECT_THROW(ServiceConfigA("n|twelve"), base::FormatError);
}

class SharedConfigs : public WorldTest {};

TEST_F(SharedConfigs, TheDefaultIsOneInstanceForTheWorld) {
  // Default returns a reference to shared state, so a change made here is seen by later callers
  // until the world restarts.
  ServiceConfigA::Default().value = 5;
  EXPECT_EQ(&ServiceConfigA::Default(), &ServiceConfigA::Default());
  EXPECT_EQ(ServiceConfigA::Default().value, 5);
  Restart();
  EXPECT_EQ(ServiceConfigA::Default().value, 1);
}

TEST(NotificationRecords, TheRequestTextIsJsonWithItsTextsIntact) {
  ServiceRecordD content;
  content.text1 = "say \"hi\"";
  content.text2 = "back\\slash";
  content.text3 = "caf\u00e9\n";
  content.number = -5;
  content.text4 = "}{";
  content.data->Set("k", base::Value(std::string("v\"")));
  auto trigger = base::MakeShared<IntervalTrigger>(5);
  const NotificationRequest request("id\"1", content, trigger);
  // The data map is written as JSON text inside a JSON string, so its quotes are escaped twice: v"
  // becomes v\" in the inner text and v\\\" in the outer one. The braces in "sound" show that text
  // content is not mistaken for structure.
  EXPECT_EQ(PythonDecode("json", request.RequestText()),
            R"({"content":{"badge":-5,"body":"caf\u00e9\n","data":"{\"k\":\"v\\\"\"}","sound":"}{",)"
            R"("subtitle":"back\\slash","title":"say \"hi\""},"identifier":"id\"1",)"
            R"("trigger":{"repeats":false,"seconds":5}})"
            "\n");
}

TEST(NotificationRecords, ARequestReadsBackFromItsText) {
  ServiceRecordD content;
  content.text1 = "t\"1";
  content.number = 3;
  content.data->Set("n", base::Value(int64_t{2}));
  CalendarComponents components;
  components.Second() = 32;
  auto calendar = base::MakeShared<CalendarTrigger>(components);
  calendar->SetRepeats(true);
  EXPECT_EQ(calendar->ToString(), R"({"second":32,"repeats":true})");
  const NotificationRequest request("a", content, calendar);
  // The reader takes repeats as a number; the writer writes a boolean.
  std::string text = request.RequestText();
  text = base::Replace(text, "\"repeats\":true", "\"repeats\":1");
  const NotificationRequest back = NotificationRequest::FromJson(text);
  EXPECT_EQ(back.Identifier(), "a");
  EXPECT_EQ(back.Content()->text1, "t\"1");
  EXPECT_EQ(back.Content()->number, 3);
  EXPECT_EQ(back.Content()->data->Get("n").As<int64_t>(), 2);
  // Casting to a reference makes a trigger of the wrong kind throw here instead of yielding a null
  // pointer.
  const auto& readCalendar = dynamic_cast<const CalendarTrigger&>(*back.Trigger());
  EXPECT_TRUE(readCalendar.Repeats());
  // Second is slot 5 of the component values. Slots that were not given stay empty after reading,
  // as slot 0 shows.
  EXPECT_EQ(readCalendar.Components().values[5], 32);
  EXPECT_FALSE(readCalendar.Components().values[0]);
}

TEST(NotificationRecords, BadTextsFailWithTheReason) {
  const std::string content =
      R"("content":{"title":"","subtitle":"","body":"","badge":1,"sound":"","data":"x"})";
  // Wraps a trigger text in an otherwise valid request, so a failure can only come from the
  // trigger.
  const auto read = [&](const std::string& trigger) {
    return NotificationRequest::FromJson("{\"identifier\":\"i\"," + content + ",\"trigger\":" + trigger +
                                         "}");
  };
  // The "seconds" key decides the kind: with "year" present as well, the result is still an
  // interval trigger.
  EXPECT_TRUE(
      dynamic_cast<const IntervalTrigger*>(read(R"({"seconds":4,"year":1,"repeats":0})").Trigger().Get()));
  // A repeats value of 2 reads as false, so not every nonzero number counts as true.
  EXPECT_FALSE(read(R"({"seconds":4,"repeats":2})").Trigger()->Repeats());
  // The content's data "x" is not JSON; it leaves the data null and does not fail the request.
  EXPECT_FALSE(read(R"({"seconds":4,"repeats":0})").Content()->data);
  // Each step has its own error: FormatError for a value or text that cannot be read,
  // ArgumentError for a missing repeats key, CastError for JSON of the wrong kind.
  EXPECT_THROW(read(R"({"seconds":4,"repeats":true})"), base::FormatError);
  EXPECT_THROW(read(R"({"seconds":4})"), base::ArgumentError);
  EXPECT_THROW(read(R"({"seconds":"x","repeats":1})"), base::FormatError);
  EXPECT_THROW(read(R"([1])"), base::CastError);
  EXPECT_THROW(NotificationRequest::FromJson("[]"), base::CastError);
  EXPECT_THROW(NotificationRequest::FromJson("nonsense"), base::FormatError);
  EXPECT_THROW(NotificationRequest::FromJson(R"({"identifier":5})"), base::CastError);
}

}  // namespace
}  // namespace mobile
