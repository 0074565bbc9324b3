/*
 * Runs curl transfers without blocking, through one curl multi handle that serves as the pool.
 * `get` makes the pool on first use and adds a transfer to it. `poll` lets curl move the transfers
 * on, then reads its messages and marks the finished ones, which is what a request's `done`,
 * `status` and `error` report. A request owns its transfer through a pointer, so it can move while
 * the transfer stays put, and each transfer shares ownership of the pool.
 */
#include "engine/device/Web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t maxBodyBytes = 64 << 20;
constexpr long maxRedirects = 8;
constexpr long connectTimeoutSeconds = 30;
constexpr long firstErrorStatus = 400;

}  // namespace

/// One curl handle, which is in the pool for as long as this lives.
class WebTransfer {
 public:
  WebTransfer(std::shared_ptr<CURLM> pool, const std::string& url, const WebOptions& options)
      : pool_(std::move(pool)),
        headers_(curl_slist_append(nullptr, options.expectContinue ? "Expect: 100-continue" : "Expect:")) {
    // curl would stop reading at a NUL and fetch something else; with no address it fails in the usual way.
    if (url.find('\0') == url.npos) set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(std::max(options.timeout, 0.F) * 1000)));
    set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name lookup.
    set(CURLOPT_HTTPHEADER, headers_);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
    curl_multi_add_handle(pool_.get(), handle_);
  }
  // curl holds `this` as the target of `receive` and as the private pointer that `of` reads, so
  // the object must keep its address.
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;
  ~WebTransfer() {
    // The handle leaves the pool before it is cleaned up, and the headers go last, as curl uses
    // the list without copying it. `pool_` is released after this body, so the pool is still
    // there.
    curl_multi_remove_handle(pool_.get(), handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }

  static WebTransfer& of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<WebTransfer*>(transfer);
  }

  void finish(CURLcode result) {
    done = true;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // A failed transfer takes precedence over its status: a 404 that arrives whole gives "HTTP
    // status 404", one cut short gives curl's own reason.
    if (result != CURLE_OK) error = curl_easy_strerror(result);
    else if (status >= firstErrorStatus) error = fmt::format("HTTP status {}", status);
  }

  bool done = false;
  long status = 0;
  std::string body;
  std::string error;

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& received = static_cast<WebTransfer*>(transfer)->body;
    // A body may fill the limit exactly; one byte more makes curl abort the transfer, and `finish`
    // then gets an error.
    if (received.size() + count > maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    received.append(bytes, count);
    return count;
  }

  std::shared_ptr<CURLM> pool_;
  CURL* handle_ = curl_easy_init();
  curl_slist* headers_;
};

WebRequest::WebRequest(std::unique_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::done() const { return transfer_->done; }
int WebRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& WebRequest::body() const { return transfer_->body; }
const std::string& WebRequest::error() const { return transfer_->error; }

WebRequest Web::get(std::string_view url, WebOptions options) {
  if (!pool_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    pool_.reset(curl_multi_init(), curl_multi_cleanup);
  }
  return WebRequest(std::make_unique<WebTransfer>(pool_, std::string(url), options));
}

void Web::poll(int patienceMillis) {
  if (!pool_) return;
  int running = 0;
  curl_multi_perform(pool_.get(), &running);
  int unread = 0;
  while (const CURLMsg* message = curl_multi_info_read(pool_.get(), &unread)) {
    if (message->msg == CURLMSG_DONE) WebTransfer::of(message->easy_handle).finish(message->data.result);
  }
  // Comes last: what arrives during the wait is handled by the next `poll`.
  if (running > 0 && patienceMillis > 0) curl_multi_poll(pool_.get(), nullptr, 0, patienceMillis, nullptr);
}

}  // namespace engine
