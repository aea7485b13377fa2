/*
 * Shows the chosen option in a caption and opens a list to choose another. Opening copies the
 * template, adds one toggle per option, lifts the copy above other canvases and puts a screen-wide
 * blocker just beneath it. A toggle that changes closes the list and sets the value; a click on
 * the blocker or disabling the widget only closes it. `list` doubles as the mark that the list is
 * open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The blocker takes the order just below, 29999, so it covers the rest of the screen but not the
// list.
constexpr int kListSortingOrder = 30000;

void RaiseAboveAll(GameObject& object, int sortingOrder, int sortingLayerId) {
  Canvas& canvas = object.GetOrAddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
  canvas.SetSortingLayerId(sortingLayerId);
  object.GetOrAddComponent<GraphicRaycaster>();
}

void ShowOption(const Dropdown::OptionData& option, Ref<TextGraphic> text, Ref<Image> image) {
  if (text) text->SetText(option.text);
  if (!image) return;
  image->SetSprite(option.image);
  // An option without a picture switches the image off; the next one with a picture switches it on
  // again.
  image->SetEnabled(static_cast<bool>(option.image));
}

/// The copy's child that stands for `part` of the template's item.
template <class T>
Ref<T> Counterpart(const Toggle& copy, const Ref<T>& part) {
  // The match is by name, so the part's name must be unique among the item's children. A null part
  // gives null, which `ShowOption` skips.
  const auto child = part ? copy.GetTransform().Find(part->Name()) : nullptr;
  return child ? child->template GetComponent<T>() : nullptr;
}

/// Opens the list to the other side of its widget.
void FlipVertically(RectTransform& rect) {
  // Both anchors are read before either is set, as each new one comes from the opposite old one.
  // Anchors at y 0 with pivot 1 and position 2 become anchors at 1 with pivot 0 and position -2.
  const Vector2 low = rect.AnchorMin();
  const Vector2 high = rect.AnchorMax();
  rect.SetAnchorMin({low.x, 1 - high.y});
  rect.SetAnchorMax({high.x, 1 - low.y});
  rect.SetPivot({rect.Pivot().x, 1 - rect.Pivot().y});
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, -rect.AnchoredPosition().y});
}

}  // namespace

void Describe(TypeBuilder<Dropdown::OptionData>& type) {
  type.Field("text", &Dropdown::OptionData::text).Field("image", &Dropdown::OptionData::image);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Base<Selectable>()
      .Field("template", &Dropdown::listTemplate)
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Field("itemText", &Dropdown::itemText)
      .Field("itemImage", &Dropdown::itemImage)
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value);
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
  options.insert(options.end(), added.begin(), added.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options.push_back({text});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compares after clamping: with three options and value 2, asking for 9 gives 2 again and raises
  // nothing.
  if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The outer `max` must come last. With three options 7 becomes 2; with none the upper bound is
  // -1 and the result is still 0.
  value = std::max(0, std::min(index, Count(options) - 1));
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The range check is needed even for value 0, since there may be no options; the caption is then
  // emptied.
  ShowOption(value >= 0 && value < Count(options) ? options[value] : OptionData(), captionText, captionImage);
}

void Dropdown::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) Show();
}

void Dropdown::Show() {
  const auto canvas = Canvas::Of(GetTransform());
  if (list || !IsActive() || !canvas) return;
  // The `true` lets the search find a toggle in the inactive template.
  if (!listTemplate || !listTemplate->GetComponentInChildren<Toggle>(true)) {
    throw StateError(
        fmt::format("The drop-down {} needs a template with a toggle in it", GetGameObject().Path()));
  }

  list = Instantiate(listTemplate->GetGameObject(), listTemplate->Parent());
  list->SetName("Dropdown List");
  RectTransform& shown = list->GetRectTransform();
  FillList(shown);
  RaiseAboveAll(*list, kListSortingOrder, canvas->SortingLayerId());
  // Switched on only when filled and raised, so the list never appears half built.
  list->SetActive(true);

  // Measured after `FillList`, which may have shortened the list. With a canvas bottom at -300, a
  // list reaching down to -420 flips.
  Canvas& root = canvas->RootCanvas();
  if (RectTransformUtility::RelativeBounds(root.GetTransform(), shown).Min().y <
      root.GetRectTransform().GetRect().YMin()) {
    FlipVertically(shown);
  }
  CreateBlocker(root);
}

void Dropdown::FillList(RectTransform& shown) {
  Toggle& model = *shown.GetComponentInChildren<Toggle>(true);
  for (int i = 0; i < Count(options); ++i) AddItem(model, i);
  // The model is switched off only after it has been copied, and does not show as an extra item.
  model.GetGameObject().SetActive(false);

  RectTransform& content = model.GetTransform().Parent()->GetRectTransform();
  // The list shrinks to fit few options but never grows. With items 20 high, a list of 150 and a
  // viewport of 140, five options need 100 plus 10 of margins, so the list becomes 110; twenty
  // need 400 and it stays at 150.
  const float needed = model.GetRectTransform().GetRect().height * static_cast<float>(options.size());
  const float margins = shown.GetRect().height - content.Parent()->GetRectTransform().GetRect().height;
  content.SetSizeWithCurrentAnchors(1, needed);
  if (&content != &shown)
    shown.SetSizeWithCurrentAnchors(1, std::min(shown.GetRect().height, needed + margins));
}

void Dropdown::AddItem(const Toggle& model, int index) {
  Toggle& item = Instantiate(model, model.GetTransform().Parent());
  item.SetName(fmt::format("Item {}", index));
  // Set silently and before the callback is added, so that building the list does not choose
  // anything.
  item.SetIsOnWithoutNotify(index == value);
  // Closing first means that listeners of the dropdown's event find the list closed. Switching off
  // the current option also lands here; it closes the list without an event.
  item.onValueChanged += {this, [this, index] {
                            Hide();
                            SetValue(index);
                          }};
  ShowOption(options[index], Counterpart(item, itemText), Counterpart(item, itemImage));

  RectTransform& rect = item.GetRectTransform();
  // Read before the anchors move, because the height of a stretched rect depends on them.
  const float height = rect.GetRect().height;
  rect.SetAnchorMin({rect.AnchorMin().x, 1});
  rect.SetAnchorMax({rect.AnchorMax().x, 1});
  rect.SetSizeWithCurrentAnchors(1, height);
  // Measured from the top edge to the pivot. For height 20, pivot 0.5 and index 2 this is -50, so
  // the item spans -40 to -60.
  rect.SetAnchoredPosition(
      {rect.AnchoredPosition().x, -height * (static_cast<float>(index) + 1 - rect.Pivot().y)});
}

void Dropdown::CreateBlocker(Canvas& root) {
  blocker = GameObject::Create("Blocker", root.GetTransform());
  blocker->SetLayer(GetGameObject().Layer());
  RectTransform& rect = blocker->GetRectTransform();
  rect.SetAnchorMin(Vector2::Zero());
  rect.SetAnchorMax(Vector2::One());
  rect.SetOffsets({}, {});
  // Reads the list's own canvas, so `RaiseAboveAll` must have run on the list before.
  RaiseAboveAll(*blocker, kListSortingOrder - 1, list->GetComponent<Canvas>()->SortingLayerId());
  blocker->AddComponent<Image>().SetColor(Color::Clear());
  blocker->AddComponent<Button>().onClick += {this, &Dropdown::Hide};
}

void Dropdown::Hide() {
  Destroy(std::exchange(list, nullptr));
  Destroy(std::exchange(blocker, nullptr));
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas, not under this widget, and would otherwise stay and
  // catch clicks.
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine
