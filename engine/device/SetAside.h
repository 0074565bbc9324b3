#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Store;

/// What could not be read is kept for someone to look at, never overwritten: each piece in a slot of its own,
/// numbered from the oldest. Only this many are kept; a new one beyond them drops the oldest.
inline constexpr int setAsideSlots = 5;

/// Keeps `text` in the store under `name`, or under "<name>_2" to "<name>_5", numbered above those kept
/// already. A text that is kept already is not kept twice. Returns the key that holds it.
std::string setAsideText(Store& store, std::string_view name, std::string_view text);

/// Moves the file to "<file>.unreadable-1" to "-5", numbered above those kept already, with the companions
/// that share its name and end in one of `companions` (as "-wal"). Returns the new name. Throws
/// `std::filesystem::filesystem_error`.
std::filesystem::path moveFileAside(const std::filesystem::path& file,
                                    std::initializer_list<std::string_view> companions = {});

}  // namespace engine
