/*
 * Checks writing, listing, error messages and the cleaning up of files in temporary folders that
 * each test makes for itself. Writes go through a draft beside the target, so the tests also look
 * for leftovers after a failure or a killed writer. Listings come back sorted, which lets them be
 * compared as a whole.
 */
#include "base/Files.h"

#include <gmock/gmock.h>

#include "base/Errors.h"
#include "base/WorkItem.h"
#include "support/TempFolder.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FilesTest, WritesReplacesAndLists) {
  const TempFolder folder;
  const auto file = folder.Path() / "deep/b.txt";
  // The folder deep does not exist yet and is created. The text is longer than the next one, so a
  // replacement that did not shorten the file would show.
  WriteFile(file, "a longer text");
  EXPECT_TRUE(WriteFileIfChanged(file, "\xEF\xBB\xBFnew"));
  EXPECT_FALSE(WriteFileIfChanged(file, "\xEF\xBB\xBFnew"));
  AppendToFile(file, "er");
  // The byte order mark is left out when the file is read as text.
  EXPECT_EQ(ReadTextFile(file), "newer");

  const auto top = folder.Write("z.txt", "");
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(top));
  EXPECT_THAT(ListFiles(folder.Path(), Subfolders::Include), ElementsAre(file, top));
}

TEST(FilesTest, AFailureNamesTheFileAndLeavesNothingBehind) {
  const TempFolder folder;
  const auto kept = folder.Write("taken/kept.txt", "kept");
  // The target is a folder, so the write must fail and must not leave its draft there.
  EXPECT_THAT([&] { WriteFile(folder.Path() / "taken", "x"); }, ThrowsMessage<IoError>(HasSubstr("taken:")));
  EXPECT_THAT(ListFiles(folder.Path(), Subfolders::Include), ElementsAre(kept));
  EXPECT_THROW(ReadFile(folder.Path()), IoError);

  const WorkItem reader([missing = folder.Path() / "missing.bin"] { return ReadFile(missing); });
  // An exception in the work is kept and thrown again where the result is asked for.
  EXPECT_THAT([&] { reader.Result(); }, ThrowsMessage<IoError>(HasSubstr("missing.bin")));
  EXPECT_TRUE(reader.IsDone());
}

TEST(FilesTest, TheDraftsOfAKilledWriterAreRemoved) {
  const TempFolder folder;
  WriteFile(folder.Path() / "kept.json", "{}");
  folder.Write("deep/bundle.1234.tmp", "half");
  folder.Write("preferences.json.77.tmp", "{");
  // Only a number between the name and .tmp makes a draft; these two lack it and are kept.
  const auto own = folder.Write("notes.tmp", "not a draft");
  const auto other = folder.Write("deep/bundle.v2.tmp", "nor this");
  RemoveDrafts(folder.Path());
  EXPECT_THAT(ListFiles(folder.Path(), Subfolders::Include),
              ElementsAre(other, folder.Path() / "kept.json", own));
  RemoveDrafts(folder.Path() / "missing");
}

TEST(FilesTest, AnOutsideNameStaysInItsFolder) {
  EXPECT_EQ(PathInside("/cache", "a/../b/c"), "/cache/b/c");
  // The last one steps into a folder first but still climbs out, so the whole path counts and not
  // just its beginning.
  for (const char* bad : {"/etc/x", "../x", "a/../../x"})
    EXPECT_THROW(PathInside("/cache", bad), IoError) << bad;
}

}  // namespace
}  // namespace base
