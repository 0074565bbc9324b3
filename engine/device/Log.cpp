/*
 * Sends each line to one shared logger and to every live capture. The logger's first sink is the
 * console, and an `Output` adds a file sink behind it for as long as it lives. The sinks filter by
 * level, whereas captures receive everything.
 */
#include "engine/device/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine::log {
namespace {

constexpr std::size_t maxFileBytes = 1 << 20;
constexpr std::size_t olderFilesKept = 1;

// Built on first use, so lines logged before any `Output` exists still reach the console.
spdlog::logger& logger() {
  static spdlog::logger instance = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    console->set_pattern("%^%l%$: %v");
    console->set_level(spdlog::level::warn);
    spdlog::logger made("", console);
    // The logger must pass everything on, or the sinks could not show debug lines when verbose.
    made.set_level(spdlog::level::debug);
    made.flush_on(spdlog::level::debug);  // The last lines before a crash are the ones that matter.
    return made;
  }();
  return instance;
}

spdlog::sinks::sink& console() { return *logger().sinks().front(); }

std::vector<Capture*>& captures() {
  static std::vector<Capture*> live;
  return live;
}

spdlog::level::level_enum toSpdlog(Level level) {
  // Indexed by `Level`, so the order must match that enumeration.
  constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                              spdlog::level::err};
  return levels[static_cast<std::size_t>(level)];
}

}  // namespace

void write(Level level, std::string_view text) {
  logger().log(toSpdlog(level), text);
  for (Capture* capture : captures()) {
    capture->lines_.emplace_back(text);
    if (level == Level::Error) capture->errors_.emplace_back(text);
  }
}

Output::Output(const std::filesystem::path& file, bool verbose) {
  console().set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
  // A log file that cannot be opened is no reason to stop: the console carries on alone.
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, maxFileBytes, olderFilesKept);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
    sink->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    logger().sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& failure) {
    warn("No log file is kept: {}", failure.what());
  }
}

Output::~Output() {
  // Keeps only the console, so ending one `Output` would also cut off the file of another.
  logger().sinks().resize(1);
  console().set_level(spdlog::level::warn);
}

// The list holds bare addresses, so a capture must stay in place until its destructor takes it
// off.
Capture::Capture() { captures().push_back(this); }

Capture::~Capture() { std::erase(captures(), this); }

bool Capture::contains(std::string_view fragment) const {
  return std::ranges::any_of(lines_,
                             [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

void Capture::clear() {
  lines_.clear();
  errors_.clear();
}

}  // namespace engine::log
