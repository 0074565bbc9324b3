#pragma once

#include <filesystem>
#include <span>
#include <typeinfo>

#include "foundation/Engine.h"
#include "foundation/EventDefine.h"

namespace VelmoraGame {
/// The names of an enumeration whose values count up from 0. An overload lets `Utils::ToEnum` work for it.
std::span<const std::string_view> enumNames(DebugType);
}  // namespace VelmoraGame

/// With its namespace.
std::string typeName(const std::type_info& type);

namespace VelmoraGame::Utils {

void DebugLog(DebugType type, std::string_view text);

// Time.
/// Unix seconds; without `isUtc`, the local wall clock read as if it were UTC.
int GetTimeStamp(bool isUtc = true);
inline int GetUnixTime() { return GetTimeStamp(); }
/// 307 gives "05:07".
std::string FormatTime(int totalSeconds);
Routine DoWaitFor(float duration, Callback callback);
/// The callback is dropped if `owner` goes first.
void WaitFor(float duration, Callback callback, const engine::Tracked& owner = world());

// Chance and lists.
inline int GetRandomInt(int max) { return world().random.range(0, max); }
template <class T>
void Shuffle(std::vector<T>& list) {
  world().random.shuffle(list);
}
/// Throws `std::out_of_range` for an index outside the list.
template <class T>
std::vector<T> RemoveAt(std::vector<T> list, int index) {
  list.erase(list.begin() + (&list.at(static_cast<std::size_t>(index)) - list.data()));
  return list;
}

// Text.
int ParserInt(std::string_view text, int defaultValue);
/// The parts between commas; none for the empty text.
std::vector<std::string> SplitStr(std::string_view text);
/// The pairs of "a=1;b=2", untrimmed. Pieces without exactly one "=" are skipped.
std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view text);
std::string Md5Sum(std::string_view text);
template <class Items>
std::string JoinToString(const Items& items, std::string_view separator = {}) {
  return engine::join(items, separator);
}
template <class T>
T ToEnum(int value, T defaultValue) {
  return value >= 0 && value < std::ssize(enumNames(defaultValue)) ? static_cast<T>(value) : defaultValue;
}
template <class T>
T ToEnum(std::string_view name, T defaultValue) {
  const auto names = enumNames(defaultValue);
  return ToEnum(static_cast<int>(std::ranges::find(names, name) - names.begin()), defaultValue);
}

// Animation and the screen.
/// Plays the state from its start, and calls back after the length of its clip.
void PlayAnim(Animator& animator, std::string_view state, Callback callback = {});
/// Plays the state from `time` seconds in.
void PlayAnims(Animator& animator, std::string_view state, float time = 0, float speed = 1);
void ShowFirstFrame(Animator& animator, std::string_view state);
float GetScreenHeightSide();
float GetScreenWidthSide();
/// Shows the picture file in `image`, which stays as it is if the file cannot be read.
Routine SetTexture(Handle<Image> image, std::string path);

// Files. Those that write throw `std::filesystem::filesystem_error` when they cannot.
std::filesystem::path GetDataPath();
void CreateFolder(const std::filesystem::path& path);
void CreateFile(const std::filesystem::path& path, std::string_view bytes);
bool isFileExists(const std::filesystem::path& path);
void DeleteFile(const std::filesystem::path& path);
/// Never overwrites.
void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Installed applications.
/// Asks the device anew.
const std::vector<std::string>& GetAllPackages();
/// As of the last `GetAllPackages`.
bool IsPackageInstalled(std::string_view packageName);

}  // namespace VelmoraGame::Utils

namespace Utils = VelmoraGame::Utils;

/// The ad layer's utilities.
namespace VelmoraSDK::VelmoraUtils {

void Log(std::string_view text);
/// As the game's, without the log lines.
void CreateFile(const std::filesystem::path& path, std::string_view bytes);

using Utils::GetAllPackages;
using Utils::GetTimeStamp;
using Utils::IsPackageInstalled;
using Utils::Md5Sum;
using Utils::ParserInt;

}  // namespace VelmoraSDK::VelmoraUtils
