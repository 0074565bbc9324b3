#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

/// How an outside service asks the player something: a modal sheet in front of the whole game, which works
/// while the game's time is stopped. The scene provides it. Sheets asked for meanwhile wait their turn.
class Sheets {
 public:
  struct Question {
    std::string title;
    std::string text;
    /// The first one stands out. In lower case, each also names its button: "sheet/buy".
    std::vector<std::string> choices;
    std::string picture = {};  ///< A resource path, such as "art/icon/video".
    /// Adds a text field, "sheet/field", with this placeholder.
    std::optional<std::string> field = {};
  };
  struct Answer {
    std::optional<int> choice;  ///< None when the back key cancelled the sheet.
    std::string text;           ///< What the field held.
  };
  using Done = std::function<void(const Answer&)>;

  virtual ~Sheets() = default;

  /// `done` runs once, in a later frame, unless `owner` is gone by then.
  virtual void ask(Question question, const engine::Tracked& owner, Done done) = 0;
};
