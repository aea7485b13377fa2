#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of editable text, shown by a `TextLabel` or a `Text`. A press gives it the keyboard; Return,
/// Escape or a press elsewhere takes it away. A text that is too long slides inside the label's parent, which
/// should mask it.
class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

  static void Describe(TypeBuilder<InputField>& type);

  const std::string& GetText() const { return text; }
  /// Leaves out what could not be typed, and raises the event when the text changes.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  Ref<TextGraphic> TextComponent() const { return textComponent; }
  /// Shown while the text is empty.
  Ref<TextGraphic> Placeholder() const { return placeholder; }
  Ref<Font> GetFont() const { return textComponent ? textComponent->GetFont() : nullptr; }
  /// Of the placeholder too.
  void SetFont(Ref<Font> font);

  bool IsFocused() const { return focused; }
  void ActivateInputField();
  void DeactivateInputField();
  /// In characters.
  int CaretPosition() const { return caret; }

  void OnPointerDown(PointerEventData& event) override;

  ContentType contentType = ContentType::Standard;
  /// In characters; 0 for none.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  /// Raised when it loses the keyboard. Escape has put the old text back by then.
  Event<const std::string&> onEndEdit;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Allows(const std::u32string& present, int index, char32_t character) const;
  /// Inserts what is allowed at `index`, and gives the index behind it.
  int Insert(std::u32string& into, int index, std::string_view typed) const;
  void Edit();
  void MoveCaret(int index);
  void ShowText();
  void ShowCaret();
  Graphic& CaretGraphic();
  void SlideTo(float distance);

  Ref<TextGraphic> textComponent;
  Ref<TextGraphic> placeholder;
  std::string text;

  bool focused = false;
  int focusFrame = 0;
  std::string textBeforeEdit;
  int caret = 0;
  double caretMovedAt = 0;
  /// How far the label has slid to the left.
  float slide = 0;
  Ref<Graphic> caretGraphic;
  TextLayout layout;
};

void Describe(TypeBuilder<InputField::ContentType>& type);

}  // namespace engine
