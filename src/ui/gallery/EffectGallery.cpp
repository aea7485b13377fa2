/*
 * Fills a recycling list through events: when a cell is bound to an index, `FillCell` writes that
 * row's name and click handler into it. Clicks on cells and on links end in the same label, while
 * `Update` rewrites the cell count each frame.
 */
#include "ui/gallery/EffectGallery.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/EventName.h"
#include "engine/ui/Button.h"
#include "ui/widgets/richtext/InlineRichText.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "util/ui/UiEffectMaterial.h"

namespace game {

void EffectGallery::Describe(TypeBuilder<EffectGallery>& type) {
  type.Base<GameBehaviour>()
      .Field("list", &EffectGallery::list)
      .Field("linkText", &EffectGallery::linkText)
      .Field("greyed", &EffectGallery::greyed)
      .Field("chosenLabel", &EffectGallery::chosenLabel)
      .Field("cellCountLabel", &EffectGallery::cellCountLabel);
}

void EffectGallery::Start() {
  UiEffectMaterial::ApplyToComponent(*greyed, true, /*includeChildren=*/true);
  linkText->onLinkClick += {this, [this](const std::string& target) { chosenLabel->SetText(target); }};
  // Must come before `RefillFrom`, or the cells bound by that call would stay unfilled.
  AddEventListener(EventName::ScrollCellIndexBound, {this, &EffectGallery::FillCell});
  list->RefillFrom(0);
}

void EffectGallery::Update() {
  const int cells = list->content->ChildCount();
  cellCountLabel->SetText(fmt::format("{} cells for {} beacons", cells, list->cellCount));
}

void EffectGallery::FillCell(const EventArgs& args) {
  GameObject& cell = *args.Get<Ref<GameObject>>(0);
  const std::string name = fmt::format("Beacon {}", args.Get<int>(1) + 1);
  cell.SetName(name);
  cell.GetComponentInChildren<TextLabel>()->SetText(name);
  auto& onClick = cell.GetComponent<Button>()->onClick;
  // A reused cell still has the handler of its earlier row; without `Clear` one click would run
  // both.
  onClick.Clear();
  onClick += {this, [this, name] { chosenLabel->SetText(name); }};
}

}  // namespace game
