/*
 * Decides from named switches how a request turns out, and posts the matching callback to the
 * world, which also holds the shared `Faults`.
 */
#include "services/Faults.h"

#include "engine/core/World.h"
#include "services/JsonFile.h"

Faults::Mode Faults::modeOf(std::string_view name) const {
  // With only "cloud" set, "cloud.upload" misses, is cut at its last dot and then matches; once no
  // dot is left, `offline` decides.
  while (true) {
    if (const auto found = switches_.find(name); found != switches_.end()) return found->second;
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return offline ? Mode::Fail : Mode::Ok;
    name = name.substr(0, dot);
  }
}

Faults Faults::ignoringConnection() const {
  // A copy, so the shared object stays as it is; a switch set to fail still fails in it.
  Faults online = *this;
  online.offline = false;
  return online;
}

void Faults::load(const std::filesystem::path& file) {
  const auto document = readJsonObject(file);
  if (!document) return;
  for (const auto& [name, value] : document->members()) {
    if (name == "offline") offline = value.truth().value_or(false);
    else if (value.text() == "ok") set(name, Mode::Ok);
    else if (value.text() == "fail") set(name, Mode::Fail);
    else if (value.text() == "hang") set(name, Mode::Hang);
    else engine::log::warn(R"(The fault switch {} must be "ok", "fail" or "hang")", name);
  }
}

void Faults::answer(std::string_view name, const engine::Tracked& owner, engine::Callback succeed,
                    engine::Callback fail, float delay) const {
  // Read now, so a switch changed during `delay` does not alter this answer.
  const Mode mode = modeOf(name);
  engine::Callback& outcome = mode == Mode::Ok ? succeed : fail;
  if (mode != Mode::Hang && outcome) engine::world().post(owner, std::move(outcome), delay);
}

Faults& faults() { return engine::world().state<Faults>(); }
