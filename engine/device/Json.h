#pragma once

// Plain records to and from JSON text, without the cost of the JSON library's header.
//
//     struct Order {
//       std::string id;
//       std::vector<int> items;
//       JSON_FIELDS(id, items)
//     };
//     std::string text = json::write(order);
//     std::optional<Order> again = json::read<Order>(text);
//
// A field may be a truth value, number, enumeration, string, `Vec2`, another record, or a vector, array,
// string-keyed map or `std::optional` of those; an empty optional is written as null. Reading forgives: a
// member that is missing or of the wrong type leaves its field at the default, and unknown members are
// ignored.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

/// Lists the stored fields, in order. Where the stored names differ from those in code, write the member by
/// hand: `void jsonFields(auto&& field) { field("level_id", id); }`.
#define JSON_FIELDS(...) \
  void jsonFields(auto&& field) { ::engine::json::visitNamed(field, #__VA_ARGS__, __VA_ARGS__); }

namespace engine::json {

/// A value within a parsed text. Asking for another type than it has gives nothing.
class Value {
 public:
  static std::optional<Value> parse(std::string_view text);

  bool isObject() const;
  std::optional<Value> member(std::string_view name) const;
  std::vector<std::pair<std::string, Value>> members() const;
  std::optional<std::vector<Value>> items() const;
  std::optional<bool> truth() const;
  std::optional<std::int64_t> integer() const;
  std::optional<double> number() const;
  std::optional<std::string> text() const;

 private:
  explicit Value(std::shared_ptr<const void> node) : node_(std::move(node)) {}

  std::shared_ptr<const void> node_;  ///< Shares ownership of the whole document.
};

/// Builds compact JSON text, valid whatever the strings and numbers hold.
class Writer {
 public:
  void open(char bracket);
  void close(char bracket);
  void name(std::string_view member);
  void truth(bool value);
  void integer(std::int64_t value);
  void number(float value);
  void number(double value);
  void text(std::string_view value);
  void null();

  std::string take() { return std::move(out_); }

 private:
  void separate();

  std::string out_;
};

/// Takes the first of the comma-separated `names` off and returns it.
std::string_view takeName(std::string_view& names);

void visitNamed(auto& visit, std::string_view names, auto&... fields) {
  (visit(takeName(names), fields), ...);
}

template <class T>
void put(Writer& out, const T& value) {
  const auto member = [&out](std::string_view name, const auto& field) {
    out.name(name);
    put(out, field);
  };
  if constexpr (std::is_same_v<T, bool>) {
    out.truth(value);
  } else if constexpr (requires {
                         typename T::value_type;
                         value.has_value();
                       }) {
    if (value) put(out, *value);
    else out.null();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.number(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    out.text(value);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    out.open('{');
    member("x", value.x);
    member("y", value.y);
    out.close('}');
  } else if constexpr (requires { typename T::mapped_type; }) {
    out.open('{');
    for (const auto& [name, item] : value) member(name, item);
    out.close('}');
  } else if constexpr (requires { value.begin(); }) {
    out.open('[');
    for (const auto& item : value) put(out, item);
    out.close(']');
  } else {
    out.open('{');
    const_cast<T&>(value).jsonFields(member);  // The one list serves both directions.
    out.close('}');
  }
}

template <class T, class Found>
bool assignFound(T& target, std::optional<Found> found) {
  if (found) target = static_cast<T>(std::move(*found));
  return found.has_value();
}

/// False, with `target` untouched, when the value is of another type or does not fit.
template <class T>
bool get(const Value& in, T& target) {
  const auto assign = [&target](auto found) { return assignFound(target, std::move(found)); };
  const auto member = [&in](std::string_view name, auto& field) {
    if (const auto found = in.member(name)) get(*found, field);
  };
  if constexpr (std::is_same_v<T, bool>) {
    return assign(in.truth());
  } else if constexpr (requires {
                         typename T::value_type;
                         target.has_value();
                       }) {
    typename T::value_type value{};
    return get(in, value) && assign(std::optional{std::move(value)});
  } else if constexpr (std::is_enum_v<T>) {
    return assign(in.integer());
  } else if constexpr (std::is_integral_v<T>) {
    return std::in_range<T>(in.integer().value_or(0)) && assign(in.integer());
  } else if constexpr (std::is_floating_point_v<T>) {
    return glm::abs(in.number().value_or(0)) <= std::numeric_limits<T>::max() && assign(in.number());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return assign(in.text());
  } else if constexpr (std::is_same_v<T, Vec2>) {
    member("x", target.x);
    member("y", target.y);
    return in.isObject();
  } else if constexpr (requires { typename T::mapped_type; }) {
    T all;
    for (const auto& [name, item] : in.members())
      if (!get(item, all[name])) all.erase(name);
    return in.isObject() && assign(std::optional{std::move(all)});
  } else if constexpr (requires { target.begin(); }) {
    const auto items = in.items();
    if (!items) return false;
    T all{};
    if constexpr (requires { all.resize(0); }) all.resize(items->size());
    if (all.size() != items->size()) return false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      typename T::value_type item{};
      if (!get((*items)[i], item)) return false;
      all[i] = std::move(item);
    }
    return assign(std::optional{std::move(all)});
  } else {
    target.jsonFields(member);
    return in.isObject();
  }
}

template <class T>
std::string write(const T& value) {
  Writer out;
  put(out, value);
  return out.take();
}

/// Nothing when the text is not JSON, or is not of T's shape at all.
template <class T>
std::optional<T> read(std::string_view text) {
  const auto parsed = Value::parse(text);
  T result{};
  if (!parsed || !get(*parsed, result)) return std::nullopt;
  return result;
}

}  // namespace engine::json
