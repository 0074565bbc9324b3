#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Comma-separated text: the tables that ship with a program, and the files that a server sends it. Lines end
/// in LF, CR or both.
namespace engine::csv {

/// How one kind of file is written. The defaults are those of the files that a server sends.
struct Rules {
  /// A field in double quotes may hold commas: it loses its quotes, and doubled quotes inside it stay
  /// doubled. An empty pair of quotes, or one that is not closed, is plain text.
  bool quotes = true;
  /// A line that ends in a comma ends in an empty field; otherwise that comma only closes the field before
  /// it.
  bool emptyLastField = false;
  /// An empty line ends the text; otherwise it is a row without fields.
  bool endsAtEmptyLine = false;
};

/// The tables that ship with a program: split at every comma, and over at the first empty line.
inline constexpr Rules table{.quotes = false, .emptyLastField = true, .endsAtEmptyLine = true};

struct Row {
  int line = 0;  ///< Counted from 1.
  std::string text;
  std::vector<std::string> fields;
};

/// The rows of a text in their order. A line break at the very end starts no row.
std::vector<Row> read(std::string_view text, const Rules& rules = {});

/// The fields of one line, which commas separate.
std::vector<std::string> fields(std::string_view line, const Rules& rules = {});

}  // namespace engine::csv
