/*
 * Keeps a map of texts as one JSON file, which is parsed anew on each load.
 */
#include "services/SaveFile.h"

#include "engine/core/World.h"
#include "services/JsonFile.h"

SaveFile SaveFile::ofThisDevice() { return SaveFile{engine::world().options.dataDir / "backup.json"}; }

// "backup.json" becomes "backup.json.bac", in the same folder.
SaveFile SaveFile::backup() const { return SaveFile{path_.native() + ".bac"}; }

std::optional<SaveFile::Values> SaveFile::loadAll() const { return readJsonFile<Values>(path_); }

std::optional<std::string> SaveFile::load(const std::string& key) const {
  const auto values = loadAll();
  if (!values || !values->contains(key)) return std::nullopt;
  return values->at(key);
}

bool SaveFile::save(const Values& values) const { return writeJsonFile(path_, values); }

void SaveFile::remove() const {
  // A missing file is no error here, and other failures are dropped instead of thrown.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}
