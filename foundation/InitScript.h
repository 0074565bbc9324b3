#pragma once

/// The game's start-up hook.
struct InitScript {
  /// Of the player record's format.
  static constexpr int version = 150218;

  /// Loads the player record. Only the first call of a run does anything.
  static void InitAll();
};
