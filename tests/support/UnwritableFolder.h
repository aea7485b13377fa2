#pragma once

#include <sys/types.h>

#include <filesystem>

/// For as long as it lives, nothing can be made, renamed or removed in the folder; what is in it stays as
/// writable as it was. The superuser, whom no permission stops, acts as nobody meanwhile, so give nobody the
/// files that the test needs: `MakeWritable`.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::filesystem::path folder);
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;
  ~UnwritableFolder();

  /// Before the folder is made unwritable: a file or folder that anyone may write.
  static void MakeWritable(const std::filesystem::path& path);

 private:
  std::filesystem::path folder;
  uid_t user;
};
