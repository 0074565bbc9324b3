#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Comma-separated text: the tables that ship with a program, and the files that a server sends it.
namespace engine::csv {

/// A line that holds something.
struct Row {
  int line = 0;  ///< Counted from 1.
  std::string text;
  std::vector<std::string> fields;
};

/// The rows of a text in their order. Lines end in LF, CR or both, and an empty line holds no row.
std::vector<Row> read(std::string_view text);

/// The fields of one line, which commas separate, so that a line ending in a comma ends in an empty field. A
/// field in double quotes may hold commas: it loses its quotes, and doubled quotes inside it stay doubled. An
/// empty pair of quotes, or one that is not closed, is plain text.
std::vector<std::string> fields(std::string_view line);

}  // namespace engine::csv
