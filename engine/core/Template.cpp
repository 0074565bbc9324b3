/*
 * Ties templates to the current world: `copyInto` builds each copy under that world's workbench,
 * so a `World` must exist first.
 */
#include "engine/core/Template.h"

#include "engine/core/World.h"
#include "engine/device/Log.h"

namespace engine {

Node& workbench() { return *world().workbench_; }

Node* Templates::copyInto(std::string_view name, Node& parent) const {
  if (const auto found = byName_.find(name); found != byName_.end()) return &found->second.copyInto(parent);
  log::error("Unknown template \"{}\"", name);
  return nullptr;
}

}  // namespace engine
