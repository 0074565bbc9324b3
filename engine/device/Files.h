#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folder if need be and replaces the file in one step, so that it is never seen half written.
/// It returns once the new file and its name are on the disk, so that not even a power cut brings back the
/// earlier one. On failure it logs a warning, and the file is the earlier one or, where only its name may not
/// have reached the disk, the new one.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Removes the drafts that `writeFileAtomically` left in the folder or below it when a copy of the program
/// was killed in the middle of a write. Those of copies that still run, which may share the folder, stay.
void sweepDrafts(const std::filesystem::path& folder);

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// Escapes all but ASCII letters, digits, "-._~" and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
/// Leaves malformed escapes as they are.
std::string percentDecode(std::string_view text);

/// The "file://" address of a file or folder.
std::string fileUrl(const std::filesystem::path& path);

}  // namespace engine
