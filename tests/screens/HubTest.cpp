/*
 * Tests the hub and the panels that open from it: the showcase of heroes, the profile, the quests,
 * the settings and the choice of language. Much of it is about what lasts, so several tests change
 * a value, relaunch the game and walk back into the hub to read it again. References to panels are
 * fetched anew after a relaunch. Where a test changes the player's data behind the game's back, it
 * fires the event that makes the hub look again.
 */
#include "data/rows/Rows.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "screens/HubFixture.h"
#include "services/AudioManager.h"
#include "ui/screens/hub/GameSettingsPanel.h"
#include "ui/screens/hub/HubPanel.h"
#include "ui/screens/hub/OfferedLanguages.h"
#include "ui/screens/hub/SpriteCycler.h"

namespace game {
namespace {

using Hub = AtHubTest;
constexpr auto kHub = PanelKey::Hub;

TEST_F(Hub, TheShowcaseWrapsIgnoresHasteAndIsRemembered) {
  // The showcase starts at Bram, and one step back wraps round to Tomas. The second click comes
  // too soon after the first and is ignored; otherwise the portrait would be one further back.
  Click(kHub, "PreviousButton");
  Click(kHub, "PreviousButton");
  RunSeconds(0.5f);
  EXPECT_EQ(SpriteOf(kHub, "Portrait"), "TomasFigure");

  const auto drag = [this](float x) {
    // Calls the listener with the distance directly, so the limit can be met exactly: 100 does
    // nothing, while -101 moves on to the next hero.
    Node(kHub, "SwipeArea").GetComponent<ClickListener>()->onDrag(Vector2(x, 0));
    RunSeconds(0.5f);
    return SpriteOf(kHub, "Portrait");
  };
  EXPECT_EQ(drag(100), "TomasFigure");
  EXPECT_EQ(drag(-101), "BramFigure");
  EXPECT_EQ(drag(-101), "WrenFigure");

  Relaunch();
  AwaitPanel(PanelKey::Title);
  GoToHub();
  EXPECT_EQ(SpriteOf(kHub, "Portrait"), "WrenFigure");
}

TEST_F(Hub, AnOutfitWithAnimatedArtTakesThePortraitsPlace) {
  // The outfit belongs to the hero that comes next, so one click leads to the animated art and
  // another one away from it, back to a plain portrait.
  GiveAnimatedArt({19000201});
  Click(kHub, "NextButton");
  RunFrames(10);
  EXPECT_FALSE(Shows(kHub, "Portrait"));
  const Ref<GameObject> art = UIPanelManager::Find<HubPanel>()->artInstance;
  EXPECT_EQ(art->GetTransform().LocalPosition(), Vector3(10, -20, 0));
  // A model of the field, in front of the hub's backdrop.
  EXPECT_TRUE(IsSeen(*art));
  Click(kHub, "NextButton");
  EXPECT_TRUE(Shows(kHub, "Portrait"));
}

TEST_F(Hub, ANewAvatarShowsOnTheHubAtOnce) {
  EXPECT_EQ(SpriteOf(kHub, "ProfileAvatar"), "IconLantern");
  Click(kHub, "ProfileButton");
  AwaitPanel(PanelKey::PlayerProfile);
  Click(PanelKey::PlayerProfile, "AvatarButton");
  // Owned faces come first, in their order: the lantern, Bram's and Wren's, which comes with Wren.
  Transform& faces = Node(PanelKey::PlayerProfile, "AvatarList").GetTransform();
  // Stops here if the list is too short, as the third child is used below.
  ASSERT_GT(faces.ChildCount(), 2);
  const Ref<GameObject> wren =
      GameBehaviour::FindChildComponentByName(faces.GetChild(2).GetGameObject(), "Frame");
  ClickAt(RectTransformUtility::ScreenRect(wren->GetRectTransform()).Center());
  Click(PanelKey::PlayerProfile, "UseAvatarButton");
  RunFrames(10);
  EXPECT_EQ(SpriteOf(PanelKey::PlayerProfile, "AvatarPicture"), "WrenPortrait");
  // The hub is still open under the profile, so its picture has to change without being opened
  // again.
  EXPECT_EQ(SpriteOf(kHub, "ProfileAvatar"), "WrenPortrait");
}

TEST_F(Hub, TheMenuFollowsTheRunAndTheQuests) {
  EXPECT_EQ(SpriteOf(kHub, "StartButton"), "HubCardStart");
  PlayerRequests::Request141(1);
  RunFrames(10);
  EXPECT_EQ(SpriteOf(kHub, "StartButton"), "HubCardContinue");

  EXPECT_FALSE(Shows(kHub, "OffersBadge"));
  PlayerDataCache::Instance()->quests.GetOrAdd(60200001).state = QuestState::Reached;
  // The quest was changed directly in the cache, so the hub learns of it through this event.
  Fire(EventName::OffersChanged);
  EXPECT_TRUE(Shows(kHub, "OffersBadge"));
}

/// A day on which the draw of daily quests picked one of them twice, so that only two of the three were
/// drawn.
class OnADayWithTwoDailyQuests : public AtHubTest {
 protected:
  void SetUp() override {
    // The seed is set first and the world is restarted with it before the game is launched, since
    // the quests are drawn in the course of the launch.
    settings.seed = 2;
    Restart();
    AtHubTest::SetUp();
  }

  static std::vector<std::string> ListedTitles() {
    const Transform& entries = Node(PanelKey::OfferList, "Entries").GetTransform();
    std::vector<std::string> titles;
    for (int i = 0; i < entries.ChildCount(); ++i) {
      GameObject& entry = entries.GetChild(i).GetGameObject();
      // An entry that is switched off is still a child of the list, and its title would count as
      // listed.
      if (!entry.ActiveSelf()) continue;
      titles.push_back(
          GameBehaviour::FindChildComponentByName(entry, "Title")->GetComponent<TextLabel>()->GetText());
    }
    return titles;
  }
};

TEST_F(OnADayWithTwoDailyQuests, TheQuestsListOnlyTheDailyOnesDrawnForToday) {
  const std::pair<int, std::string> dailyQuests[] = {
      {60100001, "On Patrol"}, {60100002, "Market Day"}, {60100003, "Into the Night"}};
  Click(kHub, "OffersButton");
  AwaitPanel(PanelKey::OfferList);
  RunSeconds(1);
  const std::vector<std::string> titles = ListedTitles();

  int drawn = 0;
  for (const auto& [id, name] : dailyQuests) {
    // The cache holds just those daily quests that were drawn, so the list is compared with it and
    // not with a fixed pair of names.
    const bool isDrawn = PlayerDataCache::Instance()->quests.ContainsKey(id);
    drawn += isDrawn ? 1 : 0;
    EXPECT_EQ(Contains(titles, name), isDrawn) << name;
  }
  EXPECT_EQ(drawn, 2) << "this seed no longer leaves a daily quest undrawn: pick one that does";
  // A quest that is not daily must still be listed, so the list may not simply leave out whatever
  // was not drawn.
  EXPECT_TRUE(Contains(titles, "Dressed for the Night"));
}

using Settings = AtHubTest;

TEST_F(Settings, VolumesAndFrameRateOutlastARestart) {
  const auto open = [this] {
    Click(kHub, "SettingsButton");
    AwaitPanel(PanelKey::GameSettings);
    return UIPanelManager::Find<GameSettingsPanel>();
  };
  auto panel = open();
  // Silence mutes the channel besides setting the volume. After the relaunch the mute must be
  // back, and raising the slider has to lift it.
  panel->MusicSlider()->SetValue(0);
  panel->SoundSlider()->SetValue(0.25f);
  Click(PanelKey::GameSettings, "HighFrameRateButton");
  EXPECT_EQ(Application::TargetFrameRate(), 30);

  Relaunch();
  AwaitPanel(PanelKey::Title);
  GoToHub();
  panel = open();
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_EQ(panel->MusicSlider()->GetValue(), 0);
  EXPECT_EQ(panel->SoundSlider()->GetValue(), 0.25f);
  AudioManager& audio = *GameRoot::Instance().GetAudioManager();
  EXPECT_TRUE(audio.IsChannelMuted(AudioChannel::Music));
  panel->MusicSlider()->SetValue(0.5f);
  EXPECT_FALSE(audio.IsChannelMuted(AudioChannel::Music));
}

TEST_F(Settings, OnlyLanguagesOfThisBuildAndInTheRangeAreOffered) {
  // Takes the existing languages out of this build, so that just the three rows added below can be
  // offered.
  for (int id = 94120000; id <= 94120004; ++id) ConfigTables::GetRow<ConstantRow>(id)->channelList = "8";
  // "Elvish" is not a language the game knows, and 94121001 lies past the end of the range.
  // 94121000 is still within it, and its name is accepted in lower case.
  for (const auto& [id, name] :
       {std::pair(94120999, "Elvish"), {94121000, "korean"}, {94121001, "English"}}) {
    ConstantRow& row = AddRow<ConstantRow>(id);
    row.value = name;
    row.channelList = "7";
  }
  EXPECT_THAT(ListOfferedLanguages(), testing::ElementsAre(Language::Korean));
}

TEST_F(Settings, TheLanguageListRestartsOnlyForAnotherLanguage) {
  constexpr auto kPanel = PanelKey::Language;
  GameSettingsPanel::OpenLanguagePanel();
  AwaitPanel(kPanel);
  // Confirming the language that is already chosen just closes the panel, and the hub stays open.
  Click(kPanel, "ConfirmButton");
  RunFrames(10);
  EXPECT_TRUE(IsOpen(kHub) && !IsOpen(kPanel));

  GameSettingsPanel::OpenLanguagePanel();
  AwaitPanel(kPanel);
  const Transform& options = Node(kPanel, "Options").GetTransform();
  ClickAt(RectTransformUtility::ScreenRect(*options.GetChild(3).AsRect()).Center());
  // Choosing the fourth option has to clear the mark of the first.
  EXPECT_FALSE(options.GetChild(0).Find("On")->GetGameObject().ActiveSelf());
  // The restart initialises something a second time and reports it. The expectation has to be in
  // place before the click that causes it.
  ExpectedError reload("initialised already");
  Click(kPanel, "ConfirmButton");
  AwaitPanel(PanelKey::Title);
  EXPECT_EQ(TextOf(PanelKey::Title, "StartHint"), "ランタンを灯す");
}

TEST_F(Hub, ASpriteCyclerGoesRoundAndCatchesUpAfterAPause) {
  AddRow<SpriteCycleRow>(99999001).interval = 0.5f;
  auto& cycler = Node(kHub, "ShopButton").AddComponent<SpriteCycler>();
  const auto shownAfter = [this](float seconds) {
    RunSeconds(seconds);
    return SpriteOf(kHub, "ShopButton");
  };
  cycler.Setup(99999001, {"IconCoin", "IconGem"});
  // With an interval of 0.5 the checks fall between the changes: at 0.25, 0.75 and 1.25 seconds.
  EXPECT_EQ(shownAfter(0.25f), "IconCoin");
  EXPECT_EQ(shownAfter(0.5f), "IconGem");
  EXPECT_EQ(shownAfter(0.5f), "IconCoin");
  cycler.Stop();
  EXPECT_EQ(shownAfter(0.75f), "IconCoin");
  cycler.Play();
  // 0.15 seconds would not be enough if the interval began anew or the pause were left out, since
  // 0.25 + 0.15 is just 0.4. The time of the pause counts, yet it brings one change and not two,
  // which would lead back to the coin.
  EXPECT_EQ(shownAfter(0.15f), "IconGem");
}

}  // namespace
}  // namespace game
