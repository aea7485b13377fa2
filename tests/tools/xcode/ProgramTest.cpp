// The program as a user runs it: exit codes, one error line naming the file and the place, and files that
// a failure leaves as they were.

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>

#include "base/Files.h"
#include "base/Text.h"
#include "support/TempFolder.h"
#include "xcode/plist/PropertyListCodec.h"

namespace xcode {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// What one finished run left behind: both streams as whole texts, and -1 as the exit code when the
// process did not end by exiting, for example when a signal killed it.
struct Outcome {
  int exitCode;
  std::string output;
  std::string errors;
};

// Makes one shell word of the text. Between single quotes the shell takes everything literally
// except the quote itself, so a quote in the text closes the word, adds an escaped quote and opens
// it again: a'b becomes 'a'\''b'.
std::string Quoted(std::string_view text) { return "'" + base::Replace(text, "'", "'\\''") + "'"; }

// The shell sends both streams to fixed names in the folder, so a second run there replaces the
// texts of the first; they are read into the result before returning. A test must not use
// stdout.txt or stderr.txt for its own files.
Outcome RunProgram(const TempFolder& folder, const std::vector<std::string>& arguments) {
  std::string command = Quoted(XCODE_PROGRAM);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  const fs::path output = folder.Path() / "stdout.txt";
  const fs::path errors = folder.Path() / "stderr.txt";
  command += " > " + Quoted(output.string()) + " 2> " + Quoted(errors.string());
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, base::ReadTextFile(output),
          base::ReadTextFile(errors)};
}

const std::string kProjectStart = "// !$*UTF8*$!\n{\n\tarchiveVersion = 1;\n\tobjects = {\n";

TEST(Program, RoundTripsAProjectAndConvertsPropertyLists) {
  TempFolder folder;
  const std::string project =
      kProjectStart +
      "\t\t0123456789ABCDEF01234567 = {\n\t\t\tisa = PBXProject;\n\t\t\tname = \"a b\";\n\t\t};\n"
      "\t};\n\trootObject = 0123456789ABCDEF01234567;\n}\n";
  const fs::path in = folder.Write("in.pbxproj", project);
  const Outcome run =
      RunProgram(folder, {"project", "roundtrip", in.string(), (folder.Path() / "out.pbxproj").string()});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // The input has no section markers or reference comments, so finding them here shows that the
  // output was built from the decoded values and not copied.
  EXPECT_EQ(base::ReadTextFile(folder.Path() / "out.pbxproj"),
            "// !$*UTF8*$!\n{\n\tarchiveVersion = 1;\n\tobjects = {\n\n/* Begin PBXProject section */\n"
            "\t\t0123456789ABCDEF01234567 /* Project object */ = {\n\t\t\tisa = PBXProject;\n\t\t\tname = "
            "\"a b\";\n"
            "\t\t};\n/* End PBXProject section */\n\t};\n\trootObject = 0123456789ABCDEF01234567 /* Project "
            "object */;\n}\n");

  const fs::path list =
      folder.Write("list.plist", "<plist><dict><key>n</key><integer>7</integer></dict></plist>");
  const Outcome shown = RunProgram(folder, {"plist", "show", list.string()});
  EXPECT_EQ(shown.exitCode, 0);
  EXPECT_EQ(shown.output, "{\"n\":7}\n");
  EXPECT_EQ(RunProgram(folder, {"plist", "to-binary", list.string(), (folder.Path() / "b.plist").string()})
                .exitCode,
            0);
  EXPECT_EQ(PropertyListCodec::ReadFile(folder.Path() / "b.plist"), PropertyListCodec::ReadFile(list));
  EXPECT_EQ(RunProgram(folder, {"plist", "frobnicate"}).exitCode, 1);
}

TEST(Program, ReportsBadInputInOneLineAndChangesNothing) {
  const std::string deepXml = "<plist>" + std::string(100000 / 7, ' ') + std::string(3000, '<') + "</plist>";
  const struct {
    std::string command;
    std::string content;
    std::string_view place;
  } cases[] = {
      {"project", "", "line 1"},
      {"project", "{}", "header"},
      {"project", kProjectStart + "\t\t0123 = {isa = \"open;\n", "line 6"},
      {"project", kProjectStart + "/* unterminated", "line 5"},
      {"project", kProjectStart + "\x1a x = y;\n", "line 5"},
      {"project", kProjectStart + std::string(1000, '('), "512"},
      {"project", kProjectStart + "(a) = b;", "no text"},
      {"show", "bplist00" + std::string(20, '\0'), "byte 0"},
      {"show", "<plist><dict><key>a</key></dict></plist>", "line 1"},
      {"show", "<plist><data>@@</data></plist>", "line 1"},
      {"show", "<plist><dict><key>a</key><true/><key>a</key><false/></dict></plist>", "comes twice"},
      {"show", deepXml, "line 1"},
  };
  for (const auto& [command, content, place] : cases) {
    TempFolder folder;
    const fs::path in = folder.Write("input", content);
    // The output exists beforehand, so a program that opened it for writing before it had checked
    // the input would empty it and fail the last check of the loop.
    const fs::path out = folder.Write("output", "untouched");
    // The cases marked show run to-xml, which takes an output path, so they too can prove that an
    // existing output survives.
    const Outcome run = command == "project"
                            ? RunProgram(folder, {"project", "roundtrip", in.string(), out.string()})
                            : RunProgram(folder, {"plist", "to-xml", in.string(), out.string()});
    EXPECT_EQ(run.exitCode, 1) << content.substr(0, 80);
    EXPECT_EQ(base::SplitLines(base::TrimEnd(run.errors)).size(), 1u) << run.errors;
    EXPECT_THAT(run.errors, HasSubstr(in.string())) << run.errors;
    EXPECT_THAT(run.errors, HasSubstr(place)) << run.errors;
    EXPECT_EQ(base::ReadFile(in), content);
    EXPECT_EQ(base::ReadFile(out), "untouched");
  }
  TempFolder folder;
  const Outcome missing = RunProgram(folder, {"plist", "show", (folder.Path() / "missing.plist").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.errors, HasSubstr("missing.plist"));
}

}  // namespace
}  // namespace xcode
