#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The program's log. For the main thread only.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// For faults of the program or its resources: an error fails any test that did not expect it.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While one lives, the log also goes to a file of capped size. The console shows warnings and errors, and
/// the file information too; `verbose` sends everything to both.
class Output {
 public:
  Output(const std::filesystem::path& file, bool verbose);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();
};

/// Collects every line, of any level, that is logged during its life. Several may live at once.
class Capture {
 public:
  Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  ~Capture();

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& errors() const { return errors_; }
  bool contains(std::string_view fragment) const;
  void clear();

 private:
  friend void write(Level level, std::string_view text);

  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace engine::log
