#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// The names of the open screens, in opening order. Swipes and the back key belong to the one on top.
class ScreenStack {
 public:
  void push(std::string_view name) { names_.emplace_back(name); }
  /// Leaves a name that is there already in its place.
  void pushOnce(std::string_view name) {
    if (!contains(name)) push(name);
  }
  /// Removes the first occurrence, if there is one.
  void remove(std::string_view name) {
    if (const auto found = std::ranges::find(names_, name); found != names_.end()) names_.erase(found);
  }

  bool contains(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }
  /// Empty while no screen is open.
  std::string top() const { return names_.empty() ? std::string{} : names_.back(); }
  bool isTop(std::string_view name) const { return !names_.empty() && names_.back() == name; }
  bool empty() const { return names_.empty(); }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};
