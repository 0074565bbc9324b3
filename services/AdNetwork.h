#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

enum class AdFormat { Banner, Interstitial, RewardedVideo };

/// One ad of a network. A load or a showing that is under way runs to its end even if the ad is dropped.
class Ad {
 public:
  struct Request {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    bool atTop = false;  ///< For banners.
    std::map<std::string, std::string> extras = {};
  };
  /// Each runs in a later frame than the call that caused it.
  struct Events {
    std::function<void(const std::shared_ptr<Ad>&)> loaded = {};
    std::function<void(const std::string& error)> failedToLoad = {};
    std::function<void(const std::string& error)> failedToShow = {};
    engine::Callback opened = {};
    engine::Callback impression = {};
    std::function<void(std::int64_t micros, const std::string& currency)> paid = {};
    engine::Callback clicked = {};
    std::function<void(int amount)> rewarded = {};
    engine::Callback closed = {};
  };

  virtual ~Ad() = default;

  virtual void load() = 0;
  virtual std::string responseInfo() const = 0;
  /// Showing uses a full-screen ad up, until it is loaded again.
  virtual bool canShow() const = 0;
  virtual void show() = 0;
  /// For banners.
  virtual void hide() = 0;
};

/// A seller of ads. Below its own name it has the fault switches "load", whose failure is a lack of fill, and
/// "show".
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// `events` are raised for as long as `owner` lives.
  virtual std::shared_ptr<Ad> create(Ad::Request request, const engine::Tracked& owner,
                                     Ad::Events events) = 0;
  virtual void addTestDevice(const std::string& deviceId) = 0;
};

/// "ads.primary": the network that can also let others bid. It has to be started; that switch is "init".
class PrimaryAdNetwork : public AdNetwork {
 public:
  struct Adapter {
    std::string name;
    bool ready = false;
  };

  virtual void initialize(const engine::Tracked& owner,
                          std::function<void(const std::vector<Adapter>&)> done) = 0;
};

/// "ads.secondary".
class SecondaryAdNetwork : public AdNetwork {};
