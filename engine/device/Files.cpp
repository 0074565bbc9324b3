#include "engine/device/Files.h"

#include <fcntl.h>
#include <md5.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <charconv>

#include "engine/device/Descriptor.h"
#include "engine/device/Log.h"
#include "engine/device/SystemCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void require(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// Throws `std::system_error` unless the folder's list of names has reached the disk: until then a power cut
/// may bring back the file that a rename replaced, or lose a folder just made.
void syncFolder(const fs::path& folder) {
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  require(descriptor.isOpen() && systemCalls().syncFolder(descriptor.number()) == 0);
}

/// Makes the folder and those above it that are missing, each on the disk in its parent before anything is
/// written into it. Throws `std::system_error`.
void makeFolders(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  makeFolders(folder.parent_path());
  if (fs::create_directory(folder)) syncFolder(folder.has_parent_path() ? folder.parent_path() : ".");
}

/// A new draft, locked for as long as the descriptor is open. The lock is the fact that a sweep goes by:
/// the system drops it when the writer ends, however it ends, whatever the writer's program is called.
Descriptor lockedDraft(const fs::path& draft) {
  for (;;) {
    Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    require(file.isOpen() && systemCalls().lock(file.number(), LOCK_EX) == 0);
    // A sweep may have taken the lock first, between the open and the lock, and removed the name.
    struct stat status {};
    require(fstat(file.number(), &status) == 0);
    if (status.st_nlink > 0) return file;
  }
}

/// Throws `std::system_error` unless the bytes have reached the disk.
void writeDurably(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    require(written > 0);
    bytes.remove_prefix(written);
  }
  require(systemCalls().syncFile(file.number()) == 0);
}

/// Whether the name is one of `writeFileAtomically`'s drafts: "<name>.<pid>.part".
bool isDraft(const std::string& name) {
  constexpr std::string_view suffix = ".part";
  if (!name.ends_with(suffix)) return false;
  const std::string_view stem = std::string_view{name}.substr(0, name.size() - suffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  pid_t writer = 0;
  const char* end = stem.data() + stem.size();
  return std::from_chars(stem.data() + dot + 1, end, writer).ptr == end && writer > 0;
}

/// Whether the name still leads to the file open under the descriptor.
bool isNamedBy(const Descriptor& file, const fs::path& name) {
  struct stat opened {};
  struct stat named {};
  return fstat(file.number(), &opened) == 0 && stat(name.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Removes the draft unless a write holds it, as one of any copy of the program does while it runs. One
/// that cannot be opened, as another user's, stays.
void removeIfAbandoned(const fs::path& draft) {
  const Descriptor file(open(draft.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen() || systemCalls().lock(file.number(), LOCK_EX | LOCK_NB) != 0) return;
  // The writer may have renamed what was opened and begun its next draft under the name before the lock.
  if (!isNamedBy(file, draft)) return;
  // Under the lock, so that a writer that opened the name meanwhile sees that it is gone.
  std::error_code ignored;
  if (fs::remove(draft, ignored)) log::info("Removed the draft {}", draft.native());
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
    makeFolders(path.parent_path());
    const Descriptor file = lockedDraft(draft);  // Until its name is gone.
    writeDurably(file, bytes);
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
       entry.increment(failure))
    if (isDraft(entry->path().filename().native()) && entry->is_regular_file(failure))
      removeIfAbandoned(entry->path());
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
