/*
 * Simulates ad networks whose ads load after a short delay, show themselves through AdViews and
 * report through the events given at creation. A load must have succeeded before show() can put
 * anything on screen. What happens while showing is posted to the world for the ad's owner,
 * whereas the outcome of a load is notified straight from the fault switch's answer. The two
 * networks share their code and differ in id and title, and the primary one also reports a bidder
 * when initialized.
 */
#include "services/local/ads/LocalAdNetwork.h"

#include "engine/core/World.h"
#include "services/AdNetwork.h"
#include "services/AdViews.h"
#include "services/Faults.h"
#include "services/local/AnalyticsJournal.h"

namespace {

using engine::Callback;
using engine::notify;
using engine::service;
using engine::world;

constexpr float loadSeconds = 0.05f;
constexpr float videoSeconds = 3;

struct Network {
  const char* id;  ///< In fault switches and the journal.
  const char* title;
};

// In millionths of a dollar: a banner pays 400, which is 0.0004 USD, and an interstitial 8'000,
// which is 0.008 USD. Any other format gets the last rate.
std::int64_t microsPerImpression(AdFormat format) {
  if (format == AdFormat::Banner) return 400;
  return format == AdFormat::Interstitial ? 8'000 : 15'000;
}

/// Every step that is under way holds the ad, which thus outlives whoever dropped it.
class TestAd final : public Ad, public std::enable_shared_from_this<TestAd> {
 public:
  TestAd(Network network, Request request, const engine::Tracked& owner, Events events)
      : network_(network), request_(std::move(request)), owner_(&owner), events_(std::move(events)) {}

  void load() override {
    Properties details{{"unit", request_.unitId}};
    for (const auto& [key, value] : request_.extras) details.push_back({key, value});
    writeToJournal(network_.id, "ad", "request", details);

    const Callback fail = holding([this] { notify(events_.failedToLoad, "No fill"); });
    const Callback fill = holding([this] {
      loaded_ = true;
      notify(events_.loaded, shared_from_this());
    });
    // A request without a unit id fails even where the switch lets it through, and after the same
    // delay.
    faults().answer(switchOf("load"), *owner_, request_.unitId.empty() ? fail : fill, fail, loadSeconds);
  }

  std::string responseInfo() const override { return fmt::format("a test ad of {}", network_.title); }
  bool canShow() const override { return loaded_; }

  void show() override {
    if (request_.format == AdFormat::Banner) return showBanner();
    // An ad that has been loaded needs no connection to show.
    const Faults::Mode mode = faults().ignoringConnection().modeOf(switchOf("show"));
    // Cleared before the mode is looked at, so one load is good for one full-screen attempt, even
    // one that hangs or fails.
    const bool wasLoaded = std::exchange(loaded_, false);
    if (mode == Faults::Mode::Hang) return;
    if (wasLoaded && mode == Faults::Mode::Ok && service<AdViews>().showFullScreen(fullScreenView())) {
      raise(events_.opened);
      countImpression();
    } else {
      raise([this] { notify(events_.failedToShow, "The ad could not be shown"); });
    }
  }

  void hide() override {
    // loaded_ stays set, so a hidden banner can be shown again without a new load, and then counts
    // another impression.
    if (std::exchange(onScreen_, false)) service<AdViews>().hideBanner();
  }

 private:
  std::string switchOf(const char* step) const { return fmt::format("{}.{}", network_.id, step); }
  // Needs a shared_ptr to the ad to exist already, so it cannot be used in the constructor.
  Callback holding(Callback step) {
    return [held = shared_from_this(), step] { notify(step); };
  }
  void raise(Callback event) {
    if (owner_) world().post(*owner_, holding(std::move(event)));
  }
  // For callbacks that a view keeps: the ad lives as long as one of them is held, and the event is
  // posted only when the callback is called.
  Callback raising(Callback event) {
    return holding([this, event] { raise(event); });
  }

  void showBanner() {
    // The order matters: onScreen_ is set only for a loaded banner. One that is not loaded, or is
    // on screen already, is passed over without an event.
    if (!loaded_ || std::exchange(onScreen_, true)) return;
    service<AdViews>().showBanner({network_.title, request_.atTop, raising(events_.clicked)});
    countImpression();
  }
  AdViews::FullScreen fullScreenView() {
    return {.network = network_.title,
            .videoSeconds = request_.format == AdFormat::RewardedVideo ? videoSeconds : 0,
            .clicked = raising(events_.clicked),
            .playedToEnd = raising([this] { notify(events_.rewarded, 1); }),
            .closed = raising(events_.closed)};
  }
  void countImpression() {
    raise(events_.impression);
    raise([this] { notify(events_.paid, microsPerImpression(request_.format), "USD"); });
  }

  Network network_;
  Request request_;
  engine::Handle<const engine::Tracked> owner_;
  Events events_;
  bool loaded_ = false;
  bool onScreen_ = false;
};

template <class Interface>
class TestNetwork : public Interface {
 public:
  explicit TestNetwork(Network network) : network_(network) {}

  std::shared_ptr<Ad> create(Ad::Request request, const engine::Tracked& owner, Ad::Events events) override {
    return std::make_shared<TestAd>(network_, std::move(request), owner, std::move(events));
  }
  void addTestDevice(const std::string& deviceId) override {
    writeToJournal(network_.id, "setup", "test_device", {{"device", deviceId}});
  }

 private:
  Network network_;
};

class PrimaryTestNetwork final : public TestNetwork<PrimaryAdNetwork> {
 public:
  PrimaryTestNetwork() : TestNetwork({"ads.primary", "Network A"}) {}

  /// It starts even when its one bidder does not.
  void initialize(const engine::Tracked& owner,
                  std::function<void(const std::vector<Adapter>&)> done) override {
    // Both outcomes call done with the same adapter; only its ready flag differs.
    const auto started = [done](bool ready) { return [done, ready] { done({{"TestBidder", ready}}); }; };
    faults().answer("ads.primary.init", owner, started(true), started(false));
  }
};

}  // namespace

void provideLocalAdNetworks() {
  world().provide<PrimaryAdNetwork>(std::make_shared<PrimaryTestNetwork>());
  world().provide<SecondaryAdNetwork>(
      std::make_shared<TestNetwork<SecondaryAdNetwork>>(Network{"ads.secondary", "Network B"}));
}
