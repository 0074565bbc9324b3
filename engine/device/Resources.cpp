/*
 * Indexes a folder tree once, in the constructor, as a sorted set of relative paths, and answers
 * later lookups from that set. `find` and `list` rely on the sorting: they jump to the first path
 * with a given prefix and walk on until the prefix ends. The disk is touched again only when
 * `text` reads a file that `find` has located.
 */
#include "engine/device/Resources.h"

#include <algorithm>

#include "engine/device/Failure.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {
  // Joining with "" adds the closing slash: for "/a/res" the length is 7, so "/a/res/x.png" is
  // stored as "x.png".
  const std::size_t prefixLength = (root_ / "").native().size();
  try {
    for (fs::recursive_directory_iterator entry(root_); entry != end(entry); ++entry) {
      // Names with a leading dot are left out, and a folder of that kind is not entered, so
      // nothing below it is indexed either.
      if (entry->path().filename().native().starts_with('.')) entry.disable_recursion_pending();
      else if (entry->is_regular_file()) files_.insert(entry->path().native().substr(prefixLength));
    }
  } catch (const fs::filesystem_error& failure) {
    throw FatalError(
        fmt::format("cannot read the resource folder {}: {}", root_.native(), failure.code().message()));
  }
}

fs::path Resources::ofThisProgram() {
  std::error_code ignored;
  const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // Each build folder completes its own beside the programs; an installed game keeps them under share.
  for (const char* place : {"resources", "../share/lexmarrow"}) {
    // The source tree has a folder of that name too; only a completed one holds the fonts.
    if (fs::is_directory(home / place / "fonts", ignored)) return (home / place).lexically_normal();
  }
  throw FatalError(fmt::format("the resource folder {} is missing", (home / "resources").native()));
}

std::optional<fs::path> Resources::find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const {
  const auto isWanted = [&](std::string_view file) {
    return std::empty(extensions) ||
           std::ranges::any_of(extensions, [&](auto end) { return file.ends_with(end); });
  };
  if (files_.contains(path) && isWanted(path)) return root_ / path;

  // The dot keeps "Map" from matching "Mapper.png".
  const std::string stem = std::string(path) + '.';
  for (auto file = files_.lower_bound(stem); file != files_.end() && file->starts_with(stem); ++file) {
    // What follows the stem must be a single extension: "Map" finds "Map.png" but not
    // "Map.old.png". Among several matches the first in sorted order wins, so ".jpg" comes before
    // ".png".
    if (file->find_first_of("./", stem.size()) == file->npos && isWanted(*file)) return root_ / *file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) const {
  const auto file = find(path);
  auto bytes = file ? readFile(*file) : std::nullopt;
  if (!bytes) log::error("{} resource \"{}\"", file ? "Unreadable" : "Unknown", path);
  return bytes;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
  const std::string prefix = fs::path(folder) / "";
  // A set, because files that differ only in extension, as "a.json" and "a.png", give the same
  // path and are listed once.
  std::set<std::string> paths;
  for (auto file = files_.lower_bound(prefix); file != files_.end() && file->starts_with(prefix); ++file) {
    if (file->find('/', prefix.size()) == file->npos) paths.insert(fs::path(*file).replace_extension());
  }
  return {paths.begin(), paths.end()};
}

}  // namespace engine
