/*
 * Draws a fixed table of scene buttons in immediate mode and keeps one button alive across scenes
 * that leads back. Every GUI pass walks the table from top to bottom, and an entry's step moves
 * the base panel's cursor on from where the previous entry left it, so the table's order is the
 * layout. The menu's start makes the return button and stores it in world state, where a later
 * menu finds it. The return button notes the scene it woke in as its home and draws nothing there.
 */
#include "mobile/demo/panels/SceneMenu.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"

namespace mobile {
namespace {

using engine::Rect;

using Step = SceneMenuPanel::Step;

// An entry with the Heading step also carries the first button of its section; the heading text is
// read for that step alone.
constexpr SceneMenuPanel::Entry kEntries[] = {
    {Step::FirstRow, "", "Wrapper A", "MobileWrapperAPanel"},
    {Step::NextColumn, "", "Wrapper A lists", "MobileWrapperAListPanel"},
    {Step::NextColumn, "", "Matches", "MobileMatchPanel"},
    {Step::Heading, "Services", "Keyed records", "MobileKeyedRecordPanel"},
    {Step::NextRow, "", "Item requests", "MobileItemRequestPanel"},
    {Step::NextColumn, "", "Image and text", "MobileImageTextPanel"},
    {Step::NextColumn, "", "Keyed values", "MobileKeyedValuePanel"},
    {Step::NextRow, "", "Peer positions", "MobilePeerPositionDemo"},
    {Step::NextColumn, "", "Miscellaneous", "MobileMiscellaneousPanel"},
    {Step::NextColumn, "", "Schedules", "MobileSchedulePanel"},
    {Step::Heading, "Items and popups", "Item service", "MobileItemServicePanel"},
    {Step::NextColumn, "", "Popups", "MobilePopupPanel"},
    {Step::NextColumn, "", "Wrapper B6", "MobileWrapperB6Panel"},
    {Step::Heading, "Demo scenes", "Facade", "MobileFacadePanel"},
    {Step::NextColumn, "", "Sign-in", "MobileSignInPanel"},
    {Step::NextColumn, "", "Hubs", "MobileHubPanel"},
};

struct MenuState {
  base::Ref<SceneReturnButton> returnButton;
};

}  // namespace

void SceneMenuPanel::Describe(base::TypeBuilder<SceneMenuPanel>& type) { type.Base<TestPanelBase>(); }

std::span<const SceneMenuPanel::Entry> SceneMenuPanel::Entries() { return kEntries; }

base::Ref<SceneReturnButton>& SceneMenuPanel::ReturnButton() {
  return engine::WorldState<MenuState>().returnButton;
}

bool SceneMenuPanel::IsShipped(std::string_view scene) {
  return engine::AssetLibrary::Current().Scenes().contains(scene);
}

void SceneMenuPanel::Start() {
  // The menu starts anew when its scene is loaded again; without this check each return would
  // leave one more button behind.
  if (!ReturnButton()) ReturnButton() = SceneReturnButton::Create();
}

void SceneMenuPanel::OnGUI() {
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  for (const Entry& entry : kEntries) {
    Rect place;
    switch (entry.step) {
      case Step::FirstRow: place = FirstRow(); break;
      case Step::NextColumn: place = NextColumn(); break;
      case Step::NextRow: place = NextRow(); break;
      case Step::Heading:
        // Closer than the base's heading: two title steps below the last row.
        CursorX = StartX;
        CursorY += TitleStep + TitleStep;
        engine::GUI::Label(Title(), entry.heading, LabelStyle);
        place = FirstRow();
        break;
    }
    const bool enabled = engine::GUI::Enabled();
    // Combined with the state found, so a GUI that is already disabled stays so. That state is put
    // back after the button, or one missing scene would grey the entries after it.
    engine::GUI::SetEnabled(enabled && IsShipped(entry.scene));
    const bool clicked = engine::GUI::Button(place, entry.label);
    engine::GUI::SetEnabled(enabled);
    if (clicked) LoadScene(entry.scene);
  }
}

void SceneReturnButton::Describe(base::TypeBuilder<SceneReturnButton>& type) {
  type.Base<TestPanelBase>().Field("HomeScene", &SceneReturnButton::HomeScene);
}

SceneReturnButton& SceneReturnButton::Create() {
  return engine::GameObject::Create(std::string(kObjectName)).AddComponent<SceneReturnButton>();
}

std::string SceneReturnButton::ActiveSceneName() { return engine::SceneManager::GetActiveScene().name; }

void SceneReturnButton::OnAwake() {
  engine::DontDestroyOnLoad(GetGameObject());
  // The menu creates this object from its own start, so the active scene is the menu's, and its
  // name replaces the default.
  HomeScene = ActiveSceneName();
}

void SceneReturnButton::OnGUI() {
  const float width = static_cast<float>(engine::Screen::Width());
  if (engine::SceneManager::GetActiveScene().name == HomeScene) return;
  const engine::Color saved = engine::GUI::GetColor();
  engine::GUI::SetColor({0, 1, 0, 1});
  // On a screen 1280 wide the button spans x 1136 to 1256, which leaves 24 to the right edge, as
  // at the top.
  const bool clicked = engine::GUI::Button({width - 144, 24, 120, 48}, kLabel);
  engine::GUI::SetColor(saved);
  if (clicked) LoadScene(HomeScene);
}

}  // namespace mobile
