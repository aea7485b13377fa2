/*
 * Keeps a stack of groups, each with a corner and the extent used so far, and gives a control the
 * next free rectangle of the innermost one before `GUI` shows it. A plain group takes its space
 * from its parent only when it ends, while a scroll view takes it at the start. The stack is
 * rebuilt in each frame, but content heights are kept, since they limit the scrolling of the next
 * frame.
 */
#include "engine/gui/GuiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine::GUILayout {
namespace {

constexpr float kGap = 4;
constexpr float kPixelsPerNotch = 40;
constexpr Color kScrollViewColor = {0, 0, 0, 0.6f};

struct Group {
  Vector2 Next() const { return corner + (horizontal ? Vector2(used.x, 0) : Vector2(0, used.y)); }

  Rect Take(Vector2 size) {
    const Rect rect(Next(), size);
    // The gap after the item counts as used: in a horizontal group at (4, 4), a control of 50 by
    // 20 makes `used` (54, 20), so the next one goes to (58, 4).
    used = Vector2::Max(used, rect.Max() - corner + (horizontal ? Vector2(kGap, 0) : Vector2(0, kGap)));
    return rect;
  }

  bool horizontal = false;
  Vector2 corner;
  Vector2 used;
  /// For a scroll view: its number in this frame, and the clip to go back to.
  std::optional<size_t> scrollView;
  std::optional<Rect> outerClip;
};

struct Flow {
  int frame = -1;
  /// The first is the screen.
  std::vector<Group> groups;
  size_t scrollViewCount = 0;
  /// From the frame before: a view must place its content before it has seen all of it.
  std::vector<float> contentHeights;
};

Flow& CurrentFlow() {
  auto& flow = WorldState<Flow>();
  // The first call in a new frame also drops groups that were left open in the last one.
  if (flow.frame != Time::FrameCount()) {
    flow.frame = Time::FrameCount();
    flow.groups = {Group{.corner = {kGap, kGap}}};
    flow.scrollViewCount = 0;
  }
  return flow;
}

Group& Innermost() { return CurrentFlow().groups.back(); }

Rect Place(std::string_view text, const GUIStyle& style, Options options) {
  const Vector2 size = style.CalcSize(text);
  return Innermost().Take({options.width.value_or(size.x), options.height.value_or(size.y)});
}

void BeginGroup(bool horizontal) { CurrentFlow().groups.push_back({horizontal, Innermost().Next()}); }

Group EndGroup(bool horizontal, bool scrolls) {
  const Group group = Innermost();
  if (CurrentFlow().groups.size() < 2 || group.horizontal != horizontal ||
      group.scrollView.has_value() != scrolls) {
    throw StateError("A layout group is ended that was not begun");
  }
  CurrentFlow().groups.pop_back();
  if (!scrolls) Innermost().Take(group.used);
  return group;
}

}  // namespace

void Label(std::string_view text, const GUIStyle& style, Options options) {
  GUI::Label(Place(text, style, options), text, style);
}

bool Button(std::string_view text, const GUIStyle& style, Options options) {
  return GUI::Button(Place(text, style, options), text, style);
}

bool Toggle(bool value, std::string_view text) {
  return value != Button(fmt::format("{} {}", value ? "■" : "□", text), GUI::Skin().label);
}

void BeginVertical() { BeginGroup(false); }

void EndVertical() { EndGroup(false, false); }

void BeginHorizontal() { BeginGroup(true); }

void EndHorizontal() { EndGroup(true, false); }

Vector2 BeginScrollView(Vector2 position, Options options) {
  Flow& flow = CurrentFlow();
  GuiPass& pass = GuiPass::Current();
  const Rect view = Innermost().Take({options.width.value_or(Screen::Width() - Innermost().Next().x - kGap),
                                      options.height.value_or(Screen::Height() / 2)});
  pass.AddQuad(view, nullptr, kScrollViewColor * pass.BackgroundColor());

  const size_t number = flow.scrollViewCount++;
  // Infinity leaves a new view's position without an upper limit until `EndScrollView` has
  // measured its content.
  if (number == flow.contentHeights.size()) flow.contentHeights.push_back(Mathf::kInfinity);
  if (pass.IsUnderMouse(view)) position.y -= Input::MouseScrollDelta().y * kPixelsPerNotch;
  // Content 500 high in a view of 200 scrolls as far as 300; content that fits stays at 0.
  position.y = Clamp(position.y, 0, std::max(0.f, flow.contentHeights[number] - view.height));

  // Scrolling moves the content's corner up, while the clip stays on the view itself, cut to the
  // clip around it.
  flow.groups.push_back(
      {.corner = view.Position() - position, .scrollView = number, .outerClip = pass.Clip()});
  pass.SetClip(pass.Clip() ? pass.Clip()->Intersection(view) : view);
  return position;
}

void EndScrollView() {
  // This throws unless the innermost group is a scroll view, so its number can be read below.
  const Group group = EndGroup(false, true);
  CurrentFlow().contentHeights[*group.scrollView] = group.used.y;
  GuiPass::Current().SetClip(group.outerClip);
}

}  // namespace engine::GUILayout
