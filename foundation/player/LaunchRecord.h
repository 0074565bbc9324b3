#pragma once

#include "foundation/Engine.h"

/// The stored player record as this run found it. The boot saves the record before it has read the game's
/// own files, and a start that a broken file ends must leave no trace in it.
namespace LaunchRecord {

/// Before the record is loaded.
void remember();
/// Runs a step of the boot. If that throws `engine::FatalError`, the remembered record is put back first.
void guard(const Callback& step);

}  // namespace LaunchRecord
