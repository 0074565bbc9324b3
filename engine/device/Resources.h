#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files that ship with the program. A resource path is relative, with or without the file's extension:
/// "MapData/GiftBox". Only files that were there at the start are found, so no path leads out of the folder.
class Resources {
 public:
  /// Throws `FatalError` when `root` is not a readable folder.
  explicit Resources(std::filesystem::path root);

  /// The resource folder of the running executable, built or installed. Throws `FatalError` if it has none.
  static std::filesystem::path ofThisProgram();

  const std::filesystem::path& root() const { return root_; }
  /// `extensions`, such as {".png", ".jpg"}, limits the search to files of those kinds.
  std::optional<std::filesystem::path> find(std::string_view path,
                                            std::initializer_list<std::string_view> extensions = {}) const;
  bool exists(std::string_view path) const { return find(path).has_value(); }
  /// The file's bytes. Logs an error when there is no such resource.
  std::optional<std::string> text(std::string_view path) const;
  /// The resource paths, without extensions and sorted, of the files directly in `folder`.
  std::vector<std::string> list(std::string_view folder) const;

 private:
  std::filesystem::path root_;
  std::set<std::string, std::less<>> files_;
};

}  // namespace engine
