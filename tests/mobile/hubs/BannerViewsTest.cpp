#include <gtest/gtest.h>

#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

class BannersAndViews : public HubsTest {
 protected:
  std::vector<std::string> FullCallList() const {
    std::vector<std::string> list;
    for (const NativeCall& call : recorder->Calls()) {
      list.push_back(call.nativeClass + " " + call.method + " " + DescribeNativeArguments(call.arguments));
    }
    return list;
  }
  static std::string Fields(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields)
      text += (text.empty() ? "" : std::string(kFieldSeparator)) + field;
    return text;
  }
};

TEST_F(BannersAndViews, AScriptedSessionMakesTheGoldenCalls) {
  constexpr const char* kBanner = "tactics.mobile.BannerView ";
  constexpr const char* kView = "tactics.mobile.Utility ";
  BannerRegistry& registry = *BannerRegistry::Instance();
  const auto first = BannerView::Create("unit-a", 1, 2);
  first->SetPosition(7);
  first->SetSize(320, 50);
  first->Show();
  const auto second = BannerView::Create("unit-b", 0, 3);
  second->SetPosition(9);
  second->Destroy();
  registry.OnApplicationPause(true);
  registry.OnApplicationPause(false);

  NativeViewService& service = *NativeViewService::Instance();
  service.Initialize("key");
  const auto anchored = service.CreateView(0, 2);
  service.CreateViewAt(10, 20, 1);
  service.CreateView(12, 0);
  Send(service, "OnViewLoaded", Fields({"1", "300", "250"}));
  anchored->Hide();
  anchored->SetPosition(8);
  anchored->MoveTo(5, 6);
  Send(service, "OnViewLoaded", Fields({"2", "10", "10"}));
  service.OnApplicationPause(true);
  service.OnApplicationPause(false);
  service.DestroyView(3);
  Send(service, "OnViewLoaded", Fields({"3", "1", "1"}));
  service.DestroyView(2);

  const std::vector<std::string> golden = {
      std::string(kBanner) + R"(bannerCreate i1 t"unit-a" i1 i2)",
      std::string(kBanner) + "bannerSetPosition i81 i1",
      std::string(kBanner) + "bannerSetSize i320 i50 i1",
      std::string(kBanner) + "bannerCallWithId i1",
      std::string(kBanner) + R"(bannerCreate i2 t"unit-b" i0 i3)",
      std::string(kBanner) + "bannerSetPosition i48 i2",
      std::string(kBanner) + "bannerDestroy i2",
      std::string(kBanner) + "bannerCallWithIdB i1",
      std::string(kView) + R"(CallWithStringB t"key")",
      std::string(kView) + R"(ViewCreateAnchored t"51" t"2" t"1")",
      std::string(kView) + R"(ViewCreateAt t"10" t"20" t"1" t"2")",
      std::string(kView) + R"(ViewCreateAnchored t"48" t"0" t"3")",
      std::string(kView) + R"(CallWithInt t"1")",
      std::string(kView) + R"(ViewHide t"1")",
      std::string(kView) + R"(ViewSetPosition t"85" t"1")",
      std::string(kView) + R"(ViewSetPosition t"5" t"6" t"1")",
      std::string(kView) + R"(CallWithInt t"2")",
      std::string(kView) + R"(CallWithIntC t"1")",
      std::string(kView) + R"(CallWithIntC t"2")",
      std::string(kView) + R"(CallWithIntD t"1")",
      std::string(kView) + R"(CallWithIntD t"2")",
      std::string(kView) + R"(CallWithIntB t"3")",
      std::string(kView) + R"(CallWithIntB t"2")",
  };
  EXPECT_EQ(FullCallList(), golden);
  EXPECT_EQ(second->Position(), 9);
  EXPECT_EQ(first->Gravity(), 81);
  EXPECT_EQ(anchored->Width(), 300);
  EXPECT_EQ(anchored->Height(), 250);
  ASSERT_EQ(service.GetAllViews().size(), 2u);
  EXPECT_EQ(service.GetAllViews()[1]->Id(), 3);
}

TEST_F(BannersAndViews, BannerNotificationsReachTheirOwnBanner) {
  BannerRegistry& registry = *BannerRegistry::Instance();
  const auto first = BannerView::Create(std::nullopt, 0, 0);
  const auto second = BannerView::Create(std::nullopt, 0, 0);
  int firstCalls = 0, secondCalls = 0;
  first->Callback += base::ValuesOnly([&] { ++firstCalls; });
  second->Callback += base::ValuesOnly([&] { ++secondCalls; });
  second->Callback += base::ValuesOnly([&] { ++secondCalls; });
  Send(registry, "OnViewMessage", std::string("2"));
  Send(registry, "OnViewMessage", std::string("7"));
  Send(registry, "OnViewMessage", base::Value());  // no text is number 0
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 2);
  Send(registry, "OnViewMessage", std::string("two"));
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(secondCalls, 2);
  lines.clear();
  recorder->Clear();
  registry.OnApplicationPause(true);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(BannersAndViews, LoadingShowsOnceAndOnlyWhenAllowed) {
  NativeViewService& service = *NativeViewService::Instance();
  service.Initialize("key");
  const auto held = service.CreateView(4, 0);
  held->SetAutoShow(false);
  int loads = 0;
  held->OnLoaded = base::ValuesOnly([&](NativeViewRecord&) { ++loads; });
  held->Pause();
  recorder->Clear();
  Send(service, "OnViewLoaded", Fields({"1", "2", "3"}));
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_TRUE(held->Loaded());
  EXPECT_FALSE(held->Shown());
  EXPECT_TRUE(held->ShowOnLoad());
  EXPECT_EQ(loads, 1);
  held->Show();
  held->Show();
  held->Hide();
  held->Hide();
  EXPECT_EQ(CallList(), (std::vector<std::string>{R"(CallWithInt t"1")", R"(ViewHide t"1")"}));

  const auto shown = service.CreateView(4, 0);
  Send(service, "OnViewLoaded", Fields({"2", "0", "0"}));
  shown->Hide();
  recorder->Clear();
  Send(service, "OnViewLoaded", Fields({"2", "0", "0"}));  // a later load does not show again
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_FALSE(shown->Shown());

  int events = 0;
  shown->OnEvent4 = base::ValuesOnly([&](NativeViewRecord& record) { events += record.Id(); });
  Send(service, "OnViewEvent4", std::string("2"));
  Send(service, "OnViewEvent3", std::string("2"));
  EXPECT_EQ(events, 2);
}

TEST_F(BannersAndViews, TheServiceRefusesWorkBeforeItStarts) {
  NativeViewService& service = *NativeViewService::Instance();
  EXPECT_EQ(service.CreateView(0, 0), nullptr);
  EXPECT_EQ(service.CreateViewAt(0, 0, 0), nullptr);
  service.SendTextB("b");
  service.SendTextList({"a"});
  service.CallD();
  service.CallE();
  service.SendNumberUnchecked(4);
  EXPECT_EQ(
      warnings,
      (std::vector<std::string>{
          std::string(NativeViewService::kCreateWarning), std::string(NativeViewService::kCreateWarning),
          std::string(NativeViewService::kWarningW1), std::string(NativeViewService::kWarningW1),
          std::string(NativeViewService::kWarningW2), std::string(NativeViewService::kWarningW2)}));
  EXPECT_EQ(CallList(), (std::vector<std::string>{R"(ServiceSendNumberUnchecked t"4")"}));
  EXPECT_EQ(service.GetView(1), nullptr);

  service.Initialize("key", "second");
  EXPECT_EQ(service.Text1(), "key");
  EXPECT_EQ(service.Text2(), "second");
  EXPECT_EQ(service.Text3(), "key");
  EXPECT_EQ(service.CreateView(0, 0)->Id(), 1);  // refused creations took no number
  warnings.clear();
  service.Initialize("again");
  EXPECT_EQ(warnings, (std::vector<std::string>{std::string(NativeViewService::kInitialisedWarning)}));
  EXPECT_EQ(service.GetAllViews().size(), 1u);

  recorder->Clear();
  service.SendTextList({});
  service.SendTextList({"a", "b"});
  service.SendFlag(false);
  EXPECT_THROW(service.SendTextList({"a", "b" + std::string(kFieldSeparator)}), base::ArgumentError);
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{"ServiceSendTextList t\"a" + std::string(kFieldSeparator) + "b\"",
                                      R"(ServiceSendFlag t"false")"}));
  EXPECT_EQ(SdkMainObject::Instance().Get(), &service);
}

TEST_F(BannersAndViews, MalformedViewMessagesAreOneWarningAndNoChange) {
  NativeViewService& service = *NativeViewService::Instance();
  service.Initialize("key");
  const auto view = service.CreateView(0, 0);
  std::vector<std::string> heard;
  service.Event1 += base::ValuesOnly(
      [&](const std::string& text, int32_t n) { heard.push_back(text + " " + std::to_string(n)); });
  service.Event3 += base::ValuesOnly([&](int32_t n) { heard.push_back("3: " + std::to_string(n)); });
  service.Event9 += base::ValuesOnly([&](int32_t n) { heard.push_back("9: " + std::to_string(n)); });
  recorder->Clear();
  const struct {
    const char* method;
    base::Value text;
  } kMalformed[] = {
      {"OnViewLoaded", std::string("1")},    {"OnViewLoaded", Fields({"1", "wide", "2"})},
      {"OnViewLoaded", Fields({"1", "2"})},  {"OnViewLoaded", base::Value()},
      {"OnViewEvent2", std::string("x")},    {"OnEvent1", std::string("no number")},
      {"OnEvent1", Fields({"text", "1.5"})}, {"OnEvent3", std::string("")},
      {"OnEvent9", base::Value()},           {"OnEvent9", std::string("4000000000")},
  };
  for (const auto& message : kMalformed) {
    warnings.clear();
    Send(service, message.method, message.text);
    ASSERT_EQ(warnings.size(), 1u) << message.method;
    EXPECT_NE(warnings[0].find(std::string("NativeViewService.") + message.method), std::string::npos);
  }
  EXPECT_FALSE(view->Loaded());
  EXPECT_EQ(view->Width(), 0);
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_TRUE(heard.empty());

  warnings.clear();
  Send(service, "OnViewLoaded", Fields({"9", "1", "1"}));
  EXPECT_EQ(warnings, (std::vector<std::string>{std::string(NativeViewService::kUnknownViewPrefix) + "9" +
                                                std::string(NativeViewService::kUnknownViewSuffix)}));
  Send(service, "OnEvent1", Fields({"text", "-3"}));
  Send(service, "OnEvent3", std::string("7"));
  Send(service, "OnEvent9", std::string("-2147483648"));
  EXPECT_EQ(heard, (std::vector<std::string>{"text -3", "3: 7", "9: -2147483648"}));
}

}  // namespace
}  // namespace mobile
