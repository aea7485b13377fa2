/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it, contents
 * included, when the object goes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

#include "base/Errors.h"

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tactics-XXXXXX";
  // `mkdtemp` replaces the X characters in place, so the name is final after this call.
  if (!mkdtemp(name.data())) throw base::IoError("Cannot create " + name);
  path = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  const std::filesystem::path file = path / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}
