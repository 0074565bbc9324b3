/*
 * Reads the ranked list from JSON, puts the player's row into it, and estimates a place for a
 * score below its last row. The methods rely on the rows running from the highest score down, an
 * order that `parse` takes as given.
 */
#include "online/boards/RankList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/device/Json.h"
#include "foundation/Engine.h"

namespace {

using engine::json::Value;

/// While the gap to the list is below `share` of the last score, one place takes `spread` times the average.
struct Band {
  double share;
  double spread;
};
// The shares must ascend, because `GetInterval` takes the first band that fits.
constexpr Band bands[] = {{0.1, 1000}, {0.2, 250}, {0.3, 50}, {0.45, 10}, {0.55, 4}, {0.7, 2}};

/// A member may be written as a text or as a number.
std::string textOf(const Value& object, std::string_view name) {
  const auto member = object.member(name);
  if (!member) return {};
  if (const auto number = member->integer()) return std::to_string(*number);
  return member->text().value_or("");
}

// A missing picture is drawn at random, but a score or picture that is not a number rejects the
// row, and with it the whole list in `parse`.
std::optional<RankData> parseRow(const Value& row, int avatarCount) {
  const std::string pictureText = textOf(row, "user_game_picture");
  const auto picture =
      pictureText.empty() ? world().random.range(1, avatarCount) : engine::parseInt(pictureText);
  const auto score = engine::parseInt(textOf(row, "user_brilliance"));
  if (!score || !picture) return std::nullopt;
  return RankData{*score, textOf(row, "user_game_name"), *picture, textOf(row, "#account_id")};
}

}  // namespace

std::optional<RankList> RankList::parse(std::string_view json, int avatarCount) {
  const auto root = Value::parse(json);
  if (!root) return std::nullopt;
  const auto time = root->member("UpdateTime");
  const auto data = root->member("Data");
  if (!time || !data) return std::nullopt;

  RankList list{{textOf(*time, "date"), engine::parseInt(textOf(*time, "playersNum")).value_or(0)}, {}};
  for (const Value& item : data->items().value_or(std::vector<Value>{})) {
    auto row = parseRow(item, avatarCount);
    if (!row) return std::nullopt;
    list.rankDatas.push_back(std::move(*row));
  }
  // `GetInterval` divides by `playersNum`, and its result, a multiple of the last score, is the
  // divisor in `estimatePlace`, so neither may be zero.
  const bool usable =
      !list.rankDatas.empty() && list.rankDatas.back().score > 0 && list.updateTime.playersNum > 0;
  return usable ? std::optional{std::move(list)} : std::nullopt;
}

// With scores 900, 700, 700, 500, a score of 700 gives 1, ahead of its equals, and 400 gives -1.
int RankList::indexFor(int score) const {
  const auto found =
      std::ranges::find_if(rankDatas, [score](const RankData& row) { return row.score <= score; });
  return found == rankDatas.end() ? -1 : static_cast<int>(found - rankDatas.begin());
}

void RankList::place(RankData player) {
  const int index = indexFor(player.score);
  if (index < 0) return;
  const auto oldRow = std::ranges::find(rankDatas, player.id, &RankData::id);
  // One row leaves for the one that enters, so the length stays the same. There is a last row to
  // take, since an empty list has index -1 and has already returned.
  rankDatas.erase(oldRow == rankDatas.end() ? oldRow - 1 : oldRow);
  rankDatas.insert(rankDatas.begin() + index, std::move(player));
}

int RankList::estimatePlace(int score) const {
  const int listed = static_cast<int>(rankDatas.size());
  if (listed == 0) return 1;
  const int lastScore = rankDatas.back().score;
  // With 200 rows, a last score of 10000 and 1000000 players, a score of 9500 has a gap of 500 and
  // an interval of 0.01 * 1000 = 10, so 50 steps give place 250.
  const double steps = std::ceil((static_cast<double>(lastScore) - score) / GetInterval(lastScore, score));
  // The clamp keeps the place behind the listed rows and the sum within `int`.
  return listed + static_cast<int>(std::clamp<double>(steps, 1, std::numeric_limits<int>::max() - listed));
}

double RankList::GetInterval(int lastScore, int playerScore) const {
  const double gap = static_cast<double>(lastScore) - playerScore;
  const double average = static_cast<double>(lastScore) / updateTime.playersNum;
  for (const auto& [share, spread] : bands)
    if (gap >= 0 && gap < share * lastScore) return average * spread;
  return average;
}
