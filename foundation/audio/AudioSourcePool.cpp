/*
 * Plays a sound file by name if game sound is on, holding back its first play.
 */
#include "foundation/audio/AudioSourcePool.h"

#include "foundation/DataSetting.h"
#include "foundation/Utils.h"

void AudioSourcePool::PlaySound(const std::string& fileName) {
  constexpr float loadSeconds = 0.1f;
  if (fileName.empty() || !DataSetting::Instance().GetGameSound()) return;
  // Insertion succeeds only once per name, so the delayed call finds the name present and plays
  // it, after checking the sound switch again.
  if (cachedAudios.insert(fileName).second)
    Utils::WaitFor(
        loadSeconds, [this, fileName] { PlaySound(fileName); }, *this);
  else world().audio.play(std::filesystem::path{fileName}.replace_extension().string());
}
