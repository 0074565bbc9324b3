#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A quote level as its file holds it, under the file's keys.
struct QuoteLevelData {
  std::string b;               ///< The text, in pieces between "&". A piece that is a number is a blank.
  std::string c;               ///< The author.
  std::vector<std::string> d;  ///< For each blank its plate's letters and then its answer, between commas.

  void jsonFields(auto&& field) {
    field("b", b);
    field("c", c);
    field("d", d);
  }
};

/// A quote level taken apart for play.
struct Quotation {
  struct Blank {
    std::vector<std::string> letters;
    std::string answer;
  };
  struct Item {
    std::string word;     ///< Empty for a blank.
    bool clings = false;  ///< A mark that follows a blank without a space.
  };

  std::vector<Blank> blanks;
  std::vector<Item> flow;  ///< In reading order.
  std::string text;        ///< With the answers filled in.
  std::string author;

  /// Whether it has blanks, and each of them an answer and one place in the text.
  bool playable() const;
};

Quotation TextAnalysis(const QuoteLevelData& level);

/// The level with that index. Null for one that the files lack, or that has not been read yet.
const QuoteLevelData* findQuoteLevel(int level);

/// The characters of a UTF-8 text.
std::vector<std::string> GetListFromString(std::string_view text);
