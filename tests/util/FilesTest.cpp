/*
 * Compares hash, cipher, byte-order and path helpers with known answers, and runs the folder
 * helpers on real files. Folder tests build a source and a target tree in a temporary folder, call
 * a helper, then list what is left. Since a file's content is its own original path, reading it
 * afterwards tells which side it came from. Some failures are logged and reported by a false
 * result, others are thrown.
 */
#include <chrono>

#include "base/Crypto.h"
#include "util/UtilTest.h"
#include "util/files/ByteOrder.h"
#include "util/files/FileUtil.h"
#include "util/files/HashUtil.h"
#include "util/files/PathUtil.h"
#include "util/files/PersistentFiles.h"

namespace util {
namespace {

namespace fs = std::filesystem;

class FilesTest : public UtilTest {
 protected:
  /// Each file holds its own name.
  void Make(std::initializer_list<const char*> names) {
    for (const char* name : names) folder.Write(name, name);
  }

  // Lists files at any depth, relative to the root. Folders are not listed, so an empty one leaves
  // no trace here.
  static std::vector<std::string> Tree(const fs::path& root) {
    return Select(FileUtil::GetFilesRecursive(root, "*"),
                  [&](const fs::path& file) { return file.lexically_relative(root).string(); });
  }

  // This member must stay ahead of the two paths below, whose initializers read it; members are
  // initialized in the order of their declaration.
  TempFolder folder;
  const fs::path from = folder.Path() / "from";
  const fs::path to = folder.Path() / "to";
};

TEST_F(FilesTest, ChecksumsFollowThePublishedVectors) {
  EXPECT_EQ(ToHex(HashUtil::Crc32OfBytes("123456789")), "cbf43926");
  EXPECT_EQ(ToHex(HashUtil::Crc32OfFile(folder.Write("digits", "123456789"))), "cbf43926");
  // Nothing has been created at this path yet, and a missing file gives a checksum of zero instead
  // of an exception.
  EXPECT_EQ(ToHex(HashUtil::Crc32OfFile(from)), "00000000");
  Crc32 castagnoli(0x82F63B78, 0xFFFFFFFF);
  // The text is fed in two parts, and the state carries over between them, so the result equals
  // the checksum of "123456789" in one piece.
  castagnoli.HashCore("1234");
  castagnoli.HashCore("56789");
  EXPECT_EQ(ToHex(castagnoli.HashFinal()), "e3069283");
  EXPECT_EQ(TextCipher::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(TextCipher::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(FilesTest, TheTextCipherIsTripleDesUnderTheKeysDigest) {
  // With equal halves the key makes plain DES, of which this is the textbook example.
  const Bytes half = FromHex("133457799BBCDFF1");
  // The 8-byte input fills one block, so the textbook value is compared as a prefix and padding
  // may add to it.
  EXPECT_THAT(ToHex(EncryptTripleDesEcb(half + half, FromHex("0123456789ABCDEF"))),
              testing::StartsWith("85e813540f0ab405"));
  // The key here is the raw 16-byte MD5 digest of "abc". Decrypting with it directly shows how
  // TextCipher derives its key, which a round trip alone would not.
  EXPECT_EQ(DecryptTripleDesEcb(FromHex("900150983cd24fb0d6963f7d28e17f72"),
                                FromBase64(TextCipher::Encrypt("abc", "勇者"))),
            "勇者");
  EXPECT_EQ(TextCipher::Decrypt("abc", TextCipher::Encrypt("abc", "")), "");
  EXPECT_THROW(TextCipher::Decrypt("other", TextCipher::Encrypt("abc", "secret")), FormatError);
}

TEST_F(FilesTest, NumbersKeepTheirByteOrder) {
  // 258 is 0x0102: four big-endian bytes give 00000102, two little-endian bytes give 0201.
  EXPECT_EQ(ToHex(BigEndian::FromInt32(258) + LittleEndian::FromInt16(258)), "000001020201");
  // The sum wraps around to 0x80000000, whose lowest byte comes first.
  EXPECT_EQ(ToHex(LittleEndian::FromInt32Sum(2147483647, 1)), "00000080");
  // Offset 1 skips the ff, and 3f800000 is 1.0 as a float. In the next check offset 1 leaves three
  // bytes where four are needed.
  EXPECT_EQ(BigEndianToValue<float>(FromHex("ff3f800000"), 1), 1);
  EXPECT_THROW(BigEndianToValue<std::int32_t>("abcd", 1), ArgumentError);
}

TEST_F(FilesTest, PathsAreTakenApart) {
  // The name is cut at its first dot, not its last. A path without a slash gives no name at all,
  // as checked below.
  EXPECT_EQ(FileUtil::GetNameWithoutExtension("a/b.c.d"), "b");
  EXPECT_EQ(FileUtil::GetNameWithoutExtension("a/plain"), "plain");
  EXPECT_EQ(FileUtil::GetNameWithoutExtension("bare.txt"), std::nullopt);
  // A trailing slash makes b a folder to climb out of. Without it, as in the next check, b counts
  // as a file in /a, and the result is just "c".
  EXPECT_EQ(FileUtil::GetRelativePath("/a/b/", "/a/c/d e"), "../c/d e");
  EXPECT_EQ(FileUtil::GetRelativePath("/a/b", "/a/c"), "c");
  EXPECT_EQ(PathUtil::ToPlatformFileUrl(PathUtil::ToPlatformFileUrl("/a")), "file:///a");
  EXPECT_TRUE(PathUtil::IsUnderDirectory("x\\art\\b", "art"));
  EXPECT_TRUE(DirectoryUtil::IsSameOrAncestor("/a/b/", "/a/b"));
  // Paths are compared by whole parts: "/a/bc" begins with the text "/a/b" but does not lie under
  // it.
  EXPECT_FALSE(DirectoryUtil::IsSameOrAncestor("/a/b", "/a/bc"));
  EXPECT_EQ(DirectoryUtil::FindAncestorNamed("/Art/x/y/", "art"), "/Art");
}

TEST_F(FilesTest, ACopyGoesOnPastAFailureAndReportsIt) {
  // The file to/blocked stands where the folder from/blocked has to go, so d.txt cannot be copied.
  // The walk must still go on to later/e.txt.
  Make({"from/a.txt", "from/b.log", "from/.cache/c.txt", "from/blocked/d.txt", "from/later/e.txt", "to/a.txt",
        "to/blocked"});
  const FileUtil::CopyOptions options = {.excludedFileExtensions = {".log"},
                                         .excludedFolderExtensions = {".cache"}};
  {
    const ExpectedError blocked("blocked");
    EXPECT_FALSE(FileUtil::CopyDirectory(from, to, options));
  }
  EXPECT_THAT(Tree(to), ElementsAre("a.txt", "blocked", "later/e.txt"));
  // Without the overwrite option an existing target file keeps its content.
  EXPECT_EQ(ReadFile(to / "a.txt"), "to/a.txt");

  EXPECT_TRUE(FileUtil::DeleteFileIn(to, "blocked"));
  EXPECT_TRUE(FileUtil::CopyDirectory(from, to, {.overwrite = true}));
  EXPECT_EQ(ReadFile(to / "a.txt"), "from/a.txt");
  EXPECT_THROW(FileUtil::CopyDirectoryFiltered(from, to), fs::filesystem_error);
}

TEST_F(FilesTest, AMirrorKeepsNewerFilesAndProtectedOnesAtTheTop) {
  Make({"from/new", "from/old", "from/sub/a", "to/new", "to/old", "to/extra", "to/own.keep",
        "to/sub/own.keep", "to/gone/b"});
  // The times are set an hour apart because files made together have nearly equal ones. The older
  // target is replaced and the newer one kept.
  last_write_time(to / "old", last_write_time(from / "old") - std::chrono::hours(1));
  last_write_time(to / "new", last_write_time(from / "new") + std::chrono::hours(1));
  FileUtil::Mirror(from, to);
  // "extra" and "gone/b" are deleted because the source lacks them. The protected own.keep
  // survives at the top, but not the one in sub.
  EXPECT_THAT(Tree(to), ElementsAre("new", "old", "own.keep", "sub/a"));
  EXPECT_EQ(ReadFile(to / "old") + ReadFile(to / "new"), "from/oldto/new");
  // The source lies inside the target here, so clearing the target of extra files could delete the
  // source. The call is refused before anything is touched.
  EXPECT_THROW(FileUtil::MirrorAll(from / "sub", from), ArgumentError);
  EXPECT_TRUE(FileExists(from / "sub/a"));
}

TEST_F(FilesTest, FoldersAreTidied) {
  Make({"from/a/b/leaf", "from/.hidden"});
  FileUtil::EnsureDirectory(from / "a/empty/deeper");
  EXPECT_FALSE(FileUtil::DeleteEmptyDirectories(from));
  EXPECT_THAT(FileUtil::GetDirectories(from, {"*"}, Subfolders::Include),
              ElementsAre(from / "a", from / "a/b"));
  // With this flag set, the hidden file stays while the rest of the tree goes.
  EXPECT_TRUE(FileUtil::ClearDirectory(from, {.hidden = true}));
  EXPECT_THAT(Tree(from), ElementsAre(".hidden"));
}

TEST_F(FilesTest, PersistentFilesStayInTheDataFolder) {
  const auto& folders = PersistentFiles::SearchFolders();
  EXPECT_THAT(folders, ElementsAre(std::filesystem::absolute(dataFolder.Path())));
  EXPECT_EQ(&PersistentFiles::SearchFolders(), &folders) << "made once";
  EXPECT_FALSE(PersistentFiles::FindFile(""));
  EXPECT_TRUE(PersistentFiles::WriteFile("notes/a", "first"));
  EXPECT_TRUE(PersistentFiles::WriteFile("notes/a", "second"));
  EXPECT_EQ(ReadFile(dataFolder.Path() / "notes/a"), "second");
  // There is one search folder, at index 0, so index 1 has nowhere to write and gives false.
  EXPECT_FALSE(PersistentFiles::WriteToFolder("b", "", 1));
  EXPECT_THROW(PersistentFiles::WriteFile("../b", ""), IoError);

  EXPECT_FALSE(PersistentFiles::EnsureFolder(std::vector<std::string>{from, "child"}));
  EXPECT_TRUE(PersistentFiles::EnsureFolder(std::vector<std::string>{from}));
  EXPECT_THAT(Tree(from), IsEmpty());
}

}  // namespace
}  // namespace util
