/*
 * Puts text on labels in a font that fits the current language, applies outline markup, and types
 * text out over time. SetTextById looks the text up and goes through SetText, which first loads a
 * font where the present one does not fit and then hands over to ApplyTextMarkup. AnimateText
 * empties the label by the same path before its tween writes to it.
 */
#include "base/Text.h"
#include "core/AssetPath.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "ui/framework/TmpOutlineEffect.h"
#include "util/math/ColorUtil.h"
#include "util/text/TextUtil.h"

namespace game::UiUtil {
namespace {

constexpr float kOutlineWidth = 0.2f;
constexpr float kSecondsPerCharacter = 0.03f;

// A font without the language marker in its name fits every language; one with it must name the
// current language.
bool FitsLanguage(const Ref<Font>& font) {
  if (!font) return false;
  const std::string ownMarker = AssetName::LanguageMarker + LanguageName(GameRoot::Instance().GetLanguage());
  return !ContainsText(font->Name(), AssetName::LanguageMarker) || ContainsText(font->Name(), ownMarker);
}

void SetOutline(TextLabel& label, std::string_view hexColor) {
  TmpOutlineEffect& outline = label.GetGameObject().GetOrAddComponent<TmpOutlineEffect>();
  outline.outlineEnabled = true;
  outline.outlineWidth = outline.faceDilate = kOutlineWidth;
  outline.outlineColor = ColorUtil::FromHex(hexColor);
}

}  // namespace

void SetText(Ref<TextLabel> label, std::string text) {
  if (FitsLanguage(label->GetFont())) return ApplyTextMarkup(label, std::move(text));

  // The label keeps its old text until this runs. If the request brings no font, the text is still
  // set, in the font the label has.
  const auto onFontLoaded = [label, text](AssetRequest& request) {
    if (const Ref<Font> font = request.GetAsset<Font>()) label->SetFont(font);
    ApplyTextMarkup(label, text);
  };
  GameRoot::Instance().GetAssetLoader()->Load(GameRoot::GetLanguageFontPath(), {label, onFontLoaded});
}

void SetTextById(Ref<TextLabel> label, int textId, const TextArgs& args) {
  SetText(label, GameRoot::GetText(textId, args));
}

void ApplyTextMarkup(Ref<TextLabel> label, std::string text) {
  if (!label) return;
  if (ContainsText(text, kOutlineSeparator)) {
    const auto parts = Split(text, kOutlineSeparator);
    // Writing the separator as |, "C|Hot" outlines "Hot" in colour C, while "Hot|C|!" takes the
    // colour from the middle and shows "Hot!".
    const bool colorFirst = parts.size() == 2;
    SetOutline(*label, parts[colorFirst ? 0 : 1]);
    text = colorFirst ? parts[1] : parts[0] + parts[2];
  }
  // Also reached by a text without a separator when the label already carries an outline.
  if (const auto outline = label->GetComponent<TmpOutlineEffect>()) outline->Apply();
  label->SetText(text);
}

Tween AnimateText(Ref<TextLabel> label, std::string text, std::optional<float> duration) {
  SetText(label, "");
  // Without a given duration, a visible length of 40 takes 40 * 0.03 = 1.2 seconds.
  const float seconds =
      duration ? *duration : kSecondsPerCharacter * static_cast<float>(TextUtil::VisibleLength(text).length);
  return Tweens::TypeText(*label, std::move(text), seconds).SetEase(Ease::Linear);
}

}  // namespace game::UiUtil
