#include "engine/device/Files.h"

#include <fcntl.h>
#include <md5.h>

#include <array>
#include <cerrno>
#include <charconv>

#include "engine/device/Descriptor.h"
#include "engine/device/Log.h"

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
    return true;
  } catch (const std::system_error& failure) {
    log::warn("Cannot write {}: {}", path.native(), failure.code().message());
    std::error_code ignored;
    fs::remove(draft, ignored);
    return false;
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
