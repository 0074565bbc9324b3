#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Texts in the key-value store, each with a check value that exposes edits made outside the game.
namespace Storage {

inline constexpr std::string_view playerRecord = "useInfo";

/// `defaultValue` when the text is missing or fails its check. A text that fails is set aside.
std::string ReadConfig(std::string_view type, std::string_view defaultValue);
/// Text and check value reach the disk together, with the store's next write.
void WriteConfig(std::string_view type, std::string_view value);
/// Copies the stored text to "key_<type>_refused" (or a numbered key beside it, see `engine::setAsideText`),
/// where the next write cannot replace it.
void setAside(std::string_view type);
/// The result puts text and check value back as they are stored now, or removes them if there are none.
std::function<void()> restorePoint(std::string_view type);
void SaveConfig();
/// Deletes the key `type` itself, without the prefix that the others add.
void RemoveConfig(std::string_view type);
/// Deletes every key of the store, whoever wrote it.
void RemoveAllConfig();
std::string md5(std::string_view input);
/// What a text stored by the game is checked against, to tell an edit made outside it.
std::string checkValueOf(std::string_view text);

}  // namespace Storage
