/*
 * Lets mkdtemp replace the X's with a unique name in place, and ignores errors on removal since a
 * destructor must not throw.
 */
#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "lexmarrow-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
