/*
 * Turns a level's raw strings into a `Quotation`. The blanks are read first, because each number
 * in the text then takes the next blank in order, whatever the number's value.
 */
#include "quote/QuoteLevelData.h"

#include <algorithm>

#include "engine/device/Strings.h"

namespace {

constexpr std::size_t longestMark = 2;

Quotation::Blank blankOf(std::string_view part) {
  // The part "a,b,ab" gives the letters a and b and the answer ab.
  std::vector<std::string> letters = engine::split(part, ',');
  std::string answer = std::move(letters.back());
  letters.pop_back();
  return {std::move(letters), std::move(answer)};
}

void addWords(std::vector<Quotation::Item>& flow, std::string_view literal) {
  // Only the first piece right after a blank can cling, and only with at most two characters. An
  // empty piece adds no item, since an empty word would stand for a blank, but it still ends the
  // touch.
  bool touchesBlank = !flow.empty() && flow.back().word.empty();
  for (const std::string& word : engine::split(literal, ' ')) {
    if (!engine::trim(word).empty())
      flow.push_back({word, touchesBlank && engine::utf8Length(word) <= longestMark});
    touchesBlank = false;
  }
}

}  // namespace

bool Quotation::playable() const {
  // A text with more numbers than blanks would leave a place without an answer, and one with fewer
  // an answer without a place.
  const auto places = std::ranges::count(flow, "", &Item::word);
  return places > 0 && places == std::ssize(blanks) && std::ranges::count(blanks, "", &Blank::answer) == 0;
}

Quotation TextAnalysis(const QuoteLevelData& level) {
  Quotation quote;
  quote.author = level.c;
  for (const std::string& part : level.d) quote.blanks.push_back(blankOf(part));

  std::size_t next = 0;
  for (const std::string& token : engine::split(level.b, '&')) {
    if (engine::parseInt(token)) {
      if (next < quote.blanks.size()) quote.text += quote.blanks[next++].answer;
      quote.flow.emplace_back();
    } else {
      quote.text += token;
      addWords(quote.flow, token);
    }
  }
  return quote;
}

std::vector<std::string> GetListFromString(std::string_view text) {
  std::vector<std::string> characters;
  for (const char32_t character : engine::decodeUtf8(text))
    characters.push_back(engine::encodeUtf8({&character, 1}));
  return characters;
}
