/*
 * Prepares the title's picture and actors and takes the player through the sign-in.
 * `PreloadAssetPaths` chooses the row and collects the actor ids, which `BuildScene` needs once
 * the assets are ready; `Open` binds the buttons and events. The start button only asks
 * `PlatformService` to log in. The result comes back through `LoginManager` and leads to
 * `Continue`, while a refused login makes the start button visible again.
 */
#include "ui/screens/title/TitlePanel.h"

#include "base/Collections.h"
#include "core/ObjectNames.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/MediaRows.h"
#include "data/rows/SystemRows.h"
#include "engine/application/Application.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/LoginManager.h"
#include "model/PlatformService.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/system/SmallPopups.h"
#include "ui/screens/title/SceneAssets.h"
#include "views/TitlePanelPrefabView.h"

namespace game {
namespace {

constexpr int kStartHintText = 80150074;
constexpr int kVersionText = 80000028;
constexpr int kNoticeTitleText = 80310509;
constexpr int kNoticeBodyText = 80310510;

constexpr int kTitleShownStep = 75000001;
constexpr int kSignedInStep = 75000000;

constexpr char kBackground[] = "TitleValley";
constexpr char kMainlandBackground[] = "BackdropValley";
constexpr float kFadeInSeconds = 1.5f;
constexpr float kBlinkSeconds = 1;
constexpr Color kBlinkColor{1, 1, 1, 0.2f};

}  // namespace

void TitlePanel::Describe(TypeBuilder<TitlePanel>& type) { type.Base<UIPanelBase>(); }

bool TitlePanel::IsChannelListed() {
  return GameRoot::IsInListSetting(ConfigTables::GetRow<ConstantRow>(ConstantId::TitleOption)->channelList);
}

std::vector<std::string> TitlePanel::PreloadAssetPaths() {
  titleRow = FindSceneAsset(SceneAssetKind::Title);
  // Without a row nothing is preloaded and `actorIds` stays empty, so `BuildScene` places no
  // actors and leaves the background that `Open` chose.
  if (!titleRow) return {};

  std::vector<std::string> paths;
  if (!titleRow->assetPath.empty()) paths.push_back(titleRow->assetPath);
  for (const std::string& entry : TextListParser::SplitNonEmpty(titleRow->effectIds)) {
    // An entry that is no number is skipped. Only the paths are kept unique, so an effect listed
    // twice is loaded once but placed twice: 4 and 4 give two actor ids and one path.
    const std::optional<int> id = TryParseInt(entry);
    if (!id) continue;
    actorIds.push_back(*id);
    AddUnique(paths, ConfigTables::GetRow<EffectRow>(*id)->prefabPath);
  }
  return paths;
}

void TitlePanel::InitPanel() {
  UIPanelBase::InitPanel();
  // Nobody can sign in before the panel listens for the answer.
  View().StartButton()->SetActive(false);
}

void TitlePanel::Open() {
  GameRoot::ResetTransientState();
  AddEventListener(EventName::RequestFailed, {this, &TitlePanel::OnRequestFailed});
  AddEventListener(EventName::StartButtonHideEvent,
                   {this, [this] { View().StartButton()->SetActive(false); }});
  AddEventListener(EventName::StartButtonShowEvent,
                   {this, [this] { View().StartButton()->SetActive(true); }});
  BindClick(View().StartButton(), &TitlePanel::OnStart, /*scaleOnPress=*/false);
  BindClick(View().NoticeButton(), &TitlePanel::OpenNotice);

  UiUtil::SetTextById(View().StartHint()->GetText(), kStartHintText);
  // `BuildScene` writes to this same image when there is a title row; the fixed names here serve a
  // title without one.
  const Ref<Image> background = View().Background()->GetImage();
  UiUtil::LoadSpriteInto(
      background, GameRoot::IsSettingsValueB(BuildPlatform::Mainland) ? kMainlandBackground : kBackground);
  // The hint starts to blink only when the 1.5 second fade is over.
  Tweens::Fade(*background, 1, kFadeInSeconds).OnComplete({this, &TitlePanel::StartBlink});
  UiUtil::SetTextById(View().Version()->GetText(), kVersionText, {Application::GetVersion()});
  // Undoes the hiding in `InitPanel`, now that the click is bound. The sign-in listener is added
  // in this same call, before a click can be handled.
  View().StartButton()->SetActive(true);

  LoginManager::Instance()->afterLoginAnswer.Add({this, &TitlePanel::OnSignedIn});
  DispatchEvent(EventName::ProgressStepEvent, {kTitleShownStep});
}

void TitlePanel::BuildScene() {
  for (const int id : actorIds) PlaceActor(*ConfigTables::GetRow<EffectRow>(id));
  ApplyRendererSortingOffsets();
  if (!titleRow) return;

  const Ref<ViewNode> background = View().Background();
  UiUtil::LoadSpriteInto(background->GetImage(), titleRow->backgroundSprite);
  background->GetTransform()->SetLocalPosition(ParseVector(titleRow->backgroundPosition));
  // One number scales all three axes: 1.2 gives (1.2, 1.2, 1.2).
  background->GetTransform()->SetLocalScale(Vector3::One() * titleRow->backgroundScale);
}

void TitlePanel::PlaceActor(const EffectRow& actor) {
  const Ref<GameObject> instance = InstantiateUnder(actor.prefabPath, View().Actors()->GetTransform());
  // A prefab that yields no instance costs only this actor; `BuildScene` goes on with the next.
  if (!instance) return;
  UiUtil::SetLayerRecursive(*instance, LayerName::Ui);
  // Only x and y of the offset count: 10, 20 and 5 place the actor at (10, 20, 0).
  instance->GetTransform().SetLocalPosition({Vector2(ParseVector(actor.offsetText)), 0});
  instance->GetTransform().SetLocalScale(Vector3::One() * actor.scale);
  // The offset counts from the panel's own base, so with a base of 100 an offset of 3 gives 103,
  // and the actors keep their order among themselves whatever the base is. An actor without a
  // renderer on its root skips this.
  if (const auto renderer = instance->GetComponent<Renderer>())
    renderer->SetSortingOrder(SortingOrderBase() + actor.sortingOffset);

  const bool loop = actor.loop == 1;
  // The graphic animation is tried only when the skeleton one reports that it did not play.
  if (!PlaySkeletonAnimation(instance, 0, actor.animation, loop))
    PlayGraphicAnimation(instance, 0, actor.animation, loop);
}

void TitlePanel::StartBlink() {
  TextLabel& hint = *View().StartHint()->GetText();
  hint.SetColor(Color::White());
  // Yoyo runs the tween back again, so a full blink takes two seconds: one from white down to an
  // alpha of 0.2 and one back. White is set first because the tween starts from the current
  // colour.
  Tweens::Color(hint, kBlinkColor, kBlinkSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void TitlePanel::OpenNotice() {
  UIPanelManager::Open(Calling(&ValuePairPopup::Show, kNoticeTitleText, kNoticeBodyText));
}

void TitlePanel::OnStart() { PlatformService::Instance()->Login(); }

void TitlePanel::OnRequestFailed(const EventArgs& args) {
  const RequestKind kind = args.Get<Shared<ResponseEnvelope>>(0)->message.kind;
  Log::Info("A request of kind {} was refused", static_cast<int>(kind));
  // Any refused request arrives here, but only a login gives the button back. The event goes
  // through the listener added in `Open`, as it would from any other sender.
  if (kind != RequestKind::Login) return;
  Log::Info("The sign-in may be tried again");
  DispatchEvent(EventName::StartButtonShowEvent);
}

void TitlePanel::OnSignedIn() {
  DispatchEvent(EventName::ProgressStepEvent, {kSignedInStep});
  Continue();
}

void TitlePanel::Continue() {
  // The loading screen is asked for first, so that it covers the change from the title to the next
  // panel.
  DispatchEvent(EventName::LoadingScreenShowEvent);
  CloseSelf();
  GameRoot::OpenPendingPanel();
}

void TitlePanel::Close() {
  // Takes back what `Open` added, with the same object and method, or the manager would go on
  // calling a closed panel. The check allows for a manager that is already gone.
  if (LoginManager::HasInstance())
    LoginManager::Instance()->afterLoginAnswer.Remove({this, &TitlePanel::OnSignedIn});
  UIPanelBase::Close();
}

}  // namespace game
