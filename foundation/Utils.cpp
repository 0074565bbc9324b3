#include "foundation/Utils.h"

#include <cxxabi.h>

#include "engine/device/Files.h"
#include "foundation/Saturating.h"
#include "services/Platform.h"

namespace fs = std::filesystem;

namespace {

struct Packages {
  std::vector<std::string> allInstalledPackages;
};

std::vector<std::string>& packages() { return world().state<Packages>().allInstalledPackages; }

}  // namespace

std::span<const std::string_view> VelmoraGame::enumNames(DebugType) {
  static constexpr std::string_view names[]{"DATA_ACCESS", "DATA_INFO", "DATA_ERROR", "GAMEPLAY_INFO",
                                            "STAT_INFO"};
  return names;
}

std::string typeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
  return name ? name.get() : type.name();
}

namespace VelmoraGame::Utils {

void DebugLog(DebugType type, std::string_view text) {
  engine::log::info("[VelmoraGame] [debug:{}] {}", enumNames(type)[static_cast<std::size_t>(type)], text);
}

int GetTimeStamp(bool isUtc) {
  return saturated(isUtc ? world().clock.unixTime() : world().clock.now().epochSeconds());
}

std::string FormatTime(int totalSeconds) {
  return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

Routine DoWaitFor(float duration, Callback callback) {
  co_await seconds(duration);
  notify(callback);
}

void WaitFor(float duration, Callback callback, const engine::Tracked& owner) {
  world().scheduler.run(owner, DoWaitFor(duration, std::move(callback)));
}

int ParserInt(std::string_view text, int defaultValue) {
  return engine::parseInt(text).value_or(defaultValue);
}

std::vector<std::string> SplitStr(std::string_view text) {
  return text.empty() ? std::vector<std::string>{} : engine::split(text, ',');
}

std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& piece : engine::split(text, ';'))
    if (const auto sides = engine::split(piece, '='); sides.size() == 2)
      pairs.emplace_back(sides[0], sides[1]);
  return pairs;
}

std::string Md5Sum(std::string_view text) { return engine::md5Hex(text); }

void PlayAnim(Animator& animator, std::string_view state, Callback callback) {
  PlayAnims(animator, state);
  if (callback) WaitFor(animator.lengthOf(state), std::move(callback), animator);
}

void PlayAnims(Animator& animator, std::string_view state, float time, float speed) {
  animator.speed = speed;
  animator.play(state);
  if (time > 0) animator.seek(time);
}

void ShowFirstFrame(Animator& animator, std::string_view state) { PlayAnims(animator, state, 0, 0); }

float GetScreenHeightSide() { return std::max(world().screenSize().x, world().screenSize().y); }
float GetScreenWidthSide() { return std::min(world().screenSize().x, world().screenSize().y); }

Routine SetTexture(Handle<Image> image, std::string path) {
  const auto request = world().web.get(path.starts_with("file:///") ? path : engine::fileUrl(path));
  while (!request.done()) co_await nextFrame();
  engine::log::info("{}", request.error());
  if (!request.ok() || !image) co_return;
  if (const Sprite picture = Sprite::decode(request.body())) image->sprite = picture;
}

fs::path GetDataPath() { return world().options.dataDir; }

void CreateFolder(const fs::path& path) { fs::create_directories(path); }

void CreateFile(const fs::path& path, std::string_view bytes) {
  engine::log::info("CreateFile file path = {}", path.string());
  engine::log::info("CreateFile folder = {}", path.parent_path().string());
  VelmoraSDK::VelmoraUtils::CreateFile(path, bytes);
}

bool isFileExists(const fs::path& path) {
  std::error_code unreadable;
  return fs::is_regular_file(path, unreadable);
}

void DeleteFile(const fs::path& path) {
  if (isFileExists(path)) fs::remove(path);
}

void CopyFile(const fs::path& source, const fs::path& target) { fs::copy_file(source, target); }

const std::vector<std::string>& GetAllPackages() {
  return packages() = service<Platform>().installedPackages();
}

bool IsPackageInstalled(std::string_view packageName) { return holds(packages(), packageName); }

}  // namespace VelmoraGame::Utils

namespace VelmoraSDK::VelmoraUtils {

void Log(std::string_view text) { engine::log::info("[VelmoraSDK]:{}", text); }

void CreateFile(const fs::path& path, std::string_view bytes) {
  if (!engine::writeFileAtomically(path, bytes))
    throw fs::filesystem_error("cannot write the file", path, std::make_error_code(std::errc::io_error));
}

}  // namespace VelmoraSDK::VelmoraUtils
