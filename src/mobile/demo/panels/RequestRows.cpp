/*
 * Puts a profile card's two texts, or a plain string, into the labels of a list row, passing over
 * a label that is not set.
 */
#include "mobile/demo/panels/RequestRows.h"

namespace mobile {

void SdkRequestRow::Describe(base::TypeBuilder<SdkRequestRow>& type) {
  type.Base<engine::Behaviour>()
      .Field("nameText", &SdkRequestRow::nameText)
      .Field("idText", &SdkRequestRow::idText);
}

void SdkRequestRow::Set(const SdkProfileCard& request) {
  // The name is the card's TextB and the id is its TextA.
  if (nameText) nameText->SetText(request.TextB);
  if (idText) idText->SetText(request.TextA);
}

void SdkTextRow::Describe(base::TypeBuilder<SdkTextRow>& type) {
  type.Base<engine::Behaviour>().Field("text", &SdkTextRow::text);
}

void SdkTextRow::Set(std::string_view value) {
  if (text) text->SetText(value);
}

}  // namespace mobile
