/*
 * Keeps a list of voices as the record of which sounds wait, play or fade, and drives the mixer
 * from it when there is one. `play` adds a voice; `tick` counts down its delay, starts it and
 * moves its fade. Voices that have ended are dropped, and their channels released with them. While
 * paused, `tick` does nothing, so delays and fades stand still too.
 */
#include "engine/device/Audio.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/device/Mixer.h"
#include "engine/device/Resources.h"

namespace engine {
namespace {

constexpr std::string_view soundFolder = "Sound/";
constexpr std::size_t historyLength = 256;

std::optional<std::filesystem::path> findSound(const Resources& resources, std::string_view name) {
  return resources.find(std::string(soundFolder).append(name), {".ogg"});
}

}  // namespace

Audio::Audio(const Resources& resources, bool audible)
    : resources_(resources), mixer_(audible ? Mixer::open() : nullptr) {
  if (!mixer_) return;
  for (const std::string& path : resources.list(soundFolder)) {
    if (const auto file = resources.find(path, {".ogg"})) mixer_->expect(*file);
  }
  applyMusicVolume();
}

Audio::~Audio() = default;

void Audio::playMusic(std::string_view path) {
  const auto file = resources_.find(path, {".ogg"});
  if (!file) return log::error("Unknown music \"{}\"", path);
  music_ = path;
  if (!mixer_) return;
  mixer_->playMusic(*file);
  // The pause is passed on again once the new music has begun, so that music chosen during a pause
  // is held as well.
  if (paused_) mixer_->setPaused(true);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.F, 1.F);
  applyMusicVolume();
}

void Audio::setMusicMuted(bool muted) {
  musicMuted_ = muted;
  applyMusicVolume();
}

void Audio::applyMusicVolume() {
  if (mixer_) mixer_->setMusicVolume(musicMuted_ ? 0 : musicVolume_);
}

void Audio::play(std::string_view name, SoundOptions options) {
  if (!isKnown(name)) return;
  Voice& voice = voices_.emplace_back(Voice{.name = std::string(name), .options = options});
  history_.push_back(voice.name);
  if (history_.size() > historyLength) history_.pop_front();
  // During a pause even a sound without delay only joins the list; the first `tick` afterwards
  // finds its delay used up and starts it.
  if (options.delay <= 0 && !paused_) start(voice);
}

void Audio::fadeIn(std::string_view name, float seconds) {
  if (!isKnown(name) || seconds <= 0) return;
  for (Voice& voice : voices_) {
    const bool isStopping = voice.fadePerSecond < 0;
    // A play that is fading out is left alone, or this would undo an earlier `stop`.
    if (voice.name != name || isStopping) continue;
    voice.fade = 0;
    voice.fadePerSecond = 1 / seconds;
    applyVolume(voice);
  }
}

void Audio::stop(std::string_view name, float fadeSeconds) {
  if (!isKnown(name)) return;
  for (Voice& voice : voices_) {
    if (voice.name != name) continue;
    // The rate is taken from the present fade, so silence comes after `fadeSeconds` wherever the
    // voice stood: from 0.5 over 2 seconds it loses 0.25 a second.
    if (voice.started && fadeSeconds > 0) voice.fadePerSecond = -voice.fade / fadeSeconds;
    // A voice at 0 would get a rate of 0, which `advance` does not take for a fade-out, so it has
    // to end here.
    voice.stopped = !voice.started || fadeSeconds <= 0 || voice.fade <= 0;
  }
  dropEndedVoices();
}

void Audio::stopAll() {
  for (Voice& voice : voices_) voice.stopped = true;
  dropEndedVoices();
}

bool Audio::isPlaying(std::string_view name) const {
  return std::ranges::any_of(voices_,
                             [&](const Voice& voice) { return voice.name == name && !hasEnded(voice); });
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  if (mixer_) mixer_->setPaused(paused);
}

void Audio::tick(float realSeconds) {
  if (paused_) return;
  if (mixer_) mixer_->decodeAhead();
  for (Voice& voice : voices_) advance(voice, realSeconds);
  dropEndedVoices();
}

bool Audio::isKnown(std::string_view name) const {
  if (findSound(resources_, name)) return true;
  log::error("Unknown sound \"{}\"", name);
  return false;
}

void Audio::start(Voice& voice) {
  voice.started = true;
  if (!mixer_) return;
  // The lookup is dereferenced unchecked because `play` admits only names that `isKnown` has
  // found.
  voice.channel = mixer_->play(*findSound(resources_, voice.name), voice.volume(), voice.options.loop);
}

void Audio::advance(Voice& voice, float realSeconds) {
  if (!voice.started) {
    voice.options.delay -= realSeconds;
    if (voice.options.delay <= 0) start(voice);
    // The fade does not move before the sound starts, so a `fadeIn` on a delayed voice keeps its
    // full length.
    return;
  }
  voice.fade = std::clamp(voice.fade + voice.fadePerSecond * realSeconds, 0.F, 1.F);
  voice.stopped = voice.fadePerSecond < 0 && voice.fade <= 0;
  applyVolume(voice);
}

void Audio::applyVolume(const Voice& voice) {
  if (voice.channel) mixer_->setVolume(*voice.channel, voice.volume());
}

bool Audio::hasEnded(const Voice& voice) const {
  if (voice.stopped) return true;
  if (!voice.started || voice.options.loop) return false;
  // Without a mixer no voice gets a channel, so the first test also keeps a null `mixer_` from
  // being used.
  return !voice.channel || !mixer_->isPlaying(*voice.channel);
}

void Audio::dropEndedVoices() {
  std::erase_if(voices_, [this](const Voice& voice) {
    const bool ended = hasEnded(voice);
    if (ended && voice.channel) mixer_->release(*voice.channel);
    return ended;
  });
}

}  // namespace engine
