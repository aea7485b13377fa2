/*
 * Takes the write permission off a folder for the object's lifetime, and lets a superuser process
 * act as another user so that the permission applies to it.
 */
#include "support/UnwritableFolder.h"

#include <unistd.h>

#include <utility>

#include "base/Errors.h"

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

UnwritableFolder::UnwritableFolder(std::filesystem::path unwritable)
    : folder(std::move(unwritable)), user(geteuid()) {
  using std::filesystem::perms;
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                           perms::group_exec | perms::others_read | perms::others_exec);
  // Comes after the permission change, which nobody could not make on another user's folder.
  if (user == 0 && seteuid(kNobody) != 0) throw base::IoError("Cannot act as nobody");
}

UnwritableFolder::~UnwritableFolder() {
  // The original user returns first, for the same reason.
  if (user == 0 && seteuid(user) != 0) std::abort();
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

void UnwritableFolder::MakeWritable(const std::filesystem::path& path) {
  std::filesystem::permissions(path, std::filesystem::perms::all);
}
