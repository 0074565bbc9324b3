#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folder if need be and replaces the file in one step, so that it is never seen half written.
/// On failure it logs a warning and leaves the earlier file as it was.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// Escapes all but ASCII letters, digits, "-._~" and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
/// Leaves malformed escapes as they are.
std::string percentDecode(std::string_view text);

/// The "file://" address of a file or folder.
std::string fileUrl(const std::filesystem::path& path);

}  // namespace engine
