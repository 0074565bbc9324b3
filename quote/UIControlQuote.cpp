/*
 * Reads the quote levels over several frames and finds them by index. The tutorial's levels come
 * first and the main list follows in batches. The first record that cannot be played ends the
 * reading; the levels before it stay available.
 */
#include "engine/device/Json.h"
#include "engine/device/Log.h"
#include "quote/Chapters.h"
#include "quote/QuoteLevelData.h"
#include "shell/UIControl.h"

namespace {

using engine::json::Value;

constexpr const char* tutorialFile = "QuoteLevel/QuoteGuide";
constexpr const char* mainFile = "QuoteLevel/VelmoraQuote";
constexpr std::size_t levelsPerFrame = 100;

std::optional<Value> load(const char* file) {
  const auto text = world().resources.text(file);
  return text ? Value::parse(*text) : std::nullopt;
}

/// False for a record that cannot be played. Reading on past it would shift the numbers of later levels.
bool append(std::vector<QuoteLevelData>& levels, const std::optional<Value>& record) {
  QuoteLevelData level;
  // Without a record the level stays empty, has no blanks and is turned down like a malformed one.
  if (record) engine::json::get(*record, level);
  const Quotation quote = TextAnalysis(level);
  if (!quote.playable()) {
    engine::log::error("Quote level {} is missing or malformed", ui().firstBlankChars.size());
    return false;
  }
  levels.push_back(std::move(level));
  // Both kinds of level add to this one list in order, so its index is the level's index: 0 to 3
  // for the tutorial's, and 4 for the first of the main file.
  ui().firstBlankChars.push_back(quote.blanks.front().letters);
  return true;
}

bool readTutorialLevels() {
  const auto file = load(tutorialFile);
  for (int number = 1; number <= chapters::openingLevels; ++number) {
    const std::string key = fmt::format("level_{:04}", number);
    if (!append(ui().quoteTutorialDatas, file ? file->member(key) : std::nullopt)) return false;
  }
  return true;
}

std::vector<Value> mainRecords() {
  const auto file = load(mainFile);
  auto records = file ? file->items() : std::nullopt;
  if (!records) engine::log::error("{} is not a list of quote levels", mainFile);
  return std::move(records).value_or(std::vector<Value>{});
}

}  // namespace

void UIControl::ReadQuoteLevelData() { startRoutine(DoReadLevelData()); }

Routine UIControl::DoReadLevelData() {
  if (!readTutorialLevels()) co_return;
  co_await nextFrame();
  // The routine owns the records, so they stay valid across the waits in the loop.
  const std::vector<Value> records = mainRecords();
  for (const Value& record : records) {
    // The wait comes before records 0, 100, 200 and so on, which spreads the parsing over frames.
    if (quoteLevelDatas.size() % levelsPerFrame == 0) co_await endOfFrame();
    if (!append(quoteLevelDatas, record)) co_return;
  }
}

const QuoteLevelData* findQuoteLevel(int level) {
  const bool opening = level < chapters::openingLevels;
  const std::vector<QuoteLevelData>& levels = opening ? ui().quoteTutorialDatas : ui().quoteLevelDatas;
  // Level 4 is index 0 of the main list. A negative level counts as an opening one and fails the
  // range check below.
  const int index = opening ? level : level - chapters::openingLevels;
  // The lists may move their levels as they grow during reading, so the pointer should not be kept
  // across frames.
  return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}
