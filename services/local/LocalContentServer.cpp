/*
 * Downloads a file in a routine that looks at the request once a frame, and hands over the body or
 * nothing. `fetch` sorts out refused addresses and simulated faults first and answers those
 * through a posted call; the others run in `transfer`.
 */
#include "services/local/LocalContentServer.h"

#include "engine/core/World.h"
#include "services/Faults.h"
#include "services/Settings.h"

namespace {

using engine::world;

engine::Routine transfer(std::string url, bool expectContinue, ContentServer::Done done) {
  const double deadline = world().time.realNow + settings().downloadTimeout;
  const auto request = world().web.get(url, {.expectContinue = expectContinue});
  while (!request.done() && world().time.realNow < deadline) co_await engine::nextFrame();
  // The request decides, not the clock, so an answer that arrives in the last frame still counts.
  if (request.ok()) {
    done(request.body());
  } else {
    engine::log::info("A download failed: {}", request.done() ? request.error() : "it stalled");
    done(std::nullopt);
  }
}

/// Addresses also come from downloaded files, which must not be able to name files of this machine.
bool isAllowed(const std::string& url) {
  if (url.starts_with("http://") || url.starts_with("https://")) return true;
  const std::string& base = settings().contentUrl;
  return url.starts_with(base) && staysInFolder(url.substr(base.size()));
}

}  // namespace

void LocalContentServer::fetch(std::string url, bool expectContinue, const engine::Tracked& owner,
                               Done done) {
  const Faults::Mode mode = isAllowed(url) ? faults().modeOf("content") : Faults::Mode::Fail;
  if (mode == Faults::Mode::Ok) {
    world().scheduler.run(owner, transfer(std::move(url), expectContinue, std::move(done)));
  } else {
    // A simulated hang takes as long as a stalled download would; a refusal is posted without
    // delay.
    const float delay = mode == Faults::Mode::Hang ? settings().downloadTimeout : 0;
    world().post(
        owner, [done] { done(std::nullopt); }, delay);
  }
}
