/*
 * Builds tweens for how things look: colour, alpha, fill, field of view and typed text. Most of
 * them hand TweenValue a getter, a setter, an end value and a duration. Typing has no single value
 * to read and set, so it brings its own channel and starts it through TweenRun.
 */
#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/motion/TweenRun.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::Tweens {
namespace {

template <class Target>
Tween FadeColorOf(Target& target, float endAlpha, float seconds) {
  // Each write reads the colour afresh and replaces only its alpha, so changes that others make to
  // red, green and blue during the fade survive.
  return TweenValue(
      target, [](Target& object) { return object.GetColor().a; },
      [](Target& object, float alpha) { object.SetColor(object.GetColor().WithAlpha(alpha)); }, endAlpha,
      seconds);
}

// Types out a text by showing an ever longer piece of it. The places to cut are worked out once,
// and each write picks one.
class TypingChannel : public TweenChannel {
 public:
  TypingChannel(TextLabel& label, std::string text) : label(label), text(std::move(text)) {
    std::vector<StyledCharacter> characters;
    // The member is meant here, as the parameter of the same name has been moved from.
    StyleText(this->text, {}, true, characters);
    // Steps through the text once for each styled character, markup included, so that the offsets
    // fit the full string with its tags.
    for (size_t offset = 0; const StyledCharacter& character : characters) {
      if (character.kind != StyledCharacter::Kind::Markup) letterOffsets.push_back(offset);
      NextCharacter(this->text, offset);
    }
  }

  // Typing starts from nothing, whatever the label showed before.
  void ReadStart() override {}
  // Cutting just before a letter never splits a tag, and a tag that is left open lasts to the end.
  void Write(float amount) override {
    // With 4 letters, 0.5 gives 2, and the cut falls before the third. The clamp matters below 0,
    // where the cast would give a huge count and show the whole text.
    const auto shown = static_cast<size_t>(std::lround(Mathf::Clamp01(amount) * letterOffsets.size()));
    label->SetText(shown < letterOffsets.size() ? text.substr(0, letterOffsets[shown]) : text);
  }

 private:
  Ref<TextLabel> label;
  std::string text;
  // Where each visible letter starts in `text`, in rising order. When empty, Write shows the whole
  // text at once.
  std::vector<size_t> letterOffsets;
};

}  // namespace

Tween FillAmount(Image& target, float end, float seconds) {
  return TweenValue(target, &Image::FillAmount, &Image::SetFillAmount, end, seconds);
}

// Writes the whole colour, alpha included, so it competes with a Fade on the same target. The type
// is written `engine::Color` because the function's name hides it here.
Tween Color(Graphic& target, engine::Color end, float seconds) {
  return TweenValue(target, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween Color(SpriteRenderer& target, engine::Color end, float seconds) {
  return TweenValue(target, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, end, seconds);
}

Tween Fade(Graphic& target, float endAlpha, float seconds) { return FadeColorOf(target, endAlpha, seconds); }
Tween Fade(SpriteRenderer& target, float endAlpha, float seconds) {
  return FadeColorOf(target, endAlpha, seconds);
}

Tween Fade(CanvasGroup& target, float endAlpha, float seconds) {
  return TweenValue(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, endAlpha, seconds);
}

Tween FieldOfView(Camera& target, float end, float seconds) {
  return TweenValue(target, &Camera::FieldOfView, &Camera::SetFieldOfView, end, seconds);
}

Tween TypeText(TextLabel& target, std::string text, float seconds) {
  // The text is moved into the channel, which keeps its own copy for the length of the run.
  return TweenRun::Start(target.GetHandle(), std::make_unique<TypingChannel>(target, std::move(text)),
                         seconds);
}

}  // namespace engine::Tweens
