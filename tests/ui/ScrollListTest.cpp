/*
 * Checks the scrolling lists by building them in code, moving them and reading which items have
 * cells and where those lie. MakeRecycling and MakeVirtual set up a list in a view of 300 x 300;
 * each cell is named after its item, so Shown can read the items back from the content's children.
 * Drag and Wheel call the list's pointer handlers directly, so a move takes effect without a
 * frame, while glides, springs and scrollbars need frames to be run. Bounds are measured from the
 * middle of the view, which reaches from -150 to 150.
 */
#include <algorithm>
#include <cmath>

#include "base/Collections.h"

#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "engine/ui/LayoutGroups.h"
#include "support/GameTest.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "ui/widgets/scroll/ScrollHelpers.h"
#include "ui/widgets/scroll/VirtualScrollList.h"
#include "util/pools/GameObjectPool.h"

namespace game {
namespace {

using testing::ElementsAre;
using MovementType = ScrollRect::MovementType;

/// Names each cell after its item.
class NamingSource : public CellDataSource {
 public:
  void Provide(Transform& cell, int index) override { cell.SetName(std::to_string(index)); }
};

class ScrollListTest : public LaunchTest {
 protected:
  // Both anchors and the pivot share one point, so the size delta is the real size and the
  // position is measured from that point, by default the parent's top left corner.
  static RectTransform& MakeRect(Ref<Transform> parent, Vector2 size, Vector2 anchor = {0, 1}) {
    RectTransform& rect = GameObject::Create("Rect", parent).GetRectTransform();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    return rect;
  }

  /// A view of 300 x 300, with empty content.
  template <class View>
  static View& MakeView(Vector2 contentAnchor = {0, 1}) {
    RectTransform& rect = MakeRect(nullptr, {300, 300}, {0.5f, 0.5f});
    View& view = rect.GetGameObject().AddComponent<View>();
    view.content = MakeRect(rect, {300, 300}, contentAnchor);
    return view;
  }

  /// Its cells are 100 x 100, in lines of `across`.
  template <class View = RecyclingScrollViewVertical>
  static View& MakeRecycling(int count, int across = 1, bool reversed = false) {
    // Any other View type is taken for a sideways list, with lines that are columns.
    constexpr bool kVertical = std::same_as<View, RecyclingScrollViewVertical>;
    // A reversed list grows from the bottom, so its content hangs from the lower edge.
    View& list = MakeView<View>({0, reversed ? 0.f : 1.f});
    GameObject& content = list.content->GetGameObject();
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.SetConstraint(kVertical ? GridLayoutGroup::Constraint::FixedColumnCount
                                 : GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(across);
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    kVertical ? fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize)
              : fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    list.cellPool.prefab = MakeRect(nullptr, {100, 100}).GetGameObject();
    list.dataSource = MakeShared<NamingSource>();
    list.horizontal = !kVertical;
    list.vertical = kVertical;
    list.reversed = reversed;
    list.cellCount = count;
    // Comes after all the settings, since it fills the view from them. The canvas update then lays
    // the cells out, so that bounds can be read without running a frame.
    list.RefillFrom(0);
    Canvas::ForceUpdateCanvases();
    return list;
  }

  static std::vector<int> Shown(const RectTransform& content) {
    std::vector<int> items;
    // Goes by the order of the children, and needs every cell to be bound already: std::stoi
    // throws on a name that is not a number.
    for (const auto& cell : content.Children()) items.push_back(std::stoi(cell->Name()));
    return items;
  }

  static void Drag(auto& view, Vector2 by, bool release = true) {
    PointerEventData event;
    // The event begins at position 0, so by is the whole distance of the drag, made in a single
    // step.
    view.OnBeginDrag(event);
    event.position = by;
    view.OnDrag(event);
    if (release) view.OnEndDrag(event);
  }

  /// A bar of 20 x 300 at the view's right edge.
  static Scrollbar& AddVerticalBar(RecyclingScrollView& list) {
    RectTransform& rect = MakeRect(&list.GetTransform(), {20, 300}, {1, 0.5f});
    Scrollbar& bar = rect.GetGameObject().AddComponent<Scrollbar>();
    // Axis 1 is the vertical one.
    list.SetScrollbar(1, bar);
    return bar;
  }

  static void Wheel(RecyclingScrollView& list, Vector2 delta) {
    PointerEventData event;
    event.scrollDelta = delta;
    list.OnScroll(event);
  }

  template <class List = VirtualScrollList>
  static List& MakeVirtual() {
    List& list = MakeView<List>();
    list.cellTemplate = MakeRect(nullptr, {10, 10});
    // Three items of this height fill the view exactly, which the expected numbers below build on.
    list.defaultItemSize = {300, 100};
    return list;
  }
  static void NameCell(int index, RectTransform& cell) { cell.SetName(std::to_string(index)); }
  static std::vector<int> SortedShown(const VirtualScrollList& list) {
    // Sorted, so that tests depend on which items have cells and not on the order of the children.
    std::vector<int> items = Shown(*list.content);
    std::ranges::sort(items);
    return items;
  }
};

TEST_F(ScrollListTest, TenThousandItemsNeedOnlyTheCellsInViewEvenForAJump) {
  auto& list = MakeRecycling(10000);
  EXPECT_THAT(Shown(*list.content), ElementsAre(0, 1, 2));

  list.SetVerticalNormalizedPosition(1);
  // Only three fit, and 9996 is a spare that ends right at the view's upper edge.
  EXPECT_THAT(Shown(*list.content), ElementsAre(9996, 9997, 9998, 9999));
  EXPECT_NEAR(list.GetCellBounds(9999).YMin(), -150, 0.5f);
  list.SetVerticalNormalizedPosition(0);
  EXPECT_THAT(Shown(*list.content), ElementsAre(0, 1, 2, 3));

  // Counts the cells waiting and in use together, so the jumps across 10000 items must have reused
  // cells instead of making new ones.
  const auto pool = GameObjectPool::Instance().FindPool(list.cellPool.prefabKey);
  EXPECT_LE(pool->WaitingCount() + pool->OutCount(), 12);
}

TEST_F(ScrollListTest, ADragMovesTheCellsWithThePointerAndStopsAtTheEnd) {
  for (const MovementType movement : {MovementType::Clamped, MovementType::Elastic}) {
    auto& list = MakeRecycling(20);
    list.movementType = movement;
    // Without overscroll, the elastic list has to stop at its end just as the clamped one does.
    list.overscrollScale = 0;
    // 450 is four and a half cells. Item 5 started with its top at 150 - 500 = -350 and is now at
    // 100. Items 4 to 7 are in view, and 3 is a spare above.
    Drag(list, {0, 450});
    EXPECT_THAT(Shown(*list.content), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_FLOAT_EQ(list.GetCellBounds(5).YMax(), 100);
    Drag(list, {0, 5000});
    EXPECT_FLOAT_EQ(list.GetCellBounds(19).YMin(), -150);
  }
}

TEST_F(ScrollListTest, AnElasticListStretchesPastItsStartAndSpringsBack) {
  auto& list = MakeRecycling(20);
  // With inertia off, only the spring moves the list after the release.
  list.inertia = false;
  Drag(list, {0, -300});
  // The pull meets resistance: 300 against a view of 300 gives 300 x (1 - 1 / 1.55) = 106.45.
  EXPECT_NEAR(list.GetCellBounds(0).YMax(), 150 - 106.45f, 0.01f);
  RunSeconds(1.5f);
  EXPECT_NEAR(list.GetCellBounds(0).YMax(), 150, 0.1f);
}

TEST_F(ScrollListTest, LinesFollowTheGridTheDirectionAndTheCount) {
  auto& grid = MakeRecycling(10, 3);
  // EndIndex is one past the last item: three lines of three make 9. Half a line further a fourth
  // line appears, which holds one item, so the end is 10 and not 12.
  EXPECT_EQ(grid.EndIndex(), 9);
  Drag(grid, {0, 50});
  EXPECT_EQ(grid.EndIndex(), 10);
  grid.cellCount = 2;
  grid.RebindCells();
  EXPECT_THAT(Shown(*grid.content), ElementsAre(0, 1));
  grid.ReleaseAllCells();
  EXPECT_EQ(grid.content->ChildCount(), 0);
  // With no cells there is nothing to measure, and the position reads as the middle.
  EXPECT_EQ(grid.VerticalNormalizedPosition(), 0.5f);

  // Refilled from 0, a reversed list shows the last items, still in rising order.
  EXPECT_THAT(Shown(*MakeRecycling(10, 1, /*reversed=*/true).content), ElementsAre(7, 8, 9));

  // A count of -1 means no ends, so items below 0 exist. Item 0 starts at -150 and moves 120 to
  // the right, to -30, with -1 and part of -2 to its left.
  auto& endless = MakeRecycling<HorizontalRecyclingScrollView>(-1);
  Drag(endless, {120, 0});
  EXPECT_THAT(Shown(*endless.content), ElementsAre(-2, -1, 0, 1, 2));
  EXPECT_FLOAT_EQ(endless.GetCellBounds(0).XMin(), -30);

  auto& fromEnd = MakeRecycling(10);
  // Counts from the end: 2 leaves out items 8 and 9, so 7 is the last one shown.
  fromEnd.RefillFromEnd(2);
  EXPECT_THAT(Shown(*fromEnd.content), ElementsAre(5, 6, 7));
}

TEST_F(ScrollListTest, AGlideEndsWithTheItemAtTheTopOrTheListAtItsEnd) {
  auto& list = MakeRecycling(50);
  // Item 30 lies 30 x 100 = 3000 down, which the list can still bring to the top.
  list.ScrollToIndex(30, 4000);
  RunSeconds(2);
  EXPECT_NEAR(list.GetCellBounds(30).YMax(), 150, 0.1f);
  // Item 49 can't reach the top: the 5000 of content stop at 5000 - 300 = 4700, with its lower
  // edge at the view's.
  list.ScrollToIndex(49, 4000);
  RunSeconds(3);
  EXPECT_NEAR(list.GetCellBounds(49).YMin(), -150, 0.1f);
  list.ScrollToIndex(2, 4000);
  RunSeconds(2);
  EXPECT_NEAR(list.GetCellBounds(2).YMax(), 150, 0.1f);
}

TEST_F(ScrollListTest, TheWheelTurnsTheListsOwnWayAndAClampedListStopsAtItsEnds) {
  auto& list = MakeRecycling(20);
  list.scrollSensitivity = 2;
  Wheel(list, {30, 10});
  EXPECT_FLOAT_EQ(list.GetCellBounds(1).YMax(), 50 + 60)
      << "a mostly sideways turn of 30 moves it on by 2 x 30";

  auto& clamped = MakeRecycling(20);
  clamped.movementType = MovementType::Clamped;
  // A downward turn is negative and moves towards the end, whereas the sideways turn above did so
  // with a positive value.
  Wheel(clamped, {0, -5000});
  EXPECT_FLOAT_EQ(clamped.GetCellBounds(19).YMin(), -150);
  Wheel(clamped, {0, 5000});
  EXPECT_FLOAT_EQ(clamped.GetCellBounds(0).YMax(), 150);
}

TEST_F(ScrollListTest, AScrollbarIsSizedByTheShareOfTheItemsInViewAndMovesTheList) {
  auto& list = MakeRecycling(30);
  Scrollbar& bar = AddVerticalBar(list);
  RunFrames(2);
  EXPECT_FLOAT_EQ(bar.Size(), 0.1f) << "3 cells that fill the view, of 30 items";
  EXPECT_FLOAT_EQ(bar.GetValue(), 0);

  bar.SetValue(0.5f);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 1e-4f);
  // Half of 2700 is 1350, so the top of item 14 goes from 150 - 1400 = -1250 to 100.
  EXPECT_NEAR(list.GetCellBounds(14).YMax(), 100, 0.01f) << "half of the 2700 that lie beyond the view";
}

TEST_F(ScrollListTest, AClampedGlideSizesTheScrollbarByWhatItTookOffAtTheEnd) {
  auto& list = MakeRecycling(5);
  list.movementType = MovementType::Clamped;
  Scrollbar& bar = AddVerticalBar(list);
  RunFrames(2);
  EXPECT_FLOAT_EQ(bar.Size(), 0.6f) << "3 cells that fill the view, of 5 items";

  // Speed for a glide of 300 in one frame: 200 to the end of the list, and 100 past it.
  const float frame = World::kDefaultFrameSeconds;
  // The frame first slows the velocity by decelerationRate to the power of its length, then moves
  // by velocity x length. Dividing by both makes the move exactly 300.
  list.velocity = {0, 300 / (static_cast<float>(std::pow(list.decelerationRate, frame)) * frame)};
  RunFrames();
  EXPECT_THAT(Shown(*list.content), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_NEAR(list.GetCellBounds(4).YMin(), -150, 0.01f);
  EXPECT_NEAR(bar.Size(), (300 - 100) / 500.f, 1e-4f) << "the view less the 100 taken off, of 500";
  EXPECT_NEAR(bar.GetValue(), 1, 1e-4f);
}

TEST_F(ScrollListTest,
       AnExpandingScrollbarShowsOnlyWhenTheListOutgrowsTheViewAndTakesItsRoomFromTheViewport) {
  using Visibility = RecyclingScrollView::ScrollbarVisibility;
  // Lines of 120 in a view of 300: three of them overhang it by 60, and two leave room.
  const auto makeList = [this](int count) -> RecyclingScrollViewVertical& {
    RectTransform& rect = MakeRect(nullptr, {300, 300}, {0.5f, 0.5f});
    auto& list = rect.GetGameObject().AddComponent<RecyclingScrollViewVertical>();
    // The viewport is a rectangle of its own inside the view, since it is what gets narrower to
    // make room for the bar.
    RectTransform& viewport = MakeRect(rect, {300, 300});
    list.content = MakeRect(viewport, {300, 300});
    auto& grid = list.content->GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(1);
    grid.SetCellSize({100, 120});
    list.content->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    list.cellPool.prefab = MakeRect(nullptr, {100, 120}).GetGameObject();
    list.dataSource = MakeShared<NamingSource>();
    list.horizontal = false;
    list.SetViewport(viewport);
    AddVerticalBar(list);
    list.SetScrollbarVisibility(1, Visibility::AutoHideAndExpandViewport);
    list.SetScrollbarSpacing(1, 5);
    list.cellCount = count;
    list.RefillFrom(0);
    // The bar's visibility and the viewport's width follow from the layout, so they need frames
    // before they can be read.
    RunFrames(3);
    return list;
  };

  auto& overhanging = makeList(20);
  EXPECT_TRUE(overhanging.GetScrollbar(1)->GetGameObject().ActiveSelf());
  // The width is now a difference from the parent's: -25 on 300 leaves 275.
  EXPECT_FLOAT_EQ(overhanging.ViewRect().SizeDelta().x, -(20 + 5)) << "the bar's width and the spacing";
  EXPECT_FLOAT_EQ(overhanging.ViewRect().GetRect().width, 300 - 25);

  // Two lines take 240 of the 300, so the bar hides and the viewport has its full width back.
  auto& fitting = makeList(2);
  EXPECT_FALSE(fitting.GetScrollbar(1)->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(fitting.ViewRect().SizeDelta().x, 0);
  EXPECT_FLOAT_EQ(fitting.ViewRect().GetRect().width, 300);
}

TEST_F(ScrollListTest, AnArraySourceAnnouncesEachCellWithItsItem) {
  const EventLog bound(EventName::ScrollCellBoundEvent);
  auto& list = MakeRecycling(2);
  // The first filling used a NamingSource and announced nothing, so the two events counted below
  // come from this source. The count of 2 set before matches its two strings.
  list.SetDataSource(std::vector<std::string>{"oil", "wick"});
  list.RefillFrom(0);
  ASSERT_EQ(bound.Count(), 2);
  EXPECT_EQ(bound.Last().Get<Ref<GameObject>>(0), list.content->GetChild(1).GetGameObject());
  EXPECT_EQ(bound.Last().Get<std::string>(1), "wick");
}

TEST_F(ScrollListTest, AVirtualListLaysItemsOutByKind) {
  auto& column = MakeVirtual();
  column.getItemCount = [] { return 3; };
  column.getItemSize = [](int index) { return Vector2(100, 10.f * static_cast<float>(index + 1)); };
  column.Refresh(true);
  // Items are 10, 20 and 30 high. A Rect's y is its lower edge, so the third lies at -(10 + 20 +
  // 30) = -60, and the content is 60 high.
  EXPECT_EQ(column.GetItemRect(2), Rect(0, -60, 100, 30));
  EXPECT_EQ(column.content->SizeDelta(), Vector2(0, 60));

  auto& rows = MakeVirtual();
  rows.layoutKind = VirtualScrollList::LayoutKind::Rows;
  // Two items of 150 fill the width of 300, so the third begins a second row.
  rows.defaultItemSize = {150, 10};
  rows.getItemCount = [] { return 3; };
  rows.Refresh(true);
  EXPECT_EQ(rows.GetItemRect(1), Rect(150, -10, 150, 10));
  EXPECT_EQ(rows.GetItemRect(2), Rect(0, -20, 150, 10));
  EXPECT_EQ(rows.content->SizeDelta(), Vector2(300, 20));
}

TEST_F(ScrollListTest, AVirtualListShowsWhatIsInViewAfterAnyMove) {
  auto& list = MakeVirtual();
  list.SetBindItem(&NameCell);
  // No item count has been given yet, and both calls have to cope with that.
  list.Refresh(true);
  list.ScrollToIndex(4);

  list.getItemCount = [] { return 3; };
  list.Refresh(true);
  list.ScrollToIndex(2);
  EXPECT_EQ(list.content->AnchoredPosition(), Vector2::Zero()) << "the content just fits";

  list.getItemCount = [] { return 100; };
  list.Refresh(false);
  // The refresh with false gets two frames to take effect before the drag.
  RunFrames(2);
  // The view now covers 150 to 450 of the content, which touches items 1 to 4. The next drag adds
  // to it: 2150 to 2450 touches 21 to 24.
  Drag(list, {0, 150});
  EXPECT_THAT(SortedShown(list), ElementsAre(1, 2, 3, 4));
  Drag(list, {0, 2000});
  EXPECT_THAT(SortedShown(list), ElementsAre(21, 22, 23, 24));
  // An index below 0 is taken as the first item.
  list.ScrollToIndex(-5);
  EXPECT_THAT(SortedShown(list), ElementsAre(0, 1, 2));
}

TEST_F(ScrollListTest, AWindowSlidesWithoutMovingWhatIsInView) {
  auto& list = MakeVirtual<WindowedScrollList>();
  // Keeps the list where the drag leaves it during the frames that follow.
  list.inertia = false;
  list.SetTotalCountProvider([] { return 120; });
  list.SetBinder(&NameCell);
  list.JumpTo(100);
  EXPECT_EQ(list.WindowStart(), 70);
  // The content begins at item 70, so item 100 lies 30 x 100 = 3000 into it.
  EXPECT_NEAR(list.content->AnchoredPosition().y, 3000, 0.01f);

  list.JumpTo(0);
  RunFrames(2);
  // The view stands at 4650, that is at item 46.5. The window then starts 25 items later and the
  // content moves back by 25 x 100 to 2150, so the same items stay in view.
  Drag(list, {0, 4650});
  RunFrames(2);
  EXPECT_EQ(list.WindowStart(), 25);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 2150, 0.01f);
  EXPECT_THAT(SortedShown(list), ElementsAre(46, 47, 48, 49));
}

TEST_F(ScrollListTest, AFixedSetOfItemsWrapsAroundOrIsCulled) {
  // The driver's type comes in as an argument, since a lambda's template parameter is awkward to
  // name in a call.
  const auto makeList = [this]<class Driver>(std::type_identity<Driver>) -> ScrollRect& {
    auto& view = MakeView<ScrollRect>();
    view.horizontal = false;
    for (int i = 0; i < 5; ++i) MakeRect(view.content, {100, 100});
    // Puts the items in their places, 0 to -400, before the driver is added.
    view.content->GetGameObject().AddComponent<VerticalStackLayout>().Relayout();
    view.GetGameObject().AddComponent<Driver>();
    RunFrames(2);
    return view;
  };
  const auto scrollTo = [this](ScrollRect& view, float y) {
    view.content->SetAnchoredPosition({0, y});
    // The driver moves or hides the items in its own update, so a frame has to pass.
    RunFrames();
  };

  ScrollRect& wrapping = makeList(std::type_identity<WrapAroundScroll>());
  const auto heights = [&] {
    return Select(wrapping.content->Children(), [](const auto& item) { return item->LocalPosition().y; });
  };
  // The view covers 250 to 550. The first two items end at 100 and 200, above it, so each goes
  // down by the whole length of 500.
  scrollTo(wrapping, 250);
  EXPECT_THAT(heights(), ElementsAre(-500, -600, -200, -300, -400));
  // 50 before the start, the first two are back in place and the last goes up by 500, from -400 to
  // 100. The order of the children stays as it was.
  scrollTo(wrapping, -50);
  EXPECT_THAT(heights(), ElementsAre(0, -100, -200, -300, 100));

  ScrollRect& culling = makeList(std::type_identity<ScrollItemCuller>());
  // The view covers 101 to 401: the first item, ending at 100, is just out of it, and the last,
  // starting at 400, is just in.
  scrollTo(culling, 101);
  EXPECT_THAT(Select(culling.content->Children(),
                     [](const auto& item) { return int{item->GetGameObject().ActiveSelf()}; }),
              ElementsAre(0, 1, 1, 1, 1));
}

}  // namespace
}  // namespace game
