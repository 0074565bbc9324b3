#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

/// Keyed texts in one file, with a place for a backup copy beside it.
class SaveFile {
 public:
  using Values = std::map<std::string, std::string>;

  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}
  /// The one in the data folder.
  static SaveFile ofThisDevice();

  const std::filesystem::path& path() const { return path_; }
  /// The same path with ".bac" appended.
  SaveFile backup() const;

  /// Nothing when the key or the file is missing, or the file is damaged.
  std::optional<std::string> load(const std::string& key) const;
  /// Nothing when the file is missing or damaged.
  std::optional<Values> loadAll() const;
  /// Replaces the whole file in one step.
  bool save(const Values& values) const;
  void remove() const;

 private:
  std::filesystem::path path_;
};
