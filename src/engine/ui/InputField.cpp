/*
 * Edits one line of text from the frame's keyboard input while the field has focus. Typed and
 * assigned text pass through the same filter, Insert, and are stored as UTF-8, while the caret
 * counts characters. Changes to the text or caret end in ShowText, which refreshes the label and,
 * when focused, lays the text out again, slides the label and places the caret bar. Update drives
 * the editing, the blinking and the loss of focus.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

}  // namespace

void Describe(TypeBuilder<InputField::ContentType>& type) {
  using enum InputField::ContentType;
  type.Enumerator("Standard", Standard)
      .Enumerator("IntegerNumber", IntegerNumber)
      .Enumerator("DecimalNumber", DecimalNumber)
      .Enumerator("Password", Password);
}

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Selectable>()
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("text", &InputField::text)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit);
}

void InputField::SetText(std::string_view value) {
  const std::string before = text;
  SetTextWithoutNotify(value);
  // Compared after filtering, so a value that filters down to the old text raises nothing.
  // Listeners get a copy, which stays the same if one of them sets another text.
  if (text != before) onValueChanged(std::string(text));
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  std::u32string characters;
  // Filters as if the value were typed into an empty field: 12a3 becomes 123 for an IntegerNumber.
  Insert(characters, 0, value);
  text = EncodeUtf8(characters);
  caret = std::min(caret, Count(characters));
  ShowText();
}

void InputField::SetFont(Ref<Font> font) {
  if (textComponent) textComponent->SetFont(font);
  if (placeholder) placeholder->SetFont(font);
}

bool InputField::Allows(const std::u32string& present, int index, char32_t character) const {
  if (character < U' ' || (characterLimit > 0 && Count(present) >= characterLimit)) return false;
  if (contentType != ContentType::IntegerNumber && contentType != ContentType::DecimalNumber) return true;

  // Nothing may go before a leading minus, or typing 3 at the start of -5 would give 3-5.
  if (index == 0 && present.starts_with(U'-')) return false;
  if (character == U'-') return index == 0;
  if (character == U'.')
    return contentType == ContentType::DecimalNumber && present.find(U'.') == present.npos;
  return character >= U'0' && character <= U'9';
}

int InputField::Insert(std::u32string& into, int index, std::string_view typed) const {
  for (const char32_t character : DecodeUtf8(typed)) {
    // Each check sees what was inserted before it, so a limit of 3 cuts 1234 to 123, and 1.2.3
    // becomes 1.23 as a DecimalNumber.
    if (Allows(into, index, character)) into.insert(index++, 1, character);
  }
  return index;
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  // Set even when already focused, so that Update does not take a press on this field for one
  // elsewhere.
  focusFrame = Time::FrameCount();
  if (std::exchange(focused, true)) return;
  textBeforeEdit = text;
  MoveCaret(CharacterCount(text));
}

void InputField::DeactivateInputField() {
  // A second call does nothing, so onEndEdit is raised once for each time the field had focus.
  if (!std::exchange(focused, false)) return;
  if (caretGraphic) caretGraphic->SetEnabled(false);
  if (textComponent) SlideTo(0);
  onEndEdit(std::string(text));
}

void InputField::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;
  // Goes before the hit test, since gaining focus lays the text out and puts the caret at the end;
  // the pressed point then overrides that.
  ActivateInputField();
  if (!textComponent) return;
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      textComponent->GetRectTransform(), event.position, event.pressEventCamera);
  if (point) MoveCaret(layout.CaretIndexAt(*point));
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused) return;
  const bool pressedElsewhere = Input::GetMouseButtonDown(0) && focusFrame != Time::FrameCount();
  if (pressedElsewhere || !IsInteractable()) return DeactivateInputField();
  if (Input::GetKeyDown(KeyCode::Escape)) {
    SetText(textBeforeEdit);
    return DeactivateInputField();
  }

  // Runs for any held key too, and showing the text again restarts the blink, so the caret stays
  // lit meanwhile.
  if (Input::AnyKey() || Input::AnyKeyDown() || !Input::InputString().empty()) Edit();
  // Checked after Edit, so that characters typed in the same frame are kept.
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
  if (focused && caretGraphic) {
    // Lit for the first half of each period: 0.3 seconds after a move it shows, after 0.7 it does
    // not.
    const bool lit = std::fmod(Time::UnscaledTime() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    caretGraphic->GetCanvasRenderer().SetAlpha(lit ? 1 : 0);
  }
}

void InputField::Edit() {
  std::u32string characters = DecodeUtf8(text);
  int index = Insert(characters, caret, Input::InputString());
  if (Input::GetKeyTyped(KeyCode::Backspace) && index > 0) characters.erase(--index, 1);
  // At the end of the text this erases nothing. The arrows below may step out of range, and the
  // clamp brings the index back.
  if (Input::GetKeyTyped(KeyCode::Delete)) characters.erase(index, 1);
  if (Input::GetKeyTyped(KeyCode::LeftArrow)) --index;
  if (Input::GetKeyTyped(KeyCode::RightArrow)) ++index;
  if (Input::GetKeyTyped(KeyCode::Home)) index = 0;
  if (Input::GetKeyTyped(KeyCode::End)) index = Count(characters);

  // The caret goes first, as a listener may set another text.
  caret = std::clamp(index, 0, Count(characters));
  SetText(EncodeUtf8(characters));
}

void InputField::MoveCaret(int index) {
  caret = index;
  ShowText();
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetEnabled(text.empty());
  if (!textComponent) return;
  textComponent->SetSupportRichText(false);
  textComponent->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // One star for each character, not each byte, so caret positions fit the hidden text as well.
  textComponent->SetText(contentType == ContentType::Password ? std::string(CharacterCount(text), '*')
                                                              : text);
  if (focused) ShowCaret();
}

void InputField::ShowCaret() {
  const Rect area = textComponent->GetRectTransform().GetRect();
  layout.Set(textComponent->GetText(), textComponent->GetGenerationSettings(area.Size()));
  const Vector2 top = layout.CaretPosition(caret);
  const float overhang =
      std::max(0.f, layout.CaretPosition(CharacterCount(text)).x + kCaretWidth - area.XMax());
  // Slides just far enough to show the caret, and never past the end of the text. In an area from
  // 0 to 100, a caret at the text's end at 150 needs a slide of 52; moving it back to 20 reduces
  // that to 20.
  SlideTo(Mathf::Clamp(std::min(slide, overhang), top.x + kCaretWidth - area.XMax(), top.x - area.XMin()));

  Graphic& bar = CaretGraphic();
  bar.SetEnabled(true);
  bar.SetColor(textComponent->GetColor());
  bar.GetRectTransform().SetSizeDelta({kCaretWidth, layout.LineOf(caret).height});
  bar.GetRectTransform().SetLocalPosition(top);
  caretMovedAt = Time::UnscaledTime();
}

void InputField::SlideTo(float distance) {
  RectTransform& label = textComponent->GetRectTransform();
  // Moves by the difference, which keeps the label's own position: from 10 to 52 it goes 42 to the
  // left. `slide` must still hold the old distance here.
  label.SetAnchoredPosition(label.AnchoredPosition() + Vector2(slide - distance, 0));
  slide = distance;
}

Graphic& InputField::CaretGraphic() {
  if (!caretGraphic) {
    // A child of the label, so it slides along and takes positions in the label's space.
    caretGraphic = GameObject::Create("caret", textComponent->GetTransform()).AddComponent<Image>();
    caretGraphic->SetRaycastTarget(false);
    // The pivot is the top left corner, which is the point that ShowCaret places.
    caretGraphic->GetRectTransform().SetPivot(Vector2::Up());
  }
  return *caretGraphic;
}

}  // namespace engine
