/*
 * Runs a queue of downloads keyed by address, with one fetch in flight. Download joins or appends
 * a task, fetchNext starts the front one, and the answer or an error report goes to finish, which
 * has deliver serve the callers or spends a retry. While isRunning is set, the front task must
 * stay in place, because finish and deliver read it from there.
 */
#include "foundation/AssetDownloader.h"

#include "engine/device/Files.h"
#include "foundation/Utils.h"
#include "services/ContentServer.h"

namespace VelmoraSDK {
namespace {

std::string cachePathOf(std::string_view url) { return Utils::GetDataPath() / VelmoraUtils::Md5Sum(url); }

/// One caller's failure is no reason to keep the others, or the rest of the queue, waiting.
void runGuarded(const AssetDownloader::Done& callback, const std::string& result) {
  try {
    notify(callback, result);
  } catch (const std::exception& failure) {
    engine::log::error("A download's callback failed: {}", failure.what());
  }
}

}  // namespace

void AssetDownloader::DownloadContent(const std::string& url, float /*delay*/, int retry, Done callback) {
  Download(true, url, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(const std::string& url, float /*delay*/, int retry, Done callback) {
  Download(false, url, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFileDisableCache(const std::string& url, float /*delay*/, int retry,
                                               Done callback) {
  Download(false, url, retry, true, std::move(callback));
}

bool AssetDownloader::IsAssetCached(std::string_view url) const {
  return Utils::isFileExists(cachePathOf(url));
}

std::string AssetDownloader::GetCachedAssetFilePath(std::string_view url) const {
  return IsAssetCached(url) ? cachePathOf(url) : "";
}

void AssetDownloader::OnReqErrorCallback(std::string_view error) {
  VelmoraUtils::Log(error);
  // Without a fetch under way there may be no front task for finish to charge.
  if (isRunning) finish(std::nullopt);
}

void AssetDownloader::Download(bool isContent, const std::string& url, int retry, bool disableCache,
                               Done callback) {
  // A request for a queued address only adds its caller; the first request's retry count and cache
  // flag stay in force.
  const auto queued = std::ranges::find(taskList, url, &DownloadTask::url);
  DownloadTask& task =
      queued != taskList.end() ? *queued : taskList.emplace_back(DownloadTask{url, retry, disableCache});
  task.callers.push_back({isContent, std::move(callback)});
  fetchNext();
}

void AssetDownloader::fetchNext() {
  if (isRunning || taskList.empty()) return;
  isRunning = true;
  const DownloadTask& task = taskList.front();
  service<ContentServer>().fetch(task.url, !task.disableCache, *this,
                                 [this, attempt = attempt_](const std::optional<std::string>& body) {
                                   // If an error report ends attempt 4, attempt_ is already 5 when
                                   // its answer arrives, so that answer is dropped.
                                   if (attempt == attempt_) finish(body);
                                 });
}

void AssetDownloader::finish(const std::optional<std::string>& body) {
  ++attempt_;
  // Cleared before deliver, so a callback's own Download may start the next fetch; the last line
  // then does nothing.
  isRunning = false;
  const bool delivered = body && deliver(*body);
  // After a delivery the front is another task or none, so its retry must stay untouched. With
  // retry 2, failures find 2, 1 and 0, and the third drops the task.
  if (!delivered && taskList.front().retry-- <= 0) taskList.pop_front();
  fetchNext();
}

bool AssetDownloader::deliver(const std::string& body) {
  const std::string path = cachePathOf(taskList.front().url);
  const bool wantsFile = !std::ranges::all_of(taskList.front().callers, &Caller::isContent);
  // A failed write counts as a failed attempt, and every caller stays on the task, even one that
  // wants only the body.
  if (wantsFile && !engine::writeFileAtomically(path, body)) return false;

  // Off the queue first, so that a callback can ask for the same address again.
  const std::vector<Caller> callers = std::move(taskList.front().callers);
  taskList.pop_front();
  for (const auto& [isContent, callback] : callers) runGuarded(callback, isContent ? body : path);
  return true;
}

}  // namespace VelmoraSDK
