#pragma once

#include <deque>

#include "foundation/Singleton.h"

namespace VelmoraSDK {

/// Fetches one address at a time, once for all who ask for it meanwhile. A download that still fails after
/// `retry` more attempts is dropped, and its callbacks never run. No request waits for its `delay`.
class AssetDownloader : public Singleton<AssetDownloader> {
 public:
  using Done = std::function<void(const std::string&)>;

  /// Calls back with the body.
  void DownloadContent(const std::string& url, float delay, int retry, Done callback);
  /// Stores the body in the cache, and calls back with that file's path.
  void DownloadFile(const std::string& url, float delay, int retry, Done callback);
  /// The same without the "100-continue" handshake.
  void DownloadFileDisableCache(const std::string& url, float delay, int retry, Done callback);

  bool IsAssetCached(std::string_view url) const;
  /// Empty when the address has not been downloaded.
  std::string GetCachedAssetFilePath(std::string_view url) const;
  /// Counts the attempt under way as failed.
  void OnReqErrorCallback(std::string_view error);

 private:
  struct Caller {
    bool isContent;
    Done callback;
  };
  struct DownloadTask {
    std::string url;
    int retry;
    bool disableCache;
    std::vector<Caller> callers;
  };

  void Download(bool isContent, const std::string& url, int retry, bool disableCache, Done callback);
  void fetchNext();
  void finish(const std::optional<std::string>& body);
  bool deliver(const std::string& body);

  std::deque<DownloadTask> taskList;  ///< The first is the one being fetched.
  bool isRunning = false;
  int attempt_ = 0;  ///< Tells the answer to the current attempt from a late one.
};

}  // namespace VelmoraSDK
