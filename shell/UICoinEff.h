#pragma once

#include <array>
#include <vector>

#include "foundation/Engine.h"

class pupa;

/// Flies rewards to the counters that receive them. Positions are in the world, and times in seconds.
///
/// A burst only animates: its coins are in the record before it starts, and its end closes the dialog that
/// it came from. So is a board's coin; only a quote's coin is credited when it arrives.
class UICoinEff : public Component {
 public:
  static constexpr std::size_t burstCoins = 8;

  struct BurstTiming {
    float spreadAt;
    float particlesAt;
    float flyAt;
    float extraRate;  ///< Slows the flights.
  };

  Node* RewardContent = nullptr;  ///< Holds the burst's coins and particles.
  Node* ExtraContent = nullptr;   ///< Holds the single coins in flight.
  Node* shopCoin = nullptr;       ///< Where every coin lands.
  std::array<Image*, burstCoins> rewardCoiin{};
  std::array<Vec3, burstCoins> painOff{};  ///< Where each coin spreads to before it flies.
  std::vector<Node*> particale;
  std::vector<pupa*> pupas;  ///< Used in turn.
  Curve animationCurve;

  /// Hides the burst and every pupa.
  void Init();
  void openPartical();
  /// The factor on a burst's flying times.
  static float rateFor(float canvasHeight);

  void CreRewardFlty(Vec3 startPos);
  void CreVideoFlty(Vec3 startPos);
  void CreRevnvueCoinFly(Vec3 startPos);
  void CreVideoCoinFly(Vec3 startPos);
  void CreFBLoginCoinFly(Vec3 startPos);
  void CreSpellOutCoinFly(Vec3 startPos);
  void CreBoxFly(Vec3 startPos);
  void CreQuoteBoxFly(Vec3 startPos);
  void CreNewGiftHand(Vec3 startPos);

  void crePupaFly(Vec3 starPos, Vec3 endPos, Vec3 scale, float times, int type = 0);
  void creVictoryPupaFly(Vec3 starPos, Vec3 endPos, bool isStar, float delayTimes, int type = 0,
                         int index = 0, bool isEnd = false);
  void CreExtraFly(Vec3 starPos, float time, float delayTime, int index = 0);
  /// One coin of a quote win, credited before it flies; the counter shows it when it lands.
  void CreQuoteCoinFly(Vec3 startPos, float dua, float delay, Callback callBack);

 protected:
  void start() override;

 private:
  void burst(Vec3 startPos, const BurstTiming& timing, Callback end);
  void addBurstCoin(Sequence& timeline, std::size_t index, Vec3 target, const BurstTiming& timing);
  void OnWayPointChange(int index);
  void getExtraPool(int count);
  Node& takePupa(Vec3 at, Vec3 scale, int type, bool shown);
  Node& takeCoin(Vec3 at, float scale);
  void flyQuoteCoin(Node& coin, float duration, float delay, Callback arrived);

  std::array<Vec3, burstCoins> oriPos{};
  float rate = 1;
};
