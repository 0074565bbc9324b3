#include "engine/device/Files.h"

#include <fcntl.h>
#include <md5.h>

#include <array>
#include <cerrno>
#include <charconv>

#include "engine/device/Descriptor.h"
#include "engine/device/Log.h"
#include "engine/device/SystemCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Throws `std::system_error` unless the bytes have reached the disk.
void writeDurably(const fs::path& path, std::string_view bytes) {
  const auto require = [](bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
  };
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  require(file.isOpen());
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    require(written > 0);
    bytes.remove_prefix(written);
  }
  require(fdatasync(file.number()) == 0);
}

/// Throws `std::system_error` unless the folder's list of names has reached the disk: until then a power cut
/// may bring back the file that a rename replaced.
void syncFolder(const fs::path& folder) {
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!descriptor.isOpen() || systemCalls().syncFolder(descriptor.number()) != 0)
    throw std::system_error(errno, std::generic_category());
}

/// The process that wrote the draft, if the name is one of `writeFileAtomically`'s: "<name>.<pid>.part".
std::optional<pid_t> draftWriter(const std::string& name) {
  constexpr std::string_view suffix = ".part";
  if (!name.ends_with(suffix)) return std::nullopt;
  const std::string_view stem = std::string_view{name}.substr(0, name.size() - suffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  pid_t writer = 0;
  const char* end = stem.data() + stem.size();
  if (std::from_chars(stem.data() + dot + 1, end, writer).ptr != end || writer <= 0) return std::nullopt;
  return writer;
}

/// The name of the program that a process runs, without the mark that a program replaced since it started
/// has.
std::string programOf(const fs::path& process) {
  std::error_code failure;
  std::string program = fs::read_symlink(process / "exe", failure).filename().native();
  constexpr std::string_view replaced = " (deleted)";
  if (program.ends_with(replaced)) program.resize(program.size() - replaced.size());
  return program;
}

/// Whether that process is a copy of this program, which may be writing the draft still: one of the same
/// name, since another installation may share the folder. One whose program cannot be told, as another
/// user's, is taken to be one.
bool isRunningCopy(pid_t process) {
  if (process == getpid()) return true;
  const fs::path folder = fmt::format("/proc/{}", process);
  std::error_code failure;
  if (!fs::exists(folder, failure)) return false;
  const std::string program = programOf(folder);
  return program.empty() || program == programOf("/proc/self");
}

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

/// The byte that `text` begins with, if it begins with a whole escape.
std::optional<char> leadingEscape(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  unsigned char byte = 0;
  if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (const ssize_t count = read(file.number(), block.data(), block.size())) {
    if (count < 0) return std::nullopt;
    bytes.append(block.data(), count);
  }
  return bytes;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path draft = fmt::format("{}.{}.part", path.native(), getpid());  // Processes may share a folder.
  try {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    writeDurably(draft, bytes);
    fs::rename(draft, path);
    syncFolder(path.has_parent_path() ? path.parent_path() : fs::path{"."});
    return true;
  } catch (const std::system_error& failure) {
    log::warn("Cannot write {}: {}", path.native(), failure.code().message());
    std::error_code ignored;
    fs::remove(draft, ignored);
    return false;
  }
}

void sweepDrafts(const fs::path& folder) {
  std::error_code failure;
  for (fs::recursive_directory_iterator entry{folder, failure}, end; !failure && entry != end;
       entry.increment(failure)) {
    const std::optional<pid_t> writer = draftWriter(entry->path().filename().native());
    if (!writer || !entry->is_regular_file(failure) || isRunningCopy(*writer)) continue;
    std::error_code ignored;
    if (fs::remove(entry->path(), ignored)) log::info("Removed the draft {}", entry->path().native());
  }
}

std::string md5Hex(std::string_view bytes) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

std::string percentEncode(std::string_view text, std::string_view keep) {
  std::string encoded;
  for (const char c : text) {
    if (isUnreserved(c) || keep.find(c) != keep.npos) encoded += c;
    else encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::optional<char> escaped = leadingEscape(text);
    decoded += escaped.value_or(text.front());
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

std::string fileUrl(const fs::path& path) {
  return "file://" + percentEncode(fs::absolute(path).native(), "/");
}

}  // namespace engine
