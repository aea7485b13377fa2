/*
 * Checks where credentials end up: one private file per key for a desktop world, and nothing but
 * memory for a scripted one. The two fixtures differ in a single setting. Restart brings up a new
 * world on the same data folder, so a Get after it tells whether a value had reached the disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "base/Errors.h"
#include "base/Files.h"
#include "engine/prefs/CredentialStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Keeps just the nine permission bits, as st_mode also carries the file type. If stat fails, the
// test is marked as failed but runs on, and the zeroed status gives 0.
mode_t ModeOf(const fs::path& path) {
  struct stat status{};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 0777;
}

class DesktopCredentials : public WorldTest {
 protected:
  DesktopCredentials() {
    // Has to change before Restart, so that the new world starts with it.
    settings.scripted = false;
    Restart();
  }

  fs::path Folder() const { return dataFolder.Path() / CredentialStore::kFolderName; }
};

TEST_F(DesktopCredentials, EachKeyIsAFileThatOnlyTheUserMayOpenAndNeverAPreference) {
  CredentialStore::Set("social.token", "s3cret");
  EXPECT_EQ(base::ReadFile(Folder() / "social.token"), "s3cret");
  EXPECT_EQ(ModeOf(Folder()), 0700u);
  EXPECT_EQ(ModeOf(Folder() / "social.token"), 0600u);

  PlayerPrefs::Save();
  const fs::path preferences = dataFolder.Path() / PlayerPrefs::kFileName;
  // Saving may leave no preferences file, so only an existing one is searched.
  if (base::FileExists(preferences)) {
    EXPECT_EQ(base::ReadFile(preferences).find("s3cret"), std::string::npos);
  }

  Restart();
  EXPECT_EQ(CredentialStore::Get("social.token"), "s3cret");
}

TEST_F(DesktopCredentials, ReplacingLeavesNoDraftAndTakesBackWiderRightsOfTheFolder) {
  CredentialStore::Set("token", "old");
  // Opens the folder to everybody, so that the next Set has rights to take back, from 0777 to
  // 0700.
  fs::permissions(Folder(), fs::perms::all);
  CredentialStore::Set("token", "new");
  EXPECT_EQ(CredentialStore::Get("token"), "new");
  EXPECT_EQ(ModeOf(Folder()), 0700u);
  EXPECT_EQ(ModeOf(Folder() / "token"), 0600u);
  EXPECT_EQ(base::ListFiles(Folder()), std::vector<fs::path>{Folder() / "token"});
}

TEST_F(DesktopCredentials, ADeletedOrAbsentKeyHoldsNothing) {
  EXPECT_EQ(CredentialStore::Get("token"), std::nullopt);
  CredentialStore::DeleteKey("token");
  // An empty value still counts as a key that is present.
  CredentialStore::Set("token", "");
  EXPECT_TRUE(CredentialStore::HasKey("token"));
  CredentialStore::DeleteKey("token");
  EXPECT_FALSE(CredentialStore::HasKey("token"));
  EXPECT_FALSE(base::FileExists(Folder() / "token"));
}

TEST_F(DesktopCredentials, AKeyThatIsNoPlainFileNameIsRefused) {
  for (const char* key : {"", "../escape", "a/b", ".hidden", "two words", "line\nbreak"}) {
    EXPECT_THROW(CredentialStore::Set(key, "x"), base::ArgumentError) << key;
    EXPECT_THROW(CredentialStore::Get(key), base::ArgumentError) << key;
  }
  // Where "../escape" would have landed, one level above the credentials folder.
  EXPECT_FALSE(base::FileExists(dataFolder.Path() / "escape"));
}

class ScriptedCredentials : public WorldTest {};

TEST_F(ScriptedCredentials, AScriptedWorldKeepsThemInMemoryOnly) {
  CredentialStore::Set("token", "t");
  EXPECT_EQ(CredentialStore::Get("token"), "t");
  EXPECT_FALSE(base::FolderExists(dataFolder.Path() / CredentialStore::kFolderName));
  Restart();
  EXPECT_EQ(CredentialStore::Get("token"), std::nullopt);
}

}  // namespace
}  // namespace engine
