#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Node.h"

namespace engine {

/// An inactive node under which copies are put together, so that nothing awakes half wired.
Node& workbench();

/// A subtree that can be made any number of times. It keeps the function that builds the subtree rather
/// than a specimen, so that every copy's components, clips and callbacks point at that copy's own nodes.
template <class T = Node>
class Template {
 public:
  Template() = default;
  /// `build(parent)` adds one child to `parent`, and returns that child or a component on it.
  template <class Build>
  requires std::is_invocable_r_v<T&, Build, Node&> Template(Build build) : build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }

  T& copyInto(Node& parent) const {
    T& copy = build_(workbench());
    if constexpr (std::is_same_v<T, Node>) copy.setParent(parent, Keep::Local);
    else copy.node().setParent(parent, Keep::Local);
    return copy;
  }

 private:
  std::function<T&(Node&)> build_;
};

/// The templates that are asked for by name.
class Templates {
 public:
  void add(std::string name, Template<> recipe) { byName_[std::move(name)] = std::move(recipe); }
  /// Logs an error and returns null for an unknown name.
  Node* copyInto(std::string_view name, Node& parent) const;

 private:
  std::map<std::string, Template<>, std::less<>> byName_;
};

}  // namespace engine
