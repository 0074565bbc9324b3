#pragma once

#include <typeinfo>

#include "foundation/Engine.h"

/// What `Singleton<T>` knows about the components of one type.
class SingletonSlot {
 public:
  using Create = void (*)(Node&);

  void enrol(Component& component) { candidates_.emplace_back(&component); }
  Component* find(const std::type_info& type, Create create);
  Component& require(const std::type_info& type, Create create);

 private:
  void choose();

  std::vector<Handle<Component>> candidates_;
  Handle<Component> _instance;
  bool chosen_ = false;
};

/// A component of which the scene has exactly one: `class Shop : public Singleton<Shop>`, `Shop::Instance()`.
/// It is the one placed in the scene or, failing that, one made (and woken) by the first access.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() { return static_cast<T&>(slot().require(typeid(T), create)); }
  /// Null, with a warning, once the component has been destroyed: it is never made again.
  static T* InstanceOrNull() { return static_cast<T*>(slot().find(typeid(T), create)); }

 protected:
  Singleton() { slot().enrol(*this); }

 private:
  struct Slot : SingletonSlot {};

  static SingletonSlot& slot() { return world().state<Slot>(); }
  static void create(Node& node) { node.add<T>(); }
};

namespace VelmoraSDK {
using ::Singleton;
}
