#include "services/SaveFile.h"

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "engine/device/Json.h"

SaveFile SaveFile::ofThisDevice() { return SaveFile{engine::world().options.dataDir / "backup.json"}; }

SaveFile SaveFile::backup() const { return SaveFile{path_.native() + ".bac"}; }

std::optional<std::string> SaveFile::load(const std::string& key) const {
  const auto values = engine::json::read<Values>(engine::readFile(path_).value_or(""));
  if (!values || !values->contains(key)) return std::nullopt;
  return values->at(key);
}

bool SaveFile::save(const Values& values) const {
  return engine::writeFileAtomically(path_, engine::json::write(values));
}

void SaveFile::remove() const {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

bool SaveFile::restoreBackup() const {
  std::error_code failure;
  std::filesystem::rename(backup().path(), path_, failure);
  return !failure;
}
