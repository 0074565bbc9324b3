#include "foundation/Singleton.h"

#include "foundation/Utils.h"

Component* SingletonSlot::find(const std::type_info& type, Create create) {
  if (chosen_) {
    if (!_instance)
      engine::log::warn(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
          "null.",
          typeName(type));
    return _instance.get();
  }

  std::erase_if(candidates_, [](const auto& candidate) { return !candidate; });
  if (candidates_.empty()) {
    Node& home = engine::workbench().addChild("(singleton) " + typeName(type));
    create(home);
    choose();
    engine::log::info("[Singleton] Created '{}' on '{}'", typeName(type), home.name);
    // Only now does it awake, so that it may ask for itself as it does.
    home.setParent(world().root(), Keep::Local);
  } else {
    choose();
    if (candidates_.size() == 1)
      engine::log::info("[Singleton] Using instance already created: {}", _instance->node().name);
    else
      engine::log::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
  }
  return _instance.get();
}

Component& SingletonSlot::require(const std::type_info& type, Create create) {
  if (Component* found = find(type, create)) return *found;
  throw std::logic_error(typeName(type) + " was used after its destruction");
}

void SingletonSlot::choose() {
  _instance = candidates_.front();
  chosen_ = true;
}
