/*
 * Turns the command line into filled-in options. Each text goes through a small parser that
 * returns nothing when it is wrong; addOption makes that a CLI11 validation error, which
 * parseOptions passes on as an engine::FatalError. Defaults come after parsing, since an empty
 * path or address is what marks an option as not given.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/device/Failure.h"
#include "engine/device/Files.h"
#include "engine/device/Strings.h"

namespace {

namespace fs = std::filesystem;

constexpr int shortestSide = 160;
constexpr int longestSide = 8192;

fs::path defaultDataDir() {
  // By the XDG rules, an empty or relative value counts as none.
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
  };
  if (const auto data = folderIn("XDG_DATA_HOME")) return *data / "lexmarrow";
  if (const auto home = folderIn("HOME")) return *home / ".local/share/lexmarrow";
  throw engine::FatalError("there is no home folder to keep the game's data in: give --data-dir");
}

// Empty text is refused here, because an empty path would later be taken for an option left out
// and be replaced by the default. A relative folder is resolved against the current directory at
// once.
std::optional<fs::path> parseFolder(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return fs::absolute(text);
}

std::optional<std::string> parseBaseUrl(const std::string& text) {
  const auto isScheme = [&](std::string_view scheme) { return text.starts_with(scheme) && text != scheme; };
  if (!isScheme("http://") && !isScheme("https://") && !isScheme("file://")) return std::nullopt;
  return text.ends_with('/') ? text : text + '/';
}

std::optional<glm::ivec2> parseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0, which the range check below refuses. "540x960" gives 540
  // and 960, while "100x960" fails because 100 is under shortestSide.
  const glm::ivec2 size{engine::parseInt(sides[0]).value_or(0), engine::parseInt(sides[1]).value_or(0)};
  if (std::min(size.x, size.y) < shortestSide || std::max(size.x, size.y) > longestSide) return std::nullopt;
  return size;
}

std::optional<std::uint64_t> parseSeed(const std::string& text) {
  // Unreadable text becomes -1, so one test refuses it together with negative numbers. Reading
  // through a signed type also limits the seed to the largest signed 64-bit value.
  const std::int64_t seed = engine::parseInt64(text).value_or(-1);
  if (seed < 0) return std::nullopt;
  return seed;
}

std::optional<engine::DateTime> parseClock(const std::string& text) {
  for (const char* pattern : {engine::DateTime::isoPattern, "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
    // With its T replaced, "2025-12-24T18:30" becomes "2025-12-24 18:30", which has the shape of
    // the second pattern. The first pattern that gives a year from 1970 on wins.
    const auto start = engine::DateTime::parse(engine::replaceAll(text, "T", " "), pattern);
    if (start && start->year >= 1970) return start;
  }
  return std::nullopt;
}

struct Wording {
  std::string name;
  std::string placeholder;
  std::string help;
  std::string expected;
};

/// Adds an option whose text `parse` turns into the value of `target`, or into nothing when it is wrong.
template <class Target, class Parse>
void addOption(CLI::App& app, Target& target, Parse parse, const Wording& wording) {
  // CLI11 calls this later, during app.parse, when the arguments of addOption are gone: the parser
  // and the wording are therefore copied. The target is held by reference and must outlive the
  // parse.
  const auto take = [&target, parse, wording](const std::string& text) {
    const auto value = parse(text);
    if (!value) throw CLI::ValidationError(fmt::format("{} needs {}", wording.name, wording.expected));
    target = *value;
  };
  app.add_option_function<std::string>(wording.name, take, wording.help)->type_name(wording.placeholder);
}

void declareOptions(CLI::App& app, Options& options) {
  app.set_version_flag("--version", "Lexmarrow " LEXMARROW_VERSION, "Print the version and exit");
  addOption(app, options.device.dataDir, parseFolder,
            {"--data-dir", "DIR", "Where progress is kept (default: ~/.local/share/lexmarrow)", "a folder"});
  addOption(app, options.servicesDir, parseFolder,
            {"--services-dir", "DIR",
             "The local services, which games may share (default: services in the data folder)", "a folder"});
  addOption(app, options.contentUrl, parseBaseUrl,
            {"--content-url", "URL", "The content server (default: content in the services folder)",
             "an http, https or file address"});
  addOption(app, options.size, parseSize,
            {"--size", "WxH", "The window's size (default: fits the desktop)",
             fmt::format("a size such as 540x960, with sides of {} to {}", shortestSide, longestSide)});
  addOption(app, options.device.seed, parseSeed,
            {"--seed", "N", "Make chance repeatable", "a whole number, 0 or more"});
  addOption(app, options.device.clockStart, parseClock,
            {"--clock", "TIME", "Start at a local date and time, such as 2025-12-24T18:30",
             "a date and time such as 2025-12-24T18:30"});
  app.add_flag("--dev", options.device.developer, "Developer mode, with the whole log on the console");
}

void fillInDefaults(Options& options) {
  // The order matters, as each default builds on the one before. With only "--data-dir /a", the
  // services folder becomes /a/services and the content address is made from /a/services/content/.
  if (options.device.dataDir.empty()) options.device.dataDir = defaultDataDir();
  if (options.servicesDir.empty()) options.servicesDir = options.device.dataDir / "services";
  if (options.contentUrl.empty()) options.contentUrl = engine::fileUrl(options.servicesDir / "content/");
  options.device.resourceDir = engine::Resources::ofThisProgram();
  options.device.sound = true;
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& out) {
  Options options;
  CLI::App app("Lexmarrow: swipe letters on a wheel to fill a crossword.", "lexmarrow");
  declareOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help or the version arrives as CLI::Success, which is itself a ParseError, so
    // its handler has to stand before the general one.
    app.exit(request, out, out);
    return std::nullopt;
  } catch (const CLI::ParseError& failure) {
    throw engine::FatalError(fmt::format("{} (see --help)", failure.what()));
  }
  fillInDefaults(options);
  return options;
}
