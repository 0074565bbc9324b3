#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// The sound device behind `Audio`. Music streams from its file; sounds are decoded once and kept.
class Mixer {
 public:
  /// Null when the machine has no sound device.
  static std::unique_ptr<Mixer> open();
  ~Mixer();

  void playMusic(const std::filesystem::path& file);
  void setMusicVolume(float volume);

  /// Queues the file for `decodeAhead`, unless it is as long as a piece of music.
  void expect(const std::filesystem::path& file);
  /// Decodes queued files for a small part of a frame, so that their first play does not have to.
  void decodeAhead();

  /// The channel that now plays the file and is the caller's until `release`; nothing if all are taken.
  std::optional<int> play(const std::filesystem::path& file, float volume, bool loop);
  void setVolume(int channel, float volume);
  bool isPlaying(int channel) const;
  void release(int channel);

  void setPaused(bool paused);

 private:
  struct Free {
    void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  Mixer();
  Mix_Chunk* decoded(const std::filesystem::path& file);

  std::unique_ptr<Mix_Music, Free> music_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> sounds_;
  std::vector<std::filesystem::path> expected_;
  std::vector<int> freeChannels_;
};

}  // namespace engine
