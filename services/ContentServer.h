#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

/// Fetches files from the maker's server, or from wherever those point. Its fault switch is "content".
class ContentServer {
 public:
  /// The body; nothing when the transfer failed, was refused or stalled.
  using Done = std::function<void(std::optional<std::string>)>;

  virtual ~ContentServer() = default;

  virtual void fetch(std::string url, bool expectContinue, const engine::Tracked& owner, Done done) = 0;
};

/// Whether a name from a remote file stays below the folder whose address it is appended to.
bool staysInFolder(std::string_view name);
