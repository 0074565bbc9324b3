/*
 * Stores files as rows found by their address, with their metadata alongside. Each method packs
 * its statement into work that the backend runs later; a Refusal thrown there becomes the failure
 * of the request. The time limit is read at the call, so changing it affects later requests only.
 */
#include "services/local/backend/LocalCloudStorage.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/device/Files.h"
#include "engine/device/Json.h"
#include "services/local/backend/LocalBackend.h"

namespace {

using Refusal = LocalBackend::Refusal;

/// The one value that `query` selects of the object.
std::string readObject(SQLite::Database& database, const char* query, const std::string& address) {
  SQLite::Statement find{database, query};
  find.bind(1, address);
  if (!find.executeStep()) throw Refusal{RequestError::NoSuchObject};
  return find.getColumn(0).getString();
}

}  // namespace

Request<> LocalCloudStorage::upload(std::string address, std::filesystem::path file, Metadata metadata) {
  // The file is read during the call, so it may change or vanish before the work runs. A failed
  // read is reported only then, through the request.
  const auto store = [=, content = engine::readFile(file)](SQLite::Database& database) {
    if (!content) throw Refusal{RequestError::Unknown};
    SQLite::Statement write{database, "REPLACE INTO objects(address, content, metadata) VALUES(?, ?, ?)"};
    write.bind(1, address);
    write.bind(2, content->data(), static_cast<int>(content->size()));
    write.bind(3, engine::json::write(metadata));
    write.exec();
  };
  return backend_.serve("cloud.upload", store, timeLimit_);
}

Request<> LocalCloudStorage::download(std::string address, std::filesystem::path file) {
  const auto fetch = [=](SQLite::Database& database) {
    // An unknown address throws before the target file is touched.
    const auto content = readObject(database, "SELECT content FROM objects WHERE address = ?", address);
    if (!engine::writeFileAtomically(file, content)) throw Refusal{RequestError::Unknown};
  };
  return backend_.serve("cloud.download", fetch, timeLimit_);
}

Request<CloudStorage::Metadata> LocalCloudStorage::readMetadata(std::string address) {
  const auto fetch = [=](SQLite::Database& database) {
    const auto text = readObject(database, "SELECT metadata FROM objects WHERE address = ?", address);
    // Metadata that cannot be parsed reads as empty rather than failing the request.
    return engine::json::read<Metadata>(text).value_or(Metadata{});
  };
  return backend_.serve<Metadata>("cloud.metadata.read", fetch, timeLimit_);
}

Request<> LocalCloudStorage::writeMetadata(std::string address, Metadata metadata) {
  const auto store = [=](SQLite::Database& database) {
    SQLite::Statement write{database, "UPDATE objects SET metadata = ? WHERE address = ?"};
    write.bind(1, engine::json::write(metadata));
    write.bind(2, address);
    // An update of no rows means that the object does not exist; writing metadata never creates
    // one.
    if (write.exec() == 0) throw Refusal{RequestError::NoSuchObject};
  };
  return backend_.serve("cloud.metadata.write", store, timeLimit_);
}
