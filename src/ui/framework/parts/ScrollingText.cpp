/*
 * Slides a text to the left and wraps it round by its own width. SetText stores the words and
 * marks the component dirty; the next Update then has Refresh measure the width, fill the copies
 * and reset the run, before it places the text.
 */
#include "ui/framework/parts/ScrollingText.h"

#include <cmath>
#include <utility>

#include "base/Describe.h"
#include "core/ui/UiUtil.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kUnitsPerSpeedStep = 20;

}  // namespace

void ScrollingText::Describe(TypeBuilder<ScrollingText>& type) {
  type.Base<Behaviour>().Field("speed", &ScrollingText::speed);
}

void ScrollingText::Awake() {
  label = GetComponent<TextLabel>();
  simpleText = GetComponent<Text>();
}

std::string ScrollingText::GetText() const {
  if (simpleText) return simpleText->GetText();
  return label ? label->GetText() : "";
}

void ScrollingText::SetText(const std::string& text) {
  // It may be given its text before it has woken.
  Awake();
  if (simpleText) {
    simpleText->SetText(text);
  } else if (label) {
    // At once too: the other call may have to wait for a font.
    label->SetText(text);
    UiUtil::SetText(label, text);
  }
  dirty = true;
}

void ScrollingText::Refresh() {
  RectTransform& rect = GetRectTransform();
  baseY = rect.AnchoredPosition().y;
  distance = 0;
  rect.SetAnchoredPosition({0, baseY});

  const std::string text = GetText();
  if (simpleText) {
    width = simpleText->PreferredWidth();
    for (const auto& copy : GetComponentsInChildren<Text>()) copy->SetText(text);
  } else if (label) {
    width = label->PreferredWidth();
    for (const auto& copy : GetComponentsInChildren<TextLabel>()) UiUtil::SetText(copy, text);
  }
}

void ScrollingText::Update() {
  if (std::exchange(dirty, false)) Refresh();
  // A width of 100 and a distance of 250 give -50. Without a width the text stays at 0, as a
  // remainder by zero is not a number.
  GetRectTransform().SetAnchoredPosition({width > 0 ? std::fmod(-distance, width) : 0, baseY});
  // Added after the placing, so a new run begins at 0; the default speed makes 60 units a second.
  distance += Time::DeltaTime() * speed * kUnitsPerSpeedStep;
}

}  // namespace game
