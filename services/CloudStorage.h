#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "services/Request.h"

/// Files on the backend, each with a few texts attached. Its fault switches are "cloud.upload",
/// "cloud.download", "cloud.metadata.read" and "cloud.metadata.write".
class CloudStorage {
 public:
  using Metadata = std::map<std::string, std::string>;

  virtual ~CloudStorage() = default;

  /// A request that gets no answer for this many seconds fails.
  virtual void setMaxRetryTime(float seconds) = 0;
  virtual Request<> upload(std::string address, std::filesystem::path file, Metadata metadata) = 0;
  // These fail with `NoSuchObject` when nothing was uploaded to the address.
  virtual Request<> download(std::string address, std::filesystem::path file) = 0;
  virtual Request<Metadata> readMetadata(std::string address) = 0;
  virtual Request<> writeMetadata(std::string address, Metadata metadata) = 0;
};
