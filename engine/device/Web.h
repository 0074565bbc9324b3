#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct WebOptions {
  float timeout = 0;  ///< Real seconds for the whole transfer; 0 sets no limit.
  bool expectContinue = false;
};

class WebTransfer;

/// A request to poll: `while (!request.done()) co_await nextFrame();`. Dropping it cancels the transfer.
class WebRequest {
 public:
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  bool done() const;
  /// Done, with the whole body and no HTTP error status.
  bool ok() const { return done() && error().empty(); }
  /// The HTTP status; 0 for a file, or when no server answered.
  int status() const;
  const std::string& body() const;
  /// Why it failed. It names neither host nor path, so it may be logged.
  const std::string& error() const;

 private:
  friend class Web;
  explicit WebRequest(std::unique_ptr<WebTransfer> transfer);

  std::unique_ptr<WebTransfer> transfer_;
};

/// Fetches http, https and file addresses without blocking.
class Web {
 public:
  /// The request is never done before the next `poll`, not even for a senseless address.
  [[nodiscard]] WebRequest get(std::string_view url, WebOptions options = {});

  /// Moves the transfers on. While there are any, it waits up to `patienceMillis` for the network.
  void poll(int patienceMillis = 0);

 private:
  std::shared_ptr<void> pool_;  ///< Made on first use, and shared with the requests, which may outlive this.
};

}  // namespace engine
