#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mixer;
class Resources;

struct SoundOptions {
  float volume = 1;
  float delay = 0;  ///< Seconds.
  bool loop = false;
};

/// One piece of music and any number of named sounds. Without a sound device it keeps the same state and logs
/// the same errors, in silence. Volumes run from 0 to 1, and times are real seconds.
class Audio {
 public:
  Audio(const Resources& resources, bool audible);
  ~Audio();

  bool audible() const { return mixer_ != nullptr; }

  /// Loops the resource `path`, such as "Sound/menu", from its start.
  void playMusic(std::string_view path);
  /// The path of the music that is playing; empty before there is any.
  const std::string& currentMusic() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume);
  bool musicMuted() const { return musicMuted_; }
  void setMusicMuted(bool muted);

  /// Plays the resource "Sound/<name>", on top of any earlier plays of it.
  void play(std::string_view name, SoundOptions options = {});
  /// Raises the current plays of `name` from silence; a delayed one, from when it starts.
  void fadeIn(std::string_view name, float seconds);
  void stop(std::string_view name, float fadeSeconds = 0);
  /// Stops every named sound, but not the music.
  void stopAll();
  /// Waiting for its delay, sounding, or fading out. In silence only a loop outlasts its start.
  bool isPlaying(std::string_view name) const;

  /// The names most recently given to `play`, oldest first.
  const std::deque<std::string>& history() const { return history_; }

  void setPaused(bool paused);
  /// A frame has passed: moves delays and fades on.
  void tick(float realSeconds);

 private:
  struct Voice {
    std::string name;
    SoundOptions options;
    float fade = 1;
    float fadePerSecond = 0;
    bool started = false;
    bool stopped = false;
    std::optional<int> channel;

    float volume() const { return options.volume * fade; }
  };

  bool isKnown(std::string_view name) const;
  void start(Voice& voice);
  void advance(Voice& voice, float realSeconds);
  void applyVolume(const Voice& voice);
  bool hasEnded(const Voice& voice) const;
  void dropEndedVoices();
  void applyMusicVolume();

  const Resources& resources_;
  std::unique_ptr<Mixer> mixer_;  ///< Null in silence.
  std::vector<Voice> voices_;
  std::deque<std::string> history_;
  std::string music_;
  float musicVolume_ = 1;
  bool musicMuted_ = false;
  bool paused_ = false;
};

}  // namespace engine
