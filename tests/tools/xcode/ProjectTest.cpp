/*
 * Checks project files at three levels: the text codec, the typed objects built on its
 * dictionaries, and the editor that loads and saves a whole project folder. Codec tests decode a
 * text, encode it and compare, so they pin exact layout as well as values. Model tests look at the
 * dictionary behind an object, since that is what gets written. The sample projects are generated
 * by a Python script on first use and shared by the tests after that, so a test that edits or
 * saves one must first copy it into its own TempFolder.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <chrono>
#include <cstdlib>

#include "base/Errors.h"
#include "base/Files.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"
#include "xcode/editor/ProjectEditor.h"
#include "xcode/model/ObjectSection.h"
#include "xcode/model/ProjectObjects.h"
#include "xcode/text/ProjectTextCodec.h"

namespace xcode {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// The sample projects, made once for the whole run by the generator beside these tests.
const fs::path& Samples() {
  // Static locals are set up on the first call, in this order, so the folder exists before the
  // script is told to fill it. It stays in place until the program ends, which keeps the returned
  // reference valid.
  static const TempFolder folder;
  static const bool made = [] {
    const std::string command =
        fmt::format("python3 {}/make_samples.py {}", XCODE_TEST_FOLDER, folder.Path().string());
    // An exception leaves the flag uninitialised, so the next call runs the script again instead
    // of handing out a half-filled folder.
    if (std::system(command.c_str()) != 0) throw base::IoError("the samples could not be made");
    return true;
  }();
  (void)made;
  return folder.Path();
}

std::vector<fs::path> SampleProjectFiles() {
  return {Samples() / "App/App.xcodeproj/project.pbxproj",
          Samples() / "Binary/Binary.xcodeproj/project.pbxproj", Samples() / "texts/empty.pbxproj",
          Samples() / "texts/tiny.pbxproj"};
}

// Flattens a list so that one string comparison covers content, order and count. A comma follows
// each item, so en and Base give "en,Base,", an empty list gives "", and an item that is no text
// shows as "?".
std::string Texts(const ProjectList& list) {
  std::string text;
  for (const ProjectValue& item : list.Items()) text += item.IsText() ? item.AsText() + "," : "?,";
  return text;
}

// The id generator is static and shared by the whole process. The fixture seeds it with 7 so that
// a run can be repeated, and the destructor seeds it again so that later tests do not continue
// this sequence.
class SeededIds : public testing::Test {
 protected:
  SeededIds() { XcodeProjectObject::SeedIds(7); }
  ~SeededIds() override { XcodeProjectObject::SeedIds(0); }
};

TEST(ProjectText, DecodesAndEncodesEverySampleUnchanged) {
  for (const fs::path& file : SampleProjectFiles()) {
    const std::string text = base::ReadTextFile(file);
    ProjectTextCodec codec;
    const std::optional<ProjectDictionary> root = codec.Decode(text);
    ASSERT_TRUE(root) << file;
    // An empty root is checked for decoding alone, not for encoding.
    if (root->IsEmpty()) continue;
    EXPECT_EQ(codec.Encode(*root, true), text) << file;
  }
}

TEST(ProjectText, ReadsWordsAsTheirTextSays) {
  ProjectTextCodec codec;
  const auto root = codec.Decode(base::ReadTextFile(Samples() / "texts/tiny.pbxproj"));
  const ProjectList& numbers =
      root->At("objects").AsDictionary().At("0123456789ABCDEF01234567").AsDictionary().At("numbers").AsList();
  ASSERT_EQ(numbers.Count(), 9u);
  // A word becomes a number just where printing the number would give the same word back. 007 and
  // -0 would lose characters, and 2147483648 is one more than a signed 32-bit integer holds, so
  // these stay texts, while 12 and -12 become integers.
  EXPECT_EQ(numbers.Items()[0], ProjectValue("007"));
  EXPECT_EQ(numbers.Items()[1], ProjectValue("-0"));
  EXPECT_EQ(numbers.Items()[2], ProjectValue("2147483648"));
  EXPECT_EQ(numbers.Items()[3], ProjectValue(12));
  EXPECT_EQ(numbers.Items()[4], ProjectValue(-12));

  // The reader forgives a missing comma between items and an extra one at the end, so the list has
  // three items. The key a comes twice, and the checks below find the list, so the first value
  // wins over the later 3.
  const auto lenient =
      codec.Decode("// !$*UTF8*$!\n{a = (1 2, x,); b = \"q\\\"uote\"; a = 3; c = 123456789012345678901234;}");
  ASSERT_TRUE(lenient);
  EXPECT_EQ(lenient->At("a").AsList().Count(), 3u);
  // Decoded texts keep the escapes of the file: the backslash before the inner quote is still
  // there.
  EXPECT_EQ(lenient->At("b").AsText(), "q\\\"uote");
  EXPECT_EQ(lenient->At("c").AsText(), "123456789012345678901234");
  // Decoding asks less than encoding does: this root holds a, b and c but no objects entry, and it
  // can be read but not written.
  EXPECT_THROW(codec.Encode(*lenient, false), base::RangeError);
}

TEST(ProjectText, WritesOutsideTextsSoThatTheyReadBack) {
  // Holds what could end or change a quoted text if written raw: quotes, a backslash, a newline, a
  // tab, comment marks and digits.
  const std::string outside = "a \"b\" \\ c\n\t/* */ 123";
  ProjectDictionary root;
  root.Add("objects", NewDictionary());
  root.Add("rootObject", "");
  // Text from outside the file goes through Stored, which puts it into the escaped form that
  // values hold; the word added below is already in that form and is added directly.
  root.Add("value", ProjectText::Stored(outside));
  root.Add("number", ProjectText::Stored("0042"));
  root.Add("integerText", "42");
  // A word of a file that ends in a backslash, which quotes would not hold.
  root.Add("word", "C:\\");
  ProjectTextCodec codec;
  const std::optional<std::string> text = codec.Encode(root, true);
  ASSERT_TRUE(text);
  const auto back = codec.Decode(*text);
  // The comparison is with the stored form, because decoding does not undo the escapes.
  EXPECT_EQ(back->At("value").AsText(), ProjectText::Stored(outside));
  EXPECT_EQ(back->At("number").AsText(), "0042");
  EXPECT_EQ(back->At("integerText"), ProjectValue("42"));
  EXPECT_EQ(back->At("word"), ProjectValue("C:\\"));
  // Names end up inside comments, where this one would close the comment early and leave its b
  // behind as project text.
  EXPECT_THROW(ProjectText::CheckName("a*/b"), base::ArgumentError);
}

TEST(ProjectText, RefusesBrokenTextsWithThePlace) {
  // The nest is far deeper than the limit of 512, so the reader must give up on the way down and
  // not after following all 100000 levels.
  const std::string deep = "// !$*UTF8*$!\n" + std::string(100000, '(');
  // Bytes are counted from the start of the text. In the first case the header line takes 14 bytes
  // with its newline and {a = b; takes 7, so the text ends at byte 21. The \x1a cases show that
  // the end marker is refused inside a nested list or dictionary; the root accepts it, as checked
  // after the loop.
  const struct {
    std::string text;
    std::string_view problem;
  } cases[] = {
      {"// !$*UTF8*$!\n{a = b;", "line 2, byte 21: the text ends too early"},
      {"// !$*UTF8*$!\n{a = \"open;}\n", "ends too early"},
      {"// !$*UTF8*$!\n{a = b; /* open }\n", "ends too early"},
      {"// !$*UTF8*$!\n{a = (b, \x1a c); d = e;}\n", "marker inside a list"},
      {"// !$*UTF8*$!\n{a = {b = c; \x1a}; d = e;}\n", "marker inside a dictionary"},
      {"// !$*UTF8*$!\n{(a) = b;}\n", "key that is no text"},
      {"// !$*UTF8*$!\n{a = (b, }); }\n", "'}' inside a list"},
      {"// !$*UTF8*$!\n{a = (;); }\n", "';' inside a list"},
      {"// !$*UTF8*$!\n{a = b; ) }\n", "')' where a dictionary key should be"},
      {"// !$*UTF8*$!\n", "ends too early"},
      {"// !$*UTF8*$!", "ends too early"},
      {deep, "nested more than 512 deep"},
  };
  for (const auto& [text, problem] : cases) {
    ProjectTextCodec codec;
    // The time limit guards against work that grows much faster than the text, which the nest of
    // 100000 brackets would expose.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { codec.Decode(text); }, testing::ThrowsMessage<base::FormatError>(HasSubstr(problem)))
        << text;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  ProjectTextCodec codec;
  // A missing header is answered with nullopt and not with an exception, so callers have to check
  // the result before using it.
  EXPECT_EQ(codec.Decode("{}"), std::nullopt);
  // With the header in place the text counts as a project, and a root that is no dictionary is
  // then an error.
  EXPECT_THROW(codec.Decode("// !$*UTF8*$!\n(a)"), base::CastError);
  // In the root dictionary the marker ends the text, so the closing brace may be missing and the
  // entries read so far are kept.
  const auto ended = codec.Decode("// !$*UTF8*$!\n{a = b; \x1a \n");
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->At("a").AsText(), "b");
}

TEST(ProjectText, GivesNoCommentWhereNoneWouldReadBack) {
  // A build file that names itself, and a name that holds the comment closer.
  const std::string text =
      "// !$*UTF8*$!\n{objects = {0000000000000000000000AA = {isa = PBXBuildFile; fileRef = "
      "0000000000000000000000AA; };"
      "0000000000000000000000BB = {isa = PBXGroup; name = \"a */ b\"; }; }; rootObject = "
      "0000000000000000000000BB; }";
  ProjectTextCodec codec;
  const std::optional<std::string> written = codec.Encode(*codec.Decode(text), false);
  ASSERT_TRUE(written);
  // The semicolon directly after the id proves that no comment was put between them. Looking up a
  // name for the self-reference would lead back to the same build file without end.
  EXPECT_THAT(*written, HasSubstr("fileRef = 0000000000000000000000AA; "));
  EXPECT_THAT(*written, HasSubstr("rootObject = 0000000000000000000000BB; "));
  // Writing what was read back must give the same text, so repeated saves do not drift.
  EXPECT_EQ(codec.Encode(*codec.Decode(*written), false), written);
}

/// The comments of a written project text, each from its opener to its closer, quoted texts skipped.
std::vector<std::string> CommentsOf(std::string_view text) {
  std::vector<std::string> comments;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      // Skips a quoted text. On a backslash the comparison adds one more step, so an escaped quote
      // is passed over and does not end the text early.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      // An opener without a closer takes the rest of the text, which then fails the caller's check
      // that a comment ends in its closer.
      comments.emplace_back(text.substr(i, end == text.npos ? text.npos : end + 2 - i));
      i = end == text.npos ? text.size() : end + 1;
    }
  }
  return comments;
}

TEST(ProjectText, WritesNoCommentThatAValueWouldBreakAndReadsBackWhatItWrote) {
  // A kind that names the sections, and names that go into the comments after references.
  const std::string_view objects[] = {
      "0123456789ABCDEF01234567 = {isa = \"PBXProject */ };\"; name = p; };",
      "0123456789ABCDEF01234567 = {isa = \"PBX\nProject\"; };",
      "0123456789ABCDEF01234567 = {isa = PBXGroup; name = \"two\nlines\"; };",
      "0123456789ABCDEF01234567 = {isa = PBXGroup; name = \"a\rb\"; children = (0000000000000000000000AA); };"
      "0000000000000000000000AA = {isa = PBXFileReference; path = \"x */ y\"; };",
  };
  for (const std::string_view object : objects) {
    // Doubled braces print as one. The run of three around the object is therefore a literal brace
    // and the placeholder, so the object's text lands inside the objects dictionary.
    const std::string text =
        fmt::format("// !$*UTF8*$!\n{{objects = {{{}}}; rootObject = 0123456789ABCDEF01234567; }}", object);
    ProjectTextCodec codec;
    const std::optional<ProjectDictionary> read = codec.Decode(text);
    ASSERT_TRUE(read) << object;
    for (const bool readable : {true, false}) {
      const std::optional<std::string> written = codec.Encode(*read, readable);
      ASSERT_TRUE(written) << object;
      for (const std::string& comment : CommentsOf(*written)) {
        // A line break inside a comment is caught here. A closer inside a name is not, since the
        // shortened comment still ends properly; the leftover text shows up below, when the output
        // fails to decode or yields other values.
        EXPECT_TRUE(comment.ends_with("*/") && comment.find_first_of("\n\r") == comment.npos)
            << comment << " in\n"
            << *written;
      }
      std::optional<ProjectDictionary> again;
      ASSERT_NO_THROW(again = codec.Decode(*written)) << *written;
      ASSERT_TRUE(again) << *written;
      // Encoding both sides in the same form compares the values read, whichever form was written
      // in this round.
      EXPECT_EQ(codec.Encode(*again, false), codec.Encode(*read, false)) << *written;
      EXPECT_EQ(codec.Encode(*again, readable), written);
    }
  }
}

// Removed places are reused like a stack, and iteration follows places, not the time of adding.
// With a, b, c, d in places 0 to 3, removing b and then c frees 1 and 2; x takes 2, y takes 1, and
// z finds no free place and goes to the end. The order matters because entries are written in it.
TEST(ProjectDictionary, ReusesRemovedPlacesLastFirst) {
  ProjectDictionary dictionary;
  for (std::string_view key : {"a", "b", "c", "d"}) dictionary.Add(key, 1);
  dictionary.Remove("b");
  dictionary.Remove("c");
  dictionary.Add("x", 2);
  dictionary.Add("y", 3);
  dictionary.Add("z", 4);
  std::vector<std::string> keys;
  for (const ProjectEntry& entry : dictionary) keys.push_back(entry.key);
  EXPECT_THAT(keys, ElementsAre("a", "y", "x", "d", "z"));
  EXPECT_THROW(dictionary.Add("a", 5), base::ArgumentError);
  // Brings the dictionary to 45 entries, so removal and lookup by key are also checked after it
  // has grown.
  for (int i = 0; i < 40; ++i) dictionary.Add(std::to_string(i), i);
  EXPECT_TRUE(dictionary.Remove("17"));
  EXPECT_FALSE(dictionary.Contains("17"));
  EXPECT_EQ(dictionary.At("39"), ProjectValue(39));
}

TEST_F(SeededIds, ModelObjectsFollowTheirRules) {
  for (int i = 0; i < 50; ++i) {
    const std::string id = XcodeProjectObject::GenerateId();
    ASSERT_TRUE(XcodeProjectObject::IsIdentifier(id)) << id;
    // These are the places where a random UUID has its version and variant digits, counted after
    // dropping the first 8 of its 32 hex digits: 12 - 8 = 4 and 16 - 8 = 8.
    EXPECT_EQ(id[4], '4');
    EXPECT_THAT(std::string("89AB"), HasSubstr(std::string(1, id[8])));
  }

  CopyFilesBuildPhase phase(12);
  std::vector<std::string> keys;
  for (const ProjectEntry& entry : phase.Data()) keys.push_back(entry.key);
  // The order counts as well as the set of keys, because it becomes the order in the written file.
  EXPECT_THAT(keys, ElementsAre("isa", "buildActionMask", "dstPath", "dstSubfolderSpec", "name",
                                "runOnlyForDeploymentPostprocessing"));

  FileReferenceObject reference("Sources/Shared.m", SourceTree::SourceRoot);
  // The flags are set before the build file is made from the reference. They are given with commas
  // and stored with spaces, and a flag already among them is not added again.
  reference.CompilerFlags = "-fno-arc,-Wall";
  EXPECT_EQ(reference.PhaseKind, ProjectType::kSourcesPhase);
  BuildFileObject buildFile(reference, false);
  EXPECT_EQ(buildFile.Data().At("settings").AsDictionary().At("COMPILER_FLAGS").AsText(), "-fno-arc -Wall");
  EXPECT_FALSE(buildFile.AddCompilerFlag("-Wall"));
  buildFile.SetWeakLink(true);
  buildFile.SetWeakLink(false);
  // Clearing the weak link removes the attribute but leaves the list in place, empty.
  EXPECT_EQ(Texts(buildFile.Data().At("settings").AsDictionary().At("ATTRIBUTES").AsList()), "");

  // A path that starts at the file system root overrides the source tree passed in.
  EXPECT_EQ(FileReferenceObject("/usr/lib/x.a", SourceTree::SdkRoot).Data().At("sourceTree").AsText(),
            "<absolute>");
  {
    // Without an extension there is nothing to derive a type from, so the key is left out instead
    // of being written empty, and the file belongs to no build phase.
    const FileReferenceObject plain("README", SourceTree::Group);
    EXPECT_FALSE(plain.ContainsKey("lastKnownFileType"));
    EXPECT_EQ(plain.PhaseKind, std::nullopt);
  }
  for (std::string_view extension : {".h", ".pch", ".hpp", ".xcconfig"}) {
    EXPECT_EQ(FileReferenceObject::PhaseByExtension(extension), std::nullopt);
  }
  EXPECT_EQ(FileReferenceObject::TypeByExtension(".h"), FileReferenceObject::TypeByExtension(".pch"));

  // A group without a path does not keep the tree it was given; it falls back to the tree of its
  // parent group.
  GroupObject group("Loose", std::nullopt, "SOURCE_ROOT");
  EXPECT_FALSE(group.ContainsKey("path"));
  EXPECT_EQ(group.SourceTreeText(), "<group>");
  // A build file is not a valid child of a group. The refusal shows in the empty result, not in an
  // exception, and the list stays as it was.
  EXPECT_EQ(group.AddChild(buildFile), std::nullopt);
  EXPECT_TRUE(group.Children().IsEmpty());
}

TEST(ProjectRootObject, KeepsTheRegionsItWasReadWith) {
  ProjectDictionary data;
  data.Add("isa", "PBXProject");
  data.Add("knownRegions", NewList({ProjectValue("en"), ProjectValue("Base")}));
  ProjectRootObject project("0123456789ABCDEF01234567", data);
  // The list read from the file is extended in place: fr is added once, and en is left alone
  // because the file already had it.
  project.AddToKeyedList("fr");
  project.AddToKeyedList("en");
  project.AddToKeyedList("fr");
  EXPECT_EQ(Texts(*project.KeyedList()), "en,Base,fr,");
}

TEST(BuildConfigurationObject, QuotesAndAppendsListSettingsOnce) {
  ProjectDictionary data;
  data.Add("isa", "XCBuildConfiguration");
  // The dictionary is shared, not copied, into data, so changes made through the configuration can
  // be seen through this pointer.
  const auto settings = NewDictionary();
  settings->Add("HEADER_SEARCH_PATHS", "$(inherited)");
  settings->Add("OTHER_CFLAGS", "-DOLD");
  data.Add("buildSettings", settings);
  BuildConfigurationObject configuration("0123456789ABCDEF01234567", data);
  EXPECT_TRUE(configuration.AddToListSetting(
      ProjectList({ProjectValue("X"), ProjectValue("a b/**"), ProjectValue("Y")}), "HEADER_SEARCH_PATHS",
      false));
  EXPECT_EQ(Texts(settings->At("HEADER_SEARCH_PATHS").AsList()), "$(inherited),X,\\\"a b\\\"/**,\\\"Y\\\",");
  EXPECT_FALSE(configuration.AddToListSettingOne("X", "HEADER_SEARCH_PATHS"));
  // The plain text -DOLD is replaced, not kept beside the new flag, and the result is a list of
  // one. Setting the same flag again reports no change.
  EXPECT_TRUE(configuration.SetOrAppend("OTHER_CFLAGS", "-DNEW"));
  EXPECT_EQ(Texts(settings->At("OTHER_CFLAGS").AsList()), "-DNEW,");
  EXPECT_FALSE(configuration.SetOrAppend("OTHER_CFLAGS", "-DNEW"));
  EXPECT_TRUE(configuration.AppendSettingB("-ObjC"));
  EXPECT_FALSE(configuration.AppendSettingB("-ObjC"));
}

TEST(ObjectSection, SelectsItsKindAndKeepsItsOrder) {
  ProjectDictionary objects;
  const auto add = [&](std::string id, std::string_view type) {
    const auto data = NewDictionary();
    data->Add("isa", type);
    data->Add("children", NewList());
    objects.Add(id, data);
  };
  add("00000000000000000000000C", "PBXGroup");
  add("00000000000000000000000A", "PBXVariantGroup");
  add("00000000000000000000000B", "PBXGroup");
  // Selection goes by the exact kind, so the variant group is left out. This section sorts by id
  // and puts B before C, while the plain section below keeps the order of the dictionary and
  // starts with C.
  const auto sorted = SortedObjectSection<GroupObject>::FromObjects(objects);
  ASSERT_EQ(sorted.Count(), 2u);
  EXPECT_EQ(sorted.Objects()[0]->Id(), "00000000000000000000000B");
  const auto ordered = ObjectSection<GroupObject>::FromObjects(objects);
  EXPECT_EQ(ordered.Objects()[0]->Id(), "00000000000000000000000C");
  ProjectDictionary target;
  sorted.AppendTo(target);
  // The ids are already in the target from the first call, and a dictionary refuses a key it
  // holds.
  EXPECT_THROW(sorted.AppendTo(target), base::ArgumentError);
}

TEST(ProjectEditor, SavesAnUneditedProjectUnchanged) {
  for (std::string_view name : {"App", "Binary"}) {
    TempFolder folder;
    fs::copy(Samples() / name, folder.Path() / name, fs::copy_options::recursive);
    const fs::path file = folder.Path() / name / fmt::format("{}.xcodeproj", name) / "project.pbxproj";
    const std::string before = base::ReadTextFile(file);
    ProjectEditor editor(folder.Path() / name);
    ASSERT_FALSE(editor.IsEmpty());
    EXPECT_EQ(editor.ProjectFolder(), folder.Path() / name);
    editor.Save();
    EXPECT_EQ(base::ReadTextFile(file), before) << name;
    // A second save shows that the first left nothing behind in the editor that changes the
    // output.
    editor.Save();
    EXPECT_EQ(base::ReadTextFile(file), before) << name;
  }
}

TEST(ProjectEditor, FindsItsContainerAndStaysEmptyWithoutOne) {
  TempFolder folder;
  fs::copy(Samples() / "App", folder.Path() / "App", fs::copy_options::recursive);
  EXPECT_EQ(ProjectEditor(folder.Path() / "App/App.xcodeproj").ProjectFolder(), folder.Path() / "App");
  // A relative project path is looked up beside the data folder given with it, so App is found
  // next to Data.
  const ProjectEditor relative("App", folder.Path() / "Data");
  EXPECT_EQ(relative.ProjectFolder(), folder.Path() / "App");
  EXPECT_TRUE(ProjectEditor(folder.Path() / "missing").IsEmpty());
  // The folder has App below it but no project container of its own, and the search does not go
  // deeper.
  EXPECT_TRUE(ProjectEditor(folder.Path()).IsEmpty());
  folder.Write("Broken/Broken.xcodeproj/project.pbxproj", "{}");
  // A container that is there but cannot be read is an error naming it; staying empty is for a
  // missing container.
  EXPECT_THAT([&] { ProjectEditor(folder.Path() / "Broken"); },
              testing::ThrowsMessage<base::FormatError>(HasSubstr("Broken")));
}

TEST(ProjectEditor, KeepsObjectsOfOtherKindsAndTheRootValuesRead) {
  TempFolder folder;
  const std::string text =
      "// !$*UTF8*$!\n{\n\tarchiveVersion = 2;\n\tobjects = {\n"
      "\t\t0000000000000000000000AA = {isa = PBXProject; mainGroup = 0000000000000000000000BB; "
      "knownRegions = (en, ); };\n"
      "\t\t0000000000000000000000BB = {isa = PBXGroup; children = (); };\n"
      "\t\t0000000000000000000000CC = {isa = PBXAggregateTarget; name = All; };\n"
      "\t\t0000000000000000000000DD = {isa = ZZUnknown; };\n\t};\n"
      "\trootObject = 0000000000000000000000AA;\n}\n";
  const fs::path file = folder.Write("P/P.xcodeproj/project.pbxproj", text);
  ProjectEditor editor(folder.Path() / "P");
  editor.Save();
  const auto saved = ProjectTextCodec().Decode(base::ReadTextFile(file));
  std::vector<std::string> keys, ids;
  for (const ProjectEntry& entry : *saved) keys.push_back(entry.key);
  // Ids have 24 digits, and dropping 22 leaves the last two, which tell them apart here.
  for (const ProjectEntry& entry : saved->At("objects").AsDictionary()) ids.push_back(entry.key.substr(22));
  // The text had neither classes nor objectVersion. Saving adds them, while the archiveVersion of
  // 2 is kept as read.
  EXPECT_THAT(keys, ElementsAre("archiveVersion", "classes", "objectVersion", "objects", "rootObject"));
  EXPECT_EQ(saved->At("archiveVersion"), ProjectValue(2));
  EXPECT_EQ(saved->At("objectVersion"), ProjectValue(46));
  // The file listed AA, BB, CC, DD. Saving puts them in the order of their kinds, here
  // alphabetical, and the object of an unknown kind is kept.
  EXPECT_THAT(ids, ElementsAre("CC", "BB", "AA", "DD"));
}

}  // namespace
}  // namespace xcode

namespace xcode {
namespace {

TEST(ProjectEditorApply, AddsFilesOnceAndAnEmptyExclusionListExcludesNothing) {
  TempFolder folder;
  fs::copy(Samples(), folder.Path(), fs::copy_options::recursive);
  const fs::path data = folder.Path() / "Data";
  ProjectEditor editor(folder.Path() / "App", data);
  const std::string source = (data / "Plugins/Social/Extra/Bridge.m").string();

  // AddFile has three outcomes: the objects it added, an empty dictionary when the file does not
  // exist, and nullopt when the project already holds the file.
  const std::optional<ProjectDictionary> added =
      editor.AddFile(source, nullptr, SourceTree::SourceRoot, true, false);
  ASSERT_TRUE(added);
  ASSERT_EQ(added->Count(), 1u);
  const auto& reference = dynamic_cast<FileReferenceObject&>(added->begin()->value.AsObject());
  // The path is stored relative to the project folder App, so it climbs out of it first.
  EXPECT_EQ(reference.Path(), "../Data/Plugins/Social/Extra/Bridge.m");
  EXPECT_TRUE(editor.SourcesPhases().Objects().front()->Files().Count() == 4u);
  EXPECT_EQ(editor.AddFile(source, nullptr, SourceTree::SourceRoot, true, false), std::nullopt);
  EXPECT_EQ(
      editor.AddFile((data / "missing.m").string(), nullptr, SourceTree::SourceRoot, true, false)->Count(),
      0u);

  EXPECT_TRUE(editor.AddFolder(data / "Plugins/Social/Sources/Net", nullptr, {}, true, true));
  EXPECT_TRUE(editor.FindFileReference("Client.c"));
  // The .meta file was added with the rest, since an empty exclusion list must not match every
  // name.
  EXPECT_TRUE(editor.FindFileReference("Client.cpp.meta"));
  EXPECT_FALSE(editor.AddFolder(data / "nowhere", nullptr, {}, true, true));

  // With All as the configuration name the setting reaches every configuration, which the loop
  // confirms; the value is held as a list of one.
  EXPECT_TRUE(editor.SetSetting("ENABLE_BITCODE", "NO", "All"));
  for (const auto& configuration : editor.BuildConfigurations().Objects()) {
    EXPECT_EQ(Texts(configuration->Data().At("buildSettings").AsDictionary().At("ENABLE_BITCODE").AsList()),
              "NO,");
  }
  editor.EmbedFile(source);
  editor.EmbedFile(source);
  EXPECT_EQ(editor.CopyPhase()->Files().Count(), 2u);
  editor.Save();
  EXPECT_EQ(editor.CopyPhase()->Data().At("name").AsText(), "Embed Frameworks");
}

}  // namespace
}  // namespace xcode
