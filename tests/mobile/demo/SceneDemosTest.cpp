/*
 * Places single demo components on empty objects and checks what they send to the native side,
 * log, or write to text meshes and textures. The recorder holds the native calls in order, and
 * answers from the platform are imitated by messages to the receivers or by raising their events
 * directly. Much of what is checked concerns repeated or early use: a second press, a request
 * before its service has started, or an answer that carries nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "mobile/demo/BannerDemo.h"
#include "mobile/demo/BridgeServicesDemo.h"
#include "mobile/demo/FacadeDemoPanel.h"
#include "mobile/demo/LineListDemo.h"
#include "mobile/demo/PermissionDemo.h"
#include "mobile/demo/RecordServicesDemo.h"
#include "mobile/demo/UnitPlacement.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/promo/PromoConnector.h"
#include "mobile/promo/PromoConstants.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/receivers/SdkLineParser.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/receivers/SdkSmallReceivers.h"

namespace mobile {
namespace {

class SceneDemos : public HubsTest {
 protected:
  template <class T>
  T& Place(const std::string& name) {
    // Objects may share a name, since a new one is created on every call; the placement test
    // relies on that.
    return engine::GameObject::Create(name).AddComponent<T>();
  }

  /// The recorded calls whose method starts with the prefix.
  std::vector<std::string> CallsStartingWith(std::string_view prefix) const {
    std::vector<std::string> list;
    for (const std::string& call : CallList()) {
      if (call.starts_with(prefix)) list.push_back(call);
    }
    return list;
  }
};

TEST_F(SceneDemos, TheBannerSetIsMadeOnceWithItsGravitiesInOrder) {
  BannerDemo& demo = Place<BannerDemo>("Demo");
  demo.CreateBannerSet();
  demo.CreateBannerSet();
  // Hiding sends bannerDestroy for the four banners but leaves their views in the demo's list. The
  // create call that follows finds the list filled and sends nothing, so the expected calls end
  // with the four destroys.
  demo.HideBannerSet();
  demo.CreateBannerSet();
  // The gravity numbers are sums of a vertical and a horizontal part: 51 is 48 for top plus 3 for
  // left, 53 is 48 plus 5 for right, 49 is 48 plus 1 for centre, and 19 is 16 for the vertical
  // centre plus 3.
  ASSERT_EQ(demo.banners.size(), 4u);
  // Positions 0, 2, 1 and 3 are top left, top right, top centre and centre left.
  EXPECT_EQ(CallsStartingWith("banner"),
            (std::vector<std::string>{R"(bannerCreate i1 t"demo-banner" i2 i1)", "bannerSetPosition i51 i1",
                                      R"(bannerCreate i2 t"demo-banner" i0 i2)", "bannerSetPosition i53 i2",
                                      R"(bannerCreate i3 t"demo-banner" i1 i2)", "bannerSetPosition i49 i3",
                                      R"(bannerCreate i4 t"demo-banner" i3 i2)", "bannerSetPosition i19 i4",
                                      "bannerDestroy i1", "bannerDestroy i2", "bannerDestroy i3",
                                      "bannerDestroy i4"}));

  recorder->Clear();
  demo.ShowBannerSet();
  // Showing reuses the ids 1 to 4 from the first creation; no banner is created again.
  EXPECT_EQ(CallsStartingWith("banner"),
            (std::vector<std::string>{"bannerCallWithId i1", "bannerCallWithId i2", "bannerCallWithId i3",
                                      "bannerCallWithId i4"}));
  for (const auto& view : demo.banners) EXPECT_TRUE(view->Visible());
}

TEST_F(SceneDemos, AViewAskedForBeforeTheServiceStartsIsMadeOnceItHas) {
  UnitPlacement& placement = Place<UnitPlacement>("Spot");
  placement.managerId = "views";
  // With no service running yet the call leaves no view behind, and it is not remembered either:
  // the test has to ask again after the service has started.
  placement.ShowUnit();
  EXPECT_EQ(NativeViewService::Instance()->GetAllViews().size(), 0u);

  placement.EnsureManager();
  placement.ShowUnit();
  // Views are found by the object's name, so this second "Spot" gets the view that the first one
  // made. ShowUnitB on the first placement ends at the same view as well.
  UnitPlacement& namesake = Place<UnitPlacement>("Spot");
  namesake.ShowUnit();
  placement.ShowUnitB();
  ASSERT_EQ(NativeViewService::Instance()->GetAllViews().size(), 1u) << "placements of one name share a view";
  const auto view = NativeViewService::Instance()->GetAllViews().front();
  // The view takes its position and its kind from the two unit values of the placement.
  EXPECT_EQ(view->Position(), placement.firstUnitValue);
  EXPECT_EQ(view->Kind(), placement.secondUnitValue);
  EXPECT_FALSE(view->Shown()) << "a view that has not loaded is not shown";

  // The view has not loaded, so there is nothing on screen to hide. What hiding must change is the
  // flag that would show the view once loading ends.
  placement.HideUnit();
  EXPECT_FALSE(view->AutoShow()) << "a hidden view that still loads stays hidden when it loads";
}

TEST_F(SceneDemos, TheLineListShowsItsFirstRecordOnlyAndAnEmptyListWritesNothing) {
  LineListDemo& demo = Place<LineListDemo>("Demo");
  // These are the addresses of the demo's own fields, so that the loop below can fill all six of
  // them.
  std::vector<base::Ref<engine::GameObject>*> displays = {&demo.display1, &demo.display2, &demo.display3,
                                                          &demo.display4, &demo.display5, &demo.display6};
  for (size_t i = 0; i < displays.size(); ++i) {
    engine::GameObject& object = engine::GameObject::Create("Display" + std::to_string(i));
    // The dash marks a text that the demo has not touched.
    object.AddComponent<engine::TextMesh>().SetText("-");
    *displays[i] = object;
  }
  demo.Request();
  SdkLineParser::Instance()->Parse("");
  // The event is raised by hand after an empty text was parsed, which gives the demo a finished
  // list without records.
  SdkLineParser::ListLoaded().Invoke();
  EXPECT_TRUE(demo.records.empty());
  EXPECT_EQ(demo.display1->GetComponent<engine::TextMesh>()->GetText(), "-");
  // An empty list is still reported: one dialog gives the count of 0, while the displays keep
  // their dashes.
  EXPECT_EQ(CallsStartingWith("dialogCallWith4").size(), 1u);
  const std::vector<std::string> dialogs = CallsStartingWith("dialogCallWith4");
  EXPECT_NE(dialogs.front().find("The list holds 0 records"), std::string::npos) << dialogs.front();
}

TEST_F(SceneDemos, APartsRecordPrintsThreeSeparatorsTheFirstAndThirdAlike) {
  const HubRecordA record{"a", "b", "c", "d"};
  EXPECT_EQ(BridgeServicesDemo::PartsText(record), "a / b | c / d");
  // The values are given in the order A, B, C, but the text prints c before b. The first field
  // follows the heading on the same line, and every field ends with a line break.
  HubRecordB second{"A", "B", "C", "D", "E", 5, -6};
  EXPECT_EQ(BridgeServicesDemo::RecordText(second), "Record B:a: A\nc: C\nb: B\nd: D\ne: E\nm: 5\nn: -6\n");
}

TEST_F(SceneDemos, ThePermissionRequestCarriesNotificationsThenAudio) {
  Place<PermissionDemo>("Demo").RequestPermissions();
  const std::vector<NativeCall>& calls = recorder->Calls();
  ASSERT_EQ(calls.size(), 1u);
  // Both permissions travel in a single native call, so their order can be read from the places of
  // their names in its described arguments.
  const std::string described = DescribeNativeArguments(calls.front().arguments);
  const size_t notifications = described.find("PostNotifications");
  const size_t audio = described.find("RecordAudio");
  ASSERT_NE(notifications, std::string::npos) << described;
  EXPECT_LT(notifications, audio) << described;
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(SceneDemos, TheRecordServicesDemoConnectsWithItsListsAndAsksNothingBeforeItemsCame) {
  RecordServicesDemo& demo = Place<RecordServicesDemo>("Demo");
  // Without an item list there are no textures to refresh, so the count is 0, and the details
  // request below must not reach the native side.
  EXPECT_EQ(demo.RefreshTextures(), 0);
  demo.RequestItemDetails();
  EXPECT_TRUE(recorder->Calls().empty()) << "no item list has come, so there is nothing to ask for";

  demo.InitStartService();
  // A second press must leave the option lists as they are; options added again would make them
  // longer than the wanted ones.
  demo.InitStartService();
  PromoConnector& connector = *PromoConnector::Instance();
  std::vector<std::string> first, second;
  for (const auto& option : connector.OptionsA()) first.push_back(option->Value());
  for (const auto& option : connector.OptionsB()) second.push_back(option->Value());
  // Places 0 to 3 of the first list, and 2, 3, 0, 1, 4, 5, 6, 7 of the second; a second press adds none.
  std::vector<std::string> wantedFirst, wantedSecond;
  // At counts from 1 while the places named above count from 0, so place 0 is At(1). The second
  // list therefore starts with At(3) and At(4) for places 2 and 3.
  for (const int place : {1, 2, 3, 4}) wantedFirst.push_back(PromoValueTableA::At(place)->Value());
  for (const int place : {3, 4, 1, 2, 5, 6, 7, 8})
    wantedSecond.push_back(PromoValueTableB::At(place)->Value());
  EXPECT_EQ(first, wantedFirst);
  EXPECT_EQ(second, wantedSecond);
  // No answer to the start has been sent, so the connector is still waiting.
  EXPECT_EQ(connector.State(), PromoConnector::Connecting);
}

TEST_F(SceneDemos, ARangeStartsWholeDaysBeforeNowInWholeSeconds) {
  const int64_t now = RecordServicesDemo::SecondsBeforeNow(0);
  // Five days are 5 * 86,400 = 432,000 seconds, and seven days are 604,800. The difference must
  // match to the second, so the start is not moved to the beginning of a day.
  EXPECT_EQ(now - RecordServicesDemo::SecondsBeforeNow(5), 5 * 24 * 3600);
  EXPECT_EQ(now - RecordServicesDemo::SecondsBeforeNow(7), 7 * 24 * 3600);
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(SceneDemos, TheFacadePanelOnTheInertPlatformStaysSignedOutAndShowsNoProfileWithoutItsPicture) {
  FacadeDemoPanel& panel = Place<FacadeDemoPanel>("Panel");
  panel.statusText = engine::GameObject::Create("Status");
  panel.statusText->AddComponent<engine::TextMesh>();
  panel.nameText = engine::GameObject::Create("Name");
  panel.nameText->AddComponent<engine::TextMesh>().SetText("unchanged");
  RunFrames(2);
  SdkFacade::Instance()->OnPlatformReady();
  // Even a log-in result raised by hand does not sign the panel in, because the platform behind
  // the facade has no open session.
  SdkFacade::Instance()->RaiseLogInResult(SdkLoginResult("{}", std::nullopt, true));
  EXPECT_FALSE(FacadeDemoPanel::SignedIn()) << "the inert platform never opens a session";
  // Searches the logged lines anew on each call, so the same check can be made before and after
  // the frame that brings the refusal.
  const auto profileFailed = [&] {
    return std::ranges::any_of(lines, [](const std::string& line) {
      return line.find(FacadeDemoPanel::kProfileFailedText) != std::string::npos;
    });
  };
  panel.RequestProfile();
  EXPECT_FALSE(profileFailed()) << "the refusal comes on the facade's next update";
  RunFrames();
  EXPECT_TRUE(profileFailed());

  // Signed in with a profile shown, but no picture loaded: only the signed-in status shows.
  FacadeDemoPanel::SignedIn() = true;
  FacadeDemoPanel::ProfileShown() = true;
  RunFrames();
  EXPECT_EQ(panel.statusText->GetComponent<engine::TextMesh>()->GetText(), FacadeDemoPanel::kSignedInStatus);
  // The profile counts as shown, but its name is held back until the picture is there as well, so
  // the old text stays.
  EXPECT_EQ(panel.nameText->GetComponent<engine::TextMesh>()->GetText(), "unchanged");

  // On a signed-in panel the toggle signs out and clears both flags at once; the status text
  // follows in the next frames.
  panel.ToggleSignIn();
  EXPECT_FALSE(FacadeDemoPanel::SignedIn());
  EXPECT_FALSE(FacadeDemoPanel::ProfileShown());
  RunFrames();
  EXPECT_EQ(panel.statusText->GetComponent<engine::TextMesh>()->GetText(), FacadeDemoPanel::kSignedOutStatus);
}

}  // namespace
}  // namespace mobile

namespace mobile {
namespace {

TEST_F(SceneDemos, TwoStatePressesShowEveryAnswerTwiceAndOnlyAPictureOfCodeMinusOneIsShown) {
  BridgeServicesDemo& demo = Place<BridgeServicesDemo>("Demo");
  demo.QueryState();
  demo.QueryState();
  // One answer is sent for two presses. Each press has added its own listener, so the single
  // answer opens two dialogs.
  Send(*SdkStateQuery::Instance(), "OnStateText", std::string("Network|On"));
  RunFrames();
  EXPECT_EQ(engine::FindObjectsOfType<SdkMessageDialog>().size(), 2u);

  engine::GameObject& picture = engine::GameObject::Create("Picture");
  picture.AddComponent<engine::SpriteRenderer>();
  demo.pictureObject = picture;
  // The picture travels as Base64 text in the third field of the result, after the code and a
  // message.
  const std::string png = base::ToBase64(engine::Bitmap(2, 2).EncodePng());
  demo.RequestPictureB();
  // The picture data is valid in both results, so the code alone decides: 0 leaves the renderer
  // without a texture, and -1 below sets one.
  Send(*SdkPictureService::Instance(), "OnPictureResult", "0|refused|" + png);
  EXPECT_FALSE(picture.GetComponent<engine::Renderer>()->SharedMaterial().MainTexture());
  // The picture is requested again before the second result is sent, so each result answers a
  // request of its own.
  demo.RequestPictureB();
  Send(*SdkPictureService::Instance(), "OnPictureResult", "-1|shown|" + png);
  EXPECT_TRUE(picture.GetComponent<engine::Renderer>()->SharedMaterial().MainTexture());
}

}  // namespace
}  // namespace mobile
