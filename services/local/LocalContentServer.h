#pragma once

#include "services/ContentServer.h"

/// Fetches through the engine's web client, which reads the local content folder and real servers alike.
class LocalContentServer final : public ContentServer {
 public:
  void fetch(std::string url, bool expectContinue, const engine::Tracked& owner, Done done) override;
};
