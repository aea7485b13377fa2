/*
 * Runs a floating number or word from its binding to its return to the pool. Bind resets both
 * numbers and starts a routine that finds the place and then counts down the remaining seconds.
 * Each Refresh adds to the totals and to that time, and shows either a text or the numbers. The
 * countdown running out and a call from outside both end in Show, which lets only the first
 * through to the closing routine. That one waits for the placing and the tweens, rises, and
 * despawns the popup.
 */
#include "battle/actors/HitNumberPopup.h"

#include "base/Describe.h"
#include "battle/BattleAssets.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/ActorHelpers.h"
#include "battle/actors/UnitActor.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/UnitModel.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/UiUtil.h"
#include "data/rows/Rows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "views/HitNumberPopupPrefabView.h"

namespace game {
namespace {

using UiUtil::SetActiveIfChanged;

/// A number that still has this scale has not popped up yet.
constexpr Vector3 kSmallScale{0.4f, 0.4f, 0.4f};
constexpr float kNormalScale = 0.6f;
constexpr float kCriticalScale = 1;
constexpr Color kFadeColor{1, 1, 1, 0};

/// Also the least time from `Show` to the rise.
constexpr float kCountUpSeconds = 0.5f;
constexpr float kCloseStepSeconds = 0.1f;
/// Each hit adds a second.
constexpr float kLifeSeconds = 2;

// Above the unit's feet, in the world.
constexpr float kHeight = 1;
constexpr float kStatusHeight = 0.7f;
// On the canvas.
constexpr float kSecondaryHeight = 78;
constexpr float kCriticalSecondaryHeight = 128;
constexpr float kRiseDistance = 15;
constexpr float kRiseSeconds = 0.6f;
constexpr float kStatusRiseDistance = 50;
constexpr float kStatusRiseSeconds = 0.5f;
/// A number over a unit that still shows others goes this far above them.
constexpr float kStackStep = 70;

/// A status's `displayValue` for the other of the two layouts.
constexpr int kAlternateLayout = 2;
constexpr char kNoticeTextPrefix[] = "<color=#e85d55>×</color> ";

// The style is the first half of a sprite's name, before the digit or the mark. Kinds not listed
// here get the default one.
const char* StyleOf(int effectType) {
  using namespace SkillEffectKind;
  switch (effectType) {
    case MagicDamage: return HitStyle::Magic;
    case OtherDamageA:
    case OtherDamageB: return HitStyle::Pure;
    case StatusEffect::kDamageOverTime: return HitStyle::OverTime;
    case HealA:
    case HealB:
    case StatusEffect::kHealOverTime: return HitStyle::Heal;
    default: return HitStyle::Default;
  }
}

// Relies on the number kinds lying in one unbroken range from Hit to Drain. A text id must stay
// outside it to be shown as a text.
bool IsNumberKind(int kind) { return kind >= PopupKind::Hit && kind <= PopupKind::Drain; }

bool IsVisible(const Ref<Image>& image) { return image->GetGameObject().ActiveSelf(); }

void ShowMark(const Ref<Image>& mark, bool show, std::string_view style, std::string_view glyph) {
  SetActiveIfChanged(mark->GetGameObject(), show);
  // A sprite is loaded only for a mark that is shown; a hidden one keeps what it had.
  if (show) UiUtil::LoadSpriteInto(mark, fmt::format("{}_{}", style, glyph), {}, UiUtil::kNativeSize);
}

}  // namespace

void HitNumberPopup::Describe(TypeBuilder<HitNumberPopup>& type) { type.Base<GameBehaviour>(); }

void HitNumberPopup::FindNodes() {
  HitNumberPopupPrefabView& nodes = View();
  primary.group = nodes.PrimaryGroup()->GetGameObject();
  // Inactive digits are included, since ShowDigits switches the unused ones off. Their order
  // matters: the first node takes the leading digit.
  primary.digits = nodes.PrimaryDigitRow()->GetGameObject()->GetComponentsInChildren<Image>(true);
  primary.mark = nodes.PrimaryMark()->GetImage();
  primary.criticalMark = nodes.PrimaryCriticalMark()->GetImage();
  secondary.group = nodes.SecondaryGroup()->GetGameObject();
  secondary.digits = nodes.SecondaryDigitRow()->GetGameObject()->GetComponentsInChildren<Image>(true);
  secondary.mark = nodes.SecondaryLabel()->GetImage();
  secondary.criticalMark = nodes.SecondaryCriticalMark()->GetImage();
  // Fixed for good, while Bind picks the primary style anew each time.
  secondary.style = HitStyle::Shield;
}

void HitNumberPopup::Bind(int popupKind, UnitModel& unit, int effectType, std::string bone) {
  // The parent also matters for stacking: CountOthersOver looks only among the siblings here.
  if (GameplayModel::IsUiReady()) {
    GetTransform().SetParent(Root().GetUiRootHolder()->hudChildB->GetTransform(), false);
    GetTransform().SetLocalScale(Vector3::One());
  }
  // The nodes are looked up once and kept when the popup is used again.
  if (!primary.group) FindNodes();
  for (Number* number : {&primary, &secondary}) {
    // A count-up left from the last use would otherwise go on writing digits into the new one.
    number->countUp.Kill();
    // Marks the number as not yet popped, which is what Pop checks.
    number->group->GetTransform().SetLocalScale(kSmallScale);
    number->group->SetActive(false);
    number->total = number->shown = 0;
  }
  HideTexts();
  primary.style = StyleOf(effectType);
  kind = popupKind;
  remainingSeconds = kLifeSeconds;
  isClosing = false;
  placedOver = nullptr;
  // Needs the kind and the style set above. With a total of 0 it leaves the group hidden and puts
  // the secondary group back to the origin.
  ShowPrimaryNumber(0);
  // Started last, because the routine reads the kind and the remaining seconds.
  followRoutine = StartTrackedCoroutine(FollowTarget(unit, std::move(bone)));
}

void HitNumberPopup::Refresh(int primaryDelta, int secondaryDelta, const StatusRow* status) {
  // On top of the two seconds from Bind, so three hits make five in all.
  remainingSeconds += 1;
  primary.total += primaryDelta;
  secondary.total += secondaryDelta;
  // A kind outside the number range shows its text only while both sums are 0; the first sum that
  // differs replaces the text with numbers. A number kind never shows a text, and with both sums
  // at 0 its groups stay hidden.
  if (primary.total == 0 && secondary.total == 0 && !IsNumberKind(kind)) {
    SetActiveIfChanged(primary.group, false);
    SetActiveIfChanged(secondary.group, false);
    ShowText(status);
  } else {
    HideTexts();
    AnimateNumbers();
  }
}

// Words

void HitNumberPopup::HideTexts() {
  for (const auto& text : {View().ItemNameText(), View().ItemNameTextAlt(), View().MessageText()}) {
    SetActiveIfChanged(text->GetGameObject(), false);
  }
}

void HitNumberPopup::ShowText(const StatusRow* status) {
  const auto write = [](const Ref<ViewNode>& node, std::string text) {
    SetActiveIfChanged(node->GetGameObject(), true);
    UiUtil::SetText(node->GetText(), std::move(text));
  };
  // Kinds other than Status are themselves the id of their text. A Status with no row, or with a
  // row without an icon, writes nothing.
  if (kind != PopupKind::Status) {
    write(View().MessageText(),
          (kind == PopupKind::Slain ? kNoticeTextPrefix : "") + GameRoot::GetText(kind));
  } else if (status && !status->iconName.empty()) {
    const bool isAlternate = status->displayValue == kAlternateLayout;
    UiUtil::LoadSpriteInto((isAlternate ? View().ItemIconAlt() : View().ItemIcon())->GetImage(),
                           status->iconName);
    write(isAlternate ? View().ItemNameTextAlt() : View().ItemNameText(), status->GetTitleText());
  }
}

// Numbers

void HitNumberPopup::AnimateNumbers() {
  // The primary number goes first, because the height of the secondary one depends on whether the
  // primary group is shown.
  CountUp(primary, &HitNumberPopup::ShowPrimaryNumber);
  Pop(primary);
  CountUp(secondary, &HitNumberPopup::ShowSecondaryNumber);
  Pop(secondary);
}

void HitNumberPopup::CountUp(Number& number, void (HitNumberPopup::*show)(int)) {
  number.countUp.Kill();
  // The first hit appears at once and later ones count up from what is on show: after hits of 30
  // and 20 it reads 30, then runs from 30 to 50. A sum that falls back to 0 is also applied at
  // once, which hides the group.
  if (number.total == 0 || number.shown == 0) {
    (this->*show)(number.total);
  } else if (number.shown != number.total) {
    // The start is fixed at the value now on show. Since `show` writes `shown` at each step, a hit
    // that comes in when the count stands at 40 goes on from 40.
    number.countUp = Tweens::To(Delegate<int()>(this, [from = number.shown] { return from; }),
                                Callback<int>(this, show), number.total, kCountUpSeconds);
  }
}

void HitNumberPopup::ShowDigits(Number& number, int value) {
  number.shown = value;
  // The sign is dropped, so -120 uses three nodes for 1, 2 and 0. The wider type lets the lowest
  // int be negated without overflow.
  const std::string digits = std::to_string(std::abs(int64_t{value}));
  for (size_t place = 0; place < number.digits.size(); ++place) {
    const bool isUsed = place < digits.size();
    SetActiveIfChanged(number.digits[place]->GetGameObject(), isUsed);
    if (isUsed)
      UiUtil::LoadSpriteInto(number.digits[place], fmt::format("{}_{}", number.style, digits[place]));
  }
  // Goes by the total and not by the value on show, so a count from -5 to 5 does not blink out as
  // it passes 0.
  SetActiveIfChanged(number.group, number.total != 0);
}

void HitNumberPopup::ShowPrimaryNumber(int value) {
  ShowDigits(primary, value);
  ShowMark(primary.criticalMark, kind == PopupKind::Critical && !secondary.group->ActiveSelf(), primary.style,
           "critical");
  ShowMark(primary.mark, primary.style == HitStyle::Heal || primary.style == HitStyle::OverTime,
           primary.style, "mark");
  // Without a primary number below it, the secondary one takes its place.
  if (primary.total == 0) secondary.group->GetTransform().SetLocalPosition({});
}

void HitNumberPopup::ShowSecondaryNumber(int value) {
  ShowDigits(secondary, value);
  ShowMark(secondary.mark, true, secondary.style, "mark");
  ShowMark(secondary.criticalMark, kind == PopupKind::Critical, secondary.style, "critical");
}

void HitNumberPopup::Pop(const Number& number) {
  Transform& group = number.group->GetTransform();
  // The scale serves as the flag: once the tween has moved it, later hits skip the pop until Bind
  // sets it back. A group that is still hidden is left alone, so a shield number that first
  // appears with the third hit pops then.
  if (!number.group->ActiveSelf() || group.LocalScale() != kSmallScale) return;
  PlaceSecondaryGroup();

  const GameSettingsAsset& settings = GameSettingsAsset::Instance();
  const bool isCritical = kind == PopupKind::Critical;
  Tweens::Scale(group, isCritical ? kCriticalScale : kNormalScale, settings.tweenDuration)
      .SetEase(isCritical ? settings.easeCurveA : settings.easeCurveB);

  std::vector<Ref<Image>> glyphs = number.digits;
  glyphs.push_back(number.mark);
  // Glyphs that are switched off are left out; the rest start transparent and fade in to white.
  for (const Ref<Image>& glyph : Where(glyphs, IsVisible)) {
    glyph->SetColor(kFadeColor);
    Tweens::Color(*glyph, Color::White(), settings.tweenDuration);
  }
}

void HitNumberPopup::PlaceSecondaryGroup() {
  const float height = kind == PopupKind::Critical ? kCriticalSecondaryHeight : kSecondaryHeight;
  // Above the primary number at 78, or at 128 over the larger critical one; at 0 when it stands
  // alone.
  secondary.group->GetTransform().SetLocalPosition({0, primary.group->ActiveSelf() ? height : 0, 0});
}

void HitNumberPopup::FadeNumbers() {
  for (const Number* number : {&primary, &secondary}) {
    for (const Ref<Image>& digit : Where(number->digits, IsVisible))
      Tweens::Color(*digit, kFadeColor, kRiseSeconds);
  }
  Tweens::Color(*primary.mark, kFadeColor, kRiseSeconds).From();
  Tweens::Color(*secondary.mark, kFadeColor, kRiseSeconds);
}

// Its place and its life

Routine HitNumberPopup::FollowTarget(Ref<UnitModel> unit, std::string bone) {
  const Ref<GameObject> content = View().ContentRoot()->GetGameObject();
  Vector3 point;
  // A unit without an actor has no position of its own, so the cell that it came from stands in.
  if (!unit->view) {
    point = GameplayModel::GetObjectAtCell(unit->originCell)->GetTransform().Position();
  } else if (!bone.empty() && unit->view->HasBone(bone)) {
    // A follower reaches its bone only at the end of the frame.
    SetActiveIfChanged(content, false);
    // Holds CloseAndRelease back, so that an early Show cannot make the popup rise before it has a
    // place.
    isAnchoring = true;
    // Made on the first use with a bone, and kept for later ones.
    if (!anchorObject) anchorObject = GameObject::Create("HitNumberAnchor");
    unit->view->AttachToBone(*anchorObject, bone);
    co_await WaitForEndOfFrame();
    point = anchorObject->GetTransform().Position();
    // One reading is enough: the popup stays at this point and does not follow the bone further.
    anchorObject->GetComponent<BoneAttachment>()->Detach();
  } else {
    point = unit->view->GetTransform().Position();
  }

  point.y += kind == PopupKind::Status ? kStatusHeight : kHeight;
  GetTransform().SetPosition(Root().GetUiRootHolder()->WorldToUiPoint(point));
  // Added after the world point has been converted, because the step is in canvas units. With two
  // others over the unit it goes 140 higher.
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() +
                                  Vector3(0, kStackStep * static_cast<float>(CountOthersOver(*unit)), 0));
  // From here on, popups placed later count this one in their stack.
  placedOver = unit;
  isAnchoring = false;
  SetActiveIfChanged(content, true);

  // The time is read again each second, so a Refresh during the wait prolongs it.
  for (; remainingSeconds > 0; remainingSeconds -= 1) co_await WaitForSeconds(1);
  Show();
}

int HitNumberPopup::CountOthersOver(const UnitModel& unit) const {
  // Without a parent there are no siblings to stack on.
  const Ref<Transform> parent = GetTransform().Parent();
  if (!parent) return 0;
  int count = 0;
  for (const Ref<Transform>& sibling : parent->Children()) {
    const Ref<HitNumberPopup> other = sibling->GetComponent<HitNumberPopup>();
    // A status's word floats lower than a number, and keeps to its own stack.
    const bool sameStack = other && (other->kind == PopupKind::Status) == (kind == PopupKind::Status);
    // A popup back in the pool has no `placedOver`, and one not yet placed does not count either.
    if (sameStack && other != this && other->placedOver == &unit && other->GetGameObject().ActiveSelf())
      ++count;
  }
  return count;
}

void HitNumberPopup::Show() {
  // A slow skill ends after its number has closed by itself, which must not release it twice.
  if (std::exchange(isClosing, true)) return;
  SetActiveIfChanged(GetGameObject(), true);
  StartTrackedCoroutine(CloseAndRelease());
}

Routine HitNumberPopup::CloseAndRelease() {
  // Waits about half a second in small steps, so that a count-up started by the last hit can
  // finish, and longer while the place is still being found.
  for (float waited = 0; isAnchoring || waited < kCountUpSeconds; waited += kCloseStepSeconds) {
    co_await WaitForSeconds(kCloseStepSeconds);
  }
  // The countdown must not run on into the next use. It is stopped only now because the wait above
  // needs the routine to finish anchoring.
  followRoutine.Stop();

  const bool isStatus = kind == PopupKind::Status;
  // Lets the pop end before the rise. A status's word has no number to wait for.
  while (!isStatus && (Tweens::IsTweening(*primary.group) || Tweens::IsTweening(*secondary.group))) {
    co_await NextFrame();
  }
  // Relative to where stacking has put it.
  const float top = GetTransform().LocalPosition().y + (isStatus ? kStatusRiseDistance : kRiseDistance);
  Tweens::LocalMoveY(GetTransform(), top, isStatus ? kStatusRiseSeconds : kRiseSeconds)
      .SetEase(isStatus ? Ease::InOutExpo : Ease::InOutQuad)
      .OnComplete({this, [this] {
                     // Cleared before the pool takes it, so that it no longer counts in the stack
                     // over the unit.
                     placedOver = nullptr;
                     GameplayModel::DespawnOverheadBar(this);
                   }});
}

}  // namespace game
