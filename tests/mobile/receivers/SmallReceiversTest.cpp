/*
 * Covers a group of small receivers: permissions, state, detail and pair texts, a flag hub, coded
 * replies, date pickers, item lists and the image cache. The common path is a packed text sent to
 * a method, split into fields, parsed, and handed to an event or to callbacks registered
 * beforehand; bad texts mostly show up as warnings. Outgoing requests are compared as recorded
 * native calls. The receivers differ in what happens to a callback after a reply: some keep it,
 * replace it or use it once, and the tests pin that down.
 */
#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/scene/Object.h"
#include "mobile/MobileCheck.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubI.h"
#include "mobile/hubs/SdkEventHubK.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/CodedCallbackRegistry.h"
#include "mobile/receivers/DatePickers.h"
#include "mobile/receivers/ItemListService.h"
#include "mobile/receivers/SdkPermission.h"
#include "mobile/receivers/SdkSmallReceivers.h"
#include "mobile/services/ImagePrefsCache.h"
#include "mobile/services/NotificationScheduler.h"
#include "mobile/services/ScreenCaptures.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class SmallReceivers : public HubsTest {
 protected:
  // The separator goes between fields only, so an empty last field still leaves one at the end of
  // the text.
  static std::string Fields(const std::vector<std::string>& fields,
                            std::string_view separator = kFieldSeparator) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(separator) : "") + fields[i];
    return text;
  }
  static std::string Full(SdkPermission permission) { return SdkPermissionNames::FullName(permission); }
  std::vector<std::string> heard;
};

TEST_F(SmallReceivers, PermissionsAreNamedByPrefixAndFoundByFullName) {
  using enum SdkPermission;
  EXPECT_EQ(Full(Camera), std::string(SdkPermissionNames::kCommonPrefix) + "Camera");
  EXPECT_EQ(Full(FineLocation), std::string(SdkPermissionNames::kLocationPrefix) + "FineLocation");
  EXPECT_EQ(Full(BackgroundLocation).substr(0, SdkPermissionNames::kLocationExtraPrefix.size()),
            SdkPermissionNames::kLocationExtraPrefix);
  EXPECT_EQ(Full(MediaLocation).substr(0, SdkPermissionNames::kLocationExtraPrefix.size()),
            SdkPermissionNames::kLocationExtraPrefix);
  EXPECT_EQ(Full(BodySensors), std::string(SdkPermissionNames::kSensorPrefix) + "BodySensors");
  // Sends each value from 0 up to kCount - 1 through its full name and back. Two permissions with
  // the same full name would fail here, as one of them would come back as the other.
  for (int32_t value = 0; value < SdkPermissionNames::kCount; ++value) {
    const auto permission = static_cast<SdkPermission>(value);
    EXPECT_EQ(SdkEventHubK::PermissionFromName(Full(permission)), permission) << value;
  }
  // The prefix is part of the name: FineLocation belongs to the location prefix, so under the
  // common one it is unknown, and so is a name with no prefix.
  EXPECT_EQ(SdkEventHubK::PermissionFromName(std::string(SdkPermissionNames::kCommonPrefix) + "FineLocation"),
            Unknown);
  EXPECT_EQ(SdkEventHubK::PermissionFromName("Camera"), Unknown);
  // The basic permissions are a range with two ends. The casts reach values by number, and -1
  // checks that a negative value does not pass as a low one.
  EXPECT_TRUE(SdkPermissionNames::IsBasic(static_cast<SdkPermission>(0)));
  EXPECT_TRUE(SdkPermissionNames::IsBasic(MediaLocation));
  EXPECT_FALSE(SdkPermissionNames::IsBasic(static_cast<SdkPermission>(37)));
  EXPECT_FALSE(SdkPermissionNames::IsBasic(PostNotifications));
  EXPECT_FALSE(SdkPermissionNames::IsBasic(static_cast<SdkPermission>(-1)));
  EXPECT_FALSE(SdkEventHubK::IsGranted(Camera));
}

TEST_F(SmallReceivers, PermissionAnswersSkipUnknownNamesAndKeepTheFirstStateOfARepeat) {
  using enum SdkPermission;
  // Names and states are matched by position. "nobody" is skipped both times, Camera meets "0" and
  // later "1" and keeps the first, and RecordAudio takes "2", which leaves two entries.
  const SdkPermissionResult result({"nobody", Full(Camera), "nobody", Full(Camera), Full(RecordAudio)},
                                   {"1", "0", "2", "1", "2"});
  ASSERT_EQ(result.States().Count(), 2);
  EXPECT_EQ(result.States().Get(Camera), SdkPermissionState::Granted);
  EXPECT_EQ(result.States().Get(RecordAudio), SdkPermissionState::DeniedForever);
  EXPECT_FALSE(result.Result());
  // Two names with one state leave the second name without a partner, which is an error and not a
  // skipped entry.
  EXPECT_THROW(SdkPermissionResult({Full(Camera), Full(RecordAudio)}, {"0"}), base::RangeError);

  SdkEventHubK& hub = *SdkEventHubK::Instance();
  SdkEventHubK::PermissionsAnswered() += base::ValuesOnly([&](const PermissionResult& r) {
    std::string text;
    for (const auto& [permission, code] : r.Results) {
      text += std::to_string(int(permission)) + "=" + std::to_string(code) + " ";
    }
    heard.push_back(text);
  });
  // Same rules by way of the hub: the five codes belong to the five names in order. Camera keeps 0
  // and ignores the later 2, both "x" entries drop out, and the -1 is passed on unchanged, giving
  // "16=0 60=-1".
  const std::string names = Fields({Full(Camera), "x", "x", Full(Camera), Full(PostNotifications)});
  Send(hub, "OnPermissionsResult",
       names + std::string(kRecordSeparator) + Fields({"0", "1", "1", "2", "-1"}));
  Send(hub, "OnPermissionsResult", Full(Camera) + std::string(kRecordSeparator) + "0");
  EXPECT_EQ(heard, (std::vector<std::string>{"16=0 60=-1 ", "16=0 "}));
  // Names without a record separator, five names with a single code, and a code that is no number:
  // each gives a warning, and no partial result is raised.
  for (const std::string& bad : {Full(Camera), names + std::string(kRecordSeparator) + "0",
                                 Full(Camera) + std::string(kRecordSeparator) + "yes"}) {
    Send(hub, "OnPermissionsResult", bad);
  }
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(SmallReceivers, PermissionRequestsJoinTheFullNames) {
  SdkEventHubK::Request({SdkPermission::Camera, SdkPermission::BodySensors});
  SdkEventHubK::RequestByName({"a", "b"});
  // An empty list still makes a call, with an empty text.
  SdkEventHubK::RequestByName({});
  // "|" joins the names, so "a|b" would look just like the two names "a" and "b" sent above. It is
  // refused before a call is made.
  EXPECT_THROW(SdkEventHubK::RequestByName({"a|b"}), base::ArgumentError);
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{"permissionRequest t\"" + Full(SdkPermission::Camera) + "|" +
                                          Full(SdkPermission::BodySensors) + "\"",
                                      R"(permissionRequest t"a|b")", R"(permissionRequest t"")"}));
}

TEST_F(SmallReceivers, StateDetailAndPairReceiversReadTheirFields) {
  SdkStateQuery& query = *SdkStateQuery::Instance();
  SdkStateQuery::StateReceived() += base::ValuesOnly([&](const SdkStatePair& pair) {
    heard.push_back(StateKindName(pair.QueryKind()) + " " + StateValueName(pair.QueryState()));
  });
  // Kind and state can each be given by name or by number, in any mix: "Network" with "2" is On,
  // and "3" with "Limited" is Notifications. An extra field is ignored.
  Send(query, "OnStateText", Fields({"Network", "2"}));
  Send(query, "OnStateText", Fields({"3", "Limited", "extra"}));
  // A missing state, a kind in lower case, a number with no state behind it and an empty state are
  // each refused; names are matched with their case.
  for (const std::string bad : {"Network", "network|On", "Network|9", "Network|"})
    Send(query, "OnStateText", bad);
  EXPECT_EQ(heard, (std::vector<std::string>{"Network On", "Notifications Limited"}));
  EXPECT_EQ(warnings.size(), 4u);

  SdkSettingsAsset::Instance().StateQueryValue = 5;
  // The value comes from the settings at the time of the call, so setting it just above is enough.
  query.RequestDefault();
  EXPECT_EQ(CallList(), (std::vector<std::string>{"auxBStateRequest i5"}));

  heard.clear();
  warnings.clear();
  SdkDetailReceiver& detail = *SdkDetailReceiver::Instance();
  SdkDetailReceiver::DetailReceived() += base::ValuesOnly([&](const SdkDetailRecord& r) {
    heard.push_back(r.a + r.b + r.c + " " + r.d + " " + std::to_string(r.number) + " " + r.e);
  });
  // The fourth field is kept twice, as its text and as a parsed number, which is why -1 is heard
  // two times.
  Send(detail, "OnDetailText", Fields({"a", "b", "c", "-1", "e"}));
  // The number is the largest 64-bit value and would be accepted; it is the missing fifth field
  // that makes this text fail. The next one fails because 1.5 is not a whole number.
  Send(detail, "OnDetailText", Fields({"x", "y", "z", "9223372036854775807"}));
  Send(detail, "OnDetailText", Fields({"x", "y", "z", "1.5", "e"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"abc -1 -1 e"}));
  // Neither of the failed texts has touched the stored record, which still holds the first one.
  EXPECT_EQ(detail.Detail().a, "a");
  EXPECT_EQ(warnings.size(), 2u);

  heard.clear();
  SdkPairReceiver& pairs = *SdkPairReceiver::Instance();
  pairs.PairReceived += base::ValuesOnly([&](const SdkIntPair& p) {
    heard.push_back(std::to_string(p.First()) + " " + std::to_string(p.Second()));
  });
  // The fields arrive in reverse: "4" then "-1" is read as First() -1 and Second() 4.
  Send(pairs, "OnPairText", Fields({"4", "-1"}));
  Send(pairs, "OnPairText", std::string("4"));
  EXPECT_EQ(heard, (std::vector<std::string>{"-1 4"}));
}

TEST_F(SmallReceivers, TheFlagHubRaisesForEveryReportAndOnlyTheSetTextSetsItsFlag) {
  SdkEventHubI& hub = *SdkEventHubI::Instance();
  int changes = 0;
  const base::Callback<> counter = base::ValuesOnly([&] { ++changes; });
  SdkEventHubI::Changed() += counter;
  // Removing a callback that was never added must leave the counter attached.
  SdkEventHubI::Changed() -= base::Callback<>(base::ValuesOnly([] {}));
  Send(hub, "OnMessage", std::string("other"));
  EXPECT_FALSE(hub.Flag());
  Send(hub, "OnMessage", std::string(SdkEventHubI::kSetText));
  // Neither another text nor a message without a value clears the flag again, but both still raise
  // the event, so four messages make four changes.
  Send(hub, "OnMessage", std::string("other"));
  Send(hub, "OnMessage", base::Value());
  EXPECT_TRUE(hub.Flag());
  EXPECT_EQ(changes, 4);

  SdkEventHubI::Request();
  // The answer is false, yet the request itself is recorded as a native call.
  EXPECT_FALSE(SdkQueryHub::Instance()->Request());
  // The number travels as text: 1 becomes t"1", and SendZero fills in "0" itself.
  SdkNativeValueCalls::Send("switch", 1);
  SdkNativeValueCalls::SendZero("off");
  EXPECT_EQ(CallList(), (std::vector<std::string>{"flagHubRequest ", "queryHubRequest ",
                                                  R"(CallWithStringInt2 t"switch" t"1")",
                                                  R"(CallWithStringInt2 t"off" t"0")"}));
}

TEST_F(SmallReceivers, CodedRepliesCallTheLatestCallbackOfTheirNumber) {
  engine::Application::SetEditor(true);
  std::vector<int32_t> codes;
  // Replaced by the registration below under the same number. Its -999 would show up in codes if
  // it were still called.
  CodedCallbackRegistry::Register(4, base::ValuesOnly([&](int32_t) { codes.push_back(-999); }));
  CodedCallbackRegistry::Register(4, base::ValuesOnly([&](int32_t code) { codes.push_back(code); }));
  CodedCallbackRegistry& registry = *CodedCallbackRegistry::Instance();
  const std::string sep(NotificationScheduler::kSeparator);
  Send(registry, "OnReply", "4" + sep + "7");
  // The lowest 32-bit number must parse, and the field after it is ignored. This second reply also
  // shows that a callback stays registered after it has been called.
  Send(registry, "OnReply", "4" + sep + "-2147483648" + sep + "extra");
  EXPECT_EQ(codes, (std::vector<int32_t>{7, INT32_MIN}));
  lines.clear();
  // For a registered number, a code that cannot be parsed leaves one ordinary log line, not a
  // warning, and the callback is not called.
  Send(registry, "OnReply", "4" + sep + "seven");
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(warnings.empty());
  // These do give warnings: a number nobody registered, a reply without a code, and a code one
  // above the 32-bit maximum.
  for (const std::string& bad : {"5" + sep + "1", std::string("4"), "4" + sep + "2147483648"}) {
    Send(registry, "OnReply", bad);
  }
  EXPECT_EQ(codes.size(), 2u);
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(SmallReceivers, DatePickersHandTheParsedDateToTheirTargets) {
  std::vector<std::string> dates;
  // The tag is captured by value because the callback outlives this call and its parameter; dates
  // lives in the test body and can be captured by reference.
  auto record = [&](std::string tag) {
    return base::Callback<base::DateTime>(base::ValuesOnly(
        [&dates, tag](base::DateTime d) { dates.push_back(tag + std::to_string(d.Day())); }));
  };
  // Never heard: Show puts its own callback in place of the earlier ones. For the same reason, the
  // two calls below lead to one "b 5" and not two.
  DatePickerB::Primary() += record("early ");
  const base::DateTime epoch = base::DateTime::UnixEpoch();
  // Show returns the start date as seconds since the Unix epoch: 0 for the epoch itself and 86400
  // for one day later.
  EXPECT_EQ(DatePickerB::Show(1, epoch, record("b ")), 0.0);
  EXPECT_EQ(DatePickerB::Show(2, epoch + base::TimeSpan::FromDays(1), record("b ")), 86400.0);
  DatePickerB::Secondary() += record("second ");
  DatePickerA::Show(record("a "));
  // One receiver object takes the messages of both pickers, and the method name decides which
  // target gets the date.
  DatePickerReceiver& receiver = *DatePickerA::Instance();
  Send(receiver, "OnDateA", std::string("2026-03-04 10:00:00"));
  Send(receiver, "OnDateB", std::string("2026-03-05"));
  Send(receiver, "OnDateBSecond", std::string("2026-03-06"));
  // A text that is no date and a message with no value give one warning each and reach no target.
  Send(receiver, "OnDateB", std::string("not a date"));
  Send(receiver, "OnDateA", base::Value());
  EXPECT_EQ(dates, (std::vector<std::string>{"a 4", "b 5", "second 6"}));
  EXPECT_EQ(warnings.size(), 2u);
  // With the target cleared, even a valid date ends in a warning, the third one.
  DatePickerB::Secondary().Clear();
  Send(receiver, "OnDateBSecond", std::string("2026-03-06"));
  EXPECT_EQ(warnings.size(), 3u);
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

class ItemLists : public HubsTest {};

TEST_F(ItemLists, EachReplyReachesTheWaitingCallbacksOnce) {
  ItemListService& service = *ItemListService::Instance();
  std::vector<std::string> heard;
  // Builds a callback that writes a result as one line: the tag, then the error or the items, each
  // with its two texts, its number of values and its key=value pairs.
  auto listen = [&](std::string tag) {
    return base::Callback<const ItemListResult&>(base::ValuesOnly([&heard, tag](const ItemListResult& r) {
      std::string text =
          tag +
          (r.Error() ? " error " + std::to_string(r.Error()->Code()) + " " + r.Error()->Message() : " items");
      for (const ServiceItem& item : r.Items()) {
        text += " [" + item.primaryText + "/" + item.secondaryText + " " + std::to_string(item.values.size());
        for (const TextPair& pair : item.pairs) text += " " + pair.key + "=" + pair.value;
        text += "]";
      }
      heard.push_back(text);
    }));
  };
  // Both callbacks wait for the same reply and are called in the order they were added. The reply
  // empties the waiting list, so the second message below reaches nobody.
  service.RequestFirst(listen("one"));
  service.RequestFirst(listen("two"));
  const std::string sep(ItemListService::kItemSeparator);
  const std::string end(kListEnd);
  // Fields are split at "|" and lists inside them at ",". The keys k1 and k2 take x and y, while z
  // has no key and is dropped, as is the sixth field. Empty lists still count as one empty
  // element, so the second item has one value and the pair "=".
  Send(service, "OnFirstItems", std::string("a|b|v1,v2|k1,k2|x,y,z|ignored") + sep + "c|d|||" + sep + end);
  Send(service, "OnFirstItems", end);
  EXPECT_EQ(heard, (std::vector<std::string>{"one items [a/b 2 k1=x k2=y] [c/d 1 =]",
                                             "two items [a/b 2 k1=x k2=y] [c/d 1 =]"}));

  heard.clear();
  service.RequestFirst(listen("three"));
  // An empty text, an item with too few fields, and two keys with one value are refused. More
  // values than keys are accepted above, but fewer are not.
  for (const std::string& bad : {std::string(), std::string("a|b|c|d"), std::string("a|b|c|k1,k2|x")}) {
    Send(service, "OnFirstItems", bad);
  }
  Send(service, "OnFirstError", std::string("no bar"));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(warnings.size(), 4u);
  // "three" is still waiting, since the four unreadable messages did not use it up, and now
  // receives the error.
  Send(service, "OnFirstError", std::string("7|broken"));
  // The second list has its own waiting callbacks. A cancel reaches them as an error with code 0
  // and a fixed message, and a reply holding only the list end is a valid empty list.
  service.RequestSecond(listen("four"));
  Send(service, "OnSecondCancelled", base::Value());
  service.RequestSecond(listen("five"));
  Send(service, "OnSecondItems", end);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "three error 7 broken",
                       "four error 0 " + std::string(ItemListService::kCancelledMessage), "five items"}));
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

// Used by the test in the next namespace block too: reopening an unnamed namespace in the same
// source file continues the same one.
class ImageCache : public HubsTest {};

TEST_F(ImageCache, TexturesGoAsPngTextAndTheCacheObjectIsMadeOnTheFirstHandOver) {
  // Looking the object up does not create it, so it is absent here and present after SaveTexture.
  EXPECT_FALSE(ImagePrefsCache::Instance());
  EXPECT_EQ(ImagePrefsCache::TextA(), "");
  EXPECT_EQ(ImagePrefsCache::TextB(), "");
  int changes = 0;
  ImagePrefsCache::Changed() += base::ValuesOnly([&](const std::string&) { ++changes; });
  ImagePrefsCache::Changed().Invoke("x");
  EXPECT_EQ(changes, 1);

  // These two settings become the last arguments of the save call, seen below as btrue i4.
  SdkSettingsAsset::Instance().PictureFlag = true;
  SdkSettingsAsset::Instance().PictureInitC = 4;
  engine::Texture2D& texture = engine::Texture2D::Create(engine::Bitmap(6, 2, {1, 2, 3, 255}));
  ImagePrefsCache::SaveTexture("group", "key", texture, "extra");
  EXPECT_TRUE(ImagePrefsCache::Instance());
  // Without textures a different native call is made that carries the four texts alone. A null
  // texture in SendTexture keeps its call and sends an empty text.
  ImagePrefsCache::SaveTextures("a", "b", "c", "d", nullptr);
  ImagePrefsCache::SendTexture("k", nullptr);
  const std::vector<std::string> calls = CallList();
  ASSERT_EQ(calls.size(), 3u);
  // The start and end are compared apart because the Base64 text of the picture stands between
  // them. The picture itself is decoded by Python further down and must measure 6x2.
  EXPECT_TRUE(calls[0].starts_with(R"(imageCacheSaveTexture t"group" t"key" t"png" t")")) << calls[0];
  EXPECT_TRUE(calls[0].ends_with(R"(" t"extra" btrue i4)")) << calls[0];
  EXPECT_EQ(calls[1], R"(imageCacheSaveTexts t"a" t"b" t"c" t"d")");
  EXPECT_EQ(calls[2], R"(imageCacheSendTexture t"k" t"")");
  const std::string picture = recorder->Calls()[0].arguments[3].As<std::string>();
  EXPECT_EQ(PythonDecode("base64-png", picture + "\n"), "6x2\n");
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(ImageCache, ScreenCapturesHandTheScreenToTheCacheWithTheirOwnExtraText) {
  // A plain behaviour whose only task is to run the two coroutines.
  engine::Behaviour& owner = engine::GameObject::Create("owner").AddComponent<engine::Behaviour>();
  owner.StartCoroutine(ScreenCaptures::CaptureToCache2(owner));
  owner.StartCoroutine(ScreenCaptures::CaptureToCache5(owner));
  // Starting the coroutines hands nothing over yet; the calls appear once frames have run.
  EXPECT_TRUE(recorder->Calls().empty());
  RunFrames(2);
  const auto calls = recorder->CallsOf("tactics.mobile.ImageCache", "imageCacheSaveTexture");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].arguments[0].As<std::string>(), ScreenCaptures::kCacheGroup);
  EXPECT_EQ(calls[0].arguments[1].As<std::string>(), ScreenCaptures::kImageKey);
  // The numbers in the names do not line up: CaptureToCache2 sends kExtraE2, while CaptureToCache5
  // sends kExtraE1. The calls arrive in the order the coroutines were started.
  EXPECT_EQ(calls[0].arguments[4].As<std::string>(), ScreenCaptures::kExtraE2);
  EXPECT_EQ(calls[1].arguments[4].As<std::string>(), ScreenCaptures::kExtraE1);
  const engine::Bitmap screen = engine::TakeScreenshot();
  EXPECT_EQ(PythonDecode("base64-png", calls[0].arguments[3].As<std::string>() + "\n"),
            std::to_string(screen.width) + "x" + std::to_string(screen.height) + "\n");
}

}  // namespace
}  // namespace mobile
