/*
 * Checks which object a pointer reaches and which events it hears, in what order. Listeners hung
 * on objects append to one list of notes while queued mouse input and frames drive the event
 * system; the test then takes the list and compares it. Coordinates are screen pixels from the
 * bottom left.
 */
#include "CanvasTest.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it hears as "Name event".
class Listener : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData& event) override {
    // Keeps the live event and not its values at this moment, so a test can read how it changes
    // later.
    kept = event;
    // Noted before the callback, so a handler that throws has still been heard.
    Note("down");
    if (onDown) onDown();
  }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  bool TakesDrag() const override { return takesDrag; }

  std::vector<std::string>* notes = nullptr;
  // While false, a drag that starts here goes to a parent that takes it.
  bool takesDrag = false;
  Ref<PointerEventData> kept;
  std::function<void()> onDown;

 private:
  void Note(const std::string& event) { notes->push_back(Name() + ' ' + event); }
};

class LeftHalfFilter : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 point, Ref<Camera>) override { return point.x < 200; }
};

class PointerTest : public CanvasTest {
 protected:
  Listener& Listen(GameObject& object, bool takesDrag = false) {
    auto& listener = object.AddComponent<Listener>();
    listener.notes = &notes;
    listener.takesDrag = takesDrag;
    return listener;
  }

  /// A cell of 100 by 100 with a label, in a list that fills the screen.
  Listener& BuildList(bool cellTakesDrag = false) {
    Build(
        R"("+List": {"Image": {}, "+Cell": {"rect": "bottom-left 0 0 100 100", "+Label": {"TextLabel": {}}}})");
    Listen(At("List").GetGameObject(), true);
    return Listen(At("List/Cell").GetGameObject(), cellTakesDrag);
  }

  // Empties the list as it hands it over, so the next check sees just what came after.
  std::vector<std::string> Heard() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
};

TEST_F(PointerTest, TheTopmostGraphicThatTakesThePointerIsHit) {
  Build(R"("+Raised": {"rect": "bottom-left 0 0 20 20", "Image": {}, "GraphicRaycaster": {},
                       "Canvas": {"overrideSorting": true, "sortingOrder": 5}},
    "+Ground": {"Image": {"color": "#00000000"}},
    "+Window": {"rect": "bottom-left 100 0 50 50", "Mask": {}, "+Masked": {"rect": "bottom-left 0 0 90 50", "Image": {}}},
    "+Filtered": {"rect": "row-top 0 0 0 50", "+Half": {"Image": {}}},
    "+Turned": {"rect": "center 0 0 100 10", "rotation": 90, "Image": {}},
    "+Flat": {"scale": 0, "Image": {}},
    "+Decoration": {"Image": {"raycastTarget": false}},
    "+Ghost": {"CanvasGroup": {"blocksRaycasts": false}, "+Inside": {"Image": {}}},
    "+Off": {"active": false, "Image": {}})");
  At("Filtered").GetGameObject().AddComponent<LeftHalfFilter>();

  // Sorting order puts Raised above its later siblings, and a transparent Ground is still hit.
  // Masked reaches x 190, but its window ends at 150. Turned stands upright, from 195 to 205
  // across, so 240 misses it. Flat, Decoration, Ghost and Off come last and would lie on top if
  // they took the pointer.
  for (const auto& [x, y, name] :
       std::initializer_list<std::tuple<float, float, std::string>>{{10, 10, "Raised"},
                                                                    {140, 10, "Masked"},
                                                                    {160, 10, "Ground"},
                                                                    {190, 280, "Half"},
                                                                    {210, 280, "Ground"},
                                                                    {200, 190, "Turned"},
                                                                    {240, 150, "Ground"},
                                                                    {-1, 10, ""}}) {
    EXPECT_EQ(HitAt(x, y), name) << x << ' ' << y;
  }
}

TEST_F(PointerTest, WithoutAGraphicTheNearestColliderInTheMaskIsPressed) {
  auto& raycaster = Spawn<Camera>().GetGameObject().AddComponent<PhysicsRaycaster>();
  for (const auto& [name, z] : {std::pair("Far", 9.f), std::pair("Near", 5.f), std::pair("Scenery", 3.f)}) {
    Spawn<BoxCollider>(name).GetTransform().SetPosition({0, 0, z});
  }
  GameObject::Find("Scenery")->SetLayer(8);
  raycaster.eventMask = ~(1 << 8);
  const Listener& listener = Listen(*GameObject::Find("Near"));
  Build(R"("+Cover": {"rect": "center 0 0 10 10", "Image": {}})");

  // Cover spans 195 to 205, so this click ends at a graphic without a listener; the one at 210
  // goes past it to the colliders. Scenery is nearest, but its layer is out of the mask, which
  // leaves Near.
  ClickAt(200, 150);
  EXPECT_THAT(Heard(), IsEmpty());
  ClickAt(210, 150);
  EXPECT_THAT(Heard(), ElementsAre("Near down", "Near up", "Near click"));
  EXPECT_EQ(listener.kept->pressEventCamera, raycaster.GetComponent<Camera>());
}

TEST_F(PointerTest, AClickGoesToTheNearestHandlerAndSurvivesATremble) {
  BuildList();
  PressAt(50, 50);
  // A move of 5 by 5, about 7 pixels, does not start a drag, so the click survives. A move of 20
  // pixels does start one, as the next test shows.
  MoveTo(55, 55);
  Release();
  EXPECT_THAT(Heard(), ElementsAre("Cell down", "Cell up", "Cell click"));

  At<Listener>("List/Cell").SetEnabled(false);
  ClickAt(50, 50);
  EXPECT_THAT(Heard(), ElementsAre("List down", "List up", "List click"));
}

TEST_F(PointerTest, AListTakesTheDragFromItsCell) {
  BuildList();
  PressAt(50, 50);
  MoveTo(50, 70);
  Release();
  // The cell hears its release when the list takes over, between the beginning and the first drag,
  // and not again when the button goes up. No click follows.
  EXPECT_THAT(Heard(), ElementsAre("Cell down", "List begin", "Cell up", "List drag", "List end"));
}

TEST_F(PointerTest, ADraggedObjectHearsTheReleaseAnywhereAndItsRecordStaysLive) {
  const Listener& cell = BuildList(true);
  PressAt(50, 50);
  MoveTo(300, 200);
  // Read from the record kept at the press, which goes on being updated; delta is the whole step,
  // 300 - 50 and 200 - 50.
  EXPECT_EQ(cell.kept->position, Vector2(300, 200));
  EXPECT_EQ(cell.kept->pressPosition, Vector2(50, 50));
  EXPECT_EQ(cell.kept->delta, Vector2(250, 150));
  Release();
  EXPECT_THAT(Heard(), ElementsAre("Cell down", "Cell begin", "Cell drag", "Cell up", "Cell end"));
}

TEST_F(PointerTest, HandlersMayFailOrDestroyTheirObject) {
  Listener& first = BuildList();
  Listener& second = Listen(first.GetGameObject());
  Listen(first.GetGameObject());
  first.onDown = [] { throw StateError("the handler broke"); };
  second.onDown = [&] { DestroyImmediate(second.GetGameObject()); };

  const ExpectedError error("the handler broke");
  ClickAt(50, 50);
  // The first handler's failure does not keep the second from hearing. The second destroys the
  // object, so the third hears nothing, and neither release nor click comes.
  EXPECT_THAT(Heard(), ElementsAre("Cell down", "Cell down"));
}

TEST_F(PointerTest, ATriggerCallsTheEntriesOfEachEvent) {
  Build(R"("+Area": {"Image": {}, "EventTrigger": {}})");
  using enum EventTriggerType;
  for (const EventTriggerType id : {PointerDown, Drag, BeginDrag, PointerUp}) {
    At<EventTrigger>("Area").triggers.push_back(
        {id, {root, [this, id] { notes.push_back(std::to_string(static_cast<int>(id))); }}});
  }
  PressAt(50, 50);
  MoveTo(90, 50);
  Release();
  // The order is that of the events and not that of the entries, where Drag was added before
  // BeginDrag.
  EXPECT_THAT(Heard(), ElementsAre("2", "13", "5", "3"));
}

}  // namespace
}  // namespace engine
