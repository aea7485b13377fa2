/*
 * Saves each concrete task class to JSON, passes the texts through Python's JSON module, loads
 * them back and saves them again. The fixture fills parameters and plain fields with values that
 * can be recognised, so that a field lost on the way changes the second text. Python only has to
 * read and rewrite the JSON, which shows that another parser accepts the format. The final
 * comparison is between the two texts from the serializer, so Python's spacing does not matter.
 */
#include "OutsideCheck.h"
#include "TaskLibraryTest.h"
#include "graph/reflection/ReflectionUtil.h"

namespace graph {
namespace {

class TaskStorageTest : public TaskLibraryTest {
 protected:
  /// A value of its own for a parameter, or a variable for every other one, so that both forms are stored.
  static void Fill(BoundParameter& parameter, int index) {
    // Odd indexes become variables: 1 is bound to "variable1", while 0 and 2 hold values of their
    // own.
    if (index % 2 == 1) return parameter.SetName("variable" + std::to_string(index));
    const Type& type = parameter.ValueType();
    // The index goes into the value, so two parameters that swapped places would show: an int at 0
    // is 7, at 2 it is 9. A type not listed here keeps its default.
    if (type == TypeOf<int>()) parameter.SetBoxed(7 + index);
    if (type == TypeOf<float>()) parameter.SetBoxed(2.5f + static_cast<float>(index));
    if (type == TypeOf<bool>()) parameter.SetBoxed(true);
    // The quotes inside the text have to be escaped when it is stored.
    if (type == TypeOf<std::string>())
      parameter.SetBoxed(std::string("word \"") + std::to_string(index) + "\"");
    if (type == TypeOf<Vector3>()) parameter.SetBoxed(Vector3(1, 2, static_cast<float>(index)));
    if (type == TypeOf<Vector2>()) parameter.SetBoxed(Vector2(1, static_cast<float>(index)));
  }

  /// Plain numbers, flags, texts and enumerations of the task's own class.
  static void FillPlainFields(Task& task) {
    for (const Field& field : ReflectionUtil::GetFields(task.GetType())) {
      // Fields that are not stored would not reach the JSON, and read-only ones must not be
      // written to.
      if (!field.stored || field.readOnly) continue;
      const Type& type = *field.type;
      const Place place = field.In(task);
      if (type == TypeOf<int>()) place.Set(3);
      if (type == TypeOf<float>()) place.Set(0.75f);
      // "inactive" is passed over, so this loop does not switch the task off.
      if (type == TypeOf<bool>() && field.name != "inactive") place.Set(true);
      if (type == TypeOf<std::string>()) place.Set(std::string("plain"));
      // Takes the second enumerator, at index 1, so an enumeration with only one is left as it is.
      // The value goes in as an integer through the type's own operation because the enum's C++
      // type is not known here.
      if (type.kind == TypeKind::Enum && type.enumerators.size() > 1) {
        type.ops.writeInteger(place.address, type.enumerators[1].value);
      }
    }
  }

  static std::vector<const Type*> LibraryTaskTypes() {
    std::vector<const Type*> types;
    for (const Type* type : ReflectionUtil::GetImplementations(TypeOf<Task>())) {
      // The test makes one object of each type as a shared pointer, so abstract types and those
      // without makeShared cannot take part.
      if (!type->isAbstract && (type->ops.makeShared)) types.push_back(type);
    }
    return types;
  }

  // Both saves of a task go through here with the same settings, so a difference between them
  // comes from the task. The collected object references are dropped.
  static std::string Save(const Type& type, const Value& task) {
    ObjectReferences references;
    return GraphSerializer::Serialize(type, task, true, references);
  }
};

// Reads an array of texts, parses each one, and writes them to the same path with ".back" added. A
// failed assertion ends Python with an error code, which RunPython turns into "FAILED" and the
// output; otherwise the number of texts is printed.
constexpr std::string_view kReadAndWriteBack = R"(
import json, sys
texts = json.load(open(sys.argv[1], encoding="utf-8"))
out = []
for text in texts:
    task = json.loads(text)
    assert isinstance(task, dict) and "$type" in task, text
    out.append(json.dumps(task, ensure_ascii=False))
json.dump(out, open(sys.argv[1] + ".back", "w", encoding="utf-8"), ensure_ascii=False)
print(len(out))
)";

TEST_F(TaskStorageTest, EveryTaskClassIsSavedReadByPythonLoadedAndSavedAgainAlike) {
  const std::vector<const Type*> types = LibraryTaskTypes();
  // Guards against an almost empty registry, with which the loops below would pass without
  // checking much.
  ASSERT_GT(types.size(), 250u);
  RecordProperty("classes", static_cast<int>(types.size()));
  std::vector<std::string> saved;
  for (const Type* type : types) {
    const auto task = type->Create().As<Shared<Task>>();
    FillPlainFields(*task);
    // Counts from 0 again for each task, so a task with a single parameter holds a value and not a
    // variable.
    int index = 0;
    for (const Ref<BoundParameter>& parameter : BoundParameter::CollectFrom(*task)) Fill(*parameter, index++);
    saved.push_back(Save(*type, task));
  }

  Json texts = Json::Array();
  // Each task is added as a string, not as a nested object, so the script has to parse it
  // separately.
  for (const std::string& text : saved) texts.Add(text);
  const std::filesystem::path file = dataFolder.Write("tasks.json", texts.ToString());
  // The newline is the one that Python's print adds.
  ASSERT_EQ(RunPython(dataFolder, kReadAndWriteBack, file), std::to_string(saved.size()) + "\n");
  const Json back = Json::ParseFile(file.string() + ".back");
  ASSERT_EQ(back.Size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    const auto reloaded = GraphSerializer::Deserialize<Shared<Task>>(back.At(i).AsText());
    // Stops here on a null task, because the next line saves it.
    ASSERT_TRUE(reloaded) << types[i]->name;
    EXPECT_EQ(Save(*types[i], reloaded), saved[i]) << types[i]->name;
  }
}

}  // namespace
}  // namespace graph
