/*
 * Stores the text first and then writes the stored copy to each label that is bound, so `GetText`
 * also works without a label.
 */
#include "ui/framework/parts/TextBlockView.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"

namespace game {

void TextBlockView::Describe(TypeBuilder<TextBlockView>& type) {
  type.Base<Behaviour>()
      .Field("plainText", &TextBlockView::plainText)
      .Field("richText", &TextBlockView::richText);
}

void TextBlockView::SetText(std::string value) {
  text = std::move(value);
  if (plainText) plainText->SetText(text);
  if (richText) richText->SetText(text);
}

}  // namespace game
