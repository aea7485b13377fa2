/*
 * Parses prefabs from JSON text, copies them and live objects with Instantiate, and checks that
 * the copies are complete and independent. The Describe functions decide what is stored: a Field
 * is copied and a TransientField keeps its default. References to something inside the copied
 * object must lead into the copy, while references to the outside stay as they are. Copies are
 * made before anything in them wakes, so a waking component finds its targets and its parent in
 * place. Further tests cover the messages for mistakes in a prefab and the JSON form of plain
 * records.
 */
#include "engine/assets/Prefab.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Specimens.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonUtility.h"
#include "support/WorldTest.h"

namespace engine::specimens {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

/// A record of plain values only, one nested, and one value that copies leave alone.
struct Badge {
  // Shine is described between stored fields, so a copy cannot simply take the record as one
  // block.
  static void Describe(TypeBuilder<Badge>& type) {
    type.Field("rank", &Badge::rank)
        .Field("mood", &Badge::mood)
        .Field("motto", &Badge::motto)
        .Field("where", &Badge::where)
        .TransientField("shine", &Badge::shine)
        .Field("weight", &Badge::weight);
  }

  int rank = 0;
  Mood mood = Mood::Calm;
  std::string motto;
  Vector3 where;
  float shine = 0;
  double weight = 0;
};

/// A record that holds a list beside its plain values.
struct Roster {
  static void Describe(TypeBuilder<Roster>& type) {
    type.Field("badge", &Roster::badge).Field("names", &Roster::names).Field("size", &Roster::size);
  }

  Badge badge;
  std::vector<std::string> names;
  int size = 0;
};

// Holds the same record twice, directly and inside another record, so both ways of reaching it are
// copied.
struct Bearer : Behaviour {
  static void Describe(TypeBuilder<Bearer>& type) {
    type.Base<Behaviour>().Field("badge", &Bearer::badge).Field("roster", &Bearer::roster);
  }

  Badge badge;
  Roster roster;
};

/// Stored values in three of its classes: its own, its base's and every behaviour's.
struct Herald : Bearer {
  static void Describe(TypeBuilder<Herald>& type) {
    type.Base<Bearer>().Field("call", &Herald::call).Field("banner", &Herald::banner);
  }

  std::string call;
  // Points at a transform, which a copy must redirect if it lies within the copied object.
  Ref<Transform> banner;
};

/// Flags and numbers of several sizes side by side, with one among them that copies leave alone.
struct Gauge : Behaviour {
  static void Describe(TypeBuilder<Gauge>& type) {
    type.Base<Behaviour>()
        .Field("armed", &Gauge::armed)
        .Field("sealed", &Gauge::sealed)
        .Field("notch", &Gauge::notch)
        .Field("count", &Gauge::count)
        .TransientField("reading", &Gauge::reading)
        .Field("limit", &Gauge::limit)
        .Field("span", &Gauge::span)
        .Field("total", &Gauge::total);
  }

  // On the usual platforms the first four fields fill 1 + 1 + 2 + 4 = 8 bytes without a gap, so
  // they can be copied in one go. Reading comes next in memory and must stop that run, and limit
  // starts another.
  bool armed = false;
  bool sealed = false;
  int16_t notch = 0;
  int32_t count = 0;
  float reading = 0;
  float limit = 0;
  double span = 0;
  int64_t total = 0;
};

class Prefabs : public WorldTest {
 protected:
  Prefabs() { Register(); }

  // Follows both pointers without a check, so the path must exist below the root and have a Probe.
  static Probe& ProbeAt(const GameObject& root, std::string_view path) {
    return *root.GetTransform().Find(path)->GetComponent<Probe>();
  }
};

TEST_F(Prefabs, RectanglesLieWhereTheirNotationSays) {
  // The parent reaches from (0, 0) to (400, 200).
  const std::pair<std::string, Rect> cases[] = {
      {R"("rect": "center 10 0 100 50")", {160, 75, 100, 50}},
      {R"("rect": "top-left 20 -10 200 50")", {20, 140, 200, 50}},
      {R"("rect": "bottom-right -5 5 30 30", "pivot": [0.5, 0.5])", {365, 5, 30, 30}},
      {R"("rect": "size 40 20")", {180, 90, 40, 20}},
      {"", {0, 0, 400, 200}},
      {R"("rect": "fill 16 8")", {16, 8, 368, 184}},
      {R"("rect": "fill 1 2 3 4")", {1, 4, 396, 194}},
      {R"("rect": "row-top 10 30 -5 40")", {10, 155, 360, 40}},
      {R"("rect": "column-right 10 30 -5 40")", {355, 30, 40, 160}},
  };
  // Offsets count from the named edge or middle: "center 10 0 100 50" has its middle at (210, 100)
  // and starts at (160, 75), and "top-left 20 -10 200 50" starts at y = 200 - 10 - 50 = 140. Four
  // fill numbers are left, top, right and bottom: 1 2 3 4 leaves 400 - 1 - 3 = 396 by 200 - 2 - 4
  // = 194. A row takes left and right margins, then offset and height; a column takes top and
  // bottom margins, then offset and width.
  for (const auto& [child, expected] : cases) {
    const GameObject& copy =
        Instantiate(ParsePrefab("P", R"({"rect": "bottom-left 0 0 400 200", "+Child": {)" + child + "}}"));
    // Corners 0 and 2 lie opposite each other, lowest and highest, so they give the whole
    // rectangle. The pivot in the third case must not move it.
    const auto corners = copy.GetTransform().GetChild(0).AsRect()->GetWorldCorners();
    EXPECT_EQ(Rect::MinMax(corners[0], corners[2]), expected) << child;
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().Layer(), 5);
  }
}

TEST_F(Prefabs, ACopyIsWholeAndInPlaceBeforeItWakes) {
  // Left and Right both have a child under the key Gun, and the reference in each must find its
  // own. The one on the right is named Medic afterwards, yet is still found by its key.
  const GameObject& prefab = ParsePrefab("Squad", R"({
    "Probe": { "target": "Medic", "tint": "#ff000080" },
    "+Left": { "Probe": { "target": "Gun" }, "+Gun": {} },
    "+Right": { "Probe": { "target": "Gun", "peers": ["..", "Left"] }, "+Gun": { "name": "Medic" } },
    "+Asleep": { "active": false, "index": 0, "Probe": {} }
  })");
  // Parsing wakes nothing, and the prefab cannot be found among the world's objects.
  EXPECT_THAT(WorldState<Diary>().lines, IsEmpty());
  EXPECT_FALSE(GameObject::Find("Squad"));

  const GameObject& copy = Instantiate(prefab, GameObject::Create("Field").GetTransform());
  // The parent wakes before its children, and the children in their order. Asleep is inactive and
  // so writes no line.
  EXPECT_THAT(WorldState<Diary>().lines, ElementsAre("Squad(Clone) wakes facing Medic",
                                                     "Left wakes facing Gun", "Right wakes facing Medic"));
  // Written last in the text, but its index of 0 puts it in front.
  EXPECT_EQ(copy.GetTransform().GetChild(0).Name(), "Asleep");
  // The last two digits are the alpha: hexadecimal 80 is 128 of 255.
  EXPECT_EQ(copy.GetComponent<Probe>()->tint, Color(1, 0, 0, 128 / 255.f));
  const Probe& right = ProbeAt(copy, "Right");
  // The path already includes Field, so the copy was placed under its parent before it woke.
  EXPECT_EQ(right.pathOnWaking, "Field/Squad(Clone)/Right");
  EXPECT_EQ(right.target->Path(), "Field/Squad(Clone)/Right/Medic");
  // ".." leads to the parent's Probe and "Left" to the sibling's, both in the copy and not in the
  // prefab.
  EXPECT_THAT(right.peers, ElementsAre(copy.GetComponent<Probe>(), Ref(ProbeAt(copy, "Left"))));
}

TEST_F(Prefabs, ALiveObjectIsCopiedWithItsOwnPartsAndKeepsOutsideReferences) {
  GameObject& outsider = GameObject::Create("Outsider");
  outsider.GetTransform().SetPosition({10, 0, 0});
  Probe& original = Spawn<Probe>("Unit", outsider.GetTransform());
  original.GetTransform().SetLocalPosition({1, 2, 0});
  original.SetEnabled(false);
  original.target = outsider;
  // Refers to the object being copied, unlike the target above, so the copy's note must refer to
  // the copy.
  original.sheet.note = original.GetGameObject();
  original.sheet.prices = {{7, {1, 2}}};
  original.sheet.parts = {MakeShared<Part>(), MakeShared<Wheel>()};
  // The twin is a weak link to another part of the same list, and the copy has to tie it to its
  // own second part.
  original.sheet.parts[0]->twin = original.sheet.parts[1];

  const Probe& copy = Instantiate(original);
  // Without a parent the copy keeps the local position, so the parent's 10 is lost.
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(1, 2, 0));
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.target, outsider);
  EXPECT_EQ(copy.sheet.note.As<Ref<GameObject>>(), copy.GetGameObject());
  EXPECT_EQ(copy.sheet.prices, original.sheet.prices);
  EXPECT_NE(copy.sheet.parts[1], original.sheet.parts[1]);
  // The list holds parts in general, but the copied element must still be a Wheel and not a plain
  // Part.
  EXPECT_TRUE(copy.sheet.parts[1].As<Wheel>());
  EXPECT_EQ(copy.sheet.parts[0]->twin.Lock(), copy.sheet.parts[1]);

  // With true the world position is kept: 10 + 1 = 11, whatever the new parent.
  EXPECT_EQ(Instantiate(original, original.GetTransform(), true).GetTransform().Position(),
            Vector3(11, 2, 0));
  // A position given outright is a world position: 3 under a parent at 10 becomes 3 - 10 = -7
  // locally.
  EXPECT_EQ(Instantiate(original, Vector3(3, 0, 0), Quaternion(), outsider.GetTransform())
                .GetTransform()
                .LocalPosition(),
            Vector3(-7, 0, 0));
}

TEST_F(Prefabs, EveryReferenceInsideALargeCopyPointsIntoTheCopy) {
  // Enough objects that the copier's record of what became what outgrows a short list.
  constexpr int kRanks = 30;
  GameObject& original = GameObject::Create("Column");
  std::vector<Probe*> ranks;
  for (int i = 0; i < kRanks; ++i)
    ranks.push_back(&Spawn<Probe>("Rank" + std::to_string(i), original.GetTransform()));
  for (int i = 0; i < kRanks; ++i) {
    // A ring of references, to objects here and to components below. Most point ahead to ranks not
    // yet reached in order, while the last ones wrap round: rank 29 targets rank 0 and rank 25 has
    // rank 2 as its peer.
    ranks[i]->target = ranks[(i + 1) % kRanks]->GetGameObject();
    ranks[i]->peers = {ranks[(i + 7) % kRanks]};
  }

  const GameObject& copy = Instantiate(original);
  const Transform& column = copy.GetTransform();
  for (int i = 0; i < kRanks; ++i) {
    const Probe& rank = *column.GetChild(i).GetComponent<Probe>();
    EXPECT_EQ(rank.target, column.GetChild((i + 1) % kRanks).GetGameObject()) << i;
    EXPECT_THAT(rank.peers, ElementsAre(column.GetChild((i + 7) % kRanks).GetComponent<Probe>())) << i;
  }
}

TEST_F(Prefabs, ACopyTakesEveryStoredValueOfARecordAndLeavesTheOthers) {
  RegisterTypes<Bearer>();
  // All values differ from the defaults, so a field left out shows up. The motto is too long for
  // the buffer that common string classes keep inside themselves, so copying its raw bytes would
  // leave two strings sharing one text.
  const Badge badge{.rank = -7,
                    .mood = Mood::Angry,
                    .motto = "Steady hands, long before the gate opens",
                    .where = {1.5f, -2, 3},
                    .shine = 0.5f,
                    .weight = 1e-9};
  Bearer& original = Spawn<Bearer>("Bearer");
  original.badge = badge;
  original.roster = {.badge = badge, .names = {"Ada", "Brun"}, .size = 2};

  // Twice: the second copy meets records whose way of copying is already known.
  for (int round = 0; round < 2; ++round) {
    const Bearer& copy = Instantiate(original);
    for (const Badge* copied : {&copy.badge, &copy.roster.badge}) {
      EXPECT_EQ(copied->rank, -7) << round;
      EXPECT_EQ(copied->mood, Mood::Angry);
      EXPECT_EQ(copied->motto, "Steady hands, long before the gate opens");
      EXPECT_EQ(copied->where, Vector3(1.5f, -2, 3));
      // The original's shine is 0.5, so the 0 is the new record's own default.
      EXPECT_EQ(copied->shine, 0) << "not stored, so not copied";
      EXPECT_EQ(copied->weight, 1e-9);
    }
    EXPECT_THAT(copy.roster.names, ElementsAre("Ada", "Brun"));
    EXPECT_EQ(copy.roster.size, 2);
  }
}

TEST_F(Prefabs, ACopyTakesFlagsAndNumbersThatLieSideBySideAndLeavesTheOneBetweenThem) {
  RegisterTypes<Gauge>();
  Gauge& original = Spawn<Gauge>("Gauge");
  original.armed = true;
  original.sealed = true;
  // The numbers need the full width of their fields: -300 does not fit in one byte, nor 70000 in
  // two, nor the total of 2 to the power of 40, plus 3, in four.
  original.notch = -300;
  original.count = 70000;
  original.reading = 2.5f;
  original.limit = 0.125f;
  original.span = -1e300;
  original.total = (int64_t{1} << 40) + 3;

  // Twice: the second copy goes by the plan that the first one found.
  for (int round = 0; round < 2; ++round) {
    const Gauge& copy = Instantiate(original);
    EXPECT_TRUE(copy.armed) << round;
    EXPECT_TRUE(copy.sealed);
    EXPECT_EQ(copy.notch, -300);
    EXPECT_EQ(copy.count, 70000);
    EXPECT_EQ(copy.reading, 0) << "not stored, so not copied";
    EXPECT_EQ(copy.limit, 0.125f);
    EXPECT_EQ(copy.span, -1e300);
    EXPECT_EQ(copy.total, 1099511627779);
  }
}

TEST_F(Prefabs, EachClassOfACopiedComponentHandsOverItsOwnStoredValues) {
  RegisterTypes<Herald>();
  Herald& original = Spawn<Herald>("Herald");
  const GameObject& flag = GameObject::Create("Flag", original.GetTransform());
  original.badge.rank = 4;
  original.roster.names = {"Cid"};
  original.call = "Hear ye, the gates open at dawn and close at dusk";
  // The flag is a child of the original, so the copy's banner must lead to the copy's own child.
  original.banner = flag.GetTransform();
  // Whether it is enabled is stored by the behaviour base, two classes below Herald's own fields.
  original.SetEnabled(false);

  for (int round = 0; round < 2; ++round) {
    const Herald& copy = Instantiate(original);
    EXPECT_EQ(copy.badge.rank, 4) << round;
    EXPECT_THAT(copy.roster.names, ElementsAre("Cid"));
    EXPECT_EQ(copy.call, "Hear ye, the gates open at dawn and close at dusk");
    EXPECT_FALSE(copy.Enabled());
    EXPECT_EQ(copy.banner, copy.GetTransform().GetChild(0)) << "into the copy";
    EXPECT_EQ(copy.banner->Name(), "Flag");
  }
}

TEST_F(Prefabs, ACopiedAssetIsFilledThenLoadedThenEnabled) {
  auto& original = ScriptableObject::CreateInstance<Rulebook>();
  original.sheet.level = 9;
  // An asset that refers to itself: the copy must refer to itself and not back to the original.
  original.next = original;
  const Rulebook& copy = Instantiate(original);
  EXPECT_EQ(copy.sheet.level, 9);
  EXPECT_EQ(copy.next, copy);
  // One entry of each kind: the copy runs its own loading and enabling, and does not add them to a
  // story taken from the original.
  EXPECT_EQ(copy.story, "loaded enabled ");
}

TEST_F(Prefabs, AMistakeNamesItsLineAndLeavesNothingBehind) {
  const std::pair<std::string, const char*> cases[] = {
      {R"("Prob": {})", "unknown class \"Prob\""},
      {R"("Rulebook": {})", "Rulebook is no Component"},
      {R"("colour": 1)", "unknown field \"colour\""},
      {R"("rect": "middle 1 2")", "\"middle 1 2\" is no rectangle"},
      {R"("layer": "Sky")", "unknown layer"},
      {R"("Probe": {"tnit": 1})", "Probe has no field \"tnit\""},
      {R"("Probe": {"tint": "#12"})", "\"#12\" is no colour"},
      {R"("Probe": {"target": "Nobody"})", "there is no object \"Nobody\""},
      {R"("Probe": {"peers": [".."]})", "\"..\" has no Probe"},
      {R"("Probe": {"rules": "@Lost"})", "unknown asset \"Lost\""},
      {R"("Probe": {"sheet": {"mood": "Sad"}})", "\"Sad\" is no Mood (known: Calm, Angry)"},
      {R"("Probe": {"sheet": {"level": 256}})", "256 is out of range"},
  };
  for (const auto& bad : cases) {
    // The line break after Child's bracket puts the mistake on the second line, which is where the
    // "P:2:" in the message comes from.
    EXPECT_THAT([&] { ParsePrefab("P", "{\"+Child\": {\n" + bad.first + "}}"); },
                ThrowsMessage<JsonError>(StartsWith(std::string("P:2: ") + bad.second)));
    // The objects made before the mistake was met, such as the parent, must be gone again.
    EXPECT_EQ(world->LiveObjectCount(), 0u) << bad.first;
  }
}

TEST_F(Prefabs, JsonUtilityWritesAndReadsStoredFields) {
  Sheet sheet{.level = 3, .speed = 0.1f, .mood = Mood::Angry, .prices = {{7, {1, 2}}}, .note = Vector2(1, 2)};
  sheet.parts = {MakeShared<Wheel>(), nullptr};
  const std::string text = JsonUtility::ToJson(sheet);
  // The mood is written as its number, whereas a prefab gives it by name. A title never set is
  // null, which differs from an empty one. Parts and the note carry their type, because their
  // fields do not fix it, and an empty part stays null in its place.
  EXPECT_EQ(text, R"({"level":3,"speed":0.1,"mood":1,"title":null,"prices":{"7":[1,2]},"parts":[)"
                  R"({"$type":"engine::specimens::Wheel","size":0,"twin":null,"spokes":0},null],)"
                  R"("note":{"$type":"engine::Vector2","value":{"x":1.0,"y":2.0}}})");
  // Compares the texts, so a field lost on the way in or out would show without comparing the
  // records one by one.
  EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<Sheet>(text)), text);

  // Fields not named in the text keep their values, and an unknown name is passed over, while in a
  // prefab it is an error.
  JsonUtility::FromJsonOverwrite(R"({"title": "", "fromTheFuture": 1})", sheet);
  EXPECT_EQ(sheet.level, 3);
  EXPECT_EQ(sheet.title, "");
  EXPECT_THAT([] { JsonUtility::FromJson<Sheet>("{"); },
              ThrowsMessage<FormatError>(HasSubstr("syntax error")));
}

}  // namespace
}  // namespace engine::specimens
