/*
 * Turns a sound's name into its content path, as "Click" into "sounds/Click.ogg", and looks for
 * the file before loading, so that an absent sound gives null.
 */
#include "game/services/sound/Sounds.h"

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "game/services/sound/SoundManager.h"

namespace qv {

void PlaySound(SoundIndex index) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(index);
}

std::string SoundPath(std::string_view name) { return "sounds/" + std::string(name) + ".ogg"; }

AudioClipPtr LoadSound(std::string_view name) {
  const std::string path = SoundPath(name);
  return Content::Exists(path) ? AudioClip::Load(path) : nullptr;
}

}  // namespace qv
