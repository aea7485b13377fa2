#include <cstdio>

#include "app/CannedAnswers.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/settings/LocalSettingsStore.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "model/PlayerProfile.h"
#include "model/RequestChannel.h"
#include "protocol/GameMessage.h"
#include "protocol/RequestKind.h"
#include "screens/HubFixture.h"
#include "ui/screens/system/LinkPromptPanel.h"
#include "ui/screens/system/NameEntryPanel.h"
#include "ui/screens/system/NoticeFeedPanel.h"
#include "ui/screens/system/OptionSelectPanels.h"
#include "ui/screens/system/QuitPanel.h"
#include "ui/screens/system/TypedDialogs.h"
#include "ui/screens/system/WebNoticePanel.h"
#include "ui/widgets/WebViewBridge.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

/// No key of the game opens the feed: its owner creates it.
constexpr char kNoticeFeed[] = "NoticeFeedPanel";

// A plain function captures nothing, so the lines go to WorldState<Lines>, where Heard looks for
// them.
void Hear(const std::string& message, const std::string&, LogType) { WorldState<Lines>().push_back(message); }

bool Heard(std::string_view text) {
  // Looks for the text anywhere in a line, and in all the lines since the list was last cleared. A
  // test that asks about several cases in turn has to clear it between them.
  return std::ranges::any_of(WorldState<Lines>(),
                             [&](const std::string& line) { return line.find(text) != line.npos; });
}

class SystemDialogs : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    RequestChannel::Instance()->InstallStandIn(canned);
    Application::LogMessageReceived() += &Hear;
  }

  void Open(std::string_view key) {
    UIPanelManager::OpenPanel(key);
    AwaitPanel(key);
  }
  void Type(std::string_view key, std::string_view input, std::string_view text) {
    Node(key, input).GetComponent<InputField>()->SetText(text);
  }
  /// The text of the last message box, which it closes so that it covers nothing.
  int LastMessage() {
    // The box is confirmed before the id is returned, so whatever its confirm button sets off has
    // been started by then. The id can still be read because the event log keeps the payload after
    // the box has closed.
    AwaitPanel(PanelKey::MessageBox);
    Click(PanelKey::MessageBox, "ConfirmButton");
    RunFrames(5);
    return messages.Last().Get<int>(0);
  }
  static PlayerProfile& Profile() { return *PlayerDataCache::Instance()->profile; }

  EventLog messages{EventName::MessageBox};
  // Empty at first. Tests add an answer at the point where a request should begin to succeed, and
  // can check the refusal before that.
  std::shared_ptr<app::CannedAnswers> canned = std::make_shared<app::CannedAnswers>();
};

// The link prompt

class LinkPrompt : public SystemDialogs {
 protected:
  void OpenWith(std::string_view address, int platform, int variant) {
    // The settings are written before the panel opens. The service configuration is replaced as a
    // whole, so the link is the only value that it holds.
    GameSettingsAsset::Instance().platformCode = platform;
    GameSettingsAsset::Instance().variantCode = variant;
    SettingsDocument settings;
    settings.values.Set(std::string(LinkPromptPanel::kLinkKey), std::string(address));
    LocalSettingsStore::ServiceConfiguration() = settings;
    Open(PanelKey::LinkPrompt);
  }
};

TEST_F(LinkPrompt, OnlyThePartnerStoreShowsTheLinkAndItsOwnSupportButton) {
  for (const int platform : {BuildPlatform::Desktop, LinkPromptPanel::kLinkPlatform}) {
    OpenWith("https://127.0.0.1/news", platform, 0);
    const bool partner = platform == LinkPromptPanel::kLinkPlatform;
    EXPECT_EQ(Shows(PanelKey::LinkPrompt, "LinkButton"), partner) << platform;
    EXPECT_EQ(Shows(PanelKey::LinkPrompt, "PartnerSupportButton"), partner) << platform;
    EXPECT_EQ(Shows(PanelKey::LinkPrompt, "SupportButton"), !partner) << platform;
    // The prompt has to be closed before the next round, which opens it anew under another
    // platform.
    Click(PanelKey::LinkPrompt, "CloseButton");
    RunFrames(5);
    EXPECT_FALSE(IsOpen(PanelKey::LinkPrompt));
  }
}

TEST_F(LinkPrompt, OpensWebAddressesAndRefusesAnyOtherButClosesEitherWay) {
  struct Case {
    std::string address;
    bool opens;
  };
  for (const auto& [address, opens] : std::vector<Case>{{"https://127.0.0.1/news", true},
                                                        {"HTTP://127.0.0.1/old", true},
                                                        {"file:///bin/sh", false},
                                                        {"/bin/sh", false},
                                                        {"javascript:alert(1)", false},
                                                        {"httpx://127.0.0.1", false}}) {
    // Without this, a line logged for an earlier address could still be found.
    WorldState<Lines>().clear();
    OpenWith(address, LinkPromptPanel::kLinkPlatform, BuildVariant::Regional);
    Click(PanelKey::LinkPrompt, "LinkButton");
    RunFrames(5);
    EXPECT_FALSE(IsOpen(PanelKey::LinkPrompt)) << address;
    // Exactly one of the two lines is expected for an address: either it is opened or the refusal
    // is logged.
    EXPECT_EQ(Heard("Opening " + address), opens) << address;
    EXPECT_EQ(Heard("does not open " + address), !opens) << address;
    EXPECT_TRUE(LocalSettingsStore::GetLinkVisited()) << address;
  }
}

TEST_F(LinkPrompt, TheFlagIsStoredOnlyInTheRegionalVariantAndAnEmptyLinkOpensNothing) {
  // The variant that stores nothing goes first, since the flag would already be set after the
  // other one.
  OpenWith("", LinkPromptPanel::kLinkPlatform, 0);
  Click(PanelKey::LinkPrompt, "LinkButton");
  RunFrames(5);
  EXPECT_FALSE(LocalSettingsStore::GetLinkVisited());
  OpenWith("", LinkPromptPanel::kLinkPlatform, BuildVariant::Regional);
  Click(PanelKey::LinkPrompt, "LinkButton");
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::LinkPrompt));
  EXPECT_TRUE(LocalSettingsStore::GetLinkVisited());
  // The log was not cleared in between, so this covers both clicks.
  EXPECT_FALSE(Heard("Opening"));
}

// The quit panel

class Quit : public SystemDialogs {
 protected:
  QuitPanel& Panel() { return *UIPanelManager::Find<QuitPanel>(); }
  void Submit(std::string_view phrase) {
    Type(PanelKey::Quit, "PhraseInput", phrase);
    Click(PanelKey::Quit, "SubmitPhraseButton");
  }
};

TEST_F(Quit, TheNoticePageComesOnlyOnItsPlatformsAndAlwaysStartsUnticked) {
  // Two of the platforms pass through the notice on page 2, while Mainland goes from page 1
  // straight to the phrase on page 3.
  for (const auto& [platform, page] : std::vector<std::pair<int, int>>{{QuitPanel::kNoticePlatformA, 2},
                                                                       {QuitPanel::kNoticePlatformB, 2},
                                                                       {BuildPlatform::Mainland, 3}}) {
    GameSettingsAsset::Instance().platformCode = platform;
    Open(PanelKey::Quit);
    EXPECT_EQ(Panel().Mode(), 1);
    Click(PanelKey::Quit, "NextButton");
    EXPECT_EQ(Panel().Mode(), page) << platform;
    EXPECT_EQ(Shows(PanelKey::Quit, "Page2"), page == 2);
    EXPECT_EQ(Shows(PanelKey::Quit, "Page3"), page == 3);
    // Closed so that the next round opens the panel anew and begins at page 1 again.
    UIPanelManager::ClosePanel(UIPanelManager::FindOpenPanel(PanelKey::Quit));
    RunFrames(5);
  }

  GameSettingsAsset::Instance().platformCode = BuildPlatform::Desktop;
  Open(PanelKey::Quit);
  Click(PanelKey::Quit, "NextButton");
  // Confirmed without the tick, which brings a message and leaves the panel on page 2.
  Click(PanelKey::Quit, "ConfirmNoticeButton");
  EXPECT_EQ(LastMessage(), 80360306);
  EXPECT_EQ(Panel().Mode(), 2);
  Click(PanelKey::Quit, "CheckBox");
  EXPECT_TRUE(Panel().Ticked());
  EXPECT_TRUE(Shows(PanelKey::Quit, "CheckMark"));
  // Refresh takes the tick away, so an earlier consent does not carry over to a panel that is
  // shown again.
  Panel().Refresh();
  EXPECT_FALSE(Panel().Ticked());
  EXPECT_FALSE(Shows(PanelKey::Quit, "CheckMark"));
}

TEST_F(Quit, OnlyTheExactPhraseIsSentAndTheLastPageWaitsForTheAnswer) {
  GameSettingsAsset::Instance().platformCode = BuildPlatform::Mainland;
  Open(PanelKey::Quit);
  Click(PanelKey::Quit, "NextButton");
  const std::string phrase = GameRoot::GetText(80360319);
  // The comparison neither trims spaces nor ignores case. The upper-case entry is a wrong phrase
  // only as long as the text has a small letter in it.
  for (const std::string& wrong : {std::string(), ToUpper(phrase), " " + phrase, phrase + " "}) {
    Submit(wrong);
    EXPECT_EQ(LastMessage(), 80360318) << wrong;
    EXPECT_EQ(Panel().Mode(), 3);
  }
  Submit(phrase);
  EXPECT_EQ(LastMessage(), 80150022);
  EXPECT_EQ(Panel().Mode(), 3);

  // With the answer in place the same phrase leads on to page 4.
  canned->Add(RequestKind::SubmitQuitPhrase, rules::GameMessage(RequestKind::SubmitQuitPhrase));
  Submit(phrase);
  RunFrames(5);
  EXPECT_EQ(Panel().Mode(), 4);
  EXPECT_TRUE(Shows(PanelKey::Quit, "Page4"));
  Click(PanelKey::Quit, "SecondCloseButton");
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::Quit));
}

// Name entry

TEST_F(SystemDialogs, ANameIsSentOnlyWhenItIsNewAndTakenWhenTheAnswerComes) {
  Profile().displayName = "Ada";
  Open(PanelKey::NameEntry);
  // "(Clone)" is taken out before the name is judged: "(Clone)" becomes empty and "A(Clone)da"
  // becomes "Ada", the name that the player already has.
  for (const std::string typed : {"", "(Clone)", "Ada", "A(Clone)da"}) {
    Type(PanelKey::NameEntry, "NameInput", typed);
    Click(PanelKey::NameEntry, "ConfirmButton");
    EXPECT_EQ(LastMessage(), 80250022) << typed;
  }
  // Begins after the refused names, so the two steps counted below belong to the accepted one.
  const EventLog steps(EventName::ProgressStepEvent);
  canned->Add(RequestKind::Rename, rules::GameMessage(RequestKind::Rename));
  Type(PanelKey::NameEntry, "NameInput", "Bram(Clone)");
  Click(PanelKey::NameEntry, "ConfirmButton");
  RunFrames(5);
  // The name is stored as sent, without "(Clone)".
  EXPECT_EQ(Profile().displayName, "Bram");
  ASSERT_EQ(steps.Count(), 2);
  EXPECT_EQ(steps.payloads[0].Get<int>(0), 75000085);
  EXPECT_EQ(steps.payloads[1].Get<int>(0), 75000099);
  EXPECT_FALSE(IsOpen(PanelKey::NameEntry));
  EXPECT_TRUE(IsOpen(PanelKey::Hub));
}

class NameAtTitle : public AtTitleTest {};

TEST_F(NameAtTitle, TheTakenNameLetsTheTitleGoOn) {
  const auto canned = std::make_shared<app::CannedAnswers>();
  RequestChannel::Instance()->InstallStandIn(canned);
  canned->Add(RequestKind::Rename, rules::GameMessage(RequestKind::Rename));
  UIPanelManager::OpenPanel(PanelKey::NameEntry);
  AwaitPanel(PanelKey::NameEntry);
  ASSERT_TRUE(IsOpen(PanelKey::Title));
  // Listens only from here, with the title still open, so the one loading screen counted below
  // comes from the confirmed name.
  const EventLog loading(EventName::LoadingScreenShowEvent);
  Node(PanelKey::NameEntry, "NameInput").GetComponent<InputField>()->SetText("Wren");
  Click(PanelKey::NameEntry, "ConfirmButton");
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PanelKey::NameEntry));
  EXPECT_FALSE(IsOpen(PanelKey::Title));
  EXPECT_EQ(loading.Count(), 1);
}

// The typed confirmation and the dialogs whose actions are not settled

TEST_F(SystemDialogs, TheTypedConfirmationClosesOnlyOnTheExactText) {
  Open(PanelKey::TypedConfirmDialog);
  const std::string phrase = GameRoot::GetText(80310237);
  // The lower-case entry is a wrong phrase only as long as the text has a capital in it. The last
  // entry shows that a right beginning is not enough.
  for (const std::string& wrong : {std::string(), ToLower(phrase), phrase + "!"}) {
    Type(PanelKey::TypedConfirmDialog, "PhraseInput", wrong);
    Click(PanelKey::TypedConfirmDialog, "ConfirmButton");
    EXPECT_EQ(LastMessage(), 80310238) << wrong;
    EXPECT_TRUE(IsOpen(PanelKey::TypedConfirmDialog));
  }
  Type(PanelKey::TypedConfirmDialog, "PhraseInput", phrase);
  Click(PanelKey::TypedConfirmDialog, "ConfirmButton");
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::TypedConfirmDialog));
}

TEST_F(SystemDialogs, TheUnsettledDialogsActOnlyThroughTheirCloseButtons) {
  Open(PanelKey::TextInputDialog);
  EXPECT_EQ(TextOf(PanelKey::TextInputDialog, "HintText"), GameRoot::GetText(80250007));
  // A click on the confirm button changes nothing here: the dialog stays open until its close
  // button is used.
  Click(PanelKey::TextInputDialog, "ConfirmButton");
  EXPECT_TRUE(IsOpen(PanelKey::TextInputDialog));
  Click(PanelKey::TextInputDialog, "CloseButton");
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::TextInputDialog));

  Open(PanelKey::StubMenu);
  EXPECT_FALSE(Shows(PanelKey::StubMenu, "ButtonC"));
  // ButtonC is hidden and cannot be clicked, so the loop leaves it out.
  for (const char* button : {"ButtonA", "ButtonB", "ButtonD"}) Click(PanelKey::StubMenu, button);
  // The menu's own event is fired as well; neither it nor the buttons may bring up a message or
  // close the menu.
  Fire(StubMenuPanel::kEventName);
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_TRUE(IsOpen(PanelKey::StubMenu));
  Click(PanelKey::StubMenu, "CloseButton");
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::StubMenu));
}

// The option dialogs

TEST_F(SystemDialogs, OptionsAreGivenByAppendingKeepOneAndAreHandedOnWhenConfirmed) {
  Open(PanelKey::OptionSelect);
  // The lists given by the two events are joined, so {2} and then {4} select {2, 4}; the second
  // does not replace the first.
  Fire(EventName::OptionSelectionGivenEvent, {std::vector<int>{2}});
  Fire(EventName::OptionSelectionGivenEvent, {std::vector<int>{4}});
  const auto panel = UIPanelManager::Find<OptionSelectPanel>();
  EXPECT_EQ(panel->Selected(), (std::vector<int>{2, 4}));
  EXPECT_TRUE(Shows(PanelKey::OptionSelect, "Mark4"));
  Click(PanelKey::OptionSelect, "Option4");
  EXPECT_FALSE(Shows(PanelKey::OptionSelect, "Mark4"));
  // Option 2 is the last one left, so the click is refused with a message and the selection stays
  // {2}.
  Click(PanelKey::OptionSelect, "Option2");
  EXPECT_EQ(LastMessage(), 80004160);
  EXPECT_EQ(panel->Selected(), (std::vector<int>{2}));
  // A new pick goes to the end, so the confirmed list is {2, 0}, in the order of picking and not
  // sorted.
  Click(PanelKey::OptionSelect, "Option0");
  const EventLog confirmed(EventName::OptionSelectionConfirmedEvent);
  Click(PanelKey::OptionSelect, "ConfirmButton");
  RunFrames(5);
  EXPECT_EQ(confirmed.Last().Get<std::vector<int>>(0), (std::vector<int>{2, 0}));
  EXPECT_FALSE(IsOpen(PanelKey::OptionSelect));
}

TEST_F(SystemDialogs, KeyedOptionsFollowTheirKeysAndAnEmptyPickIsConfirmedAfterAsking) {
  Open(PanelKey::KeyedOptionSelect);
  // The constants offer the keys A, B and C.
  EXPECT_TRUE(Shows(PanelKey::KeyedOptionSelect, "Option2"));
  EXPECT_FALSE(Shows(PanelKey::KeyedOptionSelect, "Option3"));
  Click(PanelKey::KeyedOptionSelect, "Option1");
  EXPECT_TRUE(Shows(PanelKey::KeyedOptionSelect, "Mark1"));
  // Unlike in the other dialog, the last pick can be taken back, which leaves the selection empty.
  Click(PanelKey::KeyedOptionSelect, "Option1");
  EXPECT_FALSE(Shows(PanelKey::KeyedOptionSelect, "Mark1"));
  const EventLog confirmed(EventName::KeyedOptionSelectionConfirmedEvent);
  Click(PanelKey::KeyedOptionSelect, "ConfirmButton");
  // Nothing is handed on while the question stands. LastMessage then confirms it, and that sends
  // the empty list.
  EXPECT_EQ(confirmed.Count(), 0);
  EXPECT_EQ(LastMessage(), 80004120);
  ASSERT_EQ(confirmed.Count(), 1);
  EXPECT_TRUE(confirmed.Last().Get<std::vector<int>>(0).empty());
}

// The web notice

class WebNotice : public SystemDialogs {
 protected:
  void OpenNotice() {
    // Expects the error that the bridge logs where there is no web view. It lives to the end of
    // this function, so it spans the opening of the panel.
    const ExpectedError noWebView{std::string(WebViewBridge::kSetupErrorText)};
    UIPanelManager::Open(
        Calling(&WebNoticePanel::Setup, std::string("https://127.0.0.1/notice?lang=en gb"), false, true));
    AwaitPanel(PanelKey::WebNotice);
  }
  WebNoticePanel& Panel() { return *UIPanelManager::Find<WebNoticePanel>(); }
};

TEST_F(WebNotice, TheToggleIsKeptInThePreferencesFile) {
  OpenNotice();
  // The address is logged just as it was given, with its space unencoded.
  EXPECT_TRUE(Heard("Notice page: https://127.0.0.1/notice?lang=en gb"));
  EXPECT_TRUE(Panel().GetWebView()->visible);
  EXPECT_TRUE(Shows(PanelKey::WebNotice, "OffMark"));
  Click(PanelKey::WebNotice, "DontShowAgainRow");
  // Read back from what was stored, and so independent of the marks that the panel shows.
  EXPECT_EQ(ReadPreference(WebNoticePanel::kDontShowAgainKey), "1");
  EXPECT_TRUE(Shows(PanelKey::WebNotice, "OnMark"));
  EXPECT_TRUE(NoticeSettings::IsDontShowAgain());
  Click(PanelKey::WebNotice, "DontShowAgainRow");
  EXPECT_EQ(ReadPreference(WebNoticePanel::kDontShowAgainKey), "0");

  // A stored value other than 0 and 1: the click then writes 1, so 5 had counted as off.
  PlayerPrefs::SetInt(WebNoticePanel::kDontShowAgainKey, 5);
  Click(PanelKey::WebNotice, "DontShowAgainRow");
  EXPECT_EQ(ReadPreference(WebNoticePanel::kDontShowAgainKey), "1");
}

TEST_F(WebNotice, OnlyACloseMarkerWithAJsonRecordClosesIt) {
  OpenNotice();
  const std::string marker(WebNoticePanel::kCloseMarker);
  // In turn: no marker, a marker with nothing behind it, text that is no JSON, JSON that is cut
  // off, JSON that is a list and not a record, and a marker that does not stand at the start.
  for (const std::string& message :
       {std::string("hello"), marker, marker + "not json", marker + "{\"reason\":", marker + "[1]",
        std::string("x") + marker + "{}"}) {
    Panel().GetWebView()->RaiseHandlerA(message);
    RunFrames(3);
    EXPECT_TRUE(IsOpen(PanelKey::WebNotice)) << message;
  }
  // "%7B%7D" is "{}" in percent encoding, so the part behind the marker is decoded before it is
  // parsed. An empty record is enough to close the notice.
  Panel().GetWebView()->RaiseHandlerA(marker + "%7B%7D");
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::WebNotice));
}

TEST_F(WebNotice, TheFrameSetsTheWebViewInsetsFromEachEdge) {
  OpenNotice();
  const WebViewBridge& view = *Panel().GetWebView();
  const Rect frame = RectTransformUtility::ScreenRect(Node(PanelKey::WebNotice, "Frame").GetRectTransform());
  // The margins are distances from the screen's edges, not coordinates. On a screen 1000 wide, a
  // frame at x = 100 with a width of 700 leaves 100 on the left and 1000 - 100 - 700 = 200 on the
  // right. One pixel is allowed for rounding, and two for the sum of top and bottom.
  EXPECT_NEAR(view.marginLeft, frame.x, 1);
  EXPECT_NEAR(view.marginRight, Screen::Width() - frame.x - frame.width, 1);
  EXPECT_NEAR(view.marginTop + view.marginBottom, Screen::Height() - frame.height, 2);
  EXPECT_GT(view.marginTop, 0);
  EXPECT_GT(view.marginBottom, 0);
}

TEST_F(SystemDialogs, TheShownDayIsADayOfTheYear) {
  // Days of the year count from 1, so 0 matches no day.
  PlayerPrefs::SetInt(WebNoticePanel::kShownDayKey, 0);
  EXPECT_FALSE(NoticeSettings::WasShownToday());
  NoticeSettings::MarkShownToday();
  EXPECT_TRUE(NoticeSettings::WasShownToday());
  // The day is taken from the server's time and not from the device's clock.
  EXPECT_EQ(PlayerPrefs::GetInt(WebNoticePanel::kShownDayKey),
            PlayerDataCache::Instance()->serverNow.DayOfYear());
  // The two must be opposites: the title counts as closed exactly when it is not open.
  EXPECT_FALSE(NoticeSettings::IsTitlePanelClosed() == IsOpen(PanelKey::Title));
}

// The notice feed

TEST_F(SystemDialogs, TheNoticeFeedFollowsNewNoticesInModeOneAndShowsEachKind) {
  UIPanelManager::Open(Calling(&NoticeFeedPanel::SetMode, NoticeFeedPanel::kLiveMode));
  AwaitPanel(kNoticeFeed);
  NoticeFeedPanel& panel = *UIPanelManager::Find<NoticeFeedPanel>();
  rules::MailRecord text;
  text.kind = 1;
  text.extraText = "Supplies arrived";
  text.receivedAt = DateTime(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc);
  rules::MailRecord second;
  second.kind = 2;
  rules::MailRecord third;
  third.kind = 3;
  // One record of each kind, then two more texts, so that a shorter list can follow and leave
  // entries over.
  panel.records = {text, second, third, text, text};
  // Setting the records does not draw them; the event makes the panel build its entries.
  Fire(EventName::NewFeedRecordEvent);
  RunFrames(5);
  Transform& entries = Node(kNoticeFeed, "Entries").GetTransform();
  ASSERT_EQ(entries.ChildCount(), 5);
  auto shows = [&](int i, const char* part) {
    return entries.GetChild(i).Find(part)->GetGameObject().ActiveSelf();
  };
  EXPECT_TRUE(shows(0, "Message"));
  EXPECT_FALSE(shows(0, "MarkA"));
  // The label also holds the time of receipt, so the test looks for that part and does not compare
  // the whole text.
  EXPECT_NE(entries.GetChild(0).Find("Message")->GetGameObject().GetComponent<TextLabel>()->GetText().find(
                text.receivedAt.ToString()),
            std::string::npos);
  // Kind 2 shows only MarkB and kind 3 only MarkA, so the letters do not follow the order of the
  // kinds.
  EXPECT_TRUE(shows(1, "MarkB") && !shows(1, "MarkA") && !shows(1, "Message"));
  EXPECT_TRUE(shows(2, "MarkA") && !shows(2, "MarkB") && !shows(2, "Message"));

  panel.records = {third, third, third};
  Fire(EventName::NewFeedRecordEvent);
  RunFrames(3);
  // Entries are kept and used again: three records leave five children, of which the last two are
  // hidden.
  EXPECT_EQ(entries.ChildCount(), 5);
  EXPECT_TRUE(entries.GetChild(2).GetGameObject().ActiveSelf());
  EXPECT_FALSE(entries.GetChild(3).GetGameObject().ActiveSelf());
  EXPECT_FALSE(entries.GetChild(4).GetGameObject().ActiveSelf());
  // Entry 0 showed a text before and a record of kind 3 now, so a reused entry has to have its
  // parts set anew.
  EXPECT_TRUE(shows(0, "MarkA"));

  panel.SetMode(2);
  // A message of nothing but spaces is refused like an empty one would be, with a message box.
  Type(kNoticeFeed, "MessageInput", "   ");
  Click(kNoticeFeed, "SendButton");
  EXPECT_EQ(LastMessage(), 80431015);
}

}  // namespace
}  // namespace game
