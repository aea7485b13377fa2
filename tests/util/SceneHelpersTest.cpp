/*
 * Checks the helpers that search, extend, copy and clone scene objects, and also the type scan and
 * the text conversion. Hierarchy searches and number parsing are compared line by line with the
 * output of Python scripts that read the same data file. The other tests build small scenes by
 * hand and count or locate what the helpers leave in them. Marker and Banner are the components
 * searched for; Marker has one stored and one transient field so that copying can tell them apart.
 */
#include <map>
#include <random>
#include <string>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "util/ModelCheck.h"
#include "util/UtilTest.h"
#include "util/reflection/TypeScan.h"
#include "util/scene/GameObjectUtil.h"
#include "util/scene/HierarchySearch.h"
#include "util/scene/HierarchyUtil.h"
#include "util/scene/InstantiateUtil.h"
#include "util/scene/TransformUtil.h"

namespace util {
namespace {

struct Marker : Behaviour {
  static void Describe(TypeBuilder<Marker>& type) {
    // Only strength counts as stored; scratch is described as transient, and a copy leaves it out
    // unless all fields are asked for.
    type.Base<Behaviour>().Field("strength", &Marker::strength).TransientField("scratch", &Marker::scratch);
  }
  int strength = 0;
  int scratch = 0;
};

struct Banner : Behaviour {};

class SceneHelpersTest : public UtilTest {
 protected:
  SceneHelpersTest() { RegisterTypes<Marker>(); }

  /// Builds the hierarchy of the file, each object under its path.
  GameObject& Build(const Json& node, Ref<Transform> parent = nullptr) {
    GameObject& object = GameObject::Create(node.At("name").AsText(), parent);
    object.SetTag(node.At("tag").AsText());
    if (node.At("marker").AsBool()) object.AddComponent<Marker>();
    // The parent exists before its children, and siblings are created in file order, which the
    // order of the search results depends on.
    for (const Json& child : node.At("children").Items()) Build(child, &object.GetTransform());
    return object;
  }

  // A dash stands for nothing found, as in the script's output.
  static std::string PathOf(const Ref<Marker>& marker) {
    return marker ? GameObjectUtil::GetPath(marker->GetGameObject()) : "-";
  }
  template <class List>
  static std::string PathsOf(const List& items) {
    std::vector<std::string> paths;
    for (const auto& item : items) {
      // The loop variable is a const reference, so the qualifiers must be stripped before its type
      // can match. Transforms give their own path, and anything else goes through PathOf.
      if constexpr (std::same_as<std::remove_cvref_t<decltype(item)>, Ref<Transform>>) {
        paths.push_back(TransformUtil::GetPath(*item));
      } else {
        paths.push_back(PathOf(item));
      }
    }
    return Join(" ", paths);
  }
};

TEST_F(SceneHelpersTest, TaggedAndLevelledSearchesFindWhatAJsonWalkerFinds) {
  const std::filesystem::path file = UtilTestFiles() / "data/tagged_hierarchy.json";
  Build(Json::ParseFile(file));
  int checked = 0;
  ReadScriptOutput("model/hierarchy_walks.py " + file.string(), [&](const std::string& line) {
    // Cuts a line at " = " into query and result: "first Red /A = /A/B" becomes "first Red /A" and
    // "/A/B".
    const ModelStep step = [&] {
      const size_t equals = line.find(" = ");
      ModelStep parsed;
      parsed.line = line.substr(0, equals);
      parsed.result = line.substr(equals + 3);
      return parsed;
    }();
    // The first word names the search, the last is the path of the start object, and the tagged
    // searches have the tag in between. Object names in the data must therefore contain no spaces.
    const std::vector<std::string> words = Split(step.line, ' ');
    const Ref<GameObject> at = GameObject::Find(words.back());
    // A failed assertion leaves only this lambda. The line then goes uncounted, so the total at
    // the end fails as well.
    ASSERT_TRUE(at) << words.back();
    std::string found;
    if (words[0] == "first") found = PathOf(HierarchySearch::FindTaggedComponent<Marker>(*at, words[1]));
    if (words[0] == "all") found = PathsOf(HierarchySearch::FindAllTaggedComponents<Marker>(*at, words[1]));
    if (words[0] == "descend") {
      found = PathOf(ComponentUtil::FindComponentInDescendants<Marker>(at->GetTransform()));
    }
    if (words[0] == "breadth") found = PathsOf(TransformUtil::EnumerateBreadthFirst(at->GetTransform()));
    EXPECT_EQ(found, step.result) << step.line;
    ++checked;
  });
  // Without this count the test would pass if the script printed nothing.
  EXPECT_EQ(checked, 4 * 10);
}

TEST_F(SceneHelpersTest, UpwardSearchesGoNearestFirst) {
  Transform& grand = Node("Grand");
  Transform& parent = Node("Parent", grand);
  Transform& child = Node("Child", parent);
  Marker& far = grand.GetGameObject().AddComponent<Marker>();
  Marker& near = parent.GetGameObject().AddComponent<Marker>();
  // The child has no Marker itself, so the parent's comes first and the grandparent's second.
  EXPECT_THAT(HierarchySearch::CollectComponentsUpwards<Marker>(child.GetGameObject()),
              ElementsAre(Ref(near), Ref(far)));
  EXPECT_EQ(HierarchySearch::FindComponentUpwards<Marker>(child.GetGameObject()), Ref(near));
  EXPECT_EQ(HierarchySearch::FindComponentInParents<Marker>(child.GetGameObject(), false), Ref(near));
  // Removed at once rather than at the end of the frame, so the next search has to go on to the
  // grandparent.
  DestroyImmediate(near);
  EXPECT_EQ(HierarchySearch::FindComponentInParents<Marker>(child.GetGameObject(), true), Ref(far));
  EXPECT_TRUE(HierarchySearch::CollectComponentsUpwards<Banner>(child.GetGameObject()).empty());
}

TEST_F(SceneHelpersTest, ComponentLookupsAddAtMostOneAndLogWhatIsMissing) {
  GameObject& object = GameObject::Create("Holder");
  Marker& marker = object.AddComponent<Marker>();
  // Null means that nothing was added because a Marker is already there; EnsureComponent returns
  // the existing one instead.
  EXPECT_EQ(GameObjectExtensions::AddIfMissing<Marker>(object), nullptr);
  EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
  EXPECT_EQ(&GameObjectExtensions::EnsureComponent<Marker>(object), &marker);
  const Ref<Banner> added = GameObjectExtensions::AddIfMissing<Banner>(marker);
  EXPECT_TRUE(added);
  // Without an object to look at, the Banner already in the scene is returned and no second one is
  // made.
  EXPECT_EQ(&GameObjectExtensions::FindOrAddComponent<Banner>(nullptr), added.Get());
  // These calls add without checking, so the object now holds three Markers, which the counts
  // below rely on.
  GameObjectExtensions::AddComponentOf<Marker>(marker);
  GameObjectExtensions::AddComponentOf<Marker>(marker);

  int calls = 0;
  GameObjectExtensions::ForEachComponent<Marker, int>(object, [&](Marker&, int step) { calls += step; }, 2);
  // Three Markers with a step of 2 each.
  EXPECT_EQ(calls, 6);
  // An empty function does no harm where there is no component to call it for; with Markers
  // present, the next call throws.
  GameObjectExtensions::ForEachComponent<Banner>(GameObject::Create("Bare"), std::function<void(Banner&)>());
  EXPECT_THROW(GameObjectExtensions::ForEachComponent<Marker>(object, std::function<void(Marker&)>()),
               NullError);

  EXPECT_EQ(GameObjectExtensions::GetComponentsByType<Marker>(object).size(), 3u);
  EXPECT_EQ(GameObjectExtensions::GetComponentByType<Marker>(marker), Ref(marker));
  EXPECT_EQ(ComponentUtil::GetComponentAs<Banner>(marker), added);
  // Holder has four behaviours, three Markers and the Banner, and the Banner is listed for each of
  // them.
  EXPECT_EQ(ComponentUtil::FindAllInScene<Banner>().size(), 4u) << "once for each behaviour beside it";

  const ExpectedError missing("has no Banner");
  GameObject& bare = GameObject::Create("Plain");
  Marker& lone = bare.AddComponent<Marker>();
  // The missing component is logged once and null comes back; unlike EnsureComponent, this lookup
  // adds nothing.
  EXPECT_EQ(ComponentUtil::GetComponentOrLog<Banner>(lone), nullptr);
  EXPECT_EQ(missing.Count(), 1);
}

TEST_F(SceneHelpersTest, CopyingFieldsTakesTheStoredOnesUnlessAskedForAll) {
  Marker& source = GameObject::Create("Source").AddComponent<Marker>();
  Marker& target = GameObject::Create("Target").AddComponent<Marker>();
  source.strength = 5;
  source.scratch = 9;
  GameObjectExtensions::CopyFields<Marker>(target, source, false);
  // The transient scratch keeps its 0 although the source holds 9.
  EXPECT_EQ(std::pair(target.strength, target.scratch), std::pair(5, 0));
  GameObjectExtensions::CopyFields<Marker>(target, source, true);
  EXPECT_EQ(target.scratch, 9);
  source.strength = 6;
  DestroyImmediate(source.GetGameObject());
  // An empty source makes the copy do nothing, so the target keeps the 5 from before and never
  // sees the 6.
  GameObjectExtensions::CopyFields<Marker>(target, Ref<Marker>(), false);
  EXPECT_EQ(target.strength, 5);
}

TEST_F(SceneHelpersTest, TypedClonesArePlacedAsAsked) {
  Transform& original = Node("Template");
  // Position and scale differ from the defaults, so the checks can tell a clone that was reset
  // from one that kept the template's pose.
  original.SetLocalPosition({3, 4, 5});
  original.SetLocalScale({2, 2, 2});
  Marker& templateMarker = original.GetGameObject().AddComponent<Marker>();
  templateMarker.strength = 7;
  GameObject& parent = GameObject::Create("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});

  Marker& under = InstantiateUtil::CloneUnder(templateMarker, &parent);
  EXPECT_EQ(under.strength, 7);
  EXPECT_EQ(under.GetTransform().Parent(), Ref(parent.GetTransform()));
  // CloneUnder resets the clone to the parent's origin and to scale 1, while the field values are
  // kept.
  EXPECT_EQ(under.GetTransform().LocalPosition(), Vector3());
  EXPECT_EQ(under.GetTransform().LocalScale(), Vector3(1, 1, 1));

  Marker& at = InstantiateUtil::CloneUnderAt(templateMarker, &parent, {1, 2, 3}, {});
  EXPECT_EQ(at.GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(at.GetTransform().LocalScale(), Vector3(1, 1, 1));
  // The copy is made before the parent is used, so the exception leaves it behind at the root. The
  // earlier clones sit under Parent and are not at that path.
  EXPECT_THROW(InstantiateUtil::CloneUnder(templateMarker, nullptr), NullError);
  EXPECT_EQ(GameObject::Find("/Template(Clone)")->GetTransform().Parent(), nullptr)
      << "the copy stays at the root when its parent is missing";

  const auto many = InstantiateUtil::CloneMany(templateMarker, 3);
  EXPECT_EQ(many.size(), 3u);
  EXPECT_NE(many[0], many[1]);
  // A negative count is treated as zero.
  EXPECT_TRUE(InstantiateUtil::CloneMany(templateMarker, -1).empty());

  Ref<Marker> gone = &InstantiateUtil::Clone(templateMarker);
  // The reference now points to a destroyed object, which the next two calls treat as null.
  DestroyImmediate(gone->GetGameObject());
  EXPECT_EQ(InstantiateUtil::CloneOrNull(gone), nullptr);
  EXPECT_EQ(InstantiateUtil::CloneUnderObject(gone, &parent), nullptr);
  Ref<GameObject> goneParent = &GameObject::Create("Gone");
  DestroyImmediate(*goneParent);
  // A destroyed parent counts as no parent here, where CloneUnder throws for a null one.
  const Ref<Marker> rootCopy = InstantiateUtil::CloneUnderObject(Ref(templateMarker), goneParent);
  EXPECT_EQ(rootCopy->GetTransform().Parent(), nullptr);

  EXPECT_THROW(InstantiateUtil::LoadComponent<Marker>("NoSuchPrefab"), ArgumentError);

  const Ref<Marker> placed = HierarchyUtil::InstantiateComponent(Ref(templateMarker), &parent.GetTransform());
  EXPECT_EQ(placed->GetTransform().Parent(), Ref(parent.GetTransform()));
  // This variant keeps the template's local position: (3, 4, 5) under a parent at x = 10 gives
  // (13, 4, 5).
  EXPECT_EQ(placed->GetTransform().Position(), Vector3(13, 4, 5));
}

struct Chessman {
  virtual ~Chessman() = default;
  virtual std::string Move() const = 0;
};
// Leaves Move undefined and so stays abstract; the scan must skip it but still follow it from
// Horse to Chessman.
struct Jumper : Chessman {};
// Also abstract, a base class between Rook and the interface.
struct Piece : SharedObject, Chessman {
  static void Describe(TypeBuilder<Piece>& type) { type.Base<Chessman>(); }
};
struct Rook : Piece {
  static void Describe(TypeBuilder<Rook>& type) { type.Base<Piece>(); }
  std::string Move() const override { return "line"; }
};
struct Horse : SharedObject, Jumper {
  static void Describe(TypeBuilder<Horse>& type) { type.Base<Jumper>(); }
  std::string Move() const override { return "hop"; }
};
// Can be created but is no Chessman, so the scan must leave it out.
struct Pawn : SharedObject {
  static void Describe(TypeBuilder<Pawn>& type) { type.Base<SharedObject>(); }
};
// Jumper is described by a free function instead of a static member; without this link to Chessman
// the scan could not connect Horse to it.
void Describe(TypeBuilder<Jumper>& type) { type.Base<Chessman>(); }

TEST_F(SceneHelpersTest, ATypeScanFindsTheConcreteImplementersAndMakesOneOfEach) {
  RegisterTypes<Piece, Rook, Horse, Pawn, Jumper>();
  const auto found = TypeScan::FindTypes<Chessman>();
  // Of the five registered types only two are both concrete and derived from Chessman, and they
  // come in the order of registration.
  EXPECT_THAT(Select(found, [](const Type* type) { return type->name; }), ElementsAre("Rook", "Horse"));
  const auto made = TypeScan::CreateAll<Chessman>();
  EXPECT_THAT(Select(made, [](const auto& each) { return each->Move(); }), ElementsAre("line", "hop"));
  // Only Horse counts; Jumper itself is abstract.
  EXPECT_TRUE(TypeScan::FindTypes<Jumper>().size() == 1);
}

TEST_F(SceneHelpersTest, NumberTextsConvertAsPythonReadsThem) {
  // The fixed seed gives the same samples on every run.
  std::mt19937 random(2206);
  std::vector<std::string> samples;
  for (int i = 0; i < 1000; ++i) {
    std::string text;
    if (i % 2 == 0) {
      // The cast to int comes before the subtraction, because the generator's unsigned result
      // would wrap instead of going below zero.
      text = std::to_string(int(random() % 2000001) - 1000000);
    } else {
      // Gives -100 to 100 in steps of 0.001, with exponents from -10 to 10, for example "-12.5e3".
      const double mantissa = double(int(random() % 200001) - 100000) / 1000;
      text = fmt::format("{}e{}", mantissa, int(random() % 21) - 10);
    }
    // As 7 is odd, the padded samples include both integers and doubles, so both conversions meet
    // surrounding spaces.
    if (i % 7 == 0) text = " " + text + " ";
    samples.push_back(text);
  }
  TempFolder folder;
  const auto list = folder.Write("numbers.txt", Join("\n", samples) + "\n");
  std::vector<std::string> expected;
  ReadScriptOutput("model/read_numbers.py " + list.string(),
                   [&](const std::string& line) { expected.push_back(line); });
  ASSERT_EQ(expected.size(), samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Must follow the same even and odd split as the loop that made the samples.
    if (i % 2 == 0) {
      int value = 0;
      ASSERT_TRUE(TypeConvert::TryConvert(samples[i], value));
      EXPECT_EQ(std::to_string(value), expected[i]) << samples[i];
    } else {
      double value = 0;
      ASSERT_TRUE(TypeConvert::TryConvert(samples[i], value));
      // Python writes the shortest text that reads back as its double, so the doubles must be equal.
      EXPECT_EQ(value, std::strtod(expected[i].c_str(), nullptr)) << samples[i] << " " << expected[i];
    }
  }
  std::string unconvertible;
  EXPECT_FALSE(TypeConvert::TryConvert(std::string("12"), unconvertible)) << "a text has no converter";
  EXPECT_THROW(TypeConvert::CanConvert<std::string>(), NullError);
  int number = 0;
  // Text that is no number throws; false is the answer for a target type without a converter.
  EXPECT_THROW(TypeConvert::TryConvert("twelve", number), FormatError);
  EXPECT_EQ(FuncUtil::Evaluate(0, std::function<int()>([] { return 4; })), 4);
  // The leading 0 is no fallback for a missing function.
  EXPECT_THROW(FuncUtil::Evaluate(0, std::function<int()>()), NullError);
}

}  // namespace
}  // namespace util
