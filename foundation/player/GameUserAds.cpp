/*
 * Counts watched videos and ad income in the player's record and reports milestones to the
 * analytics services. `addAdsValue` is the path for income: it adds an impression to several
 * running sums, reports it, then lets the sums and daily ranks report and reset themselves, and
 * saves last. The video methods keep separate counters, one set for lifetime milestones and one
 * for videos watched in quick succession.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/Neighbours.h"
#include "foundation/Utils.h"
#include "services/Analytics.h"

namespace {

// A special video counts as a quick repeat when fewer than this many seconds have passed since the
// last; exactly 80 does not count.
constexpr int quickRepeatSeconds = 80;
constexpr int manyVideos = 5;

int dayOfMonth() { return world().clock.now().day; }

// Sends one milestone under two names, since the attribution service and the app analytics each
// use their own.
void sendVideoMilestone(const char* attributionEvent, const char* appEvent) {
  sendAttribution(attributionEvent, {{"af_game_video", "Video"}});
  FirebaseEvent::Instance().OnEvent(appEvent, {{"fa_game_video", "Video"}});
}

Properties revenueTags() { return {{"custom", "foo"}, {"custom_2", "bar"}, {"af_quantity", "1"}}; }

void logDollars(const char* event, float dollars) {
  FirebaseEvent::Instance().logDirect(event, {{"value", dollars}, {"currency", "USD"}});
}

void attributeImpression(float dollars) {
  Properties values = revenueTags();
  service<Attribution>().logAdRevenue("admob", dollars, "USD", values);
  // Added after the revenue call, so only the earning event carries the price.
  values.push_back({"af_price", fmt::to_string(dollars)});
  sendAttribution("af_ad_earning", values);
}

// Each sum collects small impressions until its own threshold, then restarts from zero with no
// remainder kept. With `adValue3` at 0.008, an impression of 0.005 brings 0.013, which is logged
// whole.
void reportRevenueSums(GameUser& record) {
  if (record.adValue3 >= 0.01f) {
    logDollars("Total_Ads_Revenue", std::exchange(record.adValue3, 0));
    sendAttribution("af_total_ads_Revenue_001", revenueTags());
  }
  if (record.adValue4 >= 0.1f) logDollars("Total_Ads_Revenue_01", std::exchange(record.adValue4, 0));
  if (record.adValue5 >= 0.001f) {
    sendAttribution("af_total_ads_Revenue_0001", revenueTags());
    record.adValue5 = 0;
  }
}

void reportRevenueRanks(GameUser& record, const Properties& impression) {
  // The pairs hold references to the record's flags, so clearing `due` below changes the record.
  // The order must match that of the thresholds, which are read by the same index.
  const std::array<std::pair<const char*, bool&>, 5> ranks{
      {{TAEvent::AdLTV_OneDay_Top10Percent, record.top10},
       {TAEvent::AdLTV_OneDay_Top20Percent, record.top20},
       {TAEvent::AdLTV_OneDay_Top30Percent, record.top30},
       {TAEvent::AdLTV_OneDay_Top40Percent, record.top40},
       {TAEvent::AdLTV_OneDay_Top50Percent, record.top50}}};
  const auto thresholds = neighbours::topRevenueThresholds();
  if (holds(thresholds, 0.0)) FirebaseEvent::Instance().logDirect("AdLTV_OneDay_InitFail");
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const auto& [event, due] = ranks[i];
    // A threshold of 0 counts as not available, since any income would reach it. A rank already
    // reported stays silent until `refreshLTV` raises its flag.
    if (!due || thresholds[i] == 0 || record.adValue < thresholds[i]) continue;
    TAEvent::SendEvent(event, impression);
    FirebaseEvent::Instance().logDirect(event, {{"ad_value", record.adValue}});
    due = false;
  }
}

}  // namespace

void GameUser::addVideoTimes() {
  const int watched = ++UserVideo;
  FirebaseEvent::Instance().OnEvent(FirebaseEvent::Video, {{"fa_game_video", "Video"}});
  // Repeats at 4, 8, 12 and so on, unlike the single milestones for the first and third video.
  if (watched % 4 == 0) sendVideoMilestone("af_rw_4_times_x", "fa_rw_4_times_x");
  if (watched == 1) sendVideoMilestone("af_rw_1_times", FirebaseEvent::Video_1);
  if (watched == 3) sendVideoMilestone("af_rw_3_times", FirebaseEvent::Video_3);

  if (dayOfMonth() >= D3) return;
  const Properties early{{"game_video", "Video"}};
  if (watched == 3) sendToBoth("af_rw_video_3t", "fa_rw_video_3t", early);
  if (watched == 5) sendToBoth("af_rw_video_5t", "fa_rw_video_5t", early);
  if (watched == 7) sendToBoth("af_rw_video_7t", "fa_rw_video_7t", early);
}

void GameUser::addSpecialVideo() {
  const int now = Utils::GetUnixTime();
  ++nowDaysVideo;
  ++specialVideoTimes;
  // The subtraction is done in 64 bits so that it cannot overflow an int. It must come before the
  // last time is overwritten below.
  const bool quickRepeat = std::int64_t{now} - specialVideoLastTime < quickRepeatSeconds;
  if (!quickRepeat) specialVideoModel = false;
  // From the fifth video since the last reset, every video adds to the combo, however long the
  // pause before it.
  if (quickRepeat || nowDaysVideo >= manyVideos) ++specialVideoCombo;
  checkSpecialVideo();
  specialVideoLastTime = now;
  Save();
}

// `specialVideoModel` is left alone here; the next `addSpecialVideo` clears it, because a last
// time of 0 is never a quick repeat.
void GameUser::ResetSpecialVideo() {
  specialVideoTimes = specialVideoLastTime = specialVideoCombo = nowDaysVideo = 0;
  Save();
}

void GameUser::checkSpecialVideo() {
  // Two counted videos are needed: with three in a row, each 50 seconds apart, the second makes
  // the combo 1 and the third makes it 2 and turns the mode on.
  if (specialVideoCombo > 1) specialVideoModel = true;
}

void GameUser::checkD0_ADS_20() {
  ++OpenAds;
  if (OpenAds == 20 && D0 >= dayOfMonth()) sendToBoth("af_d1_ad_20", "fa_d1_ad_20", {{"ad_view", "click"}});
  if (OpenAds % 30 == 0) sendToBoth("af_ad_30", "fa_ad_30", {{"ad_view", "click"}});
}

void GameUser::addAdsValue(std::int64_t micros, std::string_view source, std::string_view type) {
  // The amount arrives in millionths of a dollar, so 2500 becomes 0.0025.
  const float dollars = static_cast<float>(micros) / 1e6f;
  // All four sums grow before any report, because the reports below read them and may reset them.
  for (float* sum : {&adValue, &adValue3, &adValue4, &adValue5}) *sum += dollars;

  const Properties impression{
      {"ad_value", dollars}, {"ad_source", source}, {"ad_type", type}, {"ad_date", world().clock.now()}};
  TAEvent::SendEvent(TAEvent::userAdValue, impression);
  attributeImpression(dollars);
  reportRevenueSums(*this);
  reportRevenueRanks(*this, impression);
  logDollars("user_advalue", dollars);
  logDollars("Ad_Impression_Revenue", dollars);
  // Saved last, so the record keeps the reset sums and the cleared rank flags along with the new
  // income.
  Save();
}

// Restarts the income total and raises all five rank flags together, so each rank can be reported
// once more. The sums with reporting thresholds are not touched and carry on.
void GameUser::refreshLTV() {
  adValue = 0;
  top10 = top20 = top30 = top40 = top50 = true;
  Save();
}

void GameUser::SetPlayTime(bool isEnd) {
  // A stored 0 means that no play is under way; otherwise the value is the current time.
  lastPlayTime = isEnd ? 0 : Utils::GetUnixTime();
  Save();
}
