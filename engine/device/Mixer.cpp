/*
 * Plays one piece of music and many short sounds through SDL_mixer. Sounds are decoded once and
 * kept by path, either ahead of time in small slices or at the first `play`. A channel taken by
 * `play` belongs to the caller until `release`, even after its sound has ended.
 */
#include "engine/device/Mixer.h"

#include <SDL.h>
#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/device/Descriptor.h"
#include "engine/device/Log.h"

namespace engine {
namespace {

constexpr int sampleRate = 44'100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;
constexpr int forever = -1;
constexpr int allChannels = -1;
constexpr std::uintmax_t longestSoundBytes = 512 << 10;
constexpr Uint64 decodingMillisPerFrame = 4;

// The clamp also keeps negative values from SDL_mixer, which takes them as a query and sets
// nothing. With a maximum of 128, 0.5 gives 64.
int toLevel(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
}

/// Discards the error stream while it lives.
class Hush {
 public:
  // `errorStream_` is initialised before this body runs, so it holds the real stream that the
  // destructor puts back.
  Hush() { dup2(Descriptor{::open("/dev/null", O_WRONLY)}.number(), STDERR_FILENO); }
  ~Hush() { dup2(errorStream_.number(), STDERR_FILENO); }

 private:
  Descriptor errorStream_{dup(STDERR_FILENO)};
};

bool openDevice() {
  const Hush hush;  // The system's sound libraries complain at length about each device that they lack.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Fixing the format leaves resampling to the audio thread, so that decoding a sound stays quick.
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) return true;
  // Undoes the initialisation here, as there will be no `Mixer` whose destructor would.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  if (openDevice()) return std::unique_ptr<Mixer>(new Mixer);
  log::info("Playing in silence: {}", SDL_GetError());
  return nullptr;
}

// The list is sized by the number of channels granted, then filled with their numbers from 0.
Mixer::Mixer() : freeChannels_(Mix_AllocateChannels(channelCount)) {
  std::iota(freeChannels_.begin(), freeChannels_.end(), 0);
}

Mixer::~Mixer() {
  // Music and sounds must go while the mixer is still open.
  music_.reset();
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::filesystem::path& file) {
  music_.reset(Mix_LoadMUS(file.c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0)
    log::error("Cannot play {}: {}", file.native(), Mix_GetError());
}

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(toLevel(volume)); }

void Mixer::expect(const std::filesystem::path& file) {
  std::error_code ignored;
  // On failure `file_size` returns the largest possible value, so a missing file is passed over
  // here. Larger files are decoded when first played.
  if (std::filesystem::file_size(file, ignored) <= longestSoundBytes) expected_.push_back(file);
}

void Mixer::decodeAhead() {
  const Uint64 deadline = SDL_GetTicks64() + decodingMillisPerFrame;
  // The time is checked only between sounds, so one slow file can overrun the 4 ms. The latest
  // expected goes first.
  for (; !expected_.empty() && SDL_GetTicks64() < deadline; expected_.pop_back()) decoded(expected_.back());
}

Mix_Chunk* Mixer::decoded(const std::filesystem::path& file) {
  // A failed decode leaves an empty entry, so the error is logged once and the file is not tried
  // again.
  const auto [entry, isNew] = sounds_.try_emplace(file);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (!entry->second) log::error("Cannot decode {}: {}", file.native(), Mix_GetError());
  }
  return entry->second.get();
}

std::optional<int> Mixer::play(const std::filesystem::path& file, float volume, bool loop) {
  Mix_Chunk* sound = decoded(file);
  if (!sound || freeChannels_.empty()) return std::nullopt;
  const int channel = freeChannels_.back();
  freeChannels_.pop_back();
  // Set before the start, because the channel still has the volume of its previous sound.
  setVolume(channel, volume);
  Mix_PlayChannel(channel, sound, loop ? forever : 0);
  return channel;
}

void Mixer::setVolume(int channel, float volume) { Mix_Volume(channel, toLevel(volume)); }

// A paused channel counts as playing.
bool Mixer::isPlaying(int channel) const { return Mix_Playing(channel) != 0; }

// Call it once for each `play`: a channel listed twice as free would be given to two sounds, the
// second cutting off the first.
void Mixer::release(int channel) {
  Mix_HaltChannel(channel);
  freeChannels_.push_back(channel);
}

void Mixer::setPaused(bool paused) {
  if (paused) {
    Mix_Pause(allChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(allChannels);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
