#pragma once

#include <memory>

namespace engine {

/// Base of whatever a `Handle` can watch. Such objects never move.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<const void> lifetime() const { return token_; }

 protected:
  ~Tracked() = default;

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A pointer that turns null when its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {
    if (target) lifetime_ = target->lifetime();
  }

  T* get() const { return lifetime_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
