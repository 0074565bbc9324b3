#pragma once

#include <set>

#include "foundation/Singleton.h"

/// Plays the files of the sound folder for animation events, at full volume.
class AudioSourcePool : public Singleton<AudioSourcePool> {
 public:
  /// The first play of each file starts a moment late, which gives the device time to load it.
  void PlaySound(const std::string& fileName);

 private:
  std::set<std::string> cachedAudios;
};
