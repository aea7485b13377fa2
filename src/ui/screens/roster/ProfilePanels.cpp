/*
 * Draws two profile cards, one from a gallery ProfileRow and one from the selected hero's
 * character, art and outfit rows. Each panel's Refresh builds a ProfileCard from its own view,
 * hands it the portrait, six text ids, title and class, and then decides whether the voice section
 * shows. A click on the voice button ends in OpenVoices, which opens the sound sample panel with a
 * profile id. The gallery card keeps its row in profileRow, which Setup has to fill before Refresh
 * draws anything, while the hero's card looks up the current selection on every call.
 */
#include "ui/screens/roster/ProfilePanels.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleAssets.h"
#include "core/ConstantId.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SystemRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/screens/gear/SoundSamplePanel.h"
#include "ui/screens/roster/RosterIds.h"
#include "util/ui/RectTransformUtil.h"
#include "views/CharacterProfilePanelPrefabView.h"
#include "views/UnitProfilePanelPrefabView.h"

namespace game {
namespace {

/// The build whose heroes speak: only there does a hero's card offer its voices.
constexpr int kVoicedPlatform = 2002;

}  // namespace

/// The controls that both profile cards have.
struct ProfileCard {
  // The two prefab views are separate types, so the constructor takes any view that has accessors
  // of these names. A control renamed in only one of the views stops that panel from compiling.
  template <class View>
  explicit ProfileCard(View& view)
      : portrait(view.Portrait()->GetImage()),
        number(view.NumberText()->GetText()),
        texts{view.ProfileText1()->GetText(), view.ProfileText2()->GetText(), view.ProfileText3()->GetText(),
              view.ProfileText4()->GetText(), view.ProfileText5()->GetText()},
        titleLine(view.TitleLine()->GetText()),
        className(view.ClassNameText()->GetText()),
        classIcon(view.ClassIcon()->GetImage()),
        longText(view.LongText()->GetText()),
        voiceSection(view.VoiceSection()->GetGameObject()),
        voiceLabel(view.VoiceLabel()->GetText()),
        voiceButton(view.VoiceButton()->GetGameObject()) {}

  /// `offset` is `x|y`; an empty one keeps the prefab's place.
  void ShowPortrait(GameBehaviour& owner, std::string_view sprite, std::string_view offset) const {
    Vector2 position = portrait->GetRectTransform().AnchoredPosition();
    if (!offset.empty()) position = Vector2(GameBehaviour::ParseVector(offset));
    portrait->GetRectTransform().SetAnchoredPosition(position);
    // The callback keeps its own copy of the image reference, because the card is a local of
    // Refresh and may be gone by the time the sprite arrives. The fit needs the loaded sprite's
    // proportions, so it runs there and not right after this call.
    UiUtil::LoadSpriteInto(portrait, sprite, {&owner, [image = portrait] {
                                                if (image) AspectUtil::FitToSprite(*image);
                                              }});
  }

  /// The texts in the order of the card: three facts, the title, a fourth, the class, a fifth, the story.
  void ShowTexts(int profileNumber, const std::array<int, 6>& textIds, const std::string& title,
                 int classNumber) const {
    UiUtil::SetText(number, std::to_string(profileNumber));
    // Six ids feed five labels and the story: ids 0 to 4 go to the label of the same index, and id
    // 5 goes to longText.
    for (int i = 0; i < 3; ++i) UiUtil::SetTextById(texts[i], textIds[i]);
    UiUtil::SetText(titleLine, title);
    UiUtil::SetTextById(texts[3], textIds[3]);
    // The class number picks both the name and the icon: class 3 takes text id ClassBase + 3 and
    // the sprite whose name is the prefix followed by 3.
    UiUtil::SetTextById(className, TextId::ClassBase + classNumber);
    UiUtil::LoadSpriteInto(classIcon, AssetPath::ClassIconPrefix + ToText(classNumber));
    UiUtil::SetTextById(texts[4], textIds[4]);
    UiUtil::SetTextById(longText, textIds[5]);
    // The story and the box around it take their new height at once.
    LayoutRebuilder::ForceRebuildLayoutImmediate(longText->GetRectTransform());
    // The parent is rebuilt after the text, since its size is worked out from the child's.
    LayoutRebuilder::ForceRebuildLayoutImmediate(
        *longText->GetTransform().Parent()->GetGameObject().GetComponent<RectTransform>());
  }

  Ref<Image> portrait;
  Ref<TextLabel> number;
  std::array<Ref<TextLabel>, 5> texts;
  Ref<TextLabel> titleLine;
  Ref<TextLabel> className;
  Ref<Image> classIcon;
  Ref<TextLabel> longText;
  Ref<GameObject> voiceSection;
  Ref<TextLabel> voiceLabel;
  Ref<GameObject> voiceButton;
};

namespace {

// The id is captured by value, so the callback does not depend on the caller's row. It travels as
// decimal text because panel arguments are strings.
void OpenVoices(int profileId) {
  UIPanelManager::OpenPanel(PanelKey::SoundSample, ValuesOnly([profileId](UIPanel& panel) {
                              panel.ApplyArgument(std::to_string(profileId));
                            }));
}

}  // namespace

// The gallery's card

void CharacterProfilePanel::Describe(TypeBuilder<CharacterProfilePanel>& type) { type.Base<UIPanelBase>(); }

int CharacterProfilePanel::HeaderMode() const { return RosterText::ProfileTitle; }

void CharacterProfilePanel::CloseSelf() {
  UIPanelManager::OpenPanel(PanelKey::Vote, nullptr, this);
  ClearPanelArgument();
}

// The row is stored even if the panel is not ready. Drawing depends on readiness because Refresh
// takes its controls out of View().
void CharacterProfilePanel::Setup(int profileId) {
  profileRow = ConfigTables::GetRow<ProfileRow>(profileId);
  if (IsReady()) Refresh();
}

void CharacterProfilePanel::Refresh() {
  if (!profileRow) return;
  const ProfileCard card(View());
  const ProfileRow& profile = *profileRow;
  card.ShowPortrait(*this, profile.portraitSprite, profile.portraitOffset);
  card.ShowTexts(profile.profileNumber,
                 {profile.profileTextId1, profile.profileTextId2, profile.profileTextId3,
                  profile.profileTextId4, profile.profileTextId5, profile.profileTextId6},
                 profile.GetTitleText(), profile.classNumber);
  const bool voiced = GameRoot::IsFeatureOpen(ConstantId::VoiceSamplesRule);
  UiUtil::SetActiveIfChanged(card.voiceSection, voiced);
  // With the feature closed the section is hidden, so its label and click handler are left alone.
  if (!voiced) return;
  UiUtil::SetText(card.voiceLabel, profile.GetNameText());
  BindClick(card.voiceButton, &CharacterProfilePanel::OpenVoice);
}

void CharacterProfilePanel::OpenVoice() {
  if (profileRow) OpenVoices(profileRow->id);
}

// The hero's card

void UnitProfilePanel::Describe(TypeBuilder<UnitProfilePanel>& type) { type.Base<UIPanelBase>(); }

int UnitProfilePanel::HeaderMode() const { return RosterText::ProfileTitle; }

int UnitProfilePanel::SelectedUnitId() const { return GetUiState().selectedListId; }

// The panel argument holds the key of the panel to return to, so it has to be read before it is
// cleared.
void UnitProfilePanel::CloseSelf() {
  UIPanelManager::OpenPanel(GetPanelArgument(), nullptr, this);
  ClearPanelArgument();
}

void UnitProfilePanel::Refresh() {
  // The rows form a chain: the selected id finds the character, and the character's animationRowId
  // finds the art row. If the character, art or outfit is missing, the method returns before it
  // touches a control, and the card stays as it was.
  const auto character = ConfigTables::GetRow<CharacterRow>(SelectedUnitId());
  if (!character) return;
  const auto art = ConfigTables::GetRow<CharacterAnimationRow>(character->animationRowId);
  const Shared<SkinRow> outfit = UiUtil::TryGetSkinRow(character);
  if (!art || !outfit) return;

  const ProfileCard card(View());
  card.ShowPortrait(*this, outfit->portraitSprite, outfit->portraitOffset);
  card.ShowTexts(art->profileNumber,
                 {art->profileTextId1, art->profileTextId2, art->profileTextId3, art->profileTextId4,
                  art->profileTextId5, art->profileTextId6},
                 character->GetNameText(), character->classNumber);
  // All three conditions must hold, whereas the gallery's card asks only for the first. A
  // voiceTextId of 0 hides the section even where the feature is open.
  const bool voiced = GameRoot::IsFeatureOpen(ConstantId::VoiceSamplesRule) &&
                      GameSettingsAsset::Instance().platformCode == kVoicedPlatform && art->voiceTextId > 0;
  UiUtil::SetActiveIfChanged(card.voiceSection, voiced);
  if (!voiced) return;
  const auto voice = ConfigTables::GetRow<TextRow>(art->voiceTextId);
  // A missing text row puts an empty string into the label's text.
  UiUtil::SetTextById(card.voiceLabel, TextId::Voice, {voice ? voice->text : ""});
  BindClick(card.voiceButton, &UnitProfilePanel::OpenVoice);
}

// The sound sample panel is opened by profile id, not character id, so the first ProfileRow whose
// characterId matches the selection is looked up. A hero without such a row opens nothing.
void UnitProfilePanel::OpenVoice() {
  const auto profiles = ConfigTables::GetTable<ProfileRow>();
  const int unitId = SelectedUnitId();
  const auto profile = FirstOrDefault(
      profiles, [unitId](const Shared<ProfileRow>& row) { return row->characterId == unitId; });
  if (profile && profile->id > 0) OpenVoices(profile->id);
}

}  // namespace game
