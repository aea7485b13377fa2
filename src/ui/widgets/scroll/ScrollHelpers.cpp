#include "ui/widgets/scroll/ScrollHelpers.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollItemDriver::Describe(TypeBuilder<ScrollItemDriver>& type) {
  type.Base<Behaviour>().Field("initOnDemand", &ScrollItemDriver::initOnDemand);
}

void ScrollItemDriver::Start() {
  if (!initOnDemand) Init();
}

void ScrollItemDriver::Init() {
  scrollView = GetComponent<ScrollRect>();
  if (!scrollView) return Log::Error("{} on {} needs a ScrollRect beside it", GetType().name, Name());
  const Callback<Vector2> listener{this, &ScrollItemDriver::OnScroll};
  scrollView->onValueChanged -= listener;
  scrollView->onValueChanged += listener;
  horizontal = scrollView->horizontal;
  vertical = scrollView->vertical;
  items.clear();
  for (const auto& child : scrollView->content->Children()) items.emplace_back(child->GetRectTransform());
  OnInit();
}

void ScrollItemDriver::OnScroll() {
  if (items.empty()) return;
  if (!laidOut) {
    MeasureItems();
    FreezeLayout();
  }
  UpdateItems();
}

void ScrollItemDriver::FreezeLayout() {
  const RectTransform& content = *scrollView->content;
  for (const auto& group : content.GetComponents<LayoutGroup>()) group->SetEnabled(false);
  if (const auto fitter = content.GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
  laidOut = true;
}

void WrapAroundScroll::OnInit() {
  scrollView->movementType = ScrollRect::MovementType::Unrestricted;
  chain.assign(items.begin(), items.end());
  if (horizontal && vertical) Log::Error("{} can wrap around along one axis only", Name());
}

float WrapAroundScroll::GetScrollPosition() const {
  const Vector2 position = scrollView->content->AnchoredPosition();
  return vertical ? -position.y : position.x;
}

void WrapAroundScroll::MeasureItems() {
  const Vector2 between =
      items.size() > 1 ? items[1]->AnchoredPosition() - items[0]->AnchoredPosition() : Vector2();
  step = vertical ? -between.y : between.x;
  if (step <= 0) throw StateError("A list wraps around only with two or more items that follow each other");
}

void WrapAroundScroll::PutInSlot(RectTransform& item, int slot) const {
  const float distance = static_cast<float>(slot) * step;
  item.SetAnchoredPosition(vertical ? Vector2(0, -distance) : Vector2(distance, 0));
}

void WrapAroundScroll::UpdateItems() {
  const int wantedSlot = FloorToInt(-GetScrollPosition() / step);
  for (; firstSlot < wantedSlot; ++firstSlot) {
    chain.push_back(chain.front());
    chain.pop_front();
  }
  for (; firstSlot > wantedSlot; --firstSlot) {
    chain.push_front(chain.back());
    chain.pop_back();
  }
  int slot = firstSlot;
  for (const auto& item : chain) PutInSlot(*item, slot++);
}

void ScrollItemCuller::MeasureItems() {
  margin = scrollView->GetRectTransform().GetRect().Size() * 0.5f + items.front()->SizeDelta();
}

void ScrollItemCuller::UpdateItems() {
  if (!horizontal && !vertical) return;
  for (const auto& item : items) {
    if (!item) continue;
    const Vector3 place = scrollView->GetTransform().InverseTransformPoint(item->Position());
    item->GetGameObject().SetActive((!horizontal || std::abs(place.x) <= margin.x) &&
                                    (!vertical || std::abs(place.y) <= margin.y));
  }
}

void VerticalStackLayout::Relayout() {
  constexpr Vector2 kTopLeft{0, 1};
  totalHeight = 0;
  for (const auto& child : GetTransform().Children()) {
    RectTransform& rect = child->GetRectTransform();
    rect.SetAnchorMin(kTopLeft);
    rect.SetAnchorMax(kTopLeft);
    rect.SetPivot(kTopLeft);
    rect.SetLocalPosition({0, -totalHeight, 0});
    totalHeight += rect.SizeDelta().y;
  }
  GetRectTransform().SetSizeDelta({0, totalHeight});
}

}  // namespace game
