#pragma once

#include "services/CloudStorage.h"

class LocalBackend;

/// Each object is one row, so its content and its metadata change together or not at all.
class LocalCloudStorage final : public CloudStorage {
 public:
  explicit LocalCloudStorage(LocalBackend& backend) : backend_(backend) {}

  void setMaxRetryTime(float seconds) override { timeLimit_ = seconds; }
  Request<> upload(std::string address, std::filesystem::path file, Metadata metadata) override;
  Request<> download(std::string address, std::filesystem::path file) override;
  Request<Metadata> readMetadata(std::string address) override;
  Request<> writeMetadata(std::string address, Metadata metadata) override;

 private:
  LocalBackend& backend_;
  float timeLimit_ = 0;
};
